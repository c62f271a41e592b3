#pragma once

#include <cmath>
#include <limits>

namespace chess_engine {

// Rounds to the nearest integer, a value exactly halfway going to the even neighbour, and
// saturates outside the int range (only a board crowded with kings gets there). Below 2^23 adding
// and taking away 2^23 leaves the value rounded by the float unit itself; from 2^23 on every float
// is already whole.
inline int RoundHalfEven(float value) {
    constexpr float kTwoPow23 = 8388608.0f;
    constexpr float kIntLimit = 2147483648.0f;
    if (std::fabs(value) < kTwoPow23) {
        const float rounded =
            value >= 0.0f ? (value + kTwoPow23) - kTwoPow23 : (value - kTwoPow23) + kTwoPow23;
        return static_cast<int>(rounded);
    }
    if (value >= kIntLimit) return std::numeric_limits<int>::max();
    if (value < -kIntLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The evaluation of a position from its four sums, in 32-bit floats and in this order: each side's
// positional sum in hundredths is divided by 100 and added to its material, and the difference,
// BLACK's minus WHITE's, is scaled back by 100 and rounded.
inline int ScoreFromSums(int whitePositional, int blackPositional, int whiteMaterial, int blackMaterial) {
    constexpr float kHundredths = 100.0f;
    const float tWhite =
        static_cast<float>(whitePositional) / kHundredths + static_cast<float>(whiteMaterial);
    const float tBlack =
        static_cast<float>(blackPositional) / kHundredths + static_cast<float>(blackMaterial);
    return RoundHalfEven((tBlack - tWhite) * kHundredths);
}

}  // namespace chess_engine
