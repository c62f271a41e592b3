#pragma once

#include "games/reversi/expert/bitboard.h"

// The static evaluation of a position for the player to move: mobility (moves now), frontier
// (discs beside empty cells, which give the opponent moves later), corners and the cells beside an
// empty corner (which give corners away), stable discs (which can never turn), and the disc balance
// near the end. Every term is the mover's figure minus the opponent's, so the score of a position is
// the negation of its score with the other player to move, and the eight symmetries of the board
// leave it unchanged.
namespace reversi::expert {

// About one disc; a finished game scores its margin in these units plus kWin (see search.h).
inline constexpr int kDiscUnit = 100;
// Every static score stays within this bound, below any proven win or loss.
inline constexpr int kEvalBound = 9000;

int Evaluate(const Board& board);
// The same with the legal moves of both players already at hand.
int Evaluate(const Board& board, Bits myMoves, Bits theirMoves);

// The discs of `discs` that can never turn again in a position where `filled` are the occupied
// cells: in each of the four line directions either the line through the disc is full, or a
// neighbour along it is the board's edge or another such disc of the same player. A sound
// under-count: a disc it names is stable; a stable disc may be missed.
Bits StableDiscs(Bits discs, Bits filled);

}  // namespace reversi::expert
