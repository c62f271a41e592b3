// Level 4 in the chess scene: the expert searches on its own thread from the moment the turn
// passes to the computer, its move is played after the usual pause (later, without a blocked
// frame, when the search is slower), it plays the house rules' mate, and leaving or restarting
// the match stops a search that would otherwise run on.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "app/end_of_match_panel.h"
#include "chess/chess_fixture.h"

namespace {

using chess::Pos;
using chess_test::Match;

// Starts a vs-computer match at level 4 through the controller's level input, with the expert
// held to a depth so that its moves do not depend on the machine's speed.
void StartExpert(Match& m, int depth) {
    m.Game().SetDificultad(chess::IA_Ajedrez::kNivelExperto);
    ASSERT_EQ(m.Ia().nivelCPU, chess::IA_Ajedrez::kNivelExperto);
    m.Ia().millisExperto = 0;
    m.Ia().profundidadExperto = depth;
}

// Frames of 20 ms until the board changes; the worker gets the processor in between.
bool RunUntilMoved(Match& m, const std::string& before) {
    for (int i = 0; i < 20000; ++i) {
        if (m.Board() != before) return true;
        std::this_thread::yield();
        m.h.Advance(0.02);
    }
    return false;
}

TEST(ChessExpertMatch, TheFourthDifficultyButtonChoosesTheExpert) {
    Match m(tipoPartida::vsCpu);
    ASSERT_TRUE(m.ChooseLevel(chess::IA_Ajedrez::kNivelExperto));
    EXPECT_EQ(m.Ia().nivelCPU, chess::IA_Ajedrez::kNivelExperto);
    EXPECT_FALSE(m.h.IsShown(chess::objetos::kDificultad));
}

TEST(ChessExpertMatch, SearchesFromTheTurnsStartAndMovesAfterThePause) {
    Match m(tipoPartida::vsCpu);
    StartExpert(m, 4);
    m.Play({4, 6}, {4, 4});
    EXPECT_TRUE(m.Game().CpuPensando());
    EXPECT_TRUE(m.Ia().BusquedaPendiente());
    const std::string before = m.Board();
    m.h.Advance(1.9);
    EXPECT_EQ(m.Board(), before);
    ASSERT_TRUE(RunUntilMoved(m, before));
    EXPECT_GE(m.h.App().AppTime(), 2.0);
    EXPECT_EQ(m.Game().turnoAct(), 1);
    EXPECT_FALSE(m.Ia().BusquedaPendiente());
    EXPECT_TRUE(m.h.Log().Contains("Expert: depth 4"));
    EXPECT_FALSE(m.h.Log().Contains("random legal move"));
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
}

TEST(ChessExpertMatch, PlaysTheMateAndWinsTheMatch) {
    Match m(tipoPartida::vsCpu);
    StartExpert(m, 3);
    // After a2-a3 the b8 rook mates on b1.
    m.Load("1r5k/8/8/8/8/8/P4PPP/6K1 w - -");
    m.Play({0, 6}, {0, 5});
    ASSERT_TRUE(RunUntilMoved(m, m.Board()));
    EXPECT_NE(m.PieceAt({1, 7}), nullptr);
    EXPECT_TRUE(m.Game().Terminada());
    m.h.Advance(2.1);
    ASSERT_TRUE(m.ResultShown());
    EXPECT_TRUE(m.Shown(m.Game().pFin->coronaLose));
}

TEST(ChessExpertMatch, LeavingOrRestartingStopsASearchThatWouldRunOn) {
    for (const char* button : {chess::objetos::kRestart, chess::objetos::kHome}) {
        Match m(tipoPartida::vsCpu);
        // No time or depth limit: only a stop ends this search.
        StartExpert(m, 0);
        m.Play({4, 6}, {4, 4});
        const std::string before = m.Board();
        // Long past the pause, the computer still waits for its answer and frames go on.
        m.h.Advance(3.0);
        EXPECT_EQ(m.Board(), before);
        EXPECT_TRUE(m.Game().CpuPensando());
        EXPECT_TRUE(m.Ia().ExpertoPensando());
        ASSERT_TRUE(m.h.Tap(button)) << button;
        // The running match asks first.
        ASSERT_TRUE(m.h.Tap(std::string(chess::objetos::kJuego) + "/Confirmar/Card/Si"));
        m.h.Frame();
        if (std::string(button) == chess::objetos::kRestart) {
            EXPECT_EQ(m.Game().Jugadas(), 0);
            EXPECT_FALSE(m.Ia().BusquedaPendiente());
        } else {
            EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
        }
    }
}

}  // namespace
