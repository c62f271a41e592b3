#pragma once

#include <cstdint>

#include "games/reversi/expert/bitboard.h"

namespace reversi::expert {

// The move sequences of `plies` plies from `board` on the bitboard, counted as the board rules'
// Perft counts them: a pass is a ply of its own, and a finished game ends its sequence and counts
// once.
std::uint64_t Perft(const Board& board, int plies);

}  // namespace reversi::expert
