// A tap on a disc of the player who is not to move does nothing, in either match type and for
// either player to move.
#include <gtest/gtest.h>

#include <string>

#include "reversi/reversi_fixture.h"
#include "support/opponent_tap_checks.h"

namespace {

using reversi::kPlayer1;
using reversi::kPlayer2;
using reversi_test::Match;

std::string State(Match& m) {
    return m.Board() + "marks " + std::to_string(m.Marks()) + ", turn " +
           std::to_string(m.Game().turnoJugador);
}

TEST(ReversiOpponentTaps, ATapOnTheOpponentsDiscDoesNothing) {
    struct Case {
        const char* what;
        tipoPartida tipo;
        int starterDraw;
        int mover;
    };
    const Case cases[] = {
        {"the computer's disc", tipoPartida::vsCpu, reversi_test::kPlayer1Starts, kPlayer1},
        {"player 2's disc", tipoPartida::multiLocal, reversi_test::kPlayer1Starts, kPlayer1},
        {"player 1's disc", tipoPartida::multiLocal, reversi_test::kPlayer2Starts, kPlayer2},
    };
    for (const Case& c : cases) {
        Match m(c.tipo, c.starterDraw);
        if (c.tipo == tipoPartida::vsCpu) {
            ASSERT_TRUE(m.ChooseLevel(3));
        }
        ASSERT_EQ(m.Game().turnoJugador, c.mover);
        // The opening: player 1 holds (3,3) and (4,4), player 2 (4,3) and (3,4).
        for (const reversi::Cell cell : {reversi::Cell{4, 3}, reversi::Cell{3, 4}, reversi::Cell{3, 3}}) {
            if (m.Cell(cell.x, cell.y).estadoAct == c.mover) continue;
            testsupport::ExpectTheTapDoesNothing(
                m, std::string(c.what) + " on " + std::to_string(cell.x) + "," + std::to_string(cell.y),
                [&] { return m.TapCell(cell.x, cell.y); }, [&] { return State(m); });
        }
    }
}

}  // namespace
