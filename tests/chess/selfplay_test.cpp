// Self-play through the real scene: matches run to a decision or to the ply limit with every
// consistency check passing, and a restart brings up a fresh match.
#include "games/chess/selfplay.h"

#include <gtest/gtest.h>

#include "chess/chess_fixture.h"

namespace {

using chess_test::Match;

TEST(ChessSelfPlay, PlaysWholeMatchesAndRestarts) {
    headless::HarnessOptions options;
    options.randomSeed = 4;
    Match m(tipoPartida::vsCpu, options);
    chess::SelfPlayAjedrez::Options playOptions;
    playOptions.nivelP2 = 1;
    playOptions.maxPlies = 120;
    chess::SelfPlayAjedrez selfplay(m.h.App(), m.SelfPlayDriver(), playOptions);
    int decided = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            ASSERT_TRUE(selfplay.Restart()) << selfplay.Error();
        }
        const auto result = selfplay.PlayMatch();
        ASSERT_TRUE(result) << selfplay.Error();
        EXPECT_LE(result->plies, playOptions.maxPlies);
        if (result->winner != 0) {
            ++decided;
            EXPECT_TRUE(m.ResultShown());
        } else {
            EXPECT_EQ(result->plies, playOptions.maxPlies);
        }
    }
    EXPECT_GT(decided, 0);
}

TEST(ChessSelfPlay, StopsWithAMessageOnAnImpossibleState) {
    Match m(tipoPartida::vsCpu);
    chess::SelfPlayAjedrez selfplay(m.h.App(), m.SelfPlayDriver(), {});
    // The a1 rook's picture drawn beside its square: the check after the first move finds it.
    m.PieceAt({0, 7})->GetNode().localPosition.x += 5.0f;
#ifdef NDEBUG
    EXPECT_FALSE(selfplay.PlayMatch());
    EXPECT_NE(selfplay.Error().find("after move 1: the piece of (0,7) is drawn elsewhere"), std::string::npos)
        << selfplay.Error();
#else
    // Debug builds assert the same check after every move.
    EXPECT_DEATH((void)selfplay.PlayMatch(), "");
#endif
}

}  // namespace
