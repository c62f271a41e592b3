#pragma once

// Checks of the ways out of a match scene that the games built on the same bar, difficulty panel
// and result panel share.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/game_types.h"
#include "app/scenes.h"
#include "engine/node.h"
#include "support/scene_match.h"

namespace testsupport {

// The objects of a match scene that lead out of it.
struct MatchExits {
    const char* scene;       // the match's own scene
    const char* restart;     // the bar's restart button
    const char* difficulty;  // the difficulty panel, which keeps a Home button
    const char* result;      // the result panel, with Home and Restart on its card
};

// The question a running match asks before it is left, beside the result panel on the match's root.
inline std::string LeaveQuestion(const MatchExits& exits) {
    const std::string result = exits.result;
    return result.substr(0, result.find('/')) + "/Confirmar";
}

// Whether the question is up: false too once the scene that had it is gone.
template <class Match>
bool Asking(Match& m, const MatchExits& exits) {
    const engine::Node* node = m.h.App().FindObject(LeaveQuestion(exits));
    return node && node->ActiveInHierarchy();
}

// The bar's restart, past the first advert gap, asks first while the match runs, then starts a new
// vs-computer match through the advert: the level is asked for again, the starter drawn again, the
// board back at `start`; the difficulty panel's Home then leaves for the menu without a question.
// `turn` reads whose turn it is.
template <class Match>
void ExpectHomeGoesToTheMenuAndRestartStartsANewMatch(const MatchExits& exits, const std::string& start,
                                                      const std::function<int(Match&)>& turn, int player2) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(2));
    m.h.Advance(61.0);  // past the first advert gap
    m.h.Random().PushInt(kPlayer2Starts);
    ASSERT_TRUE(m.h.Tap(exits.restart));
    ASSERT_TRUE(m.h.IsShown(LeaveQuestion(exits)));
    EXPECT_EQ(m.h.Ads().interstitialsShown, 0) << "nothing happens before the answer";
    ASSERT_TRUE(m.h.Tap(LeaveQuestion(exits) + "/Card/Si"));
    EXPECT_EQ(m.h.App().CurrentSceneName(), exits.scene);
    EXPECT_EQ(m.h.Ads().interstitialsShown, 1);
    EXPECT_TRUE(m.Game().pDificultad->ActiveInHierarchy())
        << "a new vs-computer match asks for the level again";
    EXPECT_EQ(turn(m), player2) << "and draws its starter again";
    EXPECT_EQ(m.Board(), start);

    // The difficulty panel keeps a way home.
    ASSERT_TRUE(m.h.Tap(std::string(exits.difficulty) + "/Home"));
    EXPECT_FALSE(Asking(m, exits));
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
        EXPECT_FALSE(Asking(m, exits)) << "an ended match asks nothing";
        EXPECT_EQ(m.h.App().CurrentSceneName(), c.scene);
    }
}

}  // namespace testsupport
