#pragma once

#include <cstdint>

namespace games::expert {

// splitmix64: the next of a fixed sequence of well-spread 64-bit numbers from `state`, for
// Zobrist keys that are the same (and so give the same node counts) on every run.
constexpr std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace games::expert
