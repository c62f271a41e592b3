// The evaluation's float arithmetic: the division by 100, the rounding and the king-sized totals.

#include "chess_engine/score_formula.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

namespace chess_engine::score_formula {
namespace {

TEST(ScoreFormula, HundredthsEqualsTheFloatDivision) {
    for (int positional = -200000; positional <= 200000; ++positional) {
        ASSERT_EQ(Hundredths(positional), static_cast<float>(positional) / 100.0f) << positional;
    }
}

TEST(ScoreFormula, RoundsHalfToEvenLikeTheFloatUnit) {
    const float cases[] = {0.0f,       0.5f,        1.5f,        2.5f,         -0.5f,
                           -1.5f,      -2.5f,       0.49999997f, -0.49999997f, 12.5f,
                           4194303.5f, 4194304.5f,  4194305.5f,  -4194304.5f,  -4194305.5f,
                           8388607.5f, -8388607.5f, 8388609.0f,  1.0e8f,       -1.0e8f};
    for (const float value : cases)
        EXPECT_EQ(RoundHalfEven(value), static_cast<int>(std::nearbyint(value))) << value;
    std::mt19937 generator(7);
    std::uniform_real_distribution<float> spread(-2.0e9f, 2.0e9f);
    std::uniform_real_distribution<float> near(-1.0e4f, 1.0e4f);
    for (int i = 0; i < 100000; ++i) {
        const float wide = spread(generator);
        const float narrow = near(generator);
        ASSERT_EQ(RoundHalfEven(wide), static_cast<int>(std::nearbyint(wide))) << wide;
        ASSERT_EQ(RoundHalfEven(narrow), static_cast<int>(std::nearbyint(narrow))) << narrow;
    }
}

TEST(ScoreFormula, SaturatesOutsideTheIntRange) {
    EXPECT_EQ(RoundHalfEven(3.0e9f), INT_MAX);
    EXPECT_EQ(RoundHalfEven(-3.0e9f), INT_MIN);
    EXPECT_EQ(RoundHalfEven(-2147483648.0f), INT_MIN);
}

TEST(ScoreFormula, KingSizedTotalsMovePositionalValuesInStepsOfSixAndAQuarter) {
    // Without kings the positional hundredths come through whole.
    EXPECT_EQ(ScoreFromSums(0, 10, 0, 0), 10);
    EXPECT_EQ(ScoreFromSums(35, 0, 9, 10), 65);
    // With a king on each side a total steps by 1/16: 10 hundredths become 0.125, i.e. 12.5,
    // which rounds to the even 12; 20 become 0.1875, i.e. 18.75, rounded to 19.
    EXPECT_EQ(ScoreFromSums(0, 10, 1000000, 1000000), 12);
    EXPECT_EQ(ScoreFromSums(0, 20, 1000000, 1000000), 19);
    EXPECT_EQ(ScoreFromSums(0, 0, 1000000, 0), -100000000);
}

}  // namespace
}  // namespace chess_engine::score_formula
