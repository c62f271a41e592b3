#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "games/common/expert/alpha_beta.h"
#include "games/common/search_limits.h"

namespace games::expert {

// The parts of a board's search rules that only forward to the board itself (see AlphaBeta for
// the whole list): a game's rules derive from this and add its evaluation, ordering and ends.
template <class PositionT, class MoveT, class MoveListT, int kMoves>
struct BoardRules {
    using Position = PositionT;
    using Move = MoveT;
    using MoveList = MoveListT;
    static constexpr int kMaxPly = 100;
    static constexpr int kMaxMoves = kMoves;

    static void Generate(const Position& p, MoveList& list) { p.GenerateMoves(list); }
    static void Make(Position& p, const Move& m) { p.Make(m); }
    static void Undo(Position& p, const Move& m) { p.Undo(m); }
    static std::uint64_t Key(const Position& p) { return p.Key(); }
};

// A game's expert searcher: one search at a time, its transposition table kept from one search
// to the next.
template <class Rules>
class Searcher {
  public:
    using Position = typename Rules::Position;
    using Result = SearchResult<typename Rules::Move>;

    // `history`: the keys of the positions the game has been through, for the repetition rule
    // of the search.
    Result Search(const Position& position, const SearchLimits& limits, const std::atomic<bool>& stop,
                  const std::vector<std::uint64_t>& history = {}) {
        return search_.Search(position, limits, stop, history);
    }
    // Allocates the table now (a search otherwise does it the first time).
    void Prepare() { search_.Prepare(); }

  private:
    AlphaBeta<Rules> search_;
};

}  // namespace games::expert
