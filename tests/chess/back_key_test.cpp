// Back in a chess match: the promotion chooser must be answered, so back leaves it open; anywhere
// else back leaves the match as the home button does.
#include <gtest/gtest.h>

#include <string>

#include "chess_fixture.h"

namespace {

using namespace chess_test;
using Result = engine::App::BackResult;

TEST(ChessBackKey, TheChooserStaysOpenAndTheMatchLeavesAsHomeDoes) {
    Match m(tipoPartida::multiLocal);
    m.Load("1n5k/P7/8/8/8/8/7K/1r6 w - -");
    m.Play({0, 1}, {1, 0});
    ASSERT_TRUE(m.ChooserShown());
    EXPECT_EQ(m.h.PressBack(), Result::StayedOpen);
    m.h.Frame();
    EXPECT_TRUE(m.ChooserShown());
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneAjedrez);

    ASSERT_TRUE(m.h.Tap(chess::objetos::kPromocionOk));
    EXPECT_EQ(m.h.PressBack(), Result::Handled);
    // The match runs, so leaving asks first.
    ASSERT_TRUE(m.h.Tap(std::string(chess::objetos::kJuego) + "/Confirmar/Card/Si"));
    m.h.Frame();
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
    EXPECT_FALSE(m.h.App().QuitRequested());
}

TEST(ChessBackKey, OnTheDifficultyPanelItLeavesTheMatch) {
    Match m(tipoPartida::vsCpu);
    EXPECT_EQ(m.h.PressBack(), Result::Handled);
    m.h.Frame();
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
}

}  // namespace
