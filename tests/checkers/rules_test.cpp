// The squares' rule queries on the scene's own squares: which squares a piece steps to and where
// it lands when it captures, in the order the computer player and the match rely on.
#include <gtest/gtest.h>

#include "checkers/checkers_fixture.h"

namespace {

using checkers_test::Match;
using checkers_test::Squares;

// One position and the answers expected for the piece on (x, y). Both answers are compared as
// text, so a right set of squares in another order fails too.
struct QueryCase {
    const char* what;
    const char* position;
    int x;
    int y;
    bool chainUnderWay;
    // Steps are listed even when the piece could capture: the king on (7,7) facing a man on (3,3)
    // still reports 6,6 here and 2,2 as its capture. Putting captures first is not the work of
    // this query.
    const char* steps;     // ObtCasillasPosiblesMovs, in order
    const char* captures;  // ObtCasillasPuedoComer(false), in order
};

// Player 1 moves toward smaller y and player 2 toward larger y. A capture is given by its landing
// square, right behind the piece taken: a king on (7,7) that takes (3,3) lands on (2,2), although
// (1,1) and (0,0) are free as well. If that landing square is occupied, as with men on (4,4) and
// (3,3), there is no capture. A king's steps and its captures go through the directions in
// different orders.
const QueryCase kCases[] = {
    {"a man of player 1 steps forward-right then forward-left", "1@3,5", 3, 5, false, "4,4 2,4", ""},
    {"a man of player 2 steps toward larger y", "2@3,3", 3, 3, false, "4,4 2,4", ""},
    {"a man next to its far row steps onto it but cannot capture off the board", "1@3,1 2@4,0", 3, 1, false,
     "2,0", ""},
    {"player 2's man next to its far row likewise", "2@4,6 1@5,7", 4, 6, false, "3,7", ""},
    {"a man never captures backward", "1@3,5 2@4,6", 3, 5, false, "4,4 2,4", ""},
    {"a man captures to the right, then to the left", "1@3,5 2@4,4 2@2,4", 3, 5, false, "", "5,3 1,3"},
    {"a man does not capture its own side or onto an occupied square", "1@3,5 1@2,4 2@4,4 2@5,3", 3, 5, false,
     "", ""},
    {"a king steps one square each way: forward-right, forward-left, back-right, back-left", "A@3,3", 3, 3,
     false, "4,2 2,2 4,4 2,4", ""},
    {"player 2's king steps in its own forward direction first", "B@3,3", 3, 3, false, "4,4 2,4 4,2 2,2", ""},
    {"a king's captures come in the order (1,-1), (-1,1), (1,1), (-1,-1)", "A@3,3 2@4,2 2@2,4 2@4,4 2@2,2", 3,
     3, false, "", "5,1 1,5 5,5 1,1"},
    {"a king reaches a piece four squares away and lands right behind it, one empty square there",
     "A@7,7 2@3,3 2@1,1", 7, 7, false, "6,6", "2,2"},
    {"with more empty squares behind the piece, still only the first is offered", "A@7,7 2@3,3", 7, 7, false,
     "6,6", "2,2"},
    {"two pieces in a row cannot be jumped", "A@7,7 2@4,4 2@3,3", 7, 7, false, "6,6", ""},
    {"nor from the other side", "B@0,0 1@3,3 1@4,4", 0, 0, false, "1,1", ""},
    {"an own piece before the opponent's blocks the direction", "A@7,7 1@5,5 2@3,3", 7, 7, false, "6,6", ""},
    {"during a chained capture a king only takes a piece right next to it", "A@7,7 2@4,4", 7, 7, true, "6,6",
     ""},
    {"which it still may", "A@7,7 2@6,6", 7, 7, true, "", "5,5"},
};

// One match serves all the cases, so each has to replace the position, the marks and the chain
// flag that the previous one left.
TEST(CheckersRules, EachPieceOffersItsMovesAndCapturesInTheGamesOrder) {
    Match m(tipoPartida::multiLocal, checkers_test::kPlayer1Starts);
    for (const QueryCase& c : kCases) {
        SCOPED_TRACE(c.what);
        m.Set(checkers_test::Pieces(c.position), checkers::kPlayer1);
        // Without this the marks made by the set-up would still be there for the last check, which
        // expects the query itself to leave none.
        m.Game().DesactivarMarcadoresComer();  // the set-up's option check marked the captures
        // Set after the position is placed, and also when it is false, so that a chain case does
        // not carry over into the next one. With the flag on, a king on (7,7) may take a man on
        // (6,6) but not one on (4,4).
        m.Game().seguirComiendo = c.chainUnderWay;
        const checkers::Ctrl_CasillaDamas& sq = m.Sq(c.x, c.y);
        EXPECT_EQ(Squares(sq.ObtCasillasPosiblesMovs()), c.steps);
        EXPECT_EQ(Squares(sq.ObtCasillasPuedoComer(false)), c.captures);
        EXPECT_EQ(m.CaptureMarks(), "") << "a query without marking marks nothing";
    }
}

// The result and the marks name different squares. From (2,4) the king takes (4,2) and lands on
// (5,1), or takes (1,5) and lands on (0,6): the query returns the landings, and the marks sit on
// the pieces taken. Player 2 is to move here, yet the query answers for player 1's king.
TEST(CheckersRules, MarkingShowsThePiecesThatWouldBeCaptured) {
    Match m(tipoPartida::multiLocal, checkers_test::kPlayer1Starts);
    // A king with a long capture up-right and a short one down-left.
    m.Set(checkers_test::Pieces("A@2,4 2@4,2 2@1,5"), checkers::kPlayer2);
    // Clears what the set-up may have marked, so the marks read below come from the query.
    m.Game().DesactivarMarcadoresComer();
    EXPECT_EQ(Squares(m.Sq(2, 4).ObtCasillasPuedoComer(true)), "5,1 0,6");
    EXPECT_EQ(m.CaptureMarks(), "4,2 1,5");
}

// The same square is taken through man, king, man of the other side and empty, because a square
// outlives the pieces that stand on it.
TEST(CheckersRules, APieceIsAManUntilCrownedAndEveryChangeOfStateUncrownsIt) {
    Match m(tipoPartida::multiLocal, checkers_test::kPlayer1Starts);
    checkers::Ctrl_CasillaDamas& sq = m.Sq(3, 3);
    sq.SetEstado(checkers::kPlayer2);
    EXPECT_EQ(sq.imgFicha->picture, "man_dark");
    EXPECT_TRUE(sq.imgFicha->GetNode().ActiveSelf());
    sq.Promocionar(false);
    EXPECT_TRUE(sq.esReyna);
    EXPECT_EQ(sq.imgFicha->picture, "king_dark");
    // The owner changes while the square still holds a king. The crown has to go with the old
    // piece, or the new man would count as a king and be drawn as one.
    sq.SetEstado(checkers::kPlayer1);
    EXPECT_FALSE(sq.esReyna);
    EXPECT_EQ(sq.imgFicha->picture, "man_light");
    EXPECT_EQ(sq.DirV(), -1);
    // Emptying hides the picture node. Code that needs a direction should therefore look at the
    // state first, since DirV still answers -1 for player 1's departed man.
    sq.SetEstado(checkers::kEmpty);
    EXPECT_FALSE(sq.imgFicha->GetNode().ActiveSelf());
    EXPECT_EQ(sq.DirV(), -1) << "emptying a square keeps the direction of its last piece";
}

}  // namespace
