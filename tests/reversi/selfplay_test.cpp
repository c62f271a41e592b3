// Whole matches through the real scene at every pair of levels: each one ends, with the result
// panel showing counts that add up.
#include "games/reversi/selfplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "reversi/reversi_fixture.h"

namespace {

// A digest of the draw list: positions, sizes, colours, pictures and texts of everything shown.
std::size_t ScreenDigest(engine::App& app) {
    std::vector<engine::DrawCommand> commands;
    engine::AppendDrawCommands(app.SceneRoot(), commands);
    engine::AppendDrawCommands(app.PersistentRoot(), commands);
    std::ostringstream text;
    for (const auto& c : commands) {
        text << static_cast<int>(c.kind) << ' ' << c.rect.x << ' ' << c.rect.y << ' ' << c.rect.w << ' '
             << c.rect.h << ' ' << c.rotationDegrees << ' ' << c.color.r << ' ' << c.color.g << ' '
             << c.color.b << ' ' << c.color.a << ' ' << c.picture << ' ' << c.text << '\n';
    }
    return std::hash<std::string>{}(text.str());
}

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
    reversi::SelfPlay selfplay(m.h.App(), m.SelfPlayDriver(), {levels.p1, levels.p2});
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

// The expert (level 4) for either player or both, on a small budget: its matches end cleanly too,
// each of its moves coming from its own search.
class ReversiSelfPlayExpert : public ::testing::TestWithParam<Levels> {};

TEST_P(ReversiSelfPlayExpert, MatchesEndCleanly) {
    const Levels levels = GetParam();
    reversi_test::Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts);
    reversi::SelfPlay::Options options{levels.p1, levels.p2};
    options.millisExperto = 5;
    reversi::SelfPlay selfplay(m.h.App(), m.SelfPlayDriver(), options);
    for (int match = 0; match < kMatchesPerPair; ++match) {
        SCOPED_TRACE(match);
        if (match > 0) {
            ASSERT_TRUE(selfplay.Restart()) << selfplay.Error();
        }
        m.h.Log().Clear();
        const auto result = selfplay.PlayMatch();
        ASSERT_TRUE(result) << selfplay.Error();
        EXPECT_EQ(result->moves, result->discsP1 + result->discsP2 - 4);
        EXPECT_TRUE(m.Game().terminado);
        EXPECT_TRUE(m.h.Log().Contains("IA_Reversi: expert move"));
        EXPECT_FALSE(m.h.Log().Contains("no expert answer")) << "a move came from the fallback";
    }
}

INSTANTIATE_TEST_SUITE_P(WithTheExpert, ReversiSelfPlayExpert,
                         ::testing::Values(Levels{4, 3}, Levels{3, 4}, Levels{4, 4}),
                         [](const ::testing::TestParamInfo<Levels>& info) {
                             return "P1Level" + std::to_string(info.param.p1) + "P2Level" +
                                    std::to_string(info.param.p2);
                         });

// Seeded matches played twice, once frame by frame and once moving the clock over idle frames:
// every move lands on the same cell, on the same frame, at the same app time.
TEST(ReversiSelfPlay, SkippingIdleFramesPlaysTheSameMatchesMoveForMove) {
    struct Run {
        std::vector<reversi::SelfPlay::Result> results;
        int frames = 0;
        // What the screen showed after each frame that ran, by frame number.
        std::map<std::uint64_t, std::size_t> screens;
    };
    // Frame by frame, the screen is read only on the frames the other run had.
    const auto play = [](std::uint32_t seed, Levels levels, const Run* skipped) {
        const bool fastForward = skipped == nullptr;
        headless::HarnessOptions options;
        options.randomSeed = seed;
        reversi_test::Match m(tipoPartida::vsCpu, reversi_test::kPlayer2Starts, options);
        Run run;
        reversi::SelfPlay selfplay(m.h.App(),
                                   {[&m, &run, fastForward, skipped] {
                                        ++run.frames;
                                        fastForward ? m.h.FastForwardFrame() : m.h.Frame();
                                        const std::uint64_t frame = m.h.App().FrameCount();
                                        if (fastForward || skipped->screens.count(frame))
                                            run.screens[frame] = ScreenDigest(m.h.App());
                                    },
                                    [&m](engine::Node& node) { return m.h.Tap(node); }},
                                   {levels.p1, levels.p2});
        for (int match = 0; match < kMatchesPerPair; ++match) {
            if (match > 0) {
                EXPECT_TRUE(selfplay.Restart()) << selfplay.Error();
            }
            const auto result = selfplay.PlayMatch();
            EXPECT_TRUE(result) << selfplay.Error();
            if (!result) break;
            run.results.push_back(*result);
        }
        return run;
    };
    for (const auto& [seed, levels] :
         {std::pair{11u, Levels{1, 3}}, std::pair{12u, Levels{3, 2}}, std::pair{13u, Levels{2, 1}}}) {
        SCOPED_TRACE(seed);
        const Run skipping = play(seed, levels, nullptr);
        const Run everyFrame = play(seed, levels, &skipping);
        ASSERT_EQ(everyFrame.results.size(), static_cast<std::size_t>(kMatchesPerPair));
        ASSERT_EQ(skipping.results.size(), everyFrame.results.size());
        for (std::size_t i = 0; i < everyFrame.results.size(); ++i) {
            const auto& a = everyFrame.results[i];
            const auto& b = skipping.results[i];
            ASSERT_EQ(a.moveList.size(), b.moveList.size()) << "match " << i;
            EXPECT_EQ(static_cast<int>(a.moveList.size()), a.moves);
            for (std::size_t k = 0; k < a.moveList.size(); ++k) {
                const auto& x = a.moveList[k];
                const auto& y = b.moveList[k];
                EXPECT_TRUE(x == y) << "match " << i << ", move " << k << ": player " << x.player << " at ("
                                    << x.cell.x << "," << x.cell.y << ") on frame " << x.frame
                                    << " vs player " << y.player << " at (" << y.cell.x << "," << y.cell.y
                                    << ") on frame " << y.frame;
            }
            EXPECT_EQ(a.winner, b.winner);
            EXPECT_EQ(a.passes, b.passes);
            EXPECT_EQ(a.seconds, b.seconds);
        }
        // The frames that did run showed the same picture: animations ran in full.
        for (const auto& [frame, digest] : skipping.screens) {
            const auto it = everyFrame.screens.find(frame);
            ASSERT_TRUE(it != everyFrame.screens.end()) << "frame " << frame;
            EXPECT_EQ(it->second, digest) << "frame " << frame;
        }
        // Most of a match is waiting: far fewer frames do any work.
        EXPECT_LT(skipping.frames * 2, everyFrame.frames);
    }
}

TEST(ReversiSelfPlay, AStuckMatchIsReportedInsteadOfPlayedForever) {
    reversi_test::Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts);
    reversi::SelfPlay::Options options;
    options.maxSeconds = 5.0;
    reversi::SelfPlay selfplay(m.h.App(), m.SelfPlayDriver(), options);
    EXPECT_FALSE(selfplay.PlayMatch());
    EXPECT_EQ(selfplay.Error(), "the match did not end within 5 s");
}

}  // namespace
