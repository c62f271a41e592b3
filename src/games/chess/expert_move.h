#pragma once

#include <optional>

#include "games/chess/expert/move.h"
#include "games/chess/notation.h"
#include "games/chess/tablero_ajedrez.h"

namespace chess {

// The expert's move as one of the legal moves of the playable board (the piece, its squares and
// a promotion's piece), or nothing when the board has no such legal move.
std::optional<MovimientoAjedrez> MovimientoDelExperto(const TableroAjedrez& tablero, expert::Move move);

}  // namespace chess
