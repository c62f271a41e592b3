// A tap on a piece of the player who is not to move does nothing: not with nothing selected, not
// with a piece of the mover selected, in either match type and for either player to move.
#include <gtest/gtest.h>

#include <string>

#include "checkers/checkers_fixture.h"
#include "support/opponent_tap_checks.h"

namespace {

using checkers::kPlayer1;
using checkers::kPlayer2;
using checkers_test::Match;

std::string State(Match& m) {
    const checkers::Ctrl_CasillaDamas* s = m.Game().casillaSelect;
    return m.Board() + "selected " + (s ? std::to_string(s->posX) + "," + std::to_string(s->posY) : "none") +
           ", destinations " + m.Destinations() + ", captures " + m.CaptureMarks() + ", turn " +
           std::to_string(m.Game().turnoAct);
}

TEST(CheckersOpponentTaps, ATapOnTheOpponentsPieceDoesNothing) {
    struct Case {
        const char* what;
        tipoPartida tipo;
        int starterDraw;
        int selectX, selectY;  // the mover's piece selected first, or -1
        int tapX, tapY;        // a piece of the other player
    };
    const Case cases[] = {
        {"the computer's man", tipoPartida::vsCpu, checkers_test::kPlayer1Starts, -1, -1, 2, 2},
        {"the computer's man beside a selected man", tipoPartida::vsCpu, checkers_test::kPlayer1Starts, 3, 5,
         4, 2},
        {"player 1's man", tipoPartida::multiLocal, checkers_test::kPlayer2Starts, -1, -1, 1, 5},
        {"player 1's man beside a selected man", tipoPartida::multiLocal, checkers_test::kPlayer2Starts, 2, 2,
         3, 5},
    };
    for (const Case& c : cases) {
        Match m(c.tipo, c.starterDraw);
        if (c.tipo == tipoPartida::vsCpu) {
            ASSERT_TRUE(m.ChooseLevel(3));
        }
        if (c.selectX >= 0) {
            ASSERT_TRUE(m.Tap(c.selectX, c.selectY));
            ASSERT_NE(m.Destinations(), "") << c.what;
        }
        const int owner = m.Sq(c.tapX, c.tapY).estado;
        ASSERT_NE(owner, checkers::kEmpty);
        ASSERT_NE(owner, m.Game().turnoAct);
        testsupport::ExpectTheTapDoesNothing(
            m, c.what, [&] { return m.Tap(c.tapX, c.tapY); }, [&] { return State(m); });
    }
}

}  // namespace
