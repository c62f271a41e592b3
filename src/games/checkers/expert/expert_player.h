#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "games/checkers/board.h"
#include "games/checkers/expert/search.h"
#include "games/common/expert/background_search.h"
#include "games/common/search_limits.h"

namespace checkers::expert {

// What the match's computer player needs of the expert: a search started on a worker when the
// turn passes to it and collected later, or one run at once (for the tools and self-play's
// player 1), and the positions the match has been through, so that the search sees its
// repetitions. Holds one searcher, whose table lasts the match.
class ExpertPlayer {
  public:
    ExpertPlayer();

    // Starts the search for `player` on `board` on the worker; a search still running is stopped.
    void Start(const Board& board, int player, const games::SearchLimits& limits);
    // A started search has not answered yet.
    bool Thinking() const { return background_.Busy() && !background_.Ready(); }
    // The started search's answer, once there; nothing while it thinks or when none was started.
    std::optional<Result> Take() { return background_.Take(); }
    // Waits for the started search's answer.
    std::optional<Result> Wait() { return background_.Wait(); }
    // Searches `board` for `player` now, on the caller's thread.
    Result SearchNow(const Board& board, int player, const games::SearchLimits& limits);
    // Ends a running search at once.
    void Stop() { background_.Stop(); }

  private:
    Position Remember(const Board& board, int player);

    // The searcher outlives the worker that uses it: background_ is destroyed (and joined) first.
    std::unique_ptr<Searcher> searcher_;
    std::vector<std::uint64_t> history_;
    games::expert::BackgroundSearch<Result> background_;
};

}  // namespace checkers::expert
