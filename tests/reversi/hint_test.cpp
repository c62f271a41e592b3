// The hint in the reversi scene: asked for on the person's turn, the expert's cell for the player to
// move is searched on a worker and marked on the board until the position changes; a move made
// while it is still searching cancels it, and the computer's turn takes no hint.
#include "games/reversi/hint.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "app/scenes.h"
#include "games/reversi/expert/search.h"
#include "reversi_fixture.h"
#include "support/expert_limits.h"

namespace {

using reversi::kPlayer1;
using reversi::kPlayer2;
using reversi::PistaReversi;
using reversi_test::kPlayer1Starts;
using reversi_test::kPlayer2Starts;
using reversi_test::Match;
using namespace std::chrono_literals;

constexpr auto kWorkerBound = 30s;
constexpr int kDepth = 5;

PistaReversi& Hint(Match& m) {
    return *m.h.Get(reversi::objetos::kJuego).GetComponent<PistaReversi>();
}

// The hint held to a depth, so that its cell does not depend on the machine's speed.
PistaReversi& DeterministicHint(Match& m) {
    return expert_test::AtDepth(Hint(m), kDepth);
}

// The expert's own cell for the position on the screen, searched here at the hint's depth.
reversi::Cell ExpertCell(Match& m) {
    reversi::expert::Searcher searcher;
    reversi::expert::SearchLimits limits;
    limits.millis = 0;
    limits.maxDepth = kDepth;
    const std::atomic<bool> stop{false};
    const auto r =
        reversi::expert::SearchGrid(searcher, m.Game().ObtTablero(), m.Game().turnoJugador, limits, stop);
    return reversi::CellOfBit(r.move);
}

// Asks for the hint with the bar's button and lets it answer: the search on the worker, then the
// frame that collects it.
void AskAndCollect(Match& m) {
    PistaReversi& hint = Hint(m);
    ASSERT_TRUE(m.h.Tap("Reversi/Barra/Pista"));
    EXPECT_TRUE(hint.Searching());
    ASSERT_TRUE(hint.Wait(kWorkerBound));
    m.h.Advance(1.0 / 60.0);
    EXPECT_FALSE(hint.Searching());
}

TEST(ReversiHint, MarksTheExpertsCellForThePlayerToMoveInBothMatchTypes) {
    struct Case {
        tipoPartida tipo;
        int starter;
        int player;
    };
    for (const Case c : {Case{tipoPartida::vsCpu, kPlayer1Starts, kPlayer1},
                         Case{tipoPartida::multiLocal, kPlayer1Starts, kPlayer1},
                         Case{tipoPartida::multiLocal, kPlayer2Starts, kPlayer2}}) {
        SCOPED_TRACE(c.player);
        Match m(c.tipo, c.starter);
        if (c.tipo == tipoPartida::vsCpu) {
            ASSERT_TRUE(m.ChooseLevel(3));
        }
        ASSERT_EQ(m.Game().turnoJugador, c.player);
        DeterministicHint(m);
        AskAndCollect(m);
        const reversi::Cell cell = ExpertCell(m);
        ASSERT_TRUE(Hint(m).Shown());
        const auto marks = Hint(m).MarkedRects();
        ASSERT_EQ(marks.size(), 1u);
        const engine::Rect want = m.Cell(cell.x, cell.y).GetNode().WorldRect();
        EXPECT_EQ(marks[0].x, want.x);
        EXPECT_EQ(marks[0].y, want.y);
        EXPECT_EQ(marks[0].w, want.w);
        EXPECT_TRUE(m.Cell(cell.x, cell.y).clickPosible) << "the suggestion is a legal cell";
        EXPECT_TRUE(m.h.Log().Contains("PistaReversi: suggests "));
        // Asking again for the same position changes nothing.
        EXPECT_FALSE(Hint(m).Request());
        // Playing the suggested cell takes the mark away on the same frame.
        ASSERT_TRUE(m.TapCell(cell.x, cell.y));
        EXPECT_FALSE(Hint(m).Shown());
        EXPECT_TRUE(Hint(m).MarkedRects().empty());
    }
}

TEST(ReversiHint, AMoveMadeWhileItSearchesCancelsIt) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    PistaReversi& hint = Hint(m);
    hint.millis = 600000;  // far beyond the test: still searching when the person moves
    ASSERT_TRUE(hint.Request());
    ASSERT_TRUE(m.TapCell(4, 2));
    EXPECT_FALSE(hint.Searching());
    m.h.Advance(3.0);
    EXPECT_FALSE(hint.Shown());
    EXPECT_FALSE(m.h.Log().Contains("PistaReversi: suggests"));
}

// The desktop loop sleeps until the next input while no frame is asked for: a search under way
// must keep asking, or its answer waits for the user's next tap.
TEST(ReversiHint, WhileItSearchesEveryFrameAsksForTheNext) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    PistaReversi& hint = Hint(m);
    hint.millis = 600000;  // far beyond the test: still searching over these frames
    ASSERT_TRUE(hint.Request());
    for (int frame = 0; frame < 3; ++frame) {
        m.h.Advance(1.0 / 60.0);
        EXPECT_TRUE(hint.Searching());
        EXPECT_TRUE(m.h.App().NextFrameRequested()) << "frame " << frame;
    }
}

TEST(ReversiHint, OnlyThePersonsRunningTurnTakesAHint) {
    {
        Match m(tipoPartida::vsCpu, kPlayer1Starts);
        EXPECT_FALSE(Hint(m).Request()) << "no level chosen yet";
    }
    {
        Match m(tipoPartida::vsCpu, kPlayer2Starts);
        ASSERT_TRUE(m.ChooseLevel(3));
        EXPECT_FALSE(Hint(m).Request()) << "the computer's turn";
    }
    {
        Match m(tipoPartida::multiLocal, kPlayer1Starts);
        ASSERT_TRUE(m.TapCell(4, 2));
        EXPECT_FALSE(Hint(m).Request()) << "the pause after a move";
        m.h.Advance(reversi::Ctrl_GameReversi::kPausaTurno + reversi_test::kHalfFrame);
        EXPECT_TRUE(Hint(m).Request()) << "the next player's turn";
    }
}

TEST(ReversiHint, ShiftHAsksForItAndAPlainHStaysALetterOfATypedMove) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    DeterministicHint(m);
    m.h.Type("h");
    EXPECT_EQ(m.h.TextOf("Reversi/Tablero/KeyMove/Jugada"), "h");
    EXPECT_FALSE(Hint(m).Searching());
    EXPECT_FALSE(m.h.Log().Contains("PistaReversi: searching"));
    m.h.PressKey(engine::Key::Backspace);
    // Shift+H sends the key and then its text, a capital H that is not typed.
    m.h.PressCharacter('h', false, true);
    m.h.Type("H");
    EXPECT_TRUE(Hint(m).Searching() || Hint(m).Shown());
    ASSERT_TRUE(Hint(m).Wait(kWorkerBound));
    m.h.Advance(1.0 / 60.0);
    EXPECT_TRUE(Hint(m).Shown());
    // Typing a move still works after it.
    EXPECT_FALSE(m.h.IsShown("Reversi/Tablero/KeyMove")) << "the capital H is not typed";
    m.h.Type("f4");
    m.h.PressKey(engine::Key::Enter);
    m.h.Advance(0.1);
    EXPECT_EQ(m.Cell(5, 3).estadoAct, kPlayer1);
    EXPECT_FALSE(Hint(m).Shown());
}

TEST(ReversiHint, UndoTakesTheMarksAwayAndStopsASearch) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    ASSERT_TRUE(m.TapCell(5, 3));
    m.h.Advance(reversi::Ctrl_GameReversi::kPausaTurno + reversi_test::kHalfFrame);
    ASSERT_EQ(m.Game().turnoJugador, kPlayer2);
    DeterministicHint(m);
    AskAndCollect(m);
    ASSERT_TRUE(Hint(m).Shown());
    ASSERT_TRUE(m.h.Tap("Reversi/Barra/Deshacer"));
    EXPECT_EQ(m.Game().turnoJugador, kPlayer1);
    EXPECT_FALSE(Hint(m).Shown());
    EXPECT_TRUE(Hint(m).MarkedRects().empty());
    // A search under way when the move is taken back is stopped.
    ASSERT_TRUE(m.TapCell(5, 3));
    m.h.Advance(reversi::Ctrl_GameReversi::kPausaTurno + reversi_test::kHalfFrame);
    Hint(m).millis = 600000;
    Hint(m).depth = 0;
    ASSERT_TRUE(Hint(m).Request());
    ASSERT_TRUE(m.h.Tap("Reversi/Barra/Deshacer"));
    EXPECT_FALSE(Hint(m).Searching());
}

TEST(ReversiHint, LeavingTheSceneStopsTheSearch) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    Hint(m).millis = 600000;
    ASSERT_TRUE(Hint(m).Request());
    m.h.Advance(0.1);
    // The load returns once the hint's worker has joined.
    m.h.Load(app::kSceneMenu);
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
}

}  // namespace
