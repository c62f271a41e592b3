#pragma once

#include "games/morris/expert/expert_board.h"

namespace morris::expert {

// The expert's static score of a morris position: pieces on the board and in hand, complete
// mills, two-piece configurations (a line of two pieces and an empty point, worth more when a
// piece can close it next turn, and most for a player who flies), double mills (a piece that
// swings between two mills), blocked pieces and mobility. Seen by `player`:
// EvaluateFor(p, 1) == -EvaluateFor(p, 2); a symmetry of the board or a swap of the colours
// (with the pieces in hand and the turn) scores the same for the matching player.
int EvaluateFor(const Position& position, int player);

inline int Evaluate(const Position& position) {
    return EvaluateFor(position, position.ToMove());
}

}  // namespace morris::expert
