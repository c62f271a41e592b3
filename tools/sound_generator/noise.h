#pragma once

#include <cstdint>

namespace soundgen {

// White noise from a fixed seed, so every render produces the same bytes on every machine.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_{seed == 0 ? 0x9E3779B9u : seed} {}

    // Next value, uniform in [-1, 1).
    float Next() {
        // xorshift32: tiny, fast and identical everywhere, unlike the library's distributions.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

  private:
    std::uint32_t state_;
};

}  // namespace soundgen
