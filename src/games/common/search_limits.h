#pragma once

#include <cstdint>

namespace games {

// How long an expert search may run: a time budget in milliseconds, a depth and a node count,
// whichever comes first. Zero means no limit of that kind; tests that must give the same answer
// every time use a depth or node limit and no time.
struct SearchLimits {
    int millis = 1000;
    int depth = 0;
    std::uint64_t nodes = 0;
};

}  // namespace games
