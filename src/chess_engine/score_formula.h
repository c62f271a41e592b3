#pragma once

#include <cmath>
#include <limits>

// The evaluation's arithmetic, in 32-bit floats and in the engine's order: each side's positional
// sum (hundredths of a pawn) is divided by 100 and added to its material, and the difference,
// BLACK's minus WHITE's, is scaled back by 100 and rounded half to even. The rounding steps are
// part of the result: with a king on the board a side's total is above 1000000, where floats step
// by 1/16, so the positional part moves in steps of 6.25.
namespace chess_engine::score_formula {

// positional / 100 as the float division would give it. The double product lies within 3e-16
// (relative) of the true quotient, and no quotient of a whole number by 100 comes nearer than
// 3e-10 (relative) to the midpoint between two floats, so rounding the product to float gives the correctly
// rounded quotient; the tests check this over a wide range. A multiply is several times cheaper
// than a float division, and the leaves of the search do little else.
inline float Hundredths(int positional) {
    constexpr double kOneHundredth = 0.01;
    return static_cast<float>(static_cast<double>(positional) * kOneHundredth);
}

// A side's total: positional value in pawns plus material.
inline float SideTotal(int positional, int material) {
    return Hundredths(positional) + static_cast<float>(material);
}

// Rounds to the nearest integer, a value exactly halfway going to the even neighbour, and
// saturates outside the int range (only a board crowded with kings gets there). Adding and taking
// away a power of two large enough that the float unit rounds to whole numbers does the rounding
// in hardware: 1.5 * 2^23 covers both signs below 2^22, 2^23 covers one sign below 2^23, and from
// 2^23 on every float is already whole.
inline int RoundHalfEven(float value) {
    constexpr float kTwoPow22 = 4194304.0f;
    constexpr float kTwoPow23 = 8388608.0f;
    constexpr float kBothSignsShift = 12582912.0f;  // 1.5 * 2^23
    constexpr float kIntLimit = 2147483648.0f;
    const float magnitude = std::fabs(value);
    if (magnitude < kTwoPow22) return static_cast<int>((value + kBothSignsShift) - kBothSignsShift);
    if (magnitude < kTwoPow23) {
        return static_cast<int>(value >= 0.0f ? (value + kTwoPow23) - kTwoPow23
                                              : (value - kTwoPow23) + kTwoPow23);
    }
    if (value >= kIntLimit) return std::numeric_limits<int>::max();
    if (value < -kIntLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The score from the two sides' totals.
inline int ScoreFromTotals(float whiteTotal, float blackTotal) {
    constexpr float kHundred = 100.0f;
    return RoundHalfEven((blackTotal - whiteTotal) * kHundred);
}

// The score from the four sums.
inline int ScoreFromSums(int whitePositional, int blackPositional, int whiteMaterial, int blackMaterial) {
    return ScoreFromTotals(SideTotal(whitePositional, whiteMaterial),
                           SideTotal(blackPositional, blackMaterial));
}

}  // namespace chess_engine::score_formula
