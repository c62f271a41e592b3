// Back in a reversi match does what the home button does, from the board and from both panels.
#include <gtest/gtest.h>

#include "reversi_fixture.h"

namespace {

using namespace reversi_test;
using Result = engine::App::BackResult;

struct Left {
    std::string scene;
    int adverts = 0;
    bool banner = true;
    friend bool operator==(const Left&, const Left&) = default;
};

// Leaves a match that has gone on past the first advert gap, by the home button or by back.
Left Leave(bool byBack, bool chooseLevel) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    if (chooseLevel) {
        EXPECT_TRUE(m.ChooseLevel(2));
    }
    m.h.Advance(61.0);
    if (byBack) {
        EXPECT_EQ(m.h.PressBack(), Result::Handled);
    } else {
        const std::string home = chooseLevel ? std::string(reversi::objetos::kHome)
                                             : std::string(reversi::objetos::kDificultad) + "/Home";
        EXPECT_TRUE(m.h.Tap(home));
    }
    // During play both ask first.
    const std::string question = std::string(reversi::objetos::kJuego) + "/Confirmar";
    if (chooseLevel) {
        EXPECT_TRUE(m.h.IsShown(question));
        EXPECT_TRUE(m.h.Tap(question + "/Card/Si"));
    }
    m.h.Frame();
    EXPECT_FALSE(m.h.App().QuitRequested());
    return {m.h.App().CurrentSceneName(), m.h.Ads().interstitialsShown, m.h.Ads().bannerVisible};
}

TEST(ReversiBackKey, LeavesAsTheHomeButtonDoes) {
    for (const bool chooseLevel : {false, true}) {
        SCOPED_TRACE(chooseLevel ? "during play" : "on the difficulty panel");
        const Left byHome = Leave(false, chooseLevel);
        EXPECT_EQ(byHome.scene, app::kSceneMenu);
        EXPECT_EQ(Leave(true, chooseLevel), byHome);
    }
}

TEST(ReversiBackKey, AfterTheMatchItClosesTheRatingPromptFirst) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.ReachPositionForPlayer2(kNobodyCanMove);
    m.h.Advance(4.0);
    ASSERT_TRUE(m.Game().terminado);
    ASSERT_TRUE(m.h.IsShown("GameManager/RatePrompt"));
    EXPECT_EQ(m.h.PressBack(), Result::Handled);
    EXPECT_FALSE(m.h.IsShown("GameManager/RatePrompt"));
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneReversi) << "the result panel is still there to read";
    EXPECT_EQ(m.h.PressBack(), Result::Handled);
    m.h.Frame();
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
}

}  // namespace
