// Whole matches through the real scene, player 1 tapping and dragging as a person does, with the
// controller's consistency check after every change.
#include "games/morris/selfplay.h"

#include <gtest/gtest.h>

#include "morris/morris_fixture.h"

namespace {

TEST(MorrisSelfPlay, MatchesAtEachLevelPairEndCleanlyAndRestart) {
    for (const auto& [p1, p2] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{5, 3}}) {
        morris_test::Match m(tipoPartida::vsCpu, morris_test::kPlayer1Starts);
        morris::SelfPlay selfplay(m.h.App(),
                                  {[&m] { m.h.Frame(); }, [&m](engine::Node& n) { return m.h.Tap(n); },
                                   [&m](engine::Vec2 a, engine::Vec2 b) { m.h.Drag(a, b); }},
                                  {p1, p2, 400});
        for (int partida = 0; partida < 3; ++partida) {
            if (partida > 0) {
                ASSERT_TRUE(selfplay.Restart()) << selfplay.Error();
            }
            const auto result = selfplay.PlayMatch();
            ASSERT_TRUE(result) << selfplay.Error();
            EXPECT_GE(result->turns, 18) << "no match ends before every piece is placed and one removed";
            if (!result->undecided) {
                EXPECT_EQ(m.Game().ganador, result->winner);
            }
        }
    }
}

}  // namespace

namespace {

// The expert on either side, searching to a fixed depth so that the matches are the same every
// run, beats the look-ahead level through the real scene with the rules kept.
TEST(MorrisSelfPlay, TheExpertWinsOnEitherSideAgainstTheLookAheadLevel) {
    for (const auto& [p1, p2] : {std::pair{4, 3}, std::pair{3, 4}}) {
        SCOPED_TRACE(std::to_string(p1) + "," + std::to_string(p2));
        morris_test::Match m(tipoPartida::vsCpu, morris_test::kPlayer2Starts);
        morris::SelfPlay::Options options{p1, p2, 400};
        options.millisExperto = 0;
        options.profundidadExperto = 4;
        morris::SelfPlay selfplay(m.h.App(),
                                  {[&m] { m.h.Frame(); }, [&m](engine::Node& n) { return m.h.Tap(n); },
                                   [&m](engine::Vec2 a, engine::Vec2 b) { m.h.Drag(a, b); }},
                                  options);
        const auto result = selfplay.PlayMatch();
        ASSERT_TRUE(result) << selfplay.Error();
        EXPECT_EQ(result->winner, p1 == 4 ? 1 : 2);
    }
}

}  // namespace
