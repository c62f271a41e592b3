// The point a mill's removal emptied is marked with the last move, from the removal until the next
// move, and an undo's restored position does not keep it.
#include <gtest/gtest.h>

#include "morris/morris_fixture.h"

namespace {

using morris_test::kPlayer1Starts;
using morris_test::Match;

TEST(MorrisRemovalMark, TheEmptiedPointIsRingedUntilTheNextMove) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    engine::Node& ring = m.h.Get(std::string(morris::objetos::kJuego) + "/Tablero/Puntos/UltimaQuitada");
    m.PlaceInTurn({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}});
    ASSERT_TRUE(m.Game().eliminandoFicha);
    EXPECT_FALSE(ring.ActiveSelf());
    ASSERT_TRUE(m.TapPiece(1, 0));
    ASSERT_TRUE(ring.ActiveSelf());
    EXPECT_EQ(ring.WorldRect().Center(), m.CentreOf(1, 0));
    // Player 2's placement is the next move: its own ring only.
    m.h.Advance(1.0);
    ASSERT_TRUE(m.TapPoint(2, 0));
    EXPECT_FALSE(ring.ActiveSelf());
}

}  // namespace
