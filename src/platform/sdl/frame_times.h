#pragma once

#include <cstdint>
#include <string>

namespace sdl {

// The main thread's work per frame (events, the app's step, drawing; not the sleep between
// frames), for measuring in the real window that no frame waits for anything: the count, the
// longest and how many took longer than a 60 Hz frame.
class FrameTimes {
  public:
    static constexpr double kFrameBudget = 1.0 / 60.0;

    void Add(double seconds) {
        ++count_;
        total_ += seconds;
        if (seconds > longest_) longest_ = seconds;
        if (seconds > kFrameBudget) ++overBudget_;
    }
    std::uint64_t Count() const { return count_; }
    double Longest() const { return longest_; }
    std::uint64_t OverBudget() const { return overBudget_; }
    // "Frames: 812 worked, longest 4.21 ms, mean 0.93 ms, 0 over 16.7 ms".
    std::string Summary() const;

  private:
    std::uint64_t count_ = 0;
    std::uint64_t overBudget_ = 0;
    double total_ = 0.0;
    double longest_ = 0.0;
};

}  // namespace sdl
