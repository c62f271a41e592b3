#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

// When a search must give up: the caller's stop flag, a deadline and a node budget. The searches
// count every node here; the flag and the clock are read at the first node and every 1024 after (a few tens
// of microseconds), the node budget at every node so that a capped search is the same on every run.
namespace reversi::expert {

class SearchControl {
  public:
    using Clock = std::chrono::steady_clock;

    SearchControl(const std::atomic<bool>& stop, std::optional<Clock::time_point> deadline,
                  std::uint64_t maxNodes)
        : stop_(stop), deadline_(deadline), maxNodes_(maxNodes) {}

    // Counts a node; true once the search must stop.
    bool Tick() {
        ++nodes_;
        if (maxNodes_ != 0 && nodes_ >= maxNodes_) aborted_ = true;
        if ((nodes_ & 1023) == 1) Poll();
        return aborted_;
    }
    bool Aborted() const { return aborted_; }
    std::uint64_t Nodes() const { return nodes_; }
    void SetDeadline(std::optional<Clock::time_point> deadline) { deadline_ = deadline; }

  private:
    void Poll() {
        if (stop_.load(std::memory_order_relaxed)) aborted_ = true;
        if (deadline_ && Clock::now() >= *deadline_) aborted_ = true;
    }

    const std::atomic<bool>& stop_;
    std::optional<Clock::time_point> deadline_;
    std::uint64_t maxNodes_;
    std::uint64_t nodes_ = 0;
    bool aborted_ = false;
};

}  // namespace reversi::expert
