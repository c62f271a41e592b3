// The reversi match through its scene: opening, marks, flips and their timing, passes, the end
// of the match, taps that must be refused, and leaving.
#include <gtest/gtest.h>

#include "reversi/reversi_fixture.h"
#include "support/leaving_checks.h"
#include "support/sound_checks.h"
#include "support/turn_badge_checks.h"
#include "support/wait_checks.h"

namespace {

using reversi::Ctrl_GameReversi;
using reversi::IA_Reversi;
using reversi::kPlayer1;
using reversi::kPlayer2;
using reversi_test::kNobodyCanMove;
using reversi_test::kPlayer1Starts;
using reversi_test::kPlayer2Starts;
using reversi_test::MaskOf;
using reversi_test::Match;

constexpr const char* kStart =
    "........\n"
    "........\n"
    "........\n"
    "...12...\n"
    "...21...\n"
    "........\n"
    "........\n"
    "........\n";

// Player 2 at (0,0) closes one disc to the right, two downwards and three on the diagonal; player 1
// keeps a move at (5,7) for afterwards.
constexpr const char* kThreeLines =
    ".12.....\n"
    "11......\n"
    "1.1.....\n"
    "2..1....\n"
    "....2...\n"
    "........\n"
    "........\n"
    "......21\n";

// Player 2 has no move; player 1 has one, at (2,0).
constexpr const char* kPlayer2MustPass =
    "12......\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n";

// One empty cell, (7,7), player 2's only move; it flips (6,7) and leaves 32 discs each.
constexpr const char* kLastMoveDraws =
    "11111111\n"
    "11111111\n"
    "11111111\n"
    "11111111\n"
    "22222222\n"
    "22222222\n"
    "22222222\n"
    "2222221.\n";

TEST(ReversiMatch, TheOpeningShowsTwoDiscsEachAndMarksTheStartersFourMoves) {
    struct Case {
        int starterDraw;
        int starter;
        reversi::MoveMask marks;
    };
    const Case cases[] = {
        {50, kPlayer1, MaskOf({{4, 2}, {2, 4}, {5, 3}, {3, 5}})},
        {51, kPlayer2, MaskOf({{3, 2}, {2, 3}, {5, 4}, {4, 5}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starterDraw);
        Match m(tipoPartida::multiLocal, c.starterDraw);
        Ctrl_GameReversi& game = m.Game();
        EXPECT_EQ(m.Board(), kStart);
        EXPECT_EQ(game.txtFichasP1->text, "2");
        EXPECT_EQ(game.txtFichasP2->text, "2");
        EXPECT_EQ(game.turnoJugador, c.starter);
        EXPECT_EQ(m.Marks(), c.marks);
        EXPECT_FALSE(game.pDificultad->ActiveSelf());

        testsupport::ExpectTurnBadgesShow(game, c.starter == kPlayer1);
    }
}

TEST(ReversiMatch, EveryEnclosedLineFlipsSideBySideOneDiscPerTenthOfASecond) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    ASSERT_NO_FATAL_FAILURE(m.BeginPlayer2TurnFrom(kThreeLines));
    ASSERT_TRUE(m.Cell(0, 0).clickPosible);
    const int soundsBefore = m.MoveSounds();

    ASSERT_TRUE(m.TapCell(0, 0));
    const double t0 = m.h.App().AppTime();
    const char* expected[] = {
        // the placed disc only
        "212.....\n11......\n1.1.....\n2..1....\n....2...\n........\n........\n......21\n",
        // after 0.1 s: the nearest disc of each of the three lines
        "222.....\n22......\n1.1.....\n2..1....\n....2...\n........\n........\n......21\n",
        // after 0.2 s: the second discs of the two longer lines
        "222.....\n22......\n2.2.....\n2..1....\n....2...\n........\n........\n......21\n",
        // after 0.3 s: the last disc of the diagonal
        "222.....\n22......\n2.2.....\n2..2....\n....2...\n........\n........\n......21\n",
    };
    for (int step = 0; step < 4; ++step) {
        m.AdvanceTo(t0 + 0.1 * step + 0.05);
        EXPECT_EQ(m.Board(), expected[step]) << "at " << 0.1 * step + 0.05 << " s";
    }
    // One sound for the placed disc and one for each flipped disc.
    EXPECT_EQ(m.MoveSounds() - soundsBefore, 7);
    EXPECT_EQ(m.Game().txtFichasP2->text, "4") << "the counters change when the next turn begins";

    // The pause: no marks, and a tap on a cell that was a legal move does nothing.
    EXPECT_EQ(m.Marks(), 0u);
    m.TapCell(5, 7);
    EXPECT_EQ(m.Board(), expected[3]);
    m.AdvanceTo(t0 + Ctrl_GameReversi::kPausaTurno - 2 * reversi_test::kHalfFrame);
    EXPECT_EQ(m.Game().turnoJugador, kPlayer2);
    m.AdvanceTo(t0 + Ctrl_GameReversi::kPausaTurno);
    EXPECT_EQ(m.Game().turnoJugador, kPlayer1);
    EXPECT_EQ(m.Marks(), MaskOf({{5, 7}}));
    EXPECT_EQ(m.Game().txtFichasP2->text, "11");
}

TEST(ReversiMatch, APlayerWithoutAMovePassesAfterThePause) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    ASSERT_NO_FATAL_FAILURE(m.BeginPlayer2TurnFrom(kPlayer2MustPass));
    Ctrl_GameReversi& game = m.Game();
    const double passStart = m.h.App().AppTime();
    EXPECT_EQ(m.Marks(), 0u);
    EXPECT_TRUE(game.imgTurnoP2flecha->GetNode().ActiveSelf()) << "the display shows the passing player";
    EXPECT_TRUE(game.goAvisoPasar->ActiveSelf());
    EXPECT_FALSE(game.terminado);

    m.AdvanceTo(passStart + Ctrl_GameReversi::kPausaTurno - 2 * reversi_test::kHalfFrame);
    EXPECT_EQ(game.turnoJugador, kPlayer2);
    m.AdvanceTo(passStart + Ctrl_GameReversi::kPausaTurno + reversi_test::kHalfFrame);
    EXPECT_EQ(game.turnoJugador, kPlayer1);
    EXPECT_EQ(m.Marks(), MaskOf({{2, 0}}));
    EXPECT_FALSE(game.goAvisoPasar->ActiveSelf());
    EXPECT_EQ(m.Board(), kPlayer2MustPass);
}

TEST(ReversiMatch, TwoPassesInARowEndTheMatch) {
    Match m(tipoPartida::multiLocal, kPlayer1Starts);
    ASSERT_NO_FATAL_FAILURE(m.BeginPlayer2TurnFrom(kNobodyCanMove));
    Ctrl_GameReversi& game = m.Game();
    EXPECT_FALSE(game.terminado) << "player 2 passes first";
    m.h.Advance(Ctrl_GameReversi::kPausaTurno);
    EXPECT_TRUE(game.terminado);
    EXPECT_TRUE(game.pFin->GetNode().ActiveInHierarchy());
    EXPECT_EQ(game.pFin->lTxtPuntosP1Reversi[1]->text, "1");
    EXPECT_EQ(game.pFin->lTxtPuntosP2Reversi[1]->text, "0");
    EXPECT_EQ(m.h.Preferences().GetInt(app::GameManager::kPartidasJugadasKey), 1);
    EXPECT_EQ(m.Playing(m.Audio().audioWin), 1);
    EXPECT_FALSE(game.goAvisoPasar->ActiveSelf());
    EXPECT_FALSE(game.imgTurnoP1flecha->GetNode().ActiveSelf()) << "the panel hides the turn arrows";
}

TEST(ReversiMatch, AFullBoardEndsTheMatchAtTheNextTurnStartAnd32To32IsADraw) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(3));
    ASSERT_NO_FATAL_FAILURE(m.BeginPlayer2TurnFrom(kLastMoveDraws));
    Ctrl_GameReversi& game = m.Game();
    ASSERT_EQ(m.Marks(), MaskOf({{7, 7}}));

    // The computer plays its only move 1.5 s into its turn.
    m.h.Advance(Ctrl_GameReversi::kEsperaCpu);
    ASSERT_EQ(m.Cell(7, 7).estadoAct, kPlayer2);
    const double t0 = m.h.App().AppTime();
    m.AdvanceTo(t0 + Ctrl_GameReversi::kPausaTurno - 2 * reversi_test::kHalfFrame);
    EXPECT_FALSE(game.terminado);
    m.AdvanceTo(t0 + Ctrl_GameReversi::kPausaTurno + reversi_test::kHalfFrame);
    ASSERT_TRUE(game.terminado);

    EXPECT_EQ(game.puntosP1, 32);
    EXPECT_EQ(game.puntosP2, 32);
    app::Ctrl_FinAjedrez& fin = m.Fin();
    EXPECT_TRUE(fin.GetNode().ActiveInHierarchy());
    EXPECT_EQ(fin.txtResultado->text, "Draw!");
    EXPECT_TRUE(fin.fichaWinEmpate->ActiveSelf());
    EXPECT_EQ(fin.lTxtPuntosP1Reversi[0]->text, "32");
    EXPECT_EQ(fin.lTxtPuntosP2Reversi[0]->text, "32");
    // The game manager got 0: a draw against the computer plays no sound and keeps the level.
    EXPECT_EQ(m.Playing(m.Audio().audioWin) + m.Playing(m.Audio().audioLose), 0);
    EXPECT_FALSE(m.h.Preferences().HasKey(app::GameManager::CpuLevelKey(juegos::reversi)));
    EXPECT_EQ(m.h.Preferences().GetInt(app::GameManager::kPartidasJugadasKey), 1);
}

TEST(ReversiMatch, WhenTheComputerMustPassItMakesNoMoveAndTheHumanGetsTheTurnBack) {
    Match m(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(3));
    ASSERT_NO_FATAL_FAILURE(m.BeginPlayer2TurnFrom(kPlayer2MustPass));
    Ctrl_GameReversi& game = m.Game();
    const double passStart = m.h.App().AppTime();
    EXPECT_FALSE(game.CpuPensando());
    m.AdvanceTo(passStart + Ctrl_GameReversi::kPausaTurno + reversi_test::kHalfFrame);
    EXPECT_EQ(game.turnoJugador, kPlayer1);
    EXPECT_EQ(m.Board(), kPlayer2MustPass);
    EXPECT_EQ(m.Marks(), MaskOf({{2, 0}}));
    EXPECT_FALSE(m.h.Log().Contains("ClickIaCalculado"));
    EXPECT_TRUE(m.TapCell(2, 0));
    EXPECT_EQ(m.Cell(2, 0).estadoAct, kPlayer1);
}

TEST(ReversiMatch, AgainstTheComputerTapsCountOnlyOnTheHumansTurn) {
    Match m(tipoPartida::vsCpu, kPlayer2Starts);
    Ctrl_GameReversi& game = m.Game();
    // The difficulty panel covers the board; nothing moves until a level is chosen.
    EXPECT_TRUE(game.pDificultad->ActiveInHierarchy());
    m.TapCell(0, 7);  // beside the level buttons
    m.h.Advance(3.0);
    EXPECT_EQ(m.Board(), kStart);
    EXPECT_EQ(m.Marks(), 0u);

    ASSERT_TRUE(m.ChooseLevel(1));
    const double turnStart = m.h.App().AppTime();
    EXPECT_FALSE(game.pDificultad->ActiveInHierarchy());
    // The computer's cells are marked, yet a tap on one is not a move.
    ASSERT_TRUE(m.Cell(3, 2).clickPosible);
    m.TapCell(3, 2);
    EXPECT_EQ(m.Board(), kStart);

    m.h.Random().PushInt(3);  // the fourth marked cell in visiting order: (4,5)
    const testsupport::MoveSounds soundsBefore = testsupport::MoveSoundsPlaying(m);
    testsupport::ExpectTheWaitEndsOnItsFrame(m, turnStart, Ctrl_GameReversi::kEsperaCpu,
                                             [&] { return m.Cell(4, 5).estadoAct == kPlayer2; });
    EXPECT_EQ(testsupport::MoveSoundsPlaying(m) - soundsBefore, (testsupport::MoveSounds{1, 0, 0}))
        << "the computer's disc sounds as a person's does";
    const double computerMoved = m.h.App().AppTime();

    // The pause after the computer's move: player 1's cells are not open yet.
    m.TapCell(5, 5);
    m.h.Advance(0.5);
    EXPECT_EQ(m.Cell(5, 5).estadoAct, reversi::kEmpty);
    testsupport::ExpectTheWaitEndsOnItsFrame(m, computerMoved, Ctrl_GameReversi::kPausaTurno,
                                             [&] { return game.turnoJugador == kPlayer1; });
    EXPECT_EQ(m.Marks(), MaskOf({{3, 5}, {5, 5}, {5, 3}}));
    EXPECT_TRUE(m.TapCell(5, 5));
    EXPECT_EQ(m.Cell(5, 5).estadoAct, kPlayer1);

    // The pause after the person's move, then the computer's wait again.
    const double personMoved = m.h.App().AppTime();
    testsupport::ExpectTheWaitEndsOnItsFrame(m, personMoved, Ctrl_GameReversi::kPausaTurno,
                                             [&] { return game.turnoJugador == kPlayer2; });
    const std::string afterPerson = m.Board();
    testsupport::ExpectTheWaitEndsOnItsFrame(m, personMoved + Ctrl_GameReversi::kPausaTurno,
                                             Ctrl_GameReversi::kEsperaCpu,
                                             [&] { return m.Board() != afterPerson; });
}

TEST(ReversiMatch, EachDifficultyButtonGivesItsLevelAndStartsPlayWithMusic) {
    // The three levels and the Expert, each row inside the panel's card.
    for (int level = 1; level <= IA_Reversi::kNivelExperto; ++level) {
        SCOPED_TRACE(level);
        Match m(tipoPartida::vsCpu, kPlayer1Starts);
        EXPECT_TRUE(m.h.Ads().bannerVisible);
        EXPECT_FALSE(m.Gm().asMusica);
        const engine::Rect card = m.Game().pDificultad->Find("Card")->WorldRect();
        const engine::Rect row =
            m.h.App().FindObject(reversi::objetos::kNivelPrefijo + std::to_string(level))->WorldRect();
        EXPECT_TRUE(row.x >= card.x && row.y >= card.y && row.x + row.w <= card.x + card.w &&
                    row.y + row.h <= card.y + card.h);
        ASSERT_TRUE(m.ChooseLevel(level));
        EXPECT_EQ(m.Ia().nivelIA, level);
        EXPECT_FALSE(m.Game().pDificultad->ActiveSelf());
        EXPECT_TRUE(m.Gm().asMusica && m.Gm().asMusica->IsPlaying());
        EXPECT_EQ(m.Marks(), MaskOf({{4, 2}, {2, 4}, {5, 3}, {3, 5}}));
    }
}

constexpr testsupport::MatchExits kExits{app::kSceneReversi, reversi::objetos::kRestart,
                                         reversi::objetos::kDificultad, reversi::objetos::kFin};

TEST(ReversiMatch, HomeGoesToTheMenuAndRestartStartsANewMatchOfTheSameType) {
    testsupport::ExpectHomeGoesToTheMenuAndRestartStartsANewMatch<Match>(
        kExits, kStart, [](Match& m) { return m.Game().turnoJugador; }, kPlayer2);
}

TEST(ReversiMatch, TheResultPanelsButtonsLeaveTheFinishedMatch) {
    testsupport::ExpectTheResultPanelsButtonsLeave<Match>(kExits, [](Match& m) {
        m.ReachPositionForPlayer2(kNobodyCanMove);
        m.h.Advance(4.0);
    });
}

}  // namespace
