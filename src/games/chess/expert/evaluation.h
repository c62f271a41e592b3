#pragma once

#include "games/chess/expert/position.h"

namespace chess::expert {

// Centipawn values of the pieces in the middlegame, for move ordering and pruning margins.
inline constexpr int kPieceValue[7] = {0, 100, 320, 335, 490, 960, 0};

// The static score of a position in centipawns for the side to move: a tapered blend of a
// middlegame and an endgame score (material, piece-square terms, mobility, pawn structure, king
// safety, bishop pair, rooks on open files), weighted by the material left on the board.
int Evaluate(const Position& pos);

}  // namespace chess::expert
