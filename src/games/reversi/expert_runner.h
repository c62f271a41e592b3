#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/search_worker.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/expert/search.h"

namespace reversi {

// Runs the expert's searches for one owner (a match's computer player, a self-play driver) on its
// own persistent worker thread. The main thread starts a search on a copy of the position and
// polls for the answer; the answer names the position it belongs to, so a stale one is never
// played. Destroying the runner stops the search and joins the worker.
class ExpertRunner {
  public:
    static constexpr int kDefaultMillis = 1000;

    ExpertRunner() = default;
    ExpertRunner(const ExpertRunner&) = delete;
    ExpertRunner& operator=(const ExpertRunner&) = delete;

    // Stops any search under way and starts one for `player` on `grid`, within `millis`.
    void Start(const Grid& grid, int player, int millis);
    // Asks the search under way to answer now with its best so far.
    void Stop() { job_.Stop(); }
    // Stops the search under way, if any, and forgets it.
    void Cancel() { job_.Reset(); }
    // Stops everything and joins the worker within its bound; false when a search held it past.
    bool Shutdown() {
        job_.Reset();
        return worker_.Shutdown();
    }
    // A search was started and has not been collected.
    bool Active() const { return job_.Active(); }
    bool Ready() const { return job_.Ready(); }
    // Blocks until the search has answered or `bound` has passed: for drivers without frames.
    bool Wait(std::chrono::milliseconds bound) const { return job_.Wait(bound); }
    // The answer, once ready, when it was searched for `player` on `grid`; nothing otherwise. A
    // taken answer is gone.
    std::optional<expert::SearchResult> Take(const Grid& grid, int player);

  private:
    struct Answer {
        Grid grid;
        int player;
        expert::SearchResult result;
    };
    // The searcher and its tables live on the worker: made by the first search, kept for the next.
    struct SearcherSlot {
        std::unique_ptr<expert::Searcher> searcher;
    };

    engine::SearchWorker worker_;
    std::shared_ptr<SearcherSlot> slot_ = std::make_shared<SearcherSlot>();
    // Declared last: destroyed first, which stops the search before the worker joins.
    engine::Job<Answer> job_;
};

}  // namespace reversi
