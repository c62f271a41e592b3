// Taking moves back in a reversi match: the screen goes back to what it was, the record keeps
// one position per turn, and the computer's pending move goes with the move it answered.

#include <gtest/gtest.h>

#include <vector>

#include "engine/button.h"
#include "reversi_fixture.h"
#include "support/screen_checks.h"

namespace {

using reversi_test::Match;
using testsupport::Screen;
using testsupport::ScreenDifference;

constexpr double kTurnGap = reversi::Ctrl_GameReversi::kPausaTurno + 0.1;

// The first marked cell in visiting order.
reversi::Cell FirstMarked(Match& m) {
    const reversi::MoveMask marks = m.Marks();
    EXPECT_NE(marks, 0u);
    for (int bit = 0; bit < reversi::kCellCount; ++bit) {
        if (marks & (reversi::MoveMask{1} << bit)) return reversi::CellOfBit(bit);
    }
    return {};
}

bool TapUndo(Match& m) {
    return m.h.Tap(m.Game().btnDeshacer->GetNode());
}

TEST(ReversiUndo, TwoPlayersTakeBackMoveByMoveToTheStartScreen) {
    Match m(tipoPartida::multiLocal, reversi_test::kPlayer1Starts);
    m.h.Advance(0.5);
    EXPECT_FALSE(m.Game().btnDeshacer->interactable);
    std::vector<std::vector<engine::DrawCommand>> screens{Screen(m.h)};
    for (int move = 0; move < 5; ++move) {
        const reversi::Cell c = FirstMarked(m);
        ASSERT_TRUE(m.TapCell(c.x, c.y));
        EXPECT_TRUE(m.Game().Historial().Moves() == static_cast<std::size_t>(move));
        m.h.Advance(kTurnGap);
        screens.push_back(Screen(m.h));
    }
    ASSERT_EQ(m.Game().Historial().Moves(), 5u);
    // The ring marks the disc just placed.
    EXPECT_TRUE(m.Game().goUltimaJugada->ActiveSelf());

    for (int back = 4; back >= 0; --back) {
        ASSERT_TRUE(m.Game().btnDeshacer->interactable);
        ASSERT_TRUE(TapUndo(m));
        m.h.Advance(0.5);
        EXPECT_EQ(ScreenDifference(screens[back], Screen(m.h)), "") << "after undoing to move " << back;
        EXPECT_EQ(m.Game().Historial().Moves(), static_cast<std::size_t>(back));
    }
    EXPECT_FALSE(m.Game().btnDeshacer->interactable);
    EXPECT_FALSE(m.Game().goUltimaJugada->ActiveSelf());
}

TEST(ReversiUndo, AMoveDuringItsPauseIsTakenBackAlone) {
    Match m(tipoPartida::multiLocal, reversi_test::kPlayer1Starts);
    m.h.Advance(0.5);
    const auto before = Screen(m.h);
    const reversi::Cell c = FirstMarked(m);
    ASSERT_TRUE(m.TapCell(c.x, c.y));
    m.h.Advance(0.2);  // some discs are still turning
    ASSERT_TRUE(m.Game().EnPausa());
    ASSERT_TRUE(TapUndo(m));
    m.h.Advance(0.5);
    EXPECT_EQ(ScreenDifference(before, Screen(m.h)), "");
    // The cancelled pause hands the turn to nobody.
    m.h.Advance(3.0);
    EXPECT_EQ(m.Game().turnoJugador, reversi::kPlayer1);
    EXPECT_EQ(ScreenDifference(before, Screen(m.h)), "");
}

TEST(ReversiUndo, AgainstTheComputerTheReplyGoesWithThePersonsMove) {
    Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(1));
    m.h.Advance(0.5);
    const auto start = Screen(m.h);
    const std::string board = m.Board();

    // While the computer waits to answer, undo takes the person's move back and the computer
    // plays nothing.
    reversi::Cell c = FirstMarked(m);
    ASSERT_TRUE(m.TapCell(c.x, c.y));
    m.h.Advance(kTurnGap);
    ASSERT_TRUE(m.Game().CpuPensando());
    ASSERT_TRUE(TapUndo(m));
    m.h.Advance(6.0);
    EXPECT_EQ(m.Board(), board);
    EXPECT_EQ(ScreenDifference(start, Screen(m.h)), "");

    // After the reply, one undo goes back past both moves to the person's turn.
    c = FirstMarked(m);
    ASSERT_TRUE(m.TapCell(c.x, c.y));
    m.h.Advance(kTurnGap + reversi::Ctrl_GameReversi::kEsperaCpu + kTurnGap);
    ASSERT_EQ(m.Game().Historial().Moves(), 2u);
    ASSERT_EQ(m.Game().turnoJugador, reversi::kPlayer1);
    ASSERT_TRUE(TapUndo(m));
    m.h.Advance(0.5);
    EXPECT_EQ(m.Game().Historial().Moves(), 0u);
    EXPECT_EQ(ScreenDifference(start, Screen(m.h)), "");
}

TEST(ReversiUndo, CtrlZTakesBackTheMoveAsTheButtonDoes) {
    Match m(tipoPartida::multiLocal, reversi_test::kPlayer1Starts);
    m.h.Advance(0.5);
    const std::vector<engine::DrawCommand> before = Screen(m.h);
    const reversi::Cell c = FirstMarked(m);
    ASSERT_TRUE(m.TapCell(c.x, c.y));
    m.h.Advance(kTurnGap);
    ASSERT_EQ(m.Game().Historial().Moves(), 1u);
    m.h.PressCharacter('z', true);
    m.h.Advance(0.5);
    EXPECT_EQ(m.Game().Historial().Moves(), 0u);
    EXPECT_EQ(ScreenDifference(before, Screen(m.h)), "");
}

}  // namespace
