#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

// One search at a time on a thread of its own, for a scene's computer player until the shared
// search worker takes its place: Start hands over a job that reads only what it was given and
// the stop flag; the main thread polls Ready and takes the answer, and Stop (also on
// destruction) raises the flag and joins, which the searches' frequent flag checks make quick.
// Nothing calls back into the scene from the worker.
namespace games::expert {

template <class Result>
class BackgroundSearch {
  public:
    using Job = std::function<Result(const std::atomic<bool>& stop)>;

    BackgroundSearch() = default;
    BackgroundSearch(const BackgroundSearch&) = delete;
    BackgroundSearch& operator=(const BackgroundSearch&) = delete;
    ~BackgroundSearch() { Stop(); }

    // Stops any search still running, then starts `job`.
    void Start(Job job) {
        Stop();
        stop_.store(false);
        done_.store(false);
        answer_.reset();
        worker_ = std::thread([this, job = std::move(job)] {
            answer_ = job(stop_);
            done_.store(true, std::memory_order_release);
        });
    }

    // A search was started and its answer has not been taken.
    bool Busy() const { return worker_.joinable(); }
    // The started search has answered.
    bool Ready() const { return worker_.joinable() && done_.load(std::memory_order_acquire); }

    // The answer once Ready, else nothing (the search goes on).
    std::optional<Result> Take() {
        if (!Ready()) return std::nullopt;
        worker_.join();
        return std::exchange(answer_, std::nullopt);
    }

    // Waits for the answer: for tools and tests that play on without frames.
    std::optional<Result> Wait() {
        if (!worker_.joinable()) return std::nullopt;
        worker_.join();
        return std::exchange(answer_, std::nullopt);
    }

    // Ends the running search at once and drops its answer.
    void Stop() {
        if (!worker_.joinable()) return;
        stop_.store(true);
        worker_.join();
        answer_.reset();
    }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::optional<Result> answer_;
    std::thread worker_;
};

}  // namespace games::expert
