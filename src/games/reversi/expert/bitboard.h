#pragma once

#include <bit>
#include <cstdint>

#include "games/reversi/board_rules.h"

// A reversi position as two 64-bit sets, one bit per cell (bit y * 8 + x, as the board rules'
// MoveMask), seen from the player to move: `me` are the mover's discs, `opp` the other player's.
// The search works on this form because a move and its flips are a handful of shifts; the board
// rules stay the reference it is checked against.
namespace reversi::expert {

using Bits = std::uint64_t;

// A move is a cell's bit index, or one of these.
inline constexpr int kPass = 64;
inline constexpr int kNoMove = -1;

inline constexpr Bits kCorners = 0x8100000000000081ULL;

struct Board {
    Bits me = 0;
    Bits opp = 0;
    friend bool operator==(const Board&, const Board&) = default;

    Bits Empty() const { return ~(me | opp); }
    int EmptyCount() const { return 64 - std::popcount(me | opp); }
    // The same position with the other player to move.
    Board Passed() const { return {opp, me}; }
    // Disc balance of the mover, the final margin when the game is over.
    int DiscMargin() const { return std::popcount(me) - std::popcount(opp); }
};

// The legal moves of the mover.
Bits Moves(Bits me, Bits opp);
inline Bits Moves(const Board& b) {
    return Moves(b.me, b.opp);
}
// The opponent discs a disc of the mover on `square` would turn; 0 when the square takes no move.
Bits Flips(Bits me, Bits opp, int square);
// The position after the mover plays `square`, which turns `flips`; the other player moves next.
inline Board Play(const Board& b, int square, Bits flips) {
    return {b.opp & ~flips, b.me | flips | (Bits{1} << square)};
}
// The cells next to a cell of `discs` (in any of the eight directions) that are not in it.
Bits Neighbours(Bits discs);

// The board rules' grid with `player` to move, and back.
Board FromGrid(const Grid& grid, int player);
Grid ToGrid(const Board& board, int player);

}  // namespace reversi::expert
