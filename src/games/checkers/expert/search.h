#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "games/checkers/expert/evaluation.h"
#include "games/checkers/expert/expert_board.h"
#include "games/common/expert/alpha_beta.h"
#include "games/common/search_limits.h"

namespace checkers::expert {

// The checkers board in the form the shared expert search takes. Captures are forced, so a
// position where the side to move must capture is searched on past the horizon.
struct SearchRules {
    using Position = expert::Position;
    using Move = expert::Move;
    using MoveList = expert::MoveList;
    static constexpr int kHistorySize = kSquareCount * kSquareCount;
    static constexpr int kMaxPly = 100;
    static constexpr int kMaxMoves = expert::kMaxMoves;

    static void Generate(const Position& p, MoveList& list) { p.GenerateMoves(list); }
    static void Make(Position& p, const Move& m) { p.Make(m); }
    static void Undo(Position& p, const Move& m) { p.Undo(m); }
    static std::uint64_t Key(const Position& p) { return p.Key(); }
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
class Searcher {
  public:
    using Position = expert::Position;
    using Result = expert::Result;

    // `history`: the keys of the positions the game has been through, for the repetition rule
    // of the search.
    Result Search(const Position& position, const games::SearchLimits& limits, const std::atomic<bool>& stop,
                  const std::vector<std::uint64_t>& history = {}) {
        return search_.Search(position, limits, stop, history);
    }
    // Allocates the table now (a search otherwise does it the first time).
    void Prepare() { search_.Prepare(); }

  private:
    games::expert::AlphaBeta<SearchRules> search_;
};

}  // namespace checkers::expert
