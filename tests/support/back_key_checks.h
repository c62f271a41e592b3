#pragma once

// Checks of the back key that every game's match scene shares.

#include <gtest/gtest.h>

#include <string>

#include "app/game_types.h"
#include "app/scenes.h"
#include "engine/app.h"

namespace testsupport {

// Back, from the difficulty panel and from the board of a vs-computer match that has gone on past
// the first advert gap, leaves for the menu as the home button does: the banner hidden and the
// paced advert shown. During play it asks first, as home does; back on the question keeps
// playing. `Match` is a game fixture built from a match type and a starter draw; `question` is
// the path of the scene's leave question.
template <class Match>
void ExpectBackLeavesAsTheHomeButtonDoes(const std::string& question) {
    for (const bool chooseLevel : {false, true}) {
        SCOPED_TRACE(chooseLevel ? "during play" : "on the difficulty panel");
        Match m(tipoPartida::vsCpu, 0);
        if (chooseLevel) {
            ASSERT_TRUE(m.ChooseLevel(2));
        }
        const int advertsBefore = m.h.Ads().interstitialsShown;
        m.h.Advance(61.0);
        const std::string scene = m.h.App().CurrentSceneName();
        EXPECT_EQ(m.h.PressBack(), engine::App::BackResult::Handled);
        m.h.Frame();
        if (chooseLevel) {
            EXPECT_EQ(m.h.App().CurrentSceneName(), scene) << "a running match asks first";
            ASSERT_TRUE(m.h.IsShown(question));
            EXPECT_EQ(m.h.PressBack(), engine::App::BackResult::Handled);
            EXPECT_FALSE(m.h.IsShown(question)) << "back on the question keeps playing";
            EXPECT_EQ(m.h.App().CurrentSceneName(), scene);
            EXPECT_EQ(m.h.PressBack(), engine::App::BackResult::Handled);
            ASSERT_TRUE(m.h.Tap(question + "/Card/Si"));
            m.h.Frame();
        }
        EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
        EXPECT_FALSE(m.h.Ads().bannerVisible);
        EXPECT_EQ(m.h.Ads().interstitialsShown, advertsBefore + 1) << "the paced advert, as home asks for";
    }
}

}  // namespace testsupport
