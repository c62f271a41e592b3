#pragma once

// Checks of the ways out of a match scene that the games built on the same bar, difficulty panel
// and result panel share.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/game_types.h"
#include "app/scenes.h"
#include "support/scene_match.h"

namespace testsupport {

// The objects of a match scene that lead out of it.
struct MatchExits {
    const char* scene;       // the match's own scene
    const char* restart;     // the bar's restart button
    const char* difficulty;  // the difficulty panel, which keeps a Home button
    const char* result;      // the result panel, with Home and Restart on its card
};

// The bar's restart, past the first advert gap, starts a new vs-computer match through the advert:
// the level is asked for again, the starter drawn again, the board back at `start`; the difficulty
// panel's Home then leaves for the menu. `turn` reads whose turn it is.
template <class Match>
void ExpectHomeGoesToTheMenuAndRestartStartsANewMatch(const MatchExits& exits, const std::string& start,
                                                      const std::function<int(Match&)>& turn, int player2) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(2));
    m.h.Advance(61.0);  // past the first advert gap
    m.h.Random().PushInt(kPlayer2Starts);
    ASSERT_TRUE(m.h.Tap(exits.restart));
    EXPECT_EQ(m.h.App().CurrentSceneName(), exits.scene);
    EXPECT_EQ(m.h.Ads().interstitialsShown, 1);
    EXPECT_TRUE(m.Game().pDificultad->ActiveInHierarchy())
        << "a new vs-computer match asks for the level again";
    EXPECT_EQ(turn(m), player2) << "and draws its starter again";
    EXPECT_EQ(m.Board(), start);

    // The difficulty panel keeps a way home.
    ASSERT_TRUE(m.h.Tap(std::string(exits.difficulty) + "/Home"));
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
    EXPECT_FALSE(m.h.Ads().bannerVisible);
}

// Once `finish` has ended a local match, the result panel's Home leaves for the menu and its
// Restart for a new match.
template <class Match>
void ExpectTheResultPanelsButtonsLeave(const MatchExits& exits, const std::function<void(Match&)>& finish) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case c : {Case{"Home", app::kSceneMenu}, Case{"Restart", exits.scene}}) {
        SCOPED_TRACE(c.button);
        Match m(tipoPartida::multiLocal, kPlayer1Starts);
        finish(m);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(m.Game().terminado);
        m.Gm().RateNo();  // the rating prompt would cover the panel
        ASSERT_TRUE(m.h.Tap(std::string(exits.result) + "/Card/" + c.button));
        EXPECT_EQ(m.h.App().CurrentSceneName(), c.scene);
    }
}

}  // namespace testsupport
