#pragma once

#include <atomic>
#include <optional>
#include <thread>

#include "games/chess/expert/position.h"
#include "games/chess/expert/search.h"

namespace chess::expert {

// Runs one expert search at a time on a thread of its own, so that the caller's thread never waits
// for it: Start hands over a copy of the position, Ready tells when the answer is in, Take collects
// it, and Stop ends a running search at once (within a few thousand nodes) and throws its answer
// away. The searcher and its table live here between searches. Destroying the runner stops it.
class SearchRunner {
  public:
    SearchRunner() = default;
    ~SearchRunner() { Stop(); }
    SearchRunner(const SearchRunner&) = delete;
    SearchRunner& operator=(const SearchRunner&) = delete;

    // Starts searching `pos`; a search still running is stopped first.
    void Start(const Position& pos, const SearchLimits& limits);
    bool Running() const { return worker_.joinable(); }
    bool Ready() const { return worker_.joinable() && done_.load(std::memory_order_acquire); }
    // The answer once Ready; nothing before, or when no search was started.
    std::optional<SearchResult> Take();
    void Stop();

  private:
    Searcher searcher_;
    Position position_;
    SearchResult result_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::thread worker_;
};

}  // namespace chess::expert
