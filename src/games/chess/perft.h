#pragma once

#include <cstdint>

#include "games/chess/tablero_ajedrez.h"

namespace chess {

// The number of move sequences of `plies` plies from the position, by the playable board's own
// rules: the filtered lists of every piece of the side to move, each move played for real on a
// copy. A promotion is one move per target square and continues as a queen.
std::uint64_t Perft(const TableroAjedrez& tablero, int plies);

}  // namespace chess
