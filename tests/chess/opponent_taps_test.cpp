// A tap on a piece of the player who is not to move, where the selected piece cannot go, does
// nothing: not with nothing selected, not with a piece of the mover selected, in either match type
// and for either player to move.
#include <gtest/gtest.h>

#include <string>

#include "chess/chess_fixture.h"
#include "support/opponent_tap_checks.h"

namespace {

using chess::Pos;
using chess_test::Match;

std::string State(Match& m) {
    const chess::Ctrl_FichaAjedrez* s = m.Game().fichaSelect;
    std::string marked;
    for (const Pos p : m.Marked()) marked += chess::TextoPos(p) + " ";
    return m.Board() + " selected " + (s ? chess::TextoPos(s->Datos().Posicion()) : "none") + ", marked " +
           marked + ", turn " + std::to_string(m.Game().turnoAct());
}

TEST(ChessOpponentTaps, ATapOnTheOpponentsPieceDoesNothing) {
    struct Case {
        const char* what;
        tipoPartida tipo;
        bool blackToMove;  // after white's e2-e4
        Pos select;        // the mover's piece selected first, or {-1, -1}
        Pos tap;           // a piece of the other player out of the selected piece's reach
    };
    const Case cases[] = {
        {"the computer's pawn", tipoPartida::vsCpu, false, {-1, -1}, {4, 1}},
        {"the computer's queen with a knight selected", tipoPartida::vsCpu, false, {6, 7}, {3, 0}},
        {"black's pawn", tipoPartida::multiLocal, false, {-1, -1}, {3, 1}},
        {"white's pawn", tipoPartida::multiLocal, true, {-1, -1}, {3, 6}},
        {"white's advanced pawn with a knight selected", tipoPartida::multiLocal, true, {6, 0}, {4, 4}},
    };
    for (const Case& c : cases) {
        Match m(c.tipo);
        if (c.tipo == tipoPartida::vsCpu) {
            ASSERT_TRUE(m.ChooseLevel(3));
        }
        if (c.blackToMove) m.Play({4, 6}, {4, 4});
        if (c.select.x >= 0) {
            ASSERT_TRUE(m.Tap(c.select));
            ASSERT_FALSE(m.Marked().empty()) << c.what;
        }
        ASSERT_NE(m.PieceAt(c.tap), nullptr);
        ASSERT_NE(m.PieceAt(c.tap)->Datos().numJugador, m.Game().turnoAct());
        testsupport::ExpectTheTapDoesNothing(
            m, c.what, [&] { return m.Tap(c.tap); }, [&] { return State(m); });
    }
}

}  // namespace
