#pragma once

#include <cstdint>

#include "games/reversi/estado_reversi.h"

namespace reversi {

// Counts the move sequences of `plies` plies from `estado` with `jugador` to move, using the
// match's own marking and flipping. A player who cannot move while the other can passes, and the
// pass is a ply of its own; a finished game (neither player can move, which includes a full
// board) ends its sequence there, and that sequence counts once.
std::uint64_t Perft(const EstadoReversi& estado, int jugador, int plies);

}  // namespace reversi
