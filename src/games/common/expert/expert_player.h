#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "games/common/expert/background_search.h"
#include "games/common/search_limits.h"

namespace games::expert {

// What a match's computer player needs of its game's expert: a search started on a worker when
// the turn passes to it and collected later, or one run at once (for the tools and self-play's
// player 1), and the positions the match has been through, so that the search sees repetitions.
// Holds one searcher, whose table lasts the match. `Searcher` has Position, Result and
// Search(position, limits, stop, history).
template <class Searcher>
class ExpertPlayer {
  public:
    using Position = typename Searcher::Position;
    using Result = typename Searcher::Result;

    ExpertPlayer() : searcher_(std::make_unique<Searcher>()) {}

    // Starts the search of `position` on the worker; a search still running is stopped.
    void Start(const Position& position, const SearchLimits& limits) {
        background_.Stop();
        history_.push_back(position.Key());
        background_.Start([searcher = searcher_.get(), position, limits,
                           history = history_](const std::atomic<bool>& stop) {
            return searcher->Search(position, limits, stop, history);
        });
    }
    // A started search has not answered yet.
    bool Thinking() const { return background_.Busy() && !background_.Ready(); }
    // The started search's answer, once there; nothing while it thinks or when none was started.
    std::optional<Result> Take() { return background_.Take(); }
    // Searches `position` now, on the caller's thread.
    Result SearchNow(const Position& position, const SearchLimits& limits) {
        background_.Stop();
        history_.push_back(position.Key());
        const std::atomic<bool> stop{false};
        return searcher_->Search(position, limits, stop, history_);
    }
    // Ends a running search at once.
    void Stop() { background_.Stop(); }

  private:
    // The searcher outlives the worker that uses it: background_ is destroyed (and joined) first.
    std::unique_ptr<Searcher> searcher_;
    std::vector<std::uint64_t> history_;
    BackgroundSearch<Result> background_;
};

}  // namespace games::expert
