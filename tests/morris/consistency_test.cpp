// The controller's consistency check, which self-play runs after every change and debug builds
// assert after every move: each kind of disagreement is named.
#include <gtest/gtest.h>

#include <functional>

#include "morris/morris_fixture.h"

namespace {

using morris::kJugador1;
using morris_test::Match;

// Every case gets a fresh match, so one breakage cannot leak into the next, and breaks a single
// agreement behind the controller's back by writing fields or markers directly. The expected text
// is looked for inside the reported problem, which may say more.
TEST(MorrisConsistency, EachBrokenAgreementIsNamed) {
    struct Case {
        const char* expected;
        std::function<void(Match&)> breakIt;
    };
    // For example, setting player 1's count to 4 leaves its label untouched, so the report quotes
    // the 8 still shown there.
    const Case cases[] = {
        {"player on turn is 3", [](Match& m) { m.Game().turnoJugador = 3; }},
        {"is in no list of its owner", [](Match& m) { m.Game().lFichasJug2.clear(); }},
        {"stands elsewhere", [](Match& m) { m.PieceOn(0, 0)->posAct = &m.Point(2, 2); }},
        {"highlight of point (1,2,0) differs",
         [](Match& m) { m.Point(1, 2).imgSeleccionable->GetNode().SetActive(false); }},
        {"player 1's count shows 8", [](Match& m) { m.Game().numFichasJugadoresFaltan[0] = 4; }},
        {"carries the removal marker out of turn", [](Match& m) { m.PieceOn(0, 0)->MarcarEliminar(true); }},
        {"mill marker with no removal pending", [](Match& m) { m.PieceOn(0, 0)->MarcarMolino(true); }},
        {"should take a placement", [](Match& m) { m.Point(2, 2).Habilitar(false); }},
        {"the phase did not change",
         [](Match& m) {
             // The labels are rewritten along with the counts, so that they agree and only the
             // stale phase is left to report.
             m.Game().numFichasJugadoresFaltan = {0, 0};
             m.Game().txtNumFichasFaltanP1->text = "0";
             m.Game().txtNumFichasFaltanP2->text = "0";
         }},
    };
    for (const Case& c : cases) {
        Match m(tipoPartida::multiLocal, morris_test::kPlayer1Starts);
        m.SetPosition(
            "1......."
            "2......."
            "........",
            8, 8, kJugador1);
        // Without this, a disagreement already present after the setup could pass for the one the
        // case makes.
        ASSERT_EQ(m.Game().ConsistencyProblem(), "");
        c.breakIt(m);
        EXPECT_NE(m.Game().ConsistencyProblem().find(c.expected), std::string::npos)
            << c.expected << " <- " << m.Game().ConsistencyProblem();
    }
}

}  // namespace
