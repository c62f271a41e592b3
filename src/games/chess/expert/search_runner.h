#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "games/chess/expert/position.h"
#include "games/chess/expert/search.h"

namespace chess::expert {

// Runs one expert search at a time on a worker thread that lives as long as the runner, so that
// the caller's thread never waits for a search nor for a thread to start or end: Start hands over
// a copy of the position, Ready tells when the answer is in, Take collects it, and Stop ends a
// running search at once (within a few thousand nodes) and throws its answer away. The searcher
// and its table live here between searches. Destroying the runner stops the search and the worker.
class SearchRunner {
  public:
    SearchRunner();
    ~SearchRunner();
    SearchRunner(const SearchRunner&) = delete;
    SearchRunner& operator=(const SearchRunner&) = delete;

    // Starts searching `pos`; a search still running is stopped first.
    void Start(const Position& pos, const SearchLimits& limits);
    // A search was started and its answer not taken yet.
    bool Running() const { return pending_.load(std::memory_order_acquire); }
    bool Ready() const {
        return pending_.load(std::memory_order_acquire) && done_.load(std::memory_order_acquire);
    }
    // The answer once Ready; nothing before, or when no search was started.
    std::optional<SearchResult> Take();
    void Stop();

  private:
    void Work();

    Searcher searcher_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // Guarded by mutex_.
    Position position_;
    SearchLimits limits_;
    SearchResult result_;
    bool hasJob_ = false;
    bool busy_ = false;
    bool quit_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::atomic<bool> pending_{false};
    std::thread worker_;
};

}  // namespace chess::expert
