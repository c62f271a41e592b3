// Taking moves back in a morris match: the screen goes back to what it was (pieces, the counts to
// place, the rings of the last move, the turn), a placement or move with its removal is one move,
// and the computer's reply goes with the move it answered.

#include <gtest/gtest.h>

#include <vector>

#include "engine/button.h"
#include "morris_fixture.h"
#include "support/screen_checks.h"

namespace {

using morris::kJugador1;
using morris::kJugador2;
using morris_test::kPlayer1Starts;
using morris_test::Match;
using testsupport::Screen;
using testsupport::ScreenDifference;

bool TapUndo(Match& m) {
    return m.h.Tap(m.Game().btnDeshacer->GetNode());
}

TEST(MorrisUndo, TwoPlayersTakeBackPlacementsAndARemovalToTheStartScreen) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.h.Advance(0.5);
    EXPECT_FALSE(m.Game().btnDeshacer->interactable);
    std::vector<std::vector<engine::DrawCommand>> screens{Screen(m.h)};
    for (const morris::PosAnillo c : {morris::PosAnillo{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        ASSERT_TRUE(m.TapPoint(c.x, c.y));
        m.h.Advance(0.5);
        screens.push_back(Screen(m.h));
    }

    // The mill waits for its removal: undo takes the placement back alone.
    ASSERT_TRUE(m.TapPoint(0, 2));
    ASSERT_TRUE(m.Game().eliminandoFicha);
    ASSERT_TRUE(TapUndo(m));
    m.h.Advance(0.5);
    EXPECT_FALSE(m.Game().eliminandoFicha);
    EXPECT_EQ(ScreenDifference(screens.back(), Screen(m.h)), "");

    // The placement with its removal is one move.
    ASSERT_TRUE(m.TapPoint(0, 2));
    ASSERT_TRUE(m.TapPiece(1, 0));
    m.h.Advance(0.5);
    ASSERT_EQ(m.Game().turnoJugador, kJugador2);
    ASSERT_EQ(m.Game().Historial().Moves(), 5u);
    for (int back = 4; back >= 0; --back) {
        ASSERT_TRUE(TapUndo(m));
        m.h.Advance(0.5);
        EXPECT_EQ(ScreenDifference(screens[back], Screen(m.h)), "") << "after undoing to move " << back;
        EXPECT_EQ(m.Game().ConsistencyProblem(), "");
    }
    EXPECT_FALSE(m.Game().btnDeshacer->interactable);
}

TEST(MorrisUndo, AMoveOfTheMovingPhaseComesBackWithItsRings) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.SetPosition(
        "1212.1.2"
        "21.12.21"
        "21.1....",
        0, 1, kJugador2);
    ASSERT_TRUE(m.TapPoint(2, 4));
    m.h.Advance(0.5);
    ASSERT_EQ(m.Game().faseAct, morris::fase::mover);
    const auto before = Screen(m.h);
    const std::string board = m.BoardText();
    // Player 1 steps from (2,3) to (2,2), leaving one ring on each point.
    m.DragTo(2, 3, 2, 2);
    m.h.Advance(0.5);
    ASSERT_NE(m.PieceOn(2, 2), nullptr);
    EXPECT_TRUE(m.Game().goUltimaJugada[0]->ActiveSelf());
    EXPECT_TRUE(m.Game().goUltimaJugada[1]->ActiveSelf());
    ASSERT_TRUE(TapUndo(m));
    m.h.Advance(0.5);
    EXPECT_EQ(m.BoardText(), board);
    EXPECT_EQ(ScreenDifference(before, Screen(m.h)), "");
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
}

TEST(MorrisUndo, AgainstTheComputerTheReplyGoesWithThePersonsMove) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(1));
    m.h.Advance(0.5);
    const auto start = Screen(m.h);
    ASSERT_TRUE(m.TapPoint(0, 0));
    ASSERT_TRUE(m.Game().CpuPensando());
    m.h.Advance(morris::Ctrl_GameMolino::kEsperaCpuMax + 0.5);
    ASSERT_EQ(m.Game().Historial().Moves(), 2u);
    ASSERT_EQ(m.Game().turnoJugador, kJugador1);
    ASSERT_TRUE(TapUndo(m));
    m.h.Advance(0.5);
    EXPECT_EQ(ScreenDifference(start, Screen(m.h)), "");

    // Undone while the computer waits, nothing is placed afterwards.
    ASSERT_TRUE(m.TapPoint(0, 0));
    ASSERT_TRUE(TapUndo(m));
    m.h.Advance(morris::Ctrl_GameMolino::kEsperaCpuMax + 0.5);
    EXPECT_EQ(ScreenDifference(start, Screen(m.h)), "");
}

}  // namespace
