// The sounds of chess moves: every move sounds the move clip, a capture the capture clip too, and
// the point clip marks a check and a player to move left without a legal move, once even for a
// mate; the computer's move sounds as a person's does.
#include <gtest/gtest.h>

#include "chess/chess_fixture.h"
#include "support/sound_checks.h"

namespace {

using chess::Pos;
using chess_test::Match;
using testsupport::MoveSounds;
using testsupport::MoveSoundsPlaying;

TEST(ChessSounds, EachMoveSoundsWhatItDid) {
    struct Case {
        const char* what;
        const char* fen;
        Pos from, to;
        MoveSounds sounds;
    };
    const Case cases[] = {
        {"a step", "4k3/8/8/8/8/8/4P3/4K3 w - -", {4, 6}, {4, 4}, {1, 0, 0}},
        {"a capture", "4k3/8/8/3p4/4P3/8/8/4K3 w - -", {4, 4}, {3, 3}, {1, 1, 0}},
        {"a check", "4k3/8/8/8/8/8/8/R3K3 w - -", {0, 7}, {0, 0}, {1, 0, 1}},
        {"a capture that checks", "4k3/8/8/8/8/8/4p3/4R1K1 w - -", {4, 7}, {4, 6}, {1, 1, 1}},
        {"a stalemate", "k7/8/8/1Q6/8/8/8/7K w - -", {1, 3}, {1, 2}, {1, 0, 1}},
        {"a mate", "k7/8/1K6/8/8/8/7Q/8 w - -", {7, 6}, {7, 0}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Match m(tipoPartida::multiLocal);
        m.Load(c.fen);
        ASSERT_TRUE(m.Tap(c.from));
        ASSERT_TRUE(m.Square(c.to).casillaMovPosible);
        const MoveSounds before = MoveSoundsPlaying(m);
        ASSERT_TRUE(m.Tap(c.to));
        EXPECT_EQ(MoveSoundsPlaying(m) - before, c.sounds);
    }
}

TEST(ChessSounds, TheComputersMoveSoundsTheMove) {
    Match m(tipoPartida::vsCpu);
    ASSERT_TRUE(m.ChooseLevel(3));
    m.Play({4, 6}, {4, 4});
    const std::string board = m.Board();
    const MoveSounds before = MoveSoundsPlaying(m);
    while (m.Board() == board && m.h.App().AppTime() < 10.0) m.h.Frame();
    ASSERT_NE(m.Board(), board);
    EXPECT_EQ(MoveSoundsPlaying(m) - before, (MoveSounds{1, 0, 0}));
}

}  // namespace
