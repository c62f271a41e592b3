#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/match_header.h"
#include "games/common/match_record.h"
#include "games/morris/position.h"

// Morris turns as players write them: columns a-g from the left, rows 1-7 from the bottom (a1 the
// outer bottom-left corner, d7 the outer top middle); a placement "d6", a move "d6-d5" (flying
// too), and the removal that a mill earns appended to its turn: "d6xa1", "d6-d5xa1". A position
// is the position file (the three squares, "toplace A B", "turn P").
namespace morris {

struct TurnoMolino {
    std::optional<int> desde;    // the moving piece's cell; nothing for a placement
    int hasta = 0;               // the cell placed on or moved to
    std::optional<int> quitada;  // the rival's piece removed after a mill
    friend bool operator==(const TurnoMolino&, const TurnoMolino&) = default;
};

// "a1" ... "g7" for a cell number (square * 8 + ring index).
std::string PointText(int celda);
// The cell of a point text, or nothing (also for the seven-by-seven places that are no point).
std::optional<int> CellOfPoint(std::string_view text);

std::string TurnText(const TurnoMolino& turno);

// Every complete turn of the player to move, in the board's walk order, one per removable piece
// after a mill (a mill with nothing to remove gives no turn, as in perft); nothing once the match
// is over.
std::vector<TurnoMolino> LegalTurnos(const EstadoPartida& e);

struct ReadTurno {
    std::optional<TurnoMolino> turno;
    std::string error;
};
// Reads a whole turn (in either case) and matches it against LegalTurnos: a mill needs its removal ("mill:
// name the piece to remove") and a turn without one cannot remove.
ReadTurno ReadTurnText(std::string_view text, const EstadoPartida& e);

// The position after the turn, with the turn passed to the rival.
EstadoPartida Play(const EstadoPartida& e, const TurnoMolino& turno);

// The player to move has lost: fewer than three pieces with none to place, or no move.
bool MatchOver(const EstadoPartida& e);

std::string PositionText(const EstadoPartida& e);

// A saved match played from the empty board through the rules.
struct Replay {
    std::optional<games::MatchHeader> header;
    EstadoPartida estado;
    std::vector<TurnoMolino> moves;
    bool over = false;
    std::optional<games::ReplayProblem> problem;
};
Replay ReplayMatch(const games::MatchRecord& record);

}  // namespace morris
