// The expert level in a match against the computer: its search starts when the turn passes to the
// computer and runs on a worker; the computer's own task collects the answer, keeping the game's
// pause when the search is quicker and looking again each frame when it is slower.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>

#include "app/scenes.h"
#include "reversi_fixture.h"

namespace {

using reversi::Ctrl_GameReversi;
using reversi::IA_Reversi;
using reversi::kPlayer1;
using reversi::kPlayer2;
using reversi_test::kPlayer1Starts;
using reversi_test::kPlayer2Starts;
using reversi_test::Match;
using namespace std::chrono_literals;

// Bounds on the test's own waits for the worker, far beyond any budget used here.
constexpr auto kWorkerBound = 30s;

int Discs(Match& m) {
    const reversi::Grid g = m.Game().ObtTablero();
    return reversi::CountDiscs(g, kPlayer1) + reversi::CountDiscs(g, kPlayer2);
}

TEST(ReversiExpertLevel, AQuickSearchIsPlayedWhenTheGamesPauseEnds) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    m.Ia().millisExperto = 20;
    m.Game().SetDificultad(IA_Reversi::kNivelExperto);
    ASSERT_EQ(m.Ia().nivelIA, IA_Reversi::kNivelExperto);
    const reversi::MoveMask marks = m.Marks();
    // The search began with the turn; this test lets it finish before any time passes.
    EXPECT_TRUE(m.Game().CpuPensando());
    m.Ia().EsperarExperto(kWorkerBound);
    EXPECT_FALSE(m.Ia().EsperandoExperto());
    m.h.Advance(Ctrl_GameReversi::kEsperaCpu - 0.1);
    EXPECT_EQ(Discs(m), 4);  // answered, but the pause holds
    m.h.Advance(0.1 + reversi_test::kHalfFrame);
    ASSERT_EQ(Discs(m), 5);
    EXPECT_TRUE(m.h.Log().Contains("IA_Reversi: expert move"));
    // The disc went on one of the cells that were marked.
    const reversi::Grid g = m.Game().ObtTablero();
    bool onMark = false;
    for (reversi::MoveMask b = marks; b != 0; b &= b - 1) {
        const reversi::Cell c = reversi::CellOfBit(std::countr_zero(b));
        onMark = onMark || g[c.x][c.y] == kPlayer2;
    }
    EXPECT_TRUE(onMark);
}

TEST(ReversiExpertLevel, ASlowSearchIsAwaitedFrameByFrameAndPlayedWhenItAnswers) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    // A budget no frame of this test comes near: the search is still thinking after the pause.
    m.Ia().millisExperto = 600000;
    m.Game().SetDificultad(IA_Reversi::kNivelExperto);
    m.h.Advance(Ctrl_GameReversi::kEsperaCpu + 1.0);
    EXPECT_EQ(Discs(m), 4);
    EXPECT_TRUE(m.Ia().EsperandoExperto());
    EXPECT_TRUE(m.Game().CpuPensando());  // the computer's task looks again each frame
    // Stopped, the search answers with its best so far, and the next look plays it.
    m.Ia().DetenerExperto();
    m.Ia().EsperarExperto(kWorkerBound);
    m.h.Advance(Ctrl_GameReversi::kReintentoCpu + reversi_test::kHalfFrame);
    EXPECT_EQ(Discs(m), 5);
    EXPECT_TRUE(m.h.Log().Contains("IA_Reversi: expert move"));
    EXPECT_FALSE(m.Game().CpuPensando());
}

TEST(ReversiExpertLevel, AnAnswerForAnotherPositionIsNeverPlayed) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    m.Ia().millisExperto = 20;
    m.Game().SetDificultad(IA_Reversi::kNivelExperto);
    m.Ia().EsperarExperto(kWorkerBound);
    // The board changes after the search answered (a disc far from the marked cells): the answer
    // belongs to another position, so the weighted choice plays instead.
    m.Game().CambiarEstadoPos(0, 0, kPlayer1);
    m.h.Advance(Ctrl_GameReversi::kEsperaCpu + reversi_test::kHalfFrame);
    EXPECT_EQ(Discs(m), 6);
    EXPECT_TRUE(m.h.Log().Contains("no expert answer for this position"));
    EXPECT_FALSE(m.h.Log().Contains("IA_Reversi: expert move"));
}

TEST(ReversiExpertLevel, LeavingTheSceneStopsTheSearch) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    m.Ia().millisExperto = 600000;
    m.Game().SetDificultad(IA_Reversi::kNivelExperto);
    m.h.Advance(0.5);
    ASSERT_TRUE(m.Ia().EsperandoExperto());
    // The load returns once the worker has joined; a search that ignored its stop would hold it
    // past the worker's join bound, which the computer player reports.
    m.h.Load(app::kSceneMenu);
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
    EXPECT_FALSE(m.h.Log().Contains("did not stop in time"));
}

}  // namespace
