// Whole matches through the real scene at every pair of levels: each one ends, with the result
// panel showing counts that add up.
#include "games/reversi/selfplay.h"

#include <gtest/gtest.h>

#include "reversi/reversi_fixture.h"

namespace {

constexpr int kMatchesPerPair = 2;

struct Levels {
    int p1;
    int p2;
};

// One test per pair of levels, so that the pairs run side by side.
class ReversiSelfPlayLevels : public ::testing::TestWithParam<Levels> {};

TEST_P(ReversiSelfPlayLevels, MatchesEndCleanly) {
    const Levels levels = GetParam();
    reversi_test::Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts);
    reversi::SelfPlay selfplay(m.h.App(),
                               {[&m] { m.h.Frame(); }, [&m](engine::Node& node) { return m.h.Tap(node); }},
                               {levels.p1, levels.p2});
    for (int match = 0; match < kMatchesPerPair; ++match) {
        SCOPED_TRACE(match);
        if (match > 0) {
            ASSERT_TRUE(selfplay.Restart()) << selfplay.Error();
        }
        const auto result = selfplay.PlayMatch();
        ASSERT_TRUE(result) << selfplay.Error();
        EXPECT_LE(result->discsP1 + result->discsP2, reversi::kCellCount);
        EXPECT_EQ(result->moves, result->discsP1 + result->discsP2 - 4);
        EXPECT_TRUE(m.Game().terminado);
    }
    EXPECT_EQ(m.h.Preferences().GetInt(app::GameManager::kPartidasJugadasKey), kMatchesPerPair);
}

INSTANTIATE_TEST_SUITE_P(AllPairs, ReversiSelfPlayLevels,
                         ::testing::Values(Levels{1, 1}, Levels{1, 2}, Levels{1, 3}, Levels{2, 1},
                                           Levels{2, 2}, Levels{2, 3}, Levels{3, 1}, Levels{3, 2},
                                           Levels{3, 3}),
                         [](const ::testing::TestParamInfo<Levels>& info) {
                             return "P1Level" + std::to_string(info.param.p1) + "P2Level" +
                                    std::to_string(info.param.p2);
                         });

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
