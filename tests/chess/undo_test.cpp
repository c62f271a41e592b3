// Taking moves back in a chess match: the screen goes back to what it was (pieces, trays, the
// check marks, the last move's squares), a move waiting at the promotion chooser is taken back
// alone, and the computer's search and reply go with the move they answered.

#include <gtest/gtest.h>

#include <vector>

#include "chess_fixture.h"
#include "engine/button.h"
#include "support/screen_checks.h"

namespace {

using chess::Pos;
using chess_test::Match;
using testsupport::Screen;
using testsupport::ScreenDifference;

bool TapUndo(Match& m) {
    return m.h.Tap(m.Game().btnDeshacer->GetNode());
}

// Squares by their names, white at the bottom.
Pos At(const char* square) {
    return {square[0] - 'a', '8' - square[1]};
}

TEST(ChessUndo, TwoPlayersTakeBackMoveByMoveToTheStartScreen) {
    Match m(tipoPartida::multiLocal);
    m.h.Advance(0.5);
    EXPECT_FALSE(m.Game().btnDeshacer->interactable);
    std::vector<std::vector<engine::DrawCommand>> screens{Screen(m.h)};
    // Two captures fill both trays; the queen's last move gives check, which the knight blocks.
    const char* moves[][2] = {{"e2", "e4"}, {"d7", "d5"}, {"e4", "d5"}, {"d8", "d5"},
                              {"b1", "c3"}, {"d5", "e5"}, {"g1", "e2"}};
    int n = 0;
    for (const auto& mv : moves) {
        m.Play(At(mv[0]), At(mv[1]));
        m.h.Advance(0.5);
        screens.push_back(Screen(m.h));
        if (++n == 6) {
            EXPECT_TRUE(m.CheckLabel());
        }
    }
    ASSERT_EQ(m.Game().Historial().Moves(), 7u);
    for (int back = 6; back >= 0; --back) {
        ASSERT_TRUE(TapUndo(m));
        m.h.Advance(0.5);
        EXPECT_EQ(ScreenDifference(screens[back], Screen(m.h)), "") << "after undoing to move " << back;
        EXPECT_EQ(m.Game().ConsistencyProblem(), "");
    }
    EXPECT_EQ(m.Game().Jugadas(), 0);
    EXPECT_FALSE(m.Game().btnDeshacer->interactable);
    // The pieces play on under their old numbers.
    m.Play(At("e2"), At("e4"));
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
}

TEST(ChessUndo, AMoveAtThePromotionChooserIsTakenBackAlone) {
    Match m(tipoPartida::multiLocal);
    m.Load("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    m.h.Advance(0.5);
    const auto before = Screen(m.h);
    m.Play(At("b7"), At("b8"));
    ASSERT_TRUE(m.ChooserShown());
    // The chooser covers the bar, as every panel that must be answered does; the undo comes from
    // the keyboard there.
    TapUndo(m);
    ASSERT_TRUE(m.ChooserShown());
    ASSERT_TRUE(m.Game().PuedeDeshacer());
    m.Game().Deshacer();
    m.h.Advance(0.5);
    EXPECT_FALSE(m.ChooserShown());
    EXPECT_EQ(ScreenDifference(before, Screen(m.h)), "");
}

TEST(ChessUndo, AgainstTheComputerItsSearchAndReplyGoWithThePersonsMove) {
    Match m(tipoPartida::vsCpu);
    ASSERT_TRUE(m.ChooseLevel(1));
    m.h.Advance(0.5);
    const auto start = Screen(m.h);
    const std::string board = m.Board();

    // The search runs on its worker while the computer waits; undo discards it.
    m.Play(At("e2"), At("e4"));
    ASSERT_TRUE(m.Game().CpuPensando());
    ASSERT_TRUE(TapUndo(m));
    EXPECT_FALSE(m.Ia().BusquedaPendiente());
    m.h.Advance(5.0);
    EXPECT_EQ(m.Board(), board);
    EXPECT_EQ(ScreenDifference(start, Screen(m.h)), "");

    m.Play(At("d2"), At("d4"));
    m.h.Advance(chess::Ctrl_GameAjedrez::kEsperaCpu + 0.5);
    ASSERT_EQ(m.Game().Historial().Moves(), 2u);
    ASSERT_TRUE(TapUndo(m));
    m.h.Advance(0.5);
    EXPECT_EQ(m.Board(), board);
    EXPECT_EQ(ScreenDifference(start, Screen(m.h)), "");
}

TEST(ChessUndo, TheExpertsSearchIsStoppedAndNeverPlayed) {
    Match m(tipoPartida::vsCpu);
    m.Game().SetDificultad(chess::IA_Ajedrez::kNivelExperto);
    // No budget and no depth: the search would run until stopped.
    m.Ia().millisExperto = 0;
    m.Ia().profundidadExperto = 0;
    m.h.Advance(0.5);
    const std::string board = m.Board();
    m.Play(At("e2"), At("e4"));
    ASSERT_TRUE(m.Ia().ExpertoPensando());
    ASSERT_TRUE(TapUndo(m));
    EXPECT_FALSE(m.Ia().BusquedaPendiente());
    m.h.Advance(chess::Ctrl_GameAjedrez::kEsperaCpu + 1.0);
    EXPECT_EQ(m.Board(), board);
    EXPECT_TRUE(m.Game().TurnoHumano());
}

}  // namespace
