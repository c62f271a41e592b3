#pragma once

#include "games/common/expert/searcher.h"
#include "games/morris/expert/evaluation.h"
#include "games/morris/expert/expert_board.h"

namespace morris::expert {

// The morris board in the form the shared expert search takes. Turns that close a mill (and so
// remove a piece) are tried first.
struct SearchRules : games::expert::BoardRules<Position, Move, MoveList, kMaxMoves> {
    static constexpr int kHistorySize = (kPuntos + 1) * kPuntos;

    static int Evaluate(const Position& p) { return expert::Evaluate(p); }
    static int Rank(const Move& m) { return m.remove != kNone ? 1 : 0; }
    static int HistoryIndex(const Move& m) { return (m.from + 1) * kPuntos + m.to; }
    static bool Unquiet(const Position&) { return false; }
    static bool Lost(const Position& p) { return p.Lost(); }
};

using Result = games::expert::SearchResult<Move>;

// The expert player of morris: one search at a time, its table kept from one search to the next.
using Searcher = games::expert::Searcher<SearchRules>;

}  // namespace morris::expert
