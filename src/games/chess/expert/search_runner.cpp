/*
 * Runs searches on one long-lived worker and hands the answers back through fields guarded by a
 * mutex. Start first ends the previous search, then stores the job and wakes the worker, which
 * copies it, searches with the lock released and publishes the result for Take.
 */
#include "games/chess/expert/search_runner.h"

namespace chess::expert {

// The thread starts here, and since worker_ is declared last, the mutex, flags and searcher it
// uses already exist.
SearchRunner::SearchRunner() : worker_([this] { Work(); }) {}

SearchRunner::~SearchRunner() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        stop_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void SearchRunner::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return hasJob_ || quit_; });
        if (quit_) return;
        hasJob_ = false;
        busy_ = true;
        Position pos = position_;
        const SearchLimits limits = limits_;
        lock.unlock();
        SearchResult r = searcher_.Search(pos, limits, stop_);
        lock.lock();
        result_ = std::move(r);
        busy_ = false;
        done_.store(true, std::memory_order_release);
        idle_.notify_all();
    }
}

void SearchRunner::Start(const Position& pos, const SearchLimits& limits) {
    Stop();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        position_ = pos;
        limits_ = limits;
        stop_ = false;
        done_ = false;
        hasJob_ = true;
        pending_ = true;
    }
    wake_.notify_one();
}

std::optional<SearchResult> SearchRunner::Take() {
    if (!Ready()) return std::nullopt;
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ = false;
    return result_;
}

void SearchRunner::Stop() {
    std::unique_lock<std::mutex> lock(mutex_);
    stop_ = true;
    // A job not picked up yet is dropped; one being searched ends at its next check.
    hasJob_ = false;
    // Waiting for busy_ to fall lets Start clear stop_ and done_ without the old search missing
    // the stop or publishing late.
    idle_.wait(lock, [this] { return !busy_; });
    pending_ = false;
}

}  // namespace chess::expert
