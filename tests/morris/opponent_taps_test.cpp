// A tap on a piece of the player who is not on turn does nothing while no removal is pending,
// placing or moving, in either match type and for either player on turn.
#include <gtest/gtest.h>

#include <string>

#include "morris/morris_fixture.h"
#include "support/opponent_tap_checks.h"

namespace {

using morris::kJugador1;
using morris::kJugador2;
using morris_test::Match;

std::string State(Match& m) {
    const morris::Ctrl_GameMolino& g = m.Game();
    return m.BoardText() + "highlighted " + std::to_string(m.Highlighted()) + ", removal " +
           std::to_string(m.RemovalMarked()) + ", to place " + std::to_string(g.numFichasJugadoresFaltan[0]) +
           " " + std::to_string(g.numFichasJugadoresFaltan[1]) + ", turn " + std::to_string(g.turnoJugador);
}

TEST(MorrisOpponentTaps, ATapOnTheOpponentsPieceDoesNothing) {
    // Player 1 holds (0,0) and (2,0), player 2 (1,2) and (1,4); the other points are empty.
    constexpr const char* kBoard =
        "1......."
        "..2.2..."
        "1.......";
    struct Case {
        const char* what;
        tipoPartida tipo;
        int turn;
        int toPlace;  // for each player
        int q, i;     // a piece of the player not on turn
    };
    const Case cases[] = {
        {"the computer's piece while placing", tipoPartida::vsCpu, kJugador1, 5, 1, 2},
        {"player 2's piece while placing", tipoPartida::multiLocal, kJugador1, 5, 1, 4},
        {"player 1's piece while placing", tipoPartida::multiLocal, kJugador2, 5, 0, 0},
        {"player 2's piece while moving", tipoPartida::multiLocal, kJugador1, 0, 1, 2},
        {"player 1's piece while moving", tipoPartida::multiLocal, kJugador2, 0, 2, 0},
    };
    for (const Case& c : cases) {
        Match m(c.tipo, morris_test::kPlayer1Starts);
        if (c.tipo == tipoPartida::vsCpu) {
            ASSERT_TRUE(m.ChooseLevel(3));
        }
        m.SetPosition(kBoard, c.toPlace, c.toPlace, c.turn);
        ASSERT_NE(m.PieceOn(c.q, c.i), nullptr);
        ASSERT_NE(m.PieceOn(c.q, c.i)->numJugador, c.turn);
        testsupport::ExpectTheTapDoesNothing(
            m, c.what, [&] { return m.TapPiece(c.q, c.i); }, [&] { return State(m); });
    }
}

}  // namespace
