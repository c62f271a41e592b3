#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/search_worker.h"
#include "games/common/search_limits.h"

namespace games::expert {

// What a match's computer player needs of its game's expert: a search started on the match's
// search worker when the turn passes to it and collected later by polling, or one run at once (for
// the tools and self-play's player 1), and the positions the match has been through, so that the
// search sees repetitions. `Searcher` has Position, Result and Search(position, limits, stop,
// history); its table lasts the match.
template <class Searcher>
class ExpertPlayer {
  public:
    using Position = typename Searcher::Position;
    using Result = typename Searcher::Result;

    ExpertPlayer() = default;
    ExpertPlayer(const ExpertPlayer&) = delete;
    ExpertPlayer& operator=(const ExpertPlayer&) = delete;
    // The job's handle goes first (it stops the job), then the worker (which joins).
    ~ExpertPlayer() { job_.Reset(); }

    // Starts the search of `position` on the worker; a search still running is stopped first.
    void Start(const Position& position, const SearchLimits& limits) {
        history_.push_back(position.Key());
        // The job owns what it reads: the position, the history and a share of the searcher.
        job_ = worker_.Submit<Result>(
            [searcher = searcher_, position, limits, history = history_](const std::atomic<bool>& stop) {
                return searcher->Search(position, limits, stop, history);
            });
    }
    // A started search has not answered yet.
    bool Thinking() const { return job_.Active() && !job_.Ready(); }
    // Blocks until the started search has answered: for tools that run without frames.
    void Wait() const {
        while (Thinking()) job_.Wait(kWaitStep);
    }
    // The started search's answer, once there; nothing while it thinks or when none was started.
    std::optional<Result> Take() { return job_.Take(); }
    // Searches `position` now, on the caller's thread, with a searcher of its own (the worker's
    // may still be winding down a stopped job).
    Result SearchNow(const Position& position, const SearchLimits& limits) {
        history_.push_back(position.Key());
        if (!nowSearcher_) nowSearcher_ = std::make_unique<Searcher>();
        const std::atomic<bool> stop{false};
        return nowSearcher_->Search(position, limits, stop, history_);
    }
    // Ends a running search at once; its answer is dropped.
    void Stop() { job_.Reset(); }

  private:
    static constexpr std::chrono::milliseconds kWaitStep{100};

    std::shared_ptr<Searcher> searcher_ = std::make_shared<Searcher>();
    std::unique_ptr<Searcher> nowSearcher_;
    std::vector<std::uint64_t> history_;
    engine::SearchWorker worker_;
    engine::Job<Result> job_;
};

}  // namespace games::expert
