#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "games/common/expert/alpha_beta.h"
#include "games/common/search_limits.h"
#include "games/morris/expert/evaluation.h"
#include "games/morris/expert/expert_board.h"

namespace morris::expert {

// The morris board in the form the shared expert search takes. Turns that close a mill (and so
// remove a piece) are tried first.
struct SearchRules {
    using Position = expert::Position;
    using Move = expert::Move;
    using MoveList = expert::MoveList;
    static constexpr int kHistorySize = (kPuntos + 1) * kPuntos;
    static constexpr int kMaxPly = 100;
    static constexpr int kMaxMoves = expert::kMaxMoves;

    static void Generate(const Position& p, MoveList& list) { p.GenerateMoves(list); }
    static void Make(Position& p, const Move& m) { p.Make(m); }
    static void Undo(Position& p, const Move& m) { p.Undo(m); }
    static std::uint64_t Key(const Position& p) { return p.Key(); }
    static int Evaluate(const Position& p) { return expert::Evaluate(p); }
    static int Rank(const Move& m) { return m.remove != kNone ? 1 : 0; }
    static int HistoryIndex(const Move& m) { return (m.from + 1) * kPuntos + m.to; }
    static bool Unquiet(const Position&) { return false; }
    static bool Lost(const Position& p) { return p.Lost(); }
};

using Result = games::expert::SearchResult<Move>;

// The expert player of morris: one search at a time, its table kept from one search to the next.
class Searcher {
  public:
    using Position = expert::Position;
    using Result = expert::Result;

    Result Search(const Position& position, const games::SearchLimits& limits, const std::atomic<bool>& stop,
                  const std::vector<std::uint64_t>& history = {}) {
        return search_.Search(position, limits, stop, history);
    }
    // Allocates the table now (a search otherwise does it the first time).
    void Prepare() { search_.Prepare(); }

  private:
    games::expert::AlphaBeta<SearchRules> search_;
};

}  // namespace morris::expert
