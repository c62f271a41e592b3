// The morris match through its scene, played as a person plays: taps to place, drags to move,
// taps to remove; the computer's delayed tasks; the phases, mills, removals and both ways to win.
#include <gtest/gtest.h>

#include "morris/morris_fixture.h"
#include "support/result_checks.h"
#include "support/turn_badge_checks.h"
#include "support/wait_checks.h"

namespace {

using morris::fase;
using morris::kJugador1;
using morris::kJugador2;
using morris_test::AllCells;
using morris_test::Cells;
using morris_test::kPlayer1Starts;
using morris_test::kPlayer2Starts;
using morris_test::Match;

TEST(MorrisMatch, TheStartDrawDecidesWhoBeginsAndEveryPointTakesAPlacement) {
    struct Case {
        int draw;
        int starter;
    };
    // The draws 50 and 51 sit on either side of the boundary: 50 still gives player 1 the start
    // and 51 is the first value tried that gives it to player 2.
    for (const Case c : {Case{50, kJugador1}, Case{51, kJugador2}}) {
        Match m(tipoPartida::multiLocal, c.draw);
        morris::Ctrl_GameMolino& g = m.Game();
        EXPECT_EQ(g.turnoJugador, c.starter) << c.draw;
        EXPECT_EQ(g.faseAct, fase::colocarFichas);
        EXPECT_EQ(m.Highlighted(), AllCells());
        EXPECT_EQ(m.h.TextOf(morris::objetos::kContadorP1), "9");
        EXPECT_EQ(m.h.TextOf(morris::objetos::kContadorP2), "9");
        EXPECT_FALSE(m.h.IsShown(morris::objetos::kDificultad));
        EXPECT_TRUE(m.h.Ads().bannerVisible);
        testsupport::ExpectTurnBadgesShow(g, c.starter == kJugador1);
    }
}

TEST(MorrisMatch, AgainstTheComputerNothingHappensUntilALevelIsChosenThenItPlacesAfterItsWait) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    EXPECT_TRUE(m.h.IsShown(morris::objetos::kDificultad));
    // Five seconds is twice the computer's longest wait of 2.5 s, so a wait started too early
    // would already have put a piece on the board.
    m.h.Advance(5.0);
    EXPECT_EQ(m.Game().lFichasJug2.size(), 0u);
    EXPECT_FALSE(m.Game().CpuPensando());

    // Scripted draws must be queued before the level is chosen, because the tap on the level
    // starts the wait and takes its draw at once.
    m.h.Random().PushFloat(1.8f);   // the computer's wait
    m.h.Random().PushFloat(10.0f);  // no random choice at the hard level anyway
    ASSERT_TRUE(m.ChooseLevel(3));
    EXPECT_FALSE(m.h.IsShown(morris::objetos::kDificultad));
    EXPECT_EQ(m.Ia().nivelCPU, 3);
    EXPECT_TRUE(m.Game().CpuPensando());
    // A human tap during the computer's turn is refused.
    EXPECT_TRUE(m.TapPoint(1, 1));
    // The tap reports true even though it is refused, so its result proves nothing about
    // acceptance; only the board, still empty, shows that no piece was placed.
    EXPECT_EQ(m.Game().ObtTablero(), morris::Tablero{});
    // The two advances bracket the drawn wait of 1.8 s: at about 1.7 s the computer must still be
    // waiting, and at about 1.9 s it must have placed.
    m.h.Advance(1.7);
    EXPECT_EQ(m.Game().lFichasJug2.size(), 0u);
    m.h.Advance(0.2);
    ASSERT_EQ(m.Game().lFichasJug2.size(), 1u);
    EXPECT_EQ(m.Game().turnoJugador, kJugador1);
    EXPECT_EQ(m.h.TextOf(morris::objetos::kContadorP2), "8");
}

TEST(MorrisMatch, TheComputersWaitIsItsDrawAtTheLowestAndHighestEnds) {
    for (const float draw : {0.0f, 99.0f}) {
        Match m(tipoPartida::vsCpu, kPlayer2Starts);
        m.h.Random().PushFloat(draw);   // clamped to the wait's range: 1.0 s, then 2.5 s
        ASSERT_TRUE(m.ChooseLevel(3));  // the tap's frame starts the wait
        // Read after the level tap, so the time spent setting up the scene does not count towards
        // the expected 1.0 s or 2.5 s.
        const double start = m.h.App().AppTime();
        testsupport::ExpectTheWaitEndsOnItsFrame(m, start, draw == 0.0f ? 1.0 : 2.5,
                                                 [&] { return m.Game().lFichasJug2.size() == 1; });
    }
}

TEST(MorrisMatch, APlacementFillsThePointCountsDownAndPassesTheTurn) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    ASSERT_TRUE(m.TapPoint(1, 3));
    morris::Ctrl_GameMolino& g = m.Game();
    // Stops the test here if the point is empty, since the next two checks read through this
    // pointer.
    ASSERT_NE(m.PieceOn(1, 3), nullptr);
    EXPECT_EQ(m.PieceOn(1, 3)->numJugador, kJugador1);
    EXPECT_EQ(m.PieceOn(1, 3)->imgFicha->picture, "morris_light");
    EXPECT_EQ(g.turnoJugador, kJugador2);
    EXPECT_EQ(m.h.TextOf(morris::objetos::kContadorP1), "8");
    EXPECT_EQ(m.Playing(m.Audio().audioMover), 1);
    // The piece now takes the taps on its point: tapping it places nothing.
    ASSERT_TRUE(m.TapPoint(1, 3));
    EXPECT_EQ(g.turnoJugador, kJugador2);
    EXPECT_EQ(g.lFichasJug2.size(), 0u);
    ASSERT_TRUE(m.TapPoint(2, 5));
    EXPECT_EQ(m.PieceOn(2, 5)->imgFicha->picture, "morris_dark");
    // Each line is one square from the outermost inward, read by ring index from 0, so (1,3) is
    // the fourth character of the second line and (2,5) the sixth of the third.
    EXPECT_EQ(m.BoardText(), "........\n...1....\n.....2..\n");
    EXPECT_EQ(g.ConsistencyProblem(), "");
}

TEST(MorrisMatch, AMillGrantsOneRemovalEvenWhenItClosesTwoAndOnlyTheFirstIsMarked) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    // Player 1 holds (0,0), (0,1), (0,3) and (0,4); (0,2) closes the top row and the right column.
    m.SetPosition(
        "11.11..."
        "2222...."
        "........",
        5, 5, kJugador1);
    ASSERT_TRUE(m.TapPoint(0, 2));
    morris::Ctrl_GameMolino& g = m.Game();
    EXPECT_TRUE(g.eliminandoFicha);
    EXPECT_EQ(g.turnoJugador, kJugador1);
    // (0,2), (0,3) and (0,4) are complete as well, yet only the first line carries the marker.
    EXPECT_EQ(m.MillMarked(), Cells({{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(m.Highlighted(), 0u);
    EXPECT_TRUE(m.h.IsShown(morris::objetos::kAvisoEliminar));
    EXPECT_EQ(m.Playing(m.Audio().audioPunto), 1);
    // Player 2's (1,0) to (1,2) is a mill and protected; (1,3) is not.
    EXPECT_EQ(m.RemovalMarked(), Cells({{1, 3}}));
    // A placement is refused while the removal is pending, and so is a tap on a protected piece.
    ASSERT_TRUE(m.TapPoint(2, 2));
    EXPECT_EQ(m.PieceOn(2, 2), nullptr);
    ASSERT_TRUE(m.TapPiece(1, 0));
    EXPECT_NE(m.PieceOn(1, 0), nullptr);
    ASSERT_TRUE(m.TapPiece(1, 3));
    EXPECT_EQ(m.PieceOn(1, 3), nullptr);
    EXPECT_EQ(m.Playing(m.Audio().audioComer), 1);
    EXPECT_FALSE(g.eliminandoFicha);
    // The turn passes after a single removal, which shows that the second mill earned no further
    // one.
    EXPECT_EQ(g.turnoJugador, kJugador2);
    EXPECT_EQ(m.MillMarked(), 0u);
    EXPECT_EQ(m.RemovalMarked(), 0u);
    EXPECT_FALSE(m.h.IsShown(morris::objetos::kAvisoEliminar));
    // The taken piece's point (1,3) is left out of the exclusions because it is free again: 24
    // points less the 8 still occupied gives 16 highlighted.
    EXPECT_EQ(m.Highlighted(),
              AllCells() & ~Cells({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(g.ConsistencyProblem(), "");
}

TEST(MorrisMatch, WhenEveryRivalPieceStandsInAMillEveryOneMayBeTaken) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.SetPosition(
        "11......"
        "222....."
        "........",
        5, 6, kJugador1);
    ASSERT_TRUE(m.TapPoint(0, 2));
    // The same three points were protected in the previous test, where a fourth piece stood
    // outside the mill. Here no piece stands outside, so the protection lifts and all three are
    // marked.
    EXPECT_EQ(m.RemovalMarked(), Cells({{1, 0}, {1, 1}, {1, 2}}));
    ASSERT_TRUE(m.TapPiece(1, 1));
    EXPECT_EQ(m.BoardText(), "111.....\n2.2.....\n........\n");
}

TEST(MorrisMatch, TheEighteenthPlacementStartsTheMovingPhaseForTheOtherPlayer) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    // One piece of player 2 left to place; (2,4) makes no mill.
    m.SetPosition(
        "1212.1.2"
        "21.12.21"
        "21.1....",
        0, 1, kJugador2);
    ASSERT_TRUE(m.TapPoint(2, 4));
    morris::Ctrl_GameMolino& g = m.Game();
    // Only 16 pieces stand on the board after this tap, 8 for each player, so the phase must
    // follow from both counts to place reaching zero and not from the number of pieces in play.
    EXPECT_EQ(g.faseAct, fase::mover);
    EXPECT_FALSE(m.h.IsShown(morris::objetos::kFaltanP1));
    EXPECT_FALSE(m.h.IsShown(morris::objetos::kFaltanP2));
    EXPECT_EQ(g.turnoJugador, kJugador1);
    // In the moving phase no point is highlighted until a piece is dragged, unlike placing, where
    // the free points are lit for the whole turn.
    EXPECT_EQ(m.Highlighted(), 0u);
    // Player 1 still has a step, for example from (0,5) to the empty (0,4), so the blocked rule
    // must not end the match here.
    EXPECT_FALSE(g.terminado);
}

TEST(MorrisMatch, AnEighteenthPlacementThatLeavesTheOtherPlayerBlockedWinsAtOnce) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    // Player 1's four outer corners are shut in once player 2 fills (0,7).
    m.SetPosition(
        "1212121."
        "..2....."
        "..2.....",
        0, 1, kJugador2);
    ASSERT_TRUE(m.TapPoint(0, 7));
    morris::Ctrl_GameMolino& g = m.Game();
    // A corner's only neighbours are the two midpoints beside it on its own square. With (0,1),
    // (0,3), (0,5) and (0,7) all held by player 2, none of the four corners can step, and four
    // pieces are too many to fly.
    EXPECT_TRUE(g.terminado);
    EXPECT_EQ(g.ganador, kJugador2);
    EXPECT_TRUE(m.Fin().GetNode().ActiveSelf());
    // Two players: the winner counts as a human.
    EXPECT_TRUE(m.Fin().coronaWin->ActiveSelf());
    EXPECT_EQ(m.Fin().txtResultado->text, "You won!");
    EXPECT_EQ(m.Fin().txtMotivo->text, "Blocked: no move left");
}

TEST(MorrisMatch, AMillOnTheEighteenthPlacementChangesThePhaseOnlyAfterTheRemoval) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.SetPosition(
        "11.2.2.."
        "2.12.2.1"
        "1.2.1.1.",
        1, 0, kJugador1);
    ASSERT_TRUE(m.TapPoint(0, 2));
    morris::Ctrl_GameMolino& g = m.Game();
    ASSERT_TRUE(g.eliminandoFicha);
    // Both counts to place are already zero here, but the pending removal holds the phase back.
    // Changing it now would let the moving phase begin before the mill's removal is settled.
    EXPECT_EQ(g.faseAct, fase::colocarFichas);
    ASSERT_TRUE(m.TapPiece(1, 0));
    EXPECT_EQ(g.faseAct, fase::mover);
    EXPECT_EQ(g.turnoJugador, kJugador2);
    EXPECT_EQ(m.Highlighted(), 0u);
}

TEST(MorrisMatch, TwoPiecesLeftWhileStillPlacingPlaysOnButNotOnceEverythingIsPlaced) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    // Player 2 has three pieces on the board and two to place.
    m.SetPosition(
        "11.....2"
        "......2."
        "2.......",
        3, 2, kJugador1);
    ASSERT_TRUE(m.TapPoint(0, 2));
    ASSERT_TRUE(m.TapPiece(0, 7));
    morris::Ctrl_GameMolino& g = m.Game();
    // Player 2 has two pieces on the board but two more to place, so the loss by piece count does
    // not apply yet.
    EXPECT_FALSE(g.terminado);
    EXPECT_EQ(g.lFichasJug2.size(), 2u);
    EXPECT_EQ(g.turnoJugador, kJugador2);

    // The same board and the same two taps, with only the counts changed: player 1 places the last
    // piece of all, so the removal leaves player 2 with two pieces and none to come.
    Match fin(tipoPartida::multiLocal, kPlayer1Starts);
    fin.SetPosition(
        "11.....2"
        "......2."
        "2.......",
        1, 0, kJugador1);
    ASSERT_TRUE(fin.TapPoint(0, 2));
    ASSERT_TRUE(fin.TapPiece(0, 7));
    EXPECT_TRUE(fin.Game().terminado);
    EXPECT_EQ(fin.Game().ganador, kJugador1);
    EXPECT_EQ(fin.Fin().txtMotivo->text, "Down to two pieces");
}

TEST(MorrisMatch, ThreePiecesFlyToEveryEmptyPointAndFourStepToNeighbours) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    m.SetPosition(
        "1.1.1..."
        "...1...."
        "2.2.2.2.",
        0, 0, kJugador1);
    // Four pieces: a press and small drag on (1,3) highlights its four empty neighbours.
    m.h.App().PointerDown(m.CentreOf(1, 3));
    // The press and the move each get a frame of their own, and the highlight is read before the
    // release because letting go clears it.
    m.h.Frame();
    m.h.App().PointerMove(m.CentreOf(1, 3) + engine::Vec2{20.0f, 0.0f});
    m.h.Frame();
    EXPECT_EQ(m.Highlighted(), Cells({{1, 2}, {1, 4}, {0, 3}, {2, 3}}));
    m.h.App().PointerUp(m.CentreOf(1, 3) + engine::Vec2{20.0f, 0.0f});
    m.h.Frame();
    EXPECT_EQ(m.Highlighted(), 0u);

    // Player 2, down to three pieces with none to place, flies across the board.
    Match vuelo(tipoPartida::multiLocal, kPlayer1Starts);
    vuelo.SetPosition(
        "1.1....1"
        "...1...."
        "2.2.2...",
        0, 0, kJugador2);
    // (0,5) is on the outer square's bottom side and (2,0) is the inner top-left corner. No line
    // joins them, so only a flight can make this move.
    const engine::Vec2 lejos = vuelo.CentreOf(0, 5);
    vuelo.DragTo(2, 0, lejos);
    EXPECT_NE(vuelo.PieceOn(0, 5), nullptr);
    EXPECT_EQ(vuelo.PieceOn(2, 0), nullptr);
    EXPECT_EQ(vuelo.Game().turnoJugador, kJugador1);
}

TEST(MorrisMatch, APlayerWhoCannotMoveLosesWhenTheTurnWouldPassToThem) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    // The level comes first because the match against the computer waits for it; the position is
    // then put on a match that is already running.
    ASSERT_TRUE(m.ChooseLevel(1));
    // Player 2 (the computer) has four pieces on the outer corners; player 1 shuts the last way
    // out by stepping (1,7) out to (0,7).
    m.SetPosition(
        "2121212."
        ".......1"
        "1.......",
        0, 0, kJugador1);
    m.DragTo(1, 7, 0, 7);
    morris::Ctrl_GameMolino& g = m.Game();
    EXPECT_TRUE(g.terminado);
    EXPECT_EQ(g.ganador, kJugador1);
    // The match ends before the turn reaches the computer, so no wait may be left running that
    // would move a piece after the end.
    EXPECT_FALSE(g.CpuPensando());
    EXPECT_TRUE(m.Fin().GetNode().ActiveSelf());
    EXPECT_TRUE(m.Fin().fichaWinBlancas->ActiveSelf());
    EXPECT_EQ(m.Fin().txtResultado->text, "You won!");
    EXPECT_EQ(m.Fin().txtMotivo->text, "Blocked: no move left");
    EXPECT_EQ(m.Playing(m.Audio().audioWin), 1);
}

TEST(MorrisMatch, TheComputerRemovesAfterItsMillAndWinsAgainstAHumanDownToTwo) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    m.h.Random().PushFloat(2.0f);
    ASSERT_TRUE(m.ChooseLevel(3));
    // The computer, down to three pieces, closes (2,0)-(2,1)-(2,2) by flying (1,1) in, then takes
    // one of the human's three.
    m.SetPosition(
        "1.1....."
        ".2.....1"
        "2.2.....",
        0, 0, kJugador1);
    m.DragTo(1, 7, 1, 6);
    morris::Ctrl_GameMolino& g = m.Game();
    ASSERT_EQ(g.turnoJugador, kJugador2);
    // Long enough for two delayed actions in a row, the move that closes the mill and then the
    // removal, with the move's wait being 2.5 s at most.
    m.h.Advance(12.0);
    EXPECT_TRUE(g.terminado);
    EXPECT_EQ(g.ganador, kJugador2);
    // Three pieces less the one taken, with none left to place, is what makes this a loss.
    EXPECT_EQ(g.lFichasJug1.size(), 2u);
    EXPECT_TRUE(m.Fin().coronaLose->ActiveSelf());
    EXPECT_EQ(m.Fin().txtResultado->text, "You lost");
    EXPECT_EQ(m.Fin().txtMotivo->text, "Down to two pieces");
    EXPECT_TRUE(m.Fin().fichaWinNegras->ActiveSelf());
    testsupport::ExpectTheResultShows(m, m.Fin(), juegos::molino, kJugador2);
}

TEST(MorrisMatch, AMillThatLeavesTheRivalTwoPiecesIsTheMoversVictory) {
    // The mover, with three pieces, flies (1,1) in to close (2,0)-(2,1)-(2,2) and takes (0,0).
    struct Case {
        tipoPartida tipo;
        int mover;
    };
    // The two cases cover a person beating the computer and the second player winning a match
    // between two people, so the result is checked for either winner.
    for (const Case c : {Case{tipoPartida::vsCpu, kJugador1}, Case{tipoPartida::multiLocal, kJugador2}}) {
        Match m(c.tipo, kPlayer1Starts);
        if (c.tipo == tipoPartida::vsCpu) {
            ASSERT_TRUE(m.ChooseLevel(3));
        }
        const char me = static_cast<char>('0' + c.mover);
        // Subtracting from 3 swaps the players: mover 1 gives rival '2' and mover 2 gives rival
        // '1'.
        const char rival = static_cast<char>('0' + 3 - c.mover);
        // Written with m for the mover and r for the rival, so one layout serves both cases. Its
        // 24 characters run through the squares without breaks: the m at index 9 is (1,1), the r
        // at 15 is (1,7), and the m at 16 and 18 are (2,0) and (2,2).
        std::string squares = "r.r......m.....rm.m.....";
        for (char& x : squares) x = x == 'm' ? me : x == 'r' ? rival : x;
        m.SetPosition(squares, 0, 0, c.mover);
        m.DragTo(1, 1, 2, 1);
        ASSERT_TRUE(m.Game().eliminandoFicha);
        ASSERT_TRUE(m.TapPiece(0, 0));
        m.h.Advance(3.0);
        ASSERT_TRUE(m.Game().terminado);
        EXPECT_EQ(m.Game().ganador, c.mover);
        testsupport::ExpectTheResultShows(m, m.Fin(), juegos::molino, c.mover);
    }
}

TEST(MorrisMatch, TheComputerMovesEvenWhenEveryMoveLosesBadly) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(3));
    // Player 1 steps (0,0) to (0,7); then every move of the computer lets player 1 shut it in.
    m.SetPosition(
        "1......."
        ".1.11122"
        "...12211",
        0, 0, kJugador1);
    m.DragTo(0, 0, 0, 7);
    morris::Ctrl_GameMolino& g = m.Game();
    // The computer has exactly one legal move now, (1,7) to (1,0), since its pieces on (1,6),
    // (2,4) and (2,5) have no empty neighbour. Player 1 can answer by stepping into (1,7), which
    // blocks all four, so a search that discards lost positions would find nothing to play.
    ASSERT_EQ(g.turnoJugador, kJugador2);
    // Copied after the person's step, so any later difference comes from the computer's move
    // alone.
    const morris::Tablero antes = g.ObtTablero();
    // Just over the longest wait of 2.5 s, so the move must have been made whatever the draw was.
    m.h.Advance(2.6);
    EXPECT_NE(g.ObtTablero(), antes);
    EXPECT_EQ(g.turnoJugador, kJugador1);
}

TEST(MorrisMatch, HomeAndRestartLeaveThroughAnAdvert) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    ASSERT_TRUE(m.TapPoint(0, 0));
    // Both buttons ask for confirmation on the same card, so one path to its yes button serves the
    // restart and the way home.
    const std::string yes = std::string(morris::objetos::kJuego) + "/Confirmar/Card/Si";
    ASSERT_TRUE(m.h.Tap(morris::objetos::kRestart));
    ASSERT_TRUE(m.h.Tap(yes));
    m.h.Frame();
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMolino);
    // Game() looks the controller up on each call, so this reads the restarted scene. A reference
    // kept from before the restart would point at the old one.
    EXPECT_EQ(m.Game().ObtTablero(), morris::Tablero{});
    ASSERT_TRUE(m.h.Tap(morris::objetos::kHome));
    ASSERT_TRUE(m.h.Tap(yes));
    m.h.Frame();
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
    EXPECT_FALSE(m.h.Ads().bannerVisible);
}

TEST(MorrisMatch, TheFourthDifficultyButtonChoosesTheExpert) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(4));
    // The button is found by its number, so this checks that the fourth one passes on level 4
    // itself.
    EXPECT_EQ(m.Ia().nivelCPU, 4);
    EXPECT_FALSE(m.h.IsShown(morris::objetos::kDificultad));
    EXPECT_FALSE(m.Game().CpuPensando()) << "the person begins";
}

}  // namespace
