#pragma once

#include "games/reversi/expert/bitboard.h"
#include "games/reversi/expert/search_control.h"
#include "games/reversi/expert/transposition_table.h"
#include "games/reversi/expert/zobrist.h"

// The exact endgame: the final disc margin of the mover with best play from both sides, where the
// game ends when neither player can move and empty cells count for nobody. Alpha-beta with null
// windows on margins, the opponent's fewest replies first, the table for positions with many
// empty cells and, near the end, the empty cells of odd regions first.
namespace reversi::expert {

class EndgameSolver {
  public:
    EndgameSolver(SearchControl& control, TranspositionTable& table) : control_(control), table_(table) {}

    // Fail-soft within (alpha, beta): a result at or below alpha is an upper bound, at or above beta
    // a lower bound, the exact margin in between. Meaningless once the control has aborted.
    int Solve(const Board& board, int alpha, int beta);

  private:
    int Search(const Board& board, const ZobristKeys& keys, int alpha, int beta, bool passed);
    int SearchShallow(Bits me, Bits opp, int alpha, int beta, bool passed);
    int LastEmpty(Bits me, Bits opp, int square);

    SearchControl& control_;
    TranspositionTable& table_;
};

}  // namespace reversi::expert
