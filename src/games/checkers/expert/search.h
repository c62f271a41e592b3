#pragma once

#include "games/checkers/expert/evaluation.h"
#include "games/checkers/expert/expert_board.h"
#include "games/common/expert/searcher.h"

namespace checkers::expert {

// The checkers board in the form the shared expert search takes. Captures are forced, so a
// position where the side to move must capture is searched on past the horizon.
struct SearchRules : games::expert::BoardRules<Position, Move, MoveList, kMaxMoves> {
    static constexpr int kHistorySize = kSquareCount * kSquareCount;

    static int Evaluate(const Position& p) { return expert::Evaluate(p); }
    // Longer chains first; a capture that crowns a little before its equals.
    static int Rank(const Move& m) { return m.captures > 0 ? m.captures * 2 + (m.crowns ? 1 : 0) : 0; }
    static int HistoryIndex(const Move& m) { return m.from * kSquareCount + m.to; }
    static bool Unquiet(const Position& p) { return p.MustCapture(); }
    // Asked only when there is no capture: then no step is no move.
    static bool Lost(const Position& p) { return p.CountSteps(p.ToMove()) == 0; }
};

using Result = games::expert::SearchResult<Move>;

// The expert player of checkers: one search at a time, its transposition table kept from one
// search to the next.
using Searcher = games::expert::Searcher<SearchRules>;

}  // namespace checkers::expert
