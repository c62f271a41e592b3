/*
 * Formats the gathered times, kept in seconds, as one line in milliseconds.
 */
#include "platform/sdl/frame_times.h"

#include <cstdio>

namespace sdl {

std::string FrameTimes::Summary() const {
    // Before the first frame the mean is 0, which avoids dividing by zero.
    const double mean = count_ ? total_ / static_cast<double>(count_) : 0.0;
    char text[160];
    std::snprintf(text, sizeof text, "Frames: %llu worked, longest %.2f ms, mean %.2f ms, %llu over %.1f ms",
                  static_cast<unsigned long long>(count_), longest_ * 1000.0, mean * 1000.0,
                  static_cast<unsigned long long>(overBudget_), kFrameBudget * 1000.0);
    return text;
}

}  // namespace sdl
