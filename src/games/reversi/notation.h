#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/match_header.h"
#include "games/common/match_record.h"
#include "games/reversi/board_rules.h"

// Reversi moves and positions as players write them: columns a-h from the left, rows 1-8 from the
// top as the board is shown ("f5" is x 5, y 4), "--" for a pass; a position is the position file
// followed by "turn P".
namespace reversi {

struct Movimiento {
    bool pase = false;
    Cell cell;  // where the disc goes, unless a pass
    friend bool operator==(const Movimiento&, const Movimiento&) = default;
};

inline constexpr std::string_view kPassText = "--";

std::string MoveText(const Movimiento& mov);

// The player's legal choices: the legal cells in the game's visiting order, or the pass alone
// when there is none but the opponent can move; nothing when the match is over.
std::vector<Movimiento> LegalMovimientos(const Grid& grid, int player);

struct ReadMovimiento {
    std::optional<Movimiento> mov;
    std::string error;  // "illegal move", "not a move: ..." when mov is empty
};
// Reads `text` (the column's case does not matter) and matches it against the legal choices.
ReadMovimiento ReadMoveText(std::string_view text, const Grid& grid, int player);

// The grid after `mov` of `player` (a pass changes nothing), through the snapshot's own flips.
Grid Play(const Grid& grid, const Movimiento& mov, int player);

// Neither player can move.
bool MatchOver(const Grid& grid);

std::string PositionText(const Grid& grid, int turn);
struct ReadPosition {
    std::optional<Grid> grid;
    int turn = 0;
    std::string error;
};
ReadPosition ReadPositionText(std::string_view text);

// A saved match played from the start position through the rules.
struct Replay {
    std::optional<games::MatchHeader> header;
    Grid grid{};
    int turn = kPlayer1;
    std::vector<Movimiento> moves;
    bool over = false;  // the match ended with the last move
    std::optional<games::ReplayProblem> problem;
};
Replay ReplayMatch(const games::MatchRecord& record);

}  // namespace reversi
