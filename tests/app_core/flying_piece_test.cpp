/*
 * Tests the animation that carries a piece picture from one canvas point to another. Each flight
 * is started through the game manager, which returns the component on a new child of the canvas,
 * or null when nothing can fly. The tests then step the harness clock and read the child's
 * position and the canvas's child count, so a finished flight shows as a missing child.
 */
#include "app/flying_piece.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/game_manager.h"
#include "support/game_manager_fixture.h"

namespace {

using app::Ctrl_FichaMovAnim;

constexpr engine::Vec3 kFrom{40.0f, 1000.0f, 0.0f};
constexpr engine::Vec3 kTo{640.0f, 100.0f, 0.0f};
constexpr float kFlight = 0.3f;

class FlyingPieceTest : public testsupport::GameManagerFixture {
  protected:
    // Dereferences goCanvas, so it must not be called once a test has cleared that pointer.
    engine::Node& Canvas() { return *Gm().goCanvas; }
};

TEST_F(FlyingPieceTest, StartsAtItsStartPointShowingThePicture) {
    Ctrl_FichaMovAnim* flight = Gm().IniciarFichaAnimada(kFrom, kTo, "man_dark", kFlight);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->GetNode().Parent(), &Canvas());
    EXPECT_EQ(flight->GetNode().localPosition, kFrom);
    EXPECT_EQ(flight->imgFicha->picture, "man_dark");
    EXPECT_FLOAT_EQ(flight->tTotal, kFlight);
    EXPECT_FLOAT_EQ(flight->tFalta, kFlight);
}

class FlightDurationTest : public FlyingPieceTest, public ::testing::WithParamInterface<float> {};

// Frame times rarely add up to the duration exactly; the last frame must still end the flight.
TEST_P(FlightDurationTest, IsHalfwayAfterHalfItsTimeAndGoneOnTheFrameThatWouldReachTheEnd) {
    const float duration = GetParam();
    // Rounded to whole frames. The count has to be even for the listed durations: with an odd one,
    // frames / 2 steps would stop half a step short of the midpoint (340, 550).
    const int frames = static_cast<int>(std::lround(duration / headless::Harness::kFrameTime));
    Ctrl_FichaMovAnim* flight = Gm().IniciarFichaAnimada(kFrom, kTo, "man_dark", duration);
    for (int frame = 0; frame < frames / 2; ++frame) H().Frame();
    const engine::Vec3 halfway = (kFrom + kTo) * 0.5f;
    EXPECT_NEAR(flight->GetNode().localPosition.x, halfway.x, 1e-2);
    EXPECT_NEAR(flight->GetNode().localPosition.y, halfway.y, 1e-2);

    // Stops one frame before the end, where the piece must still exist and be more than one unit
    // away from kTo on both axes.
    for (int frame = frames / 2; frame < frames - 1; ++frame) H().Frame();
    ASSERT_EQ(Canvas().ChildCount(), 1u);
    const engine::Vec3 last = Canvas().Child(0).localPosition;
    EXPECT_LT(last.x, kTo.x - 1.0f);
    EXPECT_GT(last.y, kTo.y + 1.0f);
    H().Frame();
    EXPECT_EQ(Canvas().ChildCount(), 0u) << "removed, never resting at its end point";
}

INSTANTIATE_TEST_SUITE_P(Durations, FlightDurationTest, ::testing::Values(0.1f, 0.3f, 1.0f, 2.0f));

TEST_F(FlyingPieceTest, SeveralPiecesFlyAtOnce) {
    Gm().IniciarFichaAnimada(kFrom, kTo, "man_dark", kFlight);
    H().Advance(0.1);
    Gm().IniciarFichaAnimada(kTo, kFrom, "king_light", kFlight);
    EXPECT_EQ(Canvas().ChildCount(), 2u);
    H().Advance(kFlight - 0.1);
    EXPECT_EQ(Canvas().ChildCount(), 1u);
    H().Advance(0.1);
    EXPECT_EQ(Canvas().ChildCount(), 0u);
}

TEST_F(FlyingPieceTest, ADurationThatIsNotAboveZeroEndsOnTheNextFrame) {
    // NaN compares false with every number, so a plain check for tiempo <= 0 would let it through.
    for (float tiempo : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Ctrl_FichaMovAnim* flight = Gm().IniciarFichaAnimada(kFrom, kTo, "man_dark", tiempo);
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->GetNode().localPosition, kFrom);
        H().Frame();
        EXPECT_EQ(Canvas().ChildCount(), 0u) << tiempo;
    }
}

TEST_F(FlyingPieceTest, NothingFliesWithoutATemplateOrACanvas) {
    app::GameManager& gm = Gm();
    auto templateBuilder = gm.pfFichaMov;
    gm.pfFichaMov = nullptr;
    EXPECT_EQ(gm.IniciarFichaAnimada(kFrom, kTo, "man_dark", kFlight), nullptr);
    gm.pfFichaMov = [](engine::Node& parent) -> engine::Node& { return parent.AddChild("NoAnimation"); };
    EXPECT_EQ(gm.IniciarFichaAnimada(kFrom, kTo, "man_dark", kFlight), nullptr);
    H().Frame();
    EXPECT_EQ(Canvas().ChildCount(), 0u) << "a template without the component is not left behind";
    // The working template goes back first, so that the missing canvas alone stops the next
    // flight.
    gm.pfFichaMov = templateBuilder;
    gm.goCanvas = nullptr;
    EXPECT_EQ(gm.IniciarFichaAnimada(kFrom, kTo, "man_dark", kFlight), nullptr);
    EXPECT_TRUE(H().Log().Contains("does not fly"));
}

}  // namespace
