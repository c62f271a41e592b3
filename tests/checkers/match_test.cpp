// The checkers match through its scene: the opening, selection, forced and chained captures,
// crowning, the counters and piles, the turn change and its wait, the computer's waits, the end of
// the match, taps that must be refused, and leaving.
#include <gtest/gtest.h>

#include <functional>

#include "app/flying_piece.h"
#include "checkers/checkers_fixture.h"
#include "support/leaving_checks.h"
#include "support/result_checks.h"
#include "support/turn_badge_checks.h"
#include "support/wait_checks.h"

namespace {

using checkers::Ctrl_CasillaDamas;
using checkers::Ctrl_GameDamas;
using checkers::kPlayer1;
using checkers::kPlayer2;
using checkers_test::kPlayer1Starts;
using checkers_test::kPlayer2Starts;
using checkers_test::Match;
using checkers_test::Pieces;

// One text line per row, y from 0 at the top, with x running along the line. Pieces stand where x
// + y is even. Player 1 starts on rows 5 to 7 and moves toward smaller y; player 2 starts on rows
// 0 to 2 and moves toward larger y.
constexpr const char* kStart =
    "2.2.2.2.\n"
    ".2.2.2.2\n"
    "2.2.2.2.\n"
    "........\n"
    "........\n"
    ".1.1.1.1\n"
    "1.1.1.1.\n"
    ".1.1.1.1\n";

TEST(CheckersMatch, TheOpeningSetsUpTwelveMenEachAndShowsWhoseTurnItIs) {
    struct Case {
        int starterDraw;
        int starter;
    };
    // The two draws sit on either side of the boundary: 50 still gives the start to player 1, 51
    // already gives it to player 2.
    for (const Case c : {Case{50, kPlayer1}, Case{51, kPlayer2}}) {
        SCOPED_TRACE(c.starterDraw);
        Match m(tipoPartida::multiLocal, c.starterDraw);
        Ctrl_GameDamas& game = m.Game();
        EXPECT_EQ(m.Board(), kStart);
        EXPECT_EQ(game.lFichasP1.size(), 12u);
        EXPECT_EQ(game.lFichasP2.size(), 12u);
        EXPECT_EQ(game.txtPuntosP1->text, "0");
        EXPECT_EQ(game.txtPuntosP2->text, "0");
        EXPECT_EQ(game.turnoAct, c.starter);
        EXPECT_FALSE(game.pDificultad->ActiveSelf());
        EXPECT_TRUE(m.Gm().asMusica && m.Gm().asMusica->IsPlaying());
        EXPECT_TRUE(m.h.Ads().bannerVisible);

        testsupport::ExpectTurnBadgesShow(game, c.starter == kPlayer1);
    }
}

// Follows one turn from selection to turn change. The order of taps matters: a movable man, a
// blocked one and another movable one are selected in turn, so each step can check that the
// markers of the previous selection went away.
TEST(CheckersMatch, ATappedPieceShowsItsStepsAndATapOnOneMovesItThenTheTurnChangesHalfASecondLater) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    ASSERT_TRUE(m.Tap(1, 5));
    EXPECT_EQ(m.Game().casillaSelect, &m.Sq(1, 5));
    EXPECT_TRUE(m.Sq(1, 5).imgSeleccionado->GetNode().ActiveSelf());
    EXPECT_EQ(m.Destinations(), "0,4 2,4");

    // Another piece takes the selection over; a piece with nothing to do shows the other marker.
    ASSERT_TRUE(m.Tap(0, 6));
    EXPECT_FALSE(m.Sq(1, 5).imgSeleccionado->GetNode().ActiveSelf());
    // The man on (0,6) has a single forward square on the board, (1,5), and its own side's man
    // stands there.
    EXPECT_TRUE(m.Sq(0, 6).imgNoMovs->GetNode().ActiveSelf());
    EXPECT_EQ(m.Destinations(), "");
    ASSERT_TRUE(m.Tap(3, 5));
    EXPECT_FALSE(m.Sq(0, 6).imgNoMovs->GetNode().ActiveSelf());
    EXPECT_EQ(m.Destinations(), "2,4 4,4");

    // Counted before the tap, because the check below is for one more sound and not for an
    // absolute number.
    const int moveSounds = m.Playing(m.Audio().audioMover);
    ASSERT_TRUE(m.Tap(4, 4));
    // Taken right after the tap that moves the piece, since the half second before the turn change
    // is measured from the move and not from the selection.
    const double moved = m.h.App().AppTime();
    EXPECT_EQ(m.Sq(4, 4).estado, kPlayer1);
    EXPECT_EQ(m.Sq(3, 5).estado, checkers::kEmpty);
    EXPECT_EQ(m.Game().lFichasP1.back(), &m.Sq(4, 4)) << "a moved piece goes to the end of its list";
    EXPECT_EQ(m.Destinations(), "");
    EXPECT_EQ(m.Sq(3, 5).MarcadorSeleccion(), nullptr);
    EXPECT_EQ(m.Playing(m.Audio().audioMover), moveSounds + 1);

    testsupport::ExpectTheWaitEndsOnItsFrame(m, moved, 0.5, [&] { return m.Game().turnoAct == kPlayer2; });
    EXPECT_TRUE(m.Game().imgTurnoP2flecha->GetNode().ActiveSelf());
}

TEST(CheckersMatch, TapsBetweenAMoveAndTheTurnChangeStartNoSecondMove) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    ASSERT_TRUE(m.Tap(1, 5));
    ASSERT_TRUE(m.Tap(2, 4));
    const std::string afterMove = m.Board();
    // The man on (5,5) could step to (6,4) on an open turn. These two taps would therefore make a
    // second move if the wait before the turn change did not block them.
    ASSERT_TRUE(m.Tap(5, 5));
    EXPECT_EQ(m.Destinations(), "") << "player 1 may not select again while the turn is changing";
    ASSERT_TRUE(m.Tap(6, 4));
    EXPECT_EQ(m.Board(), afterMove);
    m.FinishTurn();
    EXPECT_EQ(m.Game().turnoAct, kPlayer2);
    ASSERT_TRUE(m.Tap(2, 2));
    EXPECT_EQ(m.Destinations(), "1,3 3,3") << "the next player's taps count";
}

TEST(CheckersMatch, WhenACaptureExistsSimpleMovesAreRefusedAndOnlyTheCaptureIsMarked) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    // The man on (3,5) can jump (4,4) and land on (5,3). The one on (7,7) has a free step to
    // (6,6), so a refusal there comes from the duty to capture and not from a blocked square.
    m.Set(Pieces("1@3,5 2@4,4 1@7,7 2@0,0"), kPlayer1);
    EXPECT_TRUE(m.Game().puedoComer);
    EXPECT_EQ(m.CaptureMarks(), "4,4") << "the turn begins with the capturable pieces marked";

    ASSERT_TRUE(m.Tap(7, 7));
    EXPECT_EQ(m.Game().casillaSelect, &m.Sq(7, 7)) << "a piece without a capture can still be selected";
    EXPECT_TRUE(m.Sq(7, 7).imgNoMovs->GetNode().ActiveSelf());
    EXPECT_EQ(m.Destinations(), "");
    ASSERT_TRUE(m.Tap(6, 6));
    EXPECT_EQ(m.Sq(7, 7).estado, kPlayer1) << "its simple move is refused";

    ASSERT_TRUE(m.Tap(3, 5));
    EXPECT_EQ(m.Destinations(), "5,3");
    EXPECT_TRUE(m.Sq(3, 5).imgSeleccionado->GetNode().ActiveSelf());
    ASSERT_TRUE(m.Tap(5, 3));
    EXPECT_EQ(m.Sq(4, 4).estado, checkers::kEmpty);
    EXPECT_EQ(m.Sq(5, 3).estado, kPlayer1);
    // Two pieces less the captured one: the man on (0,0) is left, so the capture does not empty
    // player 2's list.
    EXPECT_EQ(m.Game().lFichasP2.size(), 1u);
}

TEST(CheckersMatch, CapturesCountForTheCapturerAndFlyToItsPileInAThirdOfASecond) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    // Both sides get one capture in turn: (3,5) jumps (4,4) to (5,3), then (0,2) jumps (1,3) to
    // (2,4). Neither landing square offers a further jump, so each capture ends its turn.
    m.Set(Pieces("1@3,5 2@4,4 2@0,2 1@1,3"), kPlayer1);
    engine::Node& canvas = *m.Gm().goCanvas;
    const std::size_t before = canvas.ChildCount();

    struct Capture {
        int fromX, fromY, toX, toY;
        int player;
        const char* pile;
        const char* picture;
    };
    // The pile belongs to the capturer, but the picture is that of the piece taken: player 1's
    // capture sends a dark man flying, player 2's a light one.
    const Capture captures[] = {
        {3, 5, 5, 3, kPlayer1, checkers::objetos::kPilaP1, "man_dark"},
        {0, 2, 2, 4, kPlayer2, checkers::objetos::kPilaP2, "man_light"},
    };
    for (const Capture& c : captures) {
        SCOPED_TRACE(c.pile);
        ASSERT_EQ(m.Game().turnoAct, c.player);
        const int capturesBefore = m.Playing(m.Audio().audioComer);
        ASSERT_TRUE(m.Tap(c.fromX, c.fromY));
        ASSERT_TRUE(m.Tap(c.toX, c.toY));
        EXPECT_EQ(m.Playing(m.Audio().audioComer), capturesBefore + 1);
        ASSERT_EQ(canvas.ChildCount(), before + 1);
        // The flying piece is a temporary child of the canvas, found as the last one because it
        // was just added. The pointer must not be used after the flight, when the child count is
        // back to its old value.
        const auto* flight = canvas.Child(canvas.ChildCount() - 1).GetComponent<app::Ctrl_FichaMovAnim>();
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->imgFicha->picture, c.picture);
        EXPECT_FLOAT_EQ(flight->tTotal, 0.3f);
        const engine::Vec3 pile = m.h.Get(c.pile).WorldPosition();
        EXPECT_FLOAT_EQ(flight->posFin.x, pile.x);
        EXPECT_FLOAT_EQ(flight->posFin.y, pile.y);
        // One frame more than the 0.3 s flight, so that the frame on which the piece arrives has
        // surely run.
        m.h.Advance(0.3 + headless::Harness::kFrameTime);
        EXPECT_EQ(canvas.ChildCount(), before) << "the piece has arrived";
        // The next capture belongs to the other player, whose taps count once the turn has
        // changed.
        m.FinishTurn();
    }
    EXPECT_EQ(m.Game().txtPuntosP1->text, "1");
    EXPECT_EQ(m.Game().txtPuntosP2->text, "1");
    EXPECT_EQ(m.Game().PuntosP1(), 1);
    EXPECT_EQ(m.Game().PuntosP2(), 1);
}

TEST(CheckersMatch, AChainedCaptureTakesOnlyTapsOnItsLandingSquaresAndEndsTheTurnWhenNothingIsLeft) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    // The man jumps (2,6) to (3,5), where the chain forks: over (2,4) to (1,3), or over (4,4) to
    // (5,3). The man on (7,7) is there to try a change of selection in mid-chain, and the one on
    // (0,0) keeps player 2 in the match.
    m.Set(Pieces("1@1,7 2@2,6 2@4,4 2@2,4 1@7,7 2@0,0"), kPlayer1);
    EXPECT_EQ(m.CaptureMarks(), "2,6");
    ASSERT_TRUE(m.Tap(1, 7));
    ASSERT_TRUE(m.Tap(3, 5));
    EXPECT_TRUE(m.Game().seguirComiendo);
    EXPECT_EQ(m.Game().casillaSelect, &m.Sq(3, 5));
    EXPECT_EQ(m.Destinations(), "1,3 5,3");
    EXPECT_EQ(m.CaptureMarks(), "2,4 4,4 2,6") << "markers stay on, also on the square just emptied";

    ASSERT_TRUE(m.Tap(7, 7));
    EXPECT_EQ(m.Game().casillaSelect, &m.Sq(3, 5)) << "during the chain other pieces cannot be selected";
    EXPECT_EQ(m.Destinations(), "1,3 5,3");
    // One second is twice the usual wait before a turn change, so a turn that ended by itself in
    // mid-chain would show here.
    m.h.Advance(1.0);
    EXPECT_EQ(m.Game().turnoAct, kPlayer1) << "the chain waits for its tap";

    ASSERT_TRUE(m.Tap(5, 3));
    EXPECT_FALSE(m.Game().seguirComiendo);
    // Taking the branch over (4,4) leaves the man on (2,4) standing. From (5,3) both squares
    // ahead, (4,2) and (6,2), are empty, so the chain is over with two captures counted.
    EXPECT_EQ(m.Board(), Pieces("1@5,3 2@2,4 1@7,7 2@0,0"));
    EXPECT_EQ(m.CaptureMarks(), "");
    EXPECT_EQ(m.Game().txtPuntosP1->text, "2");
    m.FinishTurn();
    EXPECT_EQ(m.Game().turnoAct, kPlayer2);
}

TEST(CheckersMatch, AKingsChainMayAgainStartOverEmptySquares) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    // The king crosses (6,6) and (5,5) to take (4,4), then crosses (2,2) to take (1,1). Both jumps
    // begin over empty squares, which a test of adjacent squares alone would miss. The piece on
    // (6,0) lies off this path and keeps the match going.
    m.Set(Pieces("A@7,7 2@4,4 2@1,1 2@6,0"), kPlayer1);
    ASSERT_TRUE(m.Tap(7, 7));
    EXPECT_EQ(m.Destinations(), "3,3") << "it lands right behind the piece, not further";
    ASSERT_TRUE(m.Tap(3, 3));
    EXPECT_TRUE(m.Sq(3, 3).esReyna) << "a king keeps its crown when it moves";
    EXPECT_EQ(m.Destinations(), "0,0");
    // Its only way on is a long capture, so the king is marked as having something to do.
    EXPECT_EQ(m.Shown(&Ctrl_CasillaDamas::imgSeleccionado), "3,3");
    EXPECT_EQ(m.Shown(&Ctrl_CasillaDamas::imgNoMovs), "");
    ASSERT_TRUE(m.Tap(0, 0));
    EXPECT_EQ(m.Board(), Pieces("A@0,0 2@6,0"));
    EXPECT_EQ(m.Shown(&Ctrl_CasillaDamas::imgSeleccionado), "");
    EXPECT_EQ(m.Shown(&Ctrl_CasillaDamas::imgNoMovs), "")
        << "no selection marker stays behind on the squares it left";
}

TEST(CheckersMatch, AManIsCrownedOnItsFarRowAndACaptureThatCrownsItEndsTheTurn) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    // As a king on (4,0) it could go on over (5,1); as the man it was when it landed, it cannot.
    m.Set(Pieces("1@2,2 2@3,1 2@5,1"), kPlayer1);
    ASSERT_TRUE(m.Tap(2, 2));
    ASSERT_TRUE(m.Tap(4, 0));
    EXPECT_TRUE(m.Sq(4, 0).esReyna);
    EXPECT_EQ(m.Sq(4, 0).imgFicha->picture, "king_light");
    // The piece is already a king here, yet the jump over (5,1) to (6,2) is not offered: crowning
    // closes the chain.
    EXPECT_FALSE(m.Game().seguirComiendo);
    m.FinishTurn();
    EXPECT_EQ(m.Game().turnoAct, kPlayer2);

    // Player 2's man is crowned on row 7 by a simple step.
    m.Set(Pieces("2@2,6 1@7,5"), kPlayer2);
    ASSERT_TRUE(m.Tap(2, 6));
    ASSERT_TRUE(m.Tap(3, 7));
    EXPECT_TRUE(m.Sq(3, 7).esReyna);
    EXPECT_EQ(m.Sq(3, 7).imgFicha->picture, "king_dark");
}

TEST(CheckersMatch, APlayerLeftWithoutPiecesOrWithoutAMoveLosesAtTheTurnChange) {
    struct Case {
        const char* what;
        const char* position;
        int fromX, fromY, toX, toY;
        const char* reason;
    };
    // The first case empties player 2's list: (3,5) jumps (4,4). In the second, the man on (0,0)
    // can neither step to (1,1) nor jump it, because (2,2) is taken too; player 1's step from
    // (5,5) to (6,4) merely passes the turn.
    const Case cases[] = {
        {"player 2's last piece is captured", "1@3,5 2@4,4", 3, 5, 5, 3, "All pieces taken"},
        {"player 2's last piece is blocked", "2@0,0 1@1,1 1@2,2 1@5,5", 5, 5, 6, 4, "Blocked: no move left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Match m(tipoPartida::vsCpu, kPlayer1Starts);
        ASSERT_TRUE(m.ChooseLevel(1));
        m.Set(Pieces(c.position), kPlayer1);
        ASSERT_TRUE(m.Tap(c.fromX, c.fromY));
        ASSERT_TRUE(m.Tap(c.toX, c.toY));
        // The winning move alone does not finish the match. The loss is found when the turn passes
        // to the player who has nothing left to play.
        EXPECT_FALSE(m.Game().terminado);
        m.FinishTurn();
        EXPECT_TRUE(m.Game().terminado);
        testsupport::ExpectTheResultShows(m, m.Fin(), juegos::damas, kPlayer1);
        EXPECT_EQ(m.Fin().txtMotivo->text, c.reason);
        const std::string final = m.Board();
        // Three seconds is double the computer's 1.5 s wait, enough for a move left pending to
        // show itself.
        m.h.Advance(3.0);
        EXPECT_EQ(m.Board(), final) << "the computer does not move after the end";
    }
}

TEST(CheckersMatch, AgainstTheComputerTapsCountOnlyOnPlayer1sTurnAndTheComputerMovesAfterItsWait) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(3));
    ASSERT_TRUE(m.Tap(1, 5));
    ASSERT_TRUE(m.Tap(0, 4));
    const double moved = m.h.App().AppTime();
    // The waits follow one another: the turn changes 0.5 s after the person's move, and the
    // computer's 1.5 s run from that change, so its move comes 2 s after the tap.
    m.AdvanceTo(moved + 0.5);
    ASSERT_EQ(m.Game().turnoAct, kPlayer2);
    const std::string before = m.Board();

    // Neither side's pieces answer taps while the computer is to move.
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{3, 5}}) {
        ASSERT_TRUE(m.Tap(x, y));
        EXPECT_EQ(m.Game().casillaSelect, nullptr);
        EXPECT_EQ(m.Destinations(), "");
    }
    testsupport::ExpectTheWaitEndsOnItsFrame(m, moved + 0.5, 1.5, [&] { return m.Board() != before; });
    EXPECT_EQ(m.Game().lFichasP2.size(), 12u);
    m.FinishTurn();
    // The turn coming back with no computer move pending shows that the wait was not started a
    // second time.
    EXPECT_EQ(m.Game().turnoAct, kPlayer1);
    EXPECT_FALSE(m.Game().CpuPensando()) << "one computer move per turn";
}

TEST(CheckersMatch, TheComputerContinuesItsChainedCaptureEvery1Point2SecondsOnTheDrawnSquare) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(3));
    // The man on (1,1) must jump (2,2) to (3,3). There it can jump (4,4) to (5,5) or (2,4) to
    // (1,5), which gives the draw two squares to choose from.
    m.Set(Pieces("2@1,1 1@2,2 1@4,4 1@2,4 1@7,7"), kPlayer2);
    const double start = m.h.App().AppTime();
    m.h.Random().PushInt(1);  // the second of the landing squares (5,5) and (1,5)
    testsupport::ExpectTheWaitEndsOnItsFrame(m, start, 1.5, [&] { return m.Sq(3, 3).estado == kPlayer2; });
    EXPECT_TRUE(m.Game().seguirComiendo);
    EXPECT_EQ(m.Destinations(), "") << "the computer's landing squares are not marked for taps";
    ASSERT_TRUE(m.Tap(7, 7));
    EXPECT_EQ(m.Game().casillaSelect, nullptr);

    // The second jump is recognised by (3,3) becoming empty, which works whichever landing square
    // was drawn. It is due 1.5 + 1.2 = 2.7 s after the start.
    testsupport::ExpectTheWaitEndsOnItsFrame(m, start + 1.5, 1.2,
                                             [&] { return m.Sq(3, 3).estado == checkers::kEmpty; });
    // The man on (4,4) survives because draw 1, counted from zero, picked (1,5) and so took the
    // man on (2,4).
    EXPECT_EQ(m.Board(), Pieces("2@1,5 1@4,4 1@7,7"));
    EXPECT_EQ(m.Game().txtPuntosP2->text, "2");
    m.FinishTurn();
    EXPECT_EQ(m.Game().turnoAct, kPlayer1);
}

TEST(CheckersMatch, WhenTheComputerWinsThePanelShowsADefeat) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(1));
    // Player 1's step to (6,6) puts the man in front of (5,5) with (7,7) just vacated. The capture
    // is then forced, so the result does not hang on level 1's random choice.
    m.Set(Pieces("1@7,7 2@5,5"), kPlayer1);
    ASSERT_TRUE(m.Tap(7, 7));
    ASSERT_TRUE(m.Tap(6, 6));
    // The turn change, the computer's wait and the second turn change in a row, with 0.1 s to
    // spare: 2.6 s in all.
    m.h.Advance(0.5 + 1.5 + 0.5 + 0.1);
    ASSERT_TRUE(m.Game().terminado);
    EXPECT_EQ(m.Board(), Pieces("B@7,7")) << "the capture crowned the man";
    testsupport::ExpectTheResultShows(m, m.Fin(), juegos::damas, kPlayer2);
    EXPECT_EQ(m.Fin().txtMotivo->text, "All pieces taken");
}

TEST(CheckersMatch, InATwoPlayerMatchPlayer2sWinIsAWinnersPanel) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    // Player 2 jumps (3,3) from (2,2) to (4,4) and takes the only piece. Unlike the defeat against
    // the computer, this win belongs to a person at the same board.
    m.Set(Pieces("1@3,3 2@2,2"), kPlayer2);
    ASSERT_TRUE(m.Tap(2, 2));
    ASSERT_TRUE(m.Tap(4, 4));
    m.FinishTurn();
    ASSERT_TRUE(m.Game().terminado);
    testsupport::ExpectTheResultShows(m, m.Fin(), juegos::damas, kPlayer2);
    EXPECT_EQ(m.Fin().txtMotivo->text, "All pieces taken");
}

// True when the square's centre lies under one of the difficulty panel's level buttons, where a
// tap chooses that level.
bool UnderALevelButton(Match& m, int x, int y) {
    const engine::Rect sq = m.Sq(x, y).GetNode().WorldRect();
    const float cx = sq.x + sq.w / 2, cy = sq.y + sq.h / 2;
    for (int level = 1; level <= 4; ++level) {
        const engine::Rect b = m.h.Get(checkers::objetos::kNivelPrefijo + std::to_string(level)).WorldRect();
        // The left and top edges count as inside, the right and bottom ones do not, so a centre on
        // the border between two touching buttons belongs to one of them.
        if (cx >= b.x && cx < b.x + b.w && cy >= b.y && cy < b.y + b.h) return true;
    }
    return false;
}

TEST(CheckersMatch, TheDifficultyPanelCoversTheBoardUntilALevelIsChosen) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    EXPECT_TRUE(m.Game().pDificultad->ActiveSelf());
    EXPECT_FALSE(m.Gm().asMusica);
    // A man's step whose two squares lie under the card, clear of its buttons.
    int fx = -1, tx = -1;
    // Row 5 has player 1's men on the odd columns, and each may step to x - 1 or x + 1 on row 4.
    // For x = 7 the second would be 8, off the board, so it is skipped. The outer loop ends once
    // fx is set, since the break leaves just the inner one.
    for (int x = 1; x < 8 && fx < 0; x += 2) {
        for (const int to : {x - 1, x + 1}) {
            if (to >= 0 && to < 8 && !UnderALevelButton(m, x, 5) && !UnderALevelButton(m, to, 4)) {
                fx = x;
                tx = to;
                break;
            }
        }
    }
    ASSERT_GE(fx, 0) << "every step from row 5 lies under a level button";
    ASSERT_TRUE(m.Tap(fx, 5));
    ASSERT_TRUE(m.Tap(tx, 4));
    EXPECT_TRUE(m.Game().pDificultad->ActiveSelf());
    EXPECT_EQ(m.Board(), kStart) << "the board under the panel takes no tap";
    EXPECT_EQ(m.Game().casillaSelect, nullptr);
    // Even a tap that reached a square would not count before play begins.
    m.Sq(1, 5).Click();
    EXPECT_EQ(m.Game().casillaSelect, nullptr);

    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        Match l(tipoPartida::vsCpu, kPlayer2Starts);
        ASSERT_TRUE(l.ChooseLevel(level));
        EXPECT_EQ(l.Ia().nivelIA, level);
        EXPECT_FALSE(l.Game().pDificultad->ActiveSelf());
        EXPECT_TRUE(l.Gm().asMusica && l.Gm().asMusica->IsPlaying());
        EXPECT_TRUE(l.Game().CpuPensando()) << "player 2 begins, so the computer waits to move";
        // The level is set again by a direct call, as the panel is already hidden and can no
        // longer be tapped. The first choice has started the computer's wait by then.
        l.Game().SetDificultad(level);
        l.h.Advance(1.6);
        EXPECT_EQ(l.Game().lFichasP2.size(), 12u);
        int moved = 0;
        // Row 3 is empty at the start and an opening step can only lead from row 2 into it, so the
        // men found there equal the number of computer moves made. The 1.6 s just passed cover the
        // 1.5 s wait.
        for (int x = 0; x < 8; ++x) moved += l.Sq(x, 3).estado == kPlayer2 ? 1 : 0;
        EXPECT_EQ(moved, 1) << "a second choice of level starts no second computer move";
    }
}

// The scene and the nodes that the shared leaving checks need; both tests below use the same set.
constexpr testsupport::MatchExits kExits{app::kSceneDamas, checkers::objetos::kRestart,
                                         checkers::objetos::kDificultad, checkers::objetos::kFin};

TEST(CheckersMatch, HomeGoesToTheMenuAndRestartStartsANewMatchOfTheSameType) {
    testsupport::ExpectHomeGoesToTheMenuAndRestartStartsANewMatch<Match>(
        kExits, kStart, [](Match& m) { return m.Game().turnoAct; }, kPlayer2);
}

TEST(CheckersMatch, TheResultPanelsButtonsLeaveTheFinishedMatch) {
    // The helper is given the shortest way to a finished match: one capture takes player 2's last
    // piece, and FinishTurn lets the turn change declare the end.
    testsupport::ExpectTheResultPanelsButtonsLeave<Match>(kExits, [](Match& m) {
        m.Set(Pieces("1@3,5 2@4,4"), kPlayer1);
        ASSERT_TRUE(m.Tap(3, 5));
        ASSERT_TRUE(m.Tap(5, 3));
        m.FinishTurn();
    });
}

// The consistency check that debug builds and self-play run after every move names what broke.
TEST(CheckersMatch, TheConsistencyCheckNamesWhatDisagrees) {
    // Each case pairs one deliberate damage with a fragment of the message it must produce. The
    // damage is done behind the game's back, on a list, a square or a label alone, so that two
    // records of the same fact no longer agree.
    struct Case {
        const char* breaks;
        std::function<void(Match&)> corrupt;
    };
    const Case cases[] = {
        {"list holds 11 squares but the board 12 pieces", [](Match& m) { m.Game().lFichasP1.pop_back(); }},
        {"the board 11 pieces", [](Match& m) { m.Sq(1, 5).SetEstado(checkers::kEmpty); }},
        {"holds square (1,5) twice", [](Match& m) { m.Game().lFichasP1.back() = &m.Sq(1, 5); }},
        {"uncrowned on its far row", [](Match& m) { m.Sq(0, 0).SetEstado(checkers::kPlayer1); }},
        {"a piece stands on the light square (1,4)",
         [](Match& m) { m.Sq(1, 4).SetEstado(checkers::kPlayer1); }},
        {"the occupied square (1,5) is marked", [](Match& m) { m.Sq(1, 5).MostrarMovPosible(true); }},
        {"counter label disagrees", [](Match& m) { m.Game().txtPuntosP2->text = "3"; }},
        {"does not show its piece", [](Match& m) { m.Sq(1, 5).imgFicha->picture = "king_light"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breaks);
        Match m(tipoPartida::multiLocal, kPlayer1Starts);
        // The untouched opening must pass first; otherwise a message found later could not be put
        // down to the damage.
        ASSERT_EQ(m.Game().ConsistencyProblem(), "");
        c.corrupt(m);
        // A search for the fragment, not an equality, so the wording around it may differ.
        EXPECT_NE(m.Game().ConsistencyProblem().find(c.breaks), std::string::npos)
            << m.Game().ConsistencyProblem();
    }
}

TEST(CheckersMatch, TheFourthDifficultyButtonChoosesTheExpert) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(4));
    EXPECT_EQ(m.Ia().nivelIA, 4);
    EXPECT_FALSE(m.Game().pDificultad->ActiveSelf());
    // Player 1 is the person and has the first turn, so choosing the expert must not set the
    // computer to work yet.
    EXPECT_FALSE(m.Game().CpuPensando()) << "the person begins";
}

}  // namespace
