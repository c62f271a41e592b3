// The hint in the morris scene: the expert's whole turn for the person to move marks its target
// point (and the moving piece's and the piece it would take) until the position changes; the
// computer's turn takes none.
#include "games/morris/hint.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "games/morris/expert/search.h"
#include "morris/morris_fixture.h"
#include "support/expert_limits.h"

namespace {

using morris::kJugador1;
using morris::PistaMolino;
using morris_test::kPlayer1Starts;
using morris_test::kPlayer2Starts;
using morris_test::Match;
namespace expert = morris::expert;
using namespace std::chrono_literals;

// Hint and ExpertMove share this depth. With different depths the two searches could prefer
// different moves, and the comparison of marks would fail though the hint works.
constexpr int kDepth = 4;

PistaMolino& Hint(Match& m) {
    return expert_test::AtDepth(*m.h.Get(morris::objetos::kJuego).GetComponent<PistaMolino>(), kDepth);
}

// Works out the expected move apart from the hint component: it copies the board, the pieces still
// to place and the turn into a fresh position and searches that with its own searcher. The stop
// flag stays false, so nothing here cuts the search short.
expert::Move ExpertMove(Match& m) {
    morris::EstadoPartida e;
    e.t = m.Game().ObtTablero();
    e.faltan = m.Game().numFichasJugadoresFaltan;
    e.turno = m.Game().turnoJugador;
    expert::Searcher searcher;
    const games::SearchLimits limits = expert_test::Depth(kDepth);
    const std::atomic<bool> stop{false};
    return searcher.Search(expert::Position(e), limits, stop).move;
}

TEST(MorrisHint, MarksTheExpertsPlacementForThePlayerToMoveAndGoesWithTheMove) {
    struct Case {
        tipoPartida tipo;
        int starter;
    };
    // Both cases leave a person to move, once as player 1 and once as player 2, so the hint has to
    // search for whoever has the turn.
    for (const Case c :
         {Case{tipoPartida::vsCpu, kPlayer1Starts}, Case{tipoPartida::multiLocal, kPlayer2Starts}}) {
        SCOPED_TRACE(c.starter);
        Match m(c.tipo, c.starter);
        if (c.tipo == tipoPartida::vsCpu) {
            m.h.Random().PushFloat(1.8f);
            ASSERT_TRUE(m.ChooseLevel(3));
        }
        const expert::Move want = ExpertMove(m);
        ASSERT_EQ(want.from, expert::kNone) << "the opening places";
        PistaMolino& hint = Hint(m);
        ASSERT_TRUE(m.h.Tap("Molino/Barra/Pista"));
        ASSERT_TRUE(hint.Wait(30s));
        m.h.Advance(1.0 / 60.0);
        ASSERT_TRUE(hint.Shown());
        const auto marks = hint.MarkedRects();
        ASSERT_EQ(marks.size(), 1u);
        const engine::Rect point = m.Game().PuntoDeCelda(want.to)->GetNode().WorldRect();
        EXPECT_EQ(marks[0].x, point.x);
        EXPECT_EQ(marks[0].y, point.y);
        EXPECT_TRUE(m.h.Log().Contains("PistaMolino: suggests "));
        // Cells are numbered square by square, so division gives the square and the remainder the
        // point on it: with eight points a square, cell 10 is point 2 of square 1.
        ASSERT_TRUE(m.TapPoint(want.to / morris::kPuntosPorCuadrado, want.to % morris::kPuntosPorCuadrado));
        EXPECT_FALSE(hint.Shown());
    }
}

TEST(MorrisHint, AMillsRemovalIsMarkedWithTheCaptureRing) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    // Player 1 holds (0,0) and (0,1) and still has pieces to place, so (0,2) closes the outer top
    // row. Player 2's two pieces on the inner square are the only ones to take.
    m.SetPosition("11......\n........\n22......", 6, 6, kJugador1);
    const expert::Move want = ExpertMove(m);
    ASSERT_NE(want.remove, expert::kNone) << "player 1 closes the mill";
    PistaMolino& hint = Hint(m);
    ASSERT_TRUE(hint.Request());
    ASSERT_TRUE(hint.Wait(30s));
    m.h.Advance(1.0 / 60.0);
    const auto marks = hint.MarkedRects();
    // A placement has no moving piece to mark, so the target comes first and the piece to take
    // second.
    ASSERT_EQ(marks.size(), 2u);
    const engine::Rect taken = m.Game().PuntoDeCelda(want.remove)->GetNode().WorldRect();
    EXPECT_EQ(marks[1].x, taken.x);
    EXPECT_EQ(marks[1].y, taken.y);
    EXPECT_EQ(m.h.Get("Molino/Tablero/Pistas/Pista1").GetComponent<engine::Image>()->picture, "hint_marker");
    EXPECT_EQ(m.h.Get("Molino/Tablero/Pistas/Pista2").GetComponent<engine::Image>()->picture,
              "marker_capture");
}

TEST(MorrisHint, NotOnTheComputersTurn) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    EXPECT_FALSE(Hint(m).Request()) << "no level chosen yet";
    // The clock is not advanced after the level is chosen, so player 2, the computer, still has
    // the turn when the hint is asked for again.
    m.h.Random().PushFloat(1.8f);
    ASSERT_TRUE(m.ChooseLevel(3));
    EXPECT_FALSE(Hint(m).Request());
}

}  // namespace
