// Back in a morris match leaves it as the home button does, from the difficulty panel and from
// the board.
#include <gtest/gtest.h>

#include "morris_fixture.h"

namespace {

using namespace morris_test;
using Result = engine::App::BackResult;

TEST(MorrisBackKey, LeavesAsTheHomeButtonDoes) {
    for (const bool chooseLevel : {false, true}) {
        SCOPED_TRACE(chooseLevel ? "during play" : "on the difficulty panel");
        Match m(tipoPartida::vsCpu, 0);
        if (chooseLevel) {
            ASSERT_TRUE(m.ChooseLevel(2));
        }
        const int advertsBefore = m.h.Ads().interstitialsShown;
        m.h.Advance(61.0);
        EXPECT_EQ(m.h.PressBack(), Result::Handled);
        m.h.Frame();
        EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
        EXPECT_FALSE(m.h.Ads().bannerVisible);
        EXPECT_EQ(m.h.Ads().interstitialsShown, advertsBefore + 1) << "the paced advert, as home asks for";
    }
}

}  // namespace
