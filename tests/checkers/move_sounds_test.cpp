// The sounds of checkers moves: a step sounds the move clip and a capture the capture clip, for
// the person and for the computer, and each capture of a chain sounds again.
#include <gtest/gtest.h>

#include "checkers/checkers_fixture.h"
#include "support/sound_checks.h"

namespace {

using checkers::kPlayer1;
using checkers::kPlayer2;
using checkers_test::kPlayer1Starts;
using checkers_test::Match;
using checkers_test::Pieces;
using testsupport::MoveSounds;
using testsupport::MoveSoundsPlaying;

constexpr MoveSounds kStep{1, 0, 0};
constexpr MoveSounds kCapture{0, 1, 0};

TEST(CheckersSounds, AStepSoundsTheMoveForThePersonAndForTheComputer) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(3));
    ASSERT_TRUE(m.Tap(1, 5));
    MoveSounds before = MoveSoundsPlaying(m);
    ASSERT_TRUE(m.Tap(0, 4));
    EXPECT_EQ(MoveSoundsPlaying(m) - before, kStep) << "the person's step";

    const std::string board = m.Board();
    before = MoveSoundsPlaying(m);
    while (m.Board() == board && m.h.App().AppTime() < 5.0) m.h.Frame();
    ASSERT_NE(m.Board(), board);
    EXPECT_EQ(MoveSoundsPlaying(m) - before, kStep) << "the computer's step";
}

TEST(CheckersSounds, EachCaptureSoundsTheCaptureForThePersonAndForTheComputersChain) {
    Match two(tipoPartida::multiLocal, kPlayer1Starts);
    two.Set(Pieces("1@3,5 2@4,4 2@0,2 1@1,3"), kPlayer1);
    ASSERT_TRUE(two.Tap(3, 5));
    MoveSounds before = MoveSoundsPlaying(two);
    ASSERT_TRUE(two.Tap(5, 3));
    EXPECT_EQ(MoveSoundsPlaying(two) - before, kCapture) << "the person's capture";

    // The computer's man on (1,1) takes (2,2), then (4,4) or (2,4); the draw picks (4,4).
    Match cpu(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(cpu.ChooseLevel(3));
    cpu.Set(Pieces("2@1,1 1@2,2 1@4,4 1@2,4 1@7,7"), kPlayer2);
    cpu.h.Random().PushInt(0);
    for (const std::size_t left : {3u, 2u}) {
        SCOPED_TRACE(left);
        before = MoveSoundsPlaying(cpu);
        while (cpu.Game().lFichasP1.size() > left && cpu.h.App().AppTime() < 10.0) cpu.h.Frame();
        EXPECT_EQ(MoveSoundsPlaying(cpu) - before, kCapture) << "a capture of the computer's chain";
    }
    EXPECT_EQ(cpu.Game().lFichasP1.size(), 2u);
}

}  // namespace
