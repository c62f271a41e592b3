// Taking moves back in a checkers match: the screen goes back to what it was (pieces, counters,
// the last move's squares, the turn), a chain is one move, and the computer's reply goes with the
// move it answered.

#include <gtest/gtest.h>

#include <vector>

#include "checkers_fixture.h"
#include "engine/button.h"
#include "support/screen_checks.h"

namespace {

using checkers_test::Match;
using testsupport::Screen;
using testsupport::ScreenDifference;

bool TapUndo(Match& m) {
    return m.h.Tap(m.Game().btnDeshacer->GetNode());
}

// Plays the first legal move of the player to move by taps, following a chain to its end.
void PlayFirstMove(Match& m) {
    auto& g = m.Game();
    const auto lista = g.turnoAct == checkers::kPlayer1 ? g.lFichasP1 : g.lFichasP2;
    for (checkers::Ctrl_CasillaDamas* c : lista) {
        const auto destinos = c->Destinos();
        if (destinos.empty()) continue;
        ASSERT_TRUE(m.Tap(c->posX, c->posY));
        ASSERT_TRUE(m.Tap(destinos[0]->posX, destinos[0]->posY));
        while (g.seguirComiendo) {
            const auto siguientes = g.CasillasSeguirComiendo();
            ASSERT_FALSE(siguientes.empty());
            ASSERT_TRUE(m.Tap(siguientes[0]->posX, siguientes[0]->posY));
        }
        m.FinishTurn();
        return;
    }
    FAIL() << "no legal move";
}

TEST(CheckersUndo, TwoPlayersTakeBackMoveByMoveToTheStartScreen) {
    Match m(tipoPartida::multiLocal, checkers_test::kPlayer1Starts);
    m.h.Advance(0.5);
    EXPECT_FALSE(m.Game().btnDeshacer->interactable);
    std::vector<std::vector<engine::DrawCommand>> screens{Screen(m.h)};
    for (int move = 0; move < 8; ++move) {
        PlayFirstMove(m);
        m.h.Advance(0.5);  // the flying piece of a capture lands
        screens.push_back(Screen(m.h));
    }
    ASSERT_EQ(m.Game().Historial().Moves(), 8u);
    for (int back = 7; back >= 0; --back) {
        ASSERT_TRUE(TapUndo(m));
        m.h.Advance(0.5);
        EXPECT_EQ(ScreenDifference(screens[back], Screen(m.h)), "") << "after undoing to move " << back;
    }
    EXPECT_FALSE(m.Game().btnDeshacer->interactable);
}

TEST(CheckersUndo, AChainIsOneMoveAndItsCountersComeBack) {
    Match m(tipoPartida::multiLocal, checkers_test::kPlayer1Starts);
    m.Set(checkers_test::Pieces("2@0,0 2@5,3 2@3,5 1@2,6"), checkers::kPlayer1);
    m.h.Advance(0.5);
    const auto before = Screen(m.h);
    const std::string board = m.Board();

    // Halfway through the chain, undo gives the whole turn back.
    ASSERT_TRUE(m.Tap(2, 6));
    ASSERT_TRUE(m.Tap(4, 4));
    ASSERT_TRUE(m.Game().seguirComiendo);
    ASSERT_TRUE(TapUndo(m));
    m.h.Advance(0.5);
    EXPECT_EQ(m.Board(), board);
    EXPECT_EQ(ScreenDifference(before, Screen(m.h)), "");

    // The whole chain is one move: one undo takes both captures and the count of two back.
    ASSERT_TRUE(m.Tap(2, 6));
    ASSERT_TRUE(m.Tap(4, 4));
    ASSERT_TRUE(m.Tap(6, 2));
    m.FinishTurn();
    EXPECT_EQ(m.Game().PuntosP1(), 2);
    EXPECT_EQ(m.Game().UltimoMovimiento().size(), 3u);
    ASSERT_TRUE(TapUndo(m));
    m.h.Advance(0.5);
    EXPECT_EQ(m.Game().PuntosP1(), 0);
    EXPECT_EQ(m.Board(), board);
    EXPECT_EQ(ScreenDifference(before, Screen(m.h)), "");
}

TEST(CheckersUndo, AgainstTheComputerTheReplyGoesWithThePersonsMove) {
    Match m(tipoPartida::vsCpu, checkers_test::kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(1));
    m.h.Advance(0.5);
    const auto start = Screen(m.h);
    PlayFirstMove(m);
    m.h.Advance(checkers::Ctrl_GameDamas::kEsperaCpu + 1.0);
    ASSERT_EQ(m.Game().Historial().Moves(), 2u);
    ASSERT_EQ(m.Game().turnoAct, checkers::kPlayer1);
    ASSERT_TRUE(TapUndo(m));
    m.h.Advance(0.5);
    EXPECT_EQ(ScreenDifference(start, Screen(m.h)), "");

    // Undone while the computer waits to answer, nothing is played afterwards.
    PlayFirstMove(m);
    ASSERT_TRUE(m.Game().CpuPensando());
    ASSERT_TRUE(TapUndo(m));
    m.h.Advance(5.0);
    EXPECT_EQ(m.Game().turnoAct, checkers::kPlayer1);
    EXPECT_EQ(ScreenDifference(start, Screen(m.h)), "");
}

}  // namespace
