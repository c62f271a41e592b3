// The sounds that mark a morris move: the move clip for a drag that moves a piece and for the
// computer's placement and move, none for a drop that sends the piece back.
#include <gtest/gtest.h>

#include "morris/morris_fixture.h"
#include "support/sound_checks.h"

namespace {

using morris::kJugador1;
using morris::kJugador2;
using morris_test::kPlayer1Starts;
using morris_test::kPlayer2Starts;
using morris_test::Match;
using testsupport::MoveSounds;
using testsupport::MoveSoundsPlaying;

// Player 1 to move with four pieces; (2,0) steps to (2,1) or (2,7) without closing a mill.
constexpr const char* kInner =
    "1.1....."
    "..2.2.1."
    "1.....2.";

TEST(MorrisSounds, ADragThatMovesSoundsTheMoveAndOneThatGoesBackIsSilent) {
    struct Case {
        const char* what;
        int toQ, toI;  // where the piece is dropped
        MoveSounds sounds;
    };
    const Case cases[] = {
        {"a drop on a target", 2, 1, {1, 0, 0}},
        {"a drop on a point that is no target", 0, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Match m(tipoPartida::multiLocal, kPlayer1Starts);
        m.SetPosition(kInner, 0, 0, kJugador1);
        morris::Ctrl_FichaMolino* piece = m.PieceOn(2, 0);
        const MoveSounds before = MoveSoundsPlaying(m);
        m.DragTo(2, 0, c.toQ, c.toI);
        EXPECT_EQ(m.PieceOn(c.toQ, c.toI) == piece, c.sounds.move == 1);
        EXPECT_EQ(MoveSoundsPlaying(m) - before, c.sounds);
    }
}

TEST(MorrisSounds, TheComputersPlacementAndMoveSoundTheMove) {
    Match placing(tipoPartida::vsCpu, kPlayer2Starts);
    placing.h.Random().PushFloat(1.0f);  // the wait
    ASSERT_TRUE(placing.ChooseLevel(3));
    MoveSounds before = MoveSoundsPlaying(placing);
    placing.h.Advance(1.1);
    ASSERT_EQ(placing.Game().lFichasJug2.size(), 1u);
    EXPECT_EQ(MoveSoundsPlaying(placing) - before, (MoveSounds{1, 0, 0})) << "the computer's placement";

    // The computer steps one of its four pieces; none of its steps closes a mill.
    Match moving(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(moving.ChooseLevel(3));
    moving.SetPosition(
        "1.1....."
        "..2.2.1."
        "1....22.",
        0, 0, kJugador1);
    moving.h.Random().PushFloat(1.0f);  // the wait
    moving.DragTo(0, 0, 0, 1);
    ASSERT_EQ(moving.Game().turnoJugador, kJugador2);
    const morris::Tablero board = moving.Game().ObtTablero();
    before = MoveSoundsPlaying(moving);
    moving.h.Advance(1.1);
    ASSERT_NE(moving.Game().ObtTablero(), board);
    EXPECT_EQ(MoveSoundsPlaying(moving) - before, (MoveSounds{1, 0, 0})) << "the computer's move";
}

}  // namespace
