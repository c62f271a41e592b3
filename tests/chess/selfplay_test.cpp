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

TEST(ChessSelfPlay, TheExpertPlaysEitherSideThroughTheScene) {
    struct Case {
        int nivelP1;
        int nivelP2;
        const char* fen;  // nullptr: the start
        int winner;
    };
    // Player 1 as the expert promotes through the chooser; player 2 as the expert from the start.
    const Case cases[] = {{4, 1, "8/P6k/8/8/8/8/8/K7 w - -", 1}, {1, 4, nullptr, 2}};
    for (const Case& c : cases) {
        headless::HarnessOptions options;
        options.randomSeed = 7;
        Match m(tipoPartida::vsCpu, options);
        if (c.fen) m.Load(c.fen);
        chess::SelfPlayAjedrez::Options playOptions;
        playOptions.nivelP1 = c.nivelP1;
        playOptions.nivelP2 = c.nivelP2;
        playOptions.millisExperto = 0;
        playOptions.profundidadExperto = 3;
        chess::SelfPlayAjedrez selfplay(m.h.App(), m.SelfPlayDriver(), playOptions);
        const auto result = selfplay.PlayMatch();
        ASSERT_TRUE(result) << selfplay.Error();
        EXPECT_EQ(result->winner, c.winner) << c.nivelP1 << "," << c.nivelP2;
        if (c.fen) {
            EXPECT_GE(result->promotions, 1);
        }
        EXPECT_EQ(m.Ia().nivelCPU, c.nivelP2);
    }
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
