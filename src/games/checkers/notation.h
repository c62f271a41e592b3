#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/checkers/board.h"
#include "games/common/match_header.h"
#include "games/common/match_record.h"

// Checkers turns as players write them: the 32 playable squares numbered 1-32 in reading order as
// the board is shown to player 1 (row y = 0 at the top first, left to right: 1 is (0, 0), 5 is
// (1, 1)); a step "11-15", a capture "15x24", a chain with every landing square "15x24x31". A
// position is the position file followed by "turn P".
//
// The turns are found and played on a started board of the match's own classes (the tools' bare
// board, or a match), through the squares' queries and the controller's moves.
namespace checkers {

class Ctrl_GameDamas;

struct Casilla {
    int x = 0;
    int y = 0;
    friend bool operator==(Casilla, Casilla) = default;
};

struct TurnoDamas {
    std::vector<Casilla> camino;  // the piece's square, then every square it lands on
    bool captura = false;
    friend bool operator==(const TurnoDamas&, const TurnoDamas&) = default;
};

// 1-32 for a playable square, 0 for any other.
int SquareNumber(Casilla c);
std::optional<Casilla> SquareOfNumber(int number);

std::string TurnText(const TurnoDamas& turno);

// Every complete turn of the player to move, chains followed to their end (one turn per way the
// chain can go), in the order of the player's piece list and each piece's targets. Nothing when
// the match is over. The board must be between turns and on a person's turn (or the bare board):
// the moves are tried and taken back, which cancels the match's pending waits and drops a
// selection; the pieces, the counters and the capture markers are left as they were.
std::vector<TurnoDamas> LegalTurnos(Ctrl_GameDamas& game);

struct ReadTurno {
    std::optional<TurnoDamas> turno;
    std::string error;
};
// Reads a turn and matches it against LegalTurnos. A capture may also be written with only its
// first and last squares when that names one chain.
ReadTurno ReadTurnText(std::string_view text, Ctrl_GameDamas& game);

// Plays a legal turn, step by step through the controller, and passes the turn at once.
void Play(Ctrl_GameDamas& game, const TurnoDamas& turno);

std::string PositionText(const Board& board, int turn);
struct ReadPosition {
    std::optional<Board> board;
    int turn = 0;
    std::string error;
};
ReadPosition ReadPositionText(std::string_view text);

// A saved match played on `game` from the starting men. `game` must be a started board for two
// players (the bare board).
struct Replay {
    std::optional<games::MatchHeader> header;
    Board board{};
    int turn = kPlayer1;
    std::vector<TurnoDamas> moves;
    bool over = false;
    std::optional<games::ReplayProblem> problem;
};
Replay ReplayMatch(const games::MatchRecord& record, Ctrl_GameDamas& game);

}  // namespace checkers
