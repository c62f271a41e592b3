// Self-play through the real scene: matches at every computer level finish clean, a restart
// brings a new match, and a match that goes on too long is reported as undecided.
#include "games/checkers/selfplay.h"

#include <gtest/gtest.h>

#include "checkers/checkers_fixture.h"

namespace {

using checkers::SelfPlay;

class SelfPlayTest : public ::testing::Test {
  protected:
    SelfPlayTest() : m(tipoPartida::vsCpu, checkers_test::kPlayer1Starts) {}
    SelfPlay Make(SelfPlay::Options options) { return SelfPlay(m.h.App(), m.SelfPlayDriver(), options); }
    checkers_test::Match m;
};

TEST_F(SelfPlayTest, MatchesAtEachLevelEndWithAWinnerAndTheRulesKept) {
    int decided = 0;
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        SelfPlay play = Make({3, level, 400, 60.0});
        if (level > 1) {
            ASSERT_TRUE(play.Restart()) << play.Error();
        }
        const auto result = play.PlayMatch();
        ASSERT_TRUE(result) << play.Error();
        EXPECT_EQ(m.Ia().nivelIA, level);
        EXPECT_GT(result->turns, 10);
        if (result->winner == 0) continue;
        ++decided;
        EXPECT_TRUE(m.Game().terminado);
        EXPECT_EQ(
            result->winner == 1 ? result->capturesP1 : result->capturesP2,
            12 - static_cast<int>((result->winner == 1 ? m.Game().lFichasP2 : m.Game().lFichasP1).size()));
    }
    EXPECT_GE(decided, 1);
}

TEST_F(SelfPlayTest, AMatchLongerThanTheTurnLimitStopsUndecidedAndCanBeRestarted) {
    SelfPlay play = Make({1, 1, 6, 60.0});
    const auto result = play.PlayMatch();
    ASSERT_TRUE(result) << play.Error();
    EXPECT_EQ(result->winner, 0);
    EXPECT_EQ(result->turns, 6);
    EXPECT_FALSE(m.Game().terminado);
    ASSERT_TRUE(play.Restart()) << play.Error();
    EXPECT_EQ(m.Game().lFichasP1.size(), 12u);
}

TEST_F(SelfPlayTest, AnImpossibleStateStopsTheMatchWithWhatBroke) {
    SelfPlay play = Make({1, 1, 400, 60.0});
    // A man of player 2 put on its far row without a crown, behind the controller's back.
    m.Sq(1, 7).SetEstado(checkers::kPlayer2);
    m.Game().lFichasP2.push_back(&m.Sq(1, 7));
    const auto result = play.PlayMatch();
    EXPECT_FALSE(result);
    EXPECT_NE(play.Error().find("uncrowned on its far row"), std::string::npos) << play.Error();
}

}  // namespace

namespace {

// The expert on either side, searching to a fixed depth so that the matches are the same every
// run, beats the hardest level through the real scene, its chains tapped or played step by step.
TEST(CheckersSelfPlayExpert, TheExpertWinsOnEitherSideAgainstTheHardestLevel) {
    for (const auto& [p1, p2] : {std::pair{4, 3}, std::pair{3, 4}}) {
        SCOPED_TRACE(std::to_string(p1) + "," + std::to_string(p2));
        checkers_test::Match m(tipoPartida::vsCpu, checkers_test::kPlayer2Starts);
        SelfPlay::Options options{p1, p2, 400, 60.0};
        options.millisExperto = 0;
        options.profundidadExperto = 6;
        SelfPlay play(m.h.App(), m.SelfPlayDriver(), options);
        const auto result = play.PlayMatch();
        ASSERT_TRUE(result) << play.Error();
        EXPECT_EQ(result->winner, p1 == 4 ? 1 : 2);
    }
}

}  // namespace
