// Whole matches through the real scene at every pair of levels: each one ends, with the result
// panel showing counts that add up.
#include "games/reversi/selfplay.h"

#include <gtest/gtest.h>

#include "reversi/reversi_fixture.h"

namespace {

constexpr int kMatchesPerPair = 2;

TEST(ReversiSelfPlay, MatchesAtEveryPairOfLevelsEndCleanly) {
    for (int levelP1 = 1; levelP1 <= 3; ++levelP1) {
        for (int levelP2 = 1; levelP2 <= 3; ++levelP2) {
            SCOPED_TRACE(testing::Message() << "levels " << levelP1 << "," << levelP2);
            reversi_test::Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts);
            reversi::SelfPlay selfplay(
                m.h.App(), {[&m] { m.h.Frame(); }, [&m](engine::Node& node) { return m.h.Tap(node); }},
                {levelP1, levelP2});
            for (int match = 0; match < kMatchesPerPair; ++match) {
                if (match > 0) {
                    ASSERT_TRUE(selfplay.Restart()) << selfplay.Error();
                }
                const auto result = selfplay.PlayMatch();
                ASSERT_TRUE(result) << selfplay.Error();
                EXPECT_LE(result->discsP1 + result->discsP2, reversi::kCellCount);
                EXPECT_EQ(result->moves, result->discsP1 + result->discsP2 - 4);
                EXPECT_EQ(m.Game().terminado, true);
            }
            EXPECT_EQ(m.h.Preferences().GetInt(app::GameManager::kPartidasJugadasKey), kMatchesPerPair);
        }
    }
}

TEST(ReversiSelfPlay, AStuckMatchIsReportedInsteadOfPlayedForever) {
    reversi_test::Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts);
    reversi::SelfPlay::Options options;
    options.maxSeconds = 5.0;
    reversi::SelfPlay selfplay(
        m.h.App(), {[&m] { m.h.Frame(); }, [&m](engine::Node& node) { return m.h.Tap(node); }}, options);
    EXPECT_FALSE(selfplay.PlayMatch());
    EXPECT_EQ(selfplay.Error(), "the match did not end within 5 s");
}

}  // namespace
