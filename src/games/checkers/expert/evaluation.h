#pragma once

#include "games/checkers/expert/expert_board.h"

namespace checkers::expert {

// The expert's static score of a position in hundredths of a man: material with kings weighted,
// men's advancement, the guard of the home row, the centre and the long diagonal, mobility, and
// in an ending the stronger side's wish to trade down and to bring its kings near the enemy.
// Seen by `player`: EvaluateFor(p, 1) == -EvaluateFor(p, 2), and the board turned half a circle
// with the players swapped scores the same for the swapped player.
int EvaluateFor(const Position& position, int player);

// The score for the player to move.
inline int Evaluate(const Position& position) {
    return EvaluateFor(position, position.ToMove());
}

}  // namespace checkers::expert
