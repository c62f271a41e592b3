// How a reversi match ends, as the players see it: a vs-computer match the computer wins (its
// choice between two cells, the result panel, the stored level, the sound, the advert on the way
// home), one the person wins, and a two-player match player 2 wins (match music from the start, a
// winner's panel).
#include <gtest/gtest.h>

#include <string>

#include "reversi/reversi_fixture.h"
#include "support/result_checks.h"

namespace {

using reversi::kEmpty;
using reversi::kPlayer1;
using reversi::kPlayer2;
using reversi_test::Match;

// Player 2 to move has two cells: (0,0), a corner worth 25 to the computer, and later in visiting
// order (5,7), worth 20. After (0,0) player 1 cannot move, player 2 then takes (5,7) and player 1
// is left without a disc.
constexpr const char* kTwoChoices =
    ".12.....\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "......12\n";

// Player 2's only move (0,0) takes player 1's last disc.
constexpr const char* kLastDisc =
    ".12.....\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n";

// Player 2 has no move; player 1's only move (2,0) takes player 2's only disc.
constexpr const char* kPersonTakesTheLast =
    "12......\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n";

// A draw for the computer's choice between equal cells that would take a later one.
constexpr int kTakeTheLaterCell = 99;
// Long enough for any pause, pass and computer wait of these endings.
constexpr double kUntilTheEnd = 15.0;
// Past the first gap between full-screen adverts.
constexpr double kPastTheAdvertGap = 61.0;

TEST(ReversiMatchEnd, TheComputerTakesTheBetterEarlierCellWinsAndTheHumanLoses) {
    Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(3));
    m.ReachPositionForPlayer2(kTwoChoices);
    // Whatever the computer draws, a worse cell never replaces a better one.
    for (int i = 0; i < 4; ++i) m.h.Random().PushInt(kTakeTheLaterCell);
    m.h.Advance(1.0 + reversi::Ctrl_GameReversi::kEsperaCpu + 0.1);
    ASSERT_EQ(m.Cell(0, 0).estadoAct, kPlayer2) << m.Board();
    EXPECT_EQ(m.Cell(5, 7).estadoAct, kEmpty);

    m.h.Advance(kUntilTheEnd);
    ASSERT_TRUE(m.Game().terminado) << m.Board();
    app::Ctrl_FinAjedrez& fin = m.Fin();
    EXPECT_TRUE(fin.GetNode().ActiveInHierarchy());
    EXPECT_EQ(fin.txtResultado->text, "You lost");
    EXPECT_TRUE(fin.coronaLose->ActiveSelf());
    EXPECT_FALSE(fin.coronaWin->ActiveSelf());
    EXPECT_FALSE(fin.goPartGanar->ActiveSelf()) << "no victory effect for the computer";
    EXPECT_TRUE(fin.fichaWinNegras->ActiveSelf());
    EXPECT_EQ(fin.lTxtPuntosP1Reversi[kPlayer2]->text, "0");
    EXPECT_EQ(fin.lTxtPuntosP2Reversi[kPlayer2]->text, "6");
    // The game manager heard that player 2 won: the computer steps down a level, the loss sounds.
    EXPECT_EQ(m.h.Preferences().SavedValues().at(app::GameManager::CpuLevelKey(juegos::reversi)),
              engine::PreferenceStore::Value{app::GameManager::kInitNivelCpu - 1});
    EXPECT_EQ(m.Playing(m.Audio().audioLose), 1);
    EXPECT_EQ(m.Playing(m.Audio().audioWin), 0);
    testsupport::ExpectTheResultShows(m, fin, juegos::reversi, kPlayer2);

    // The player declines the rating, looks at the result for a while and goes home.
    ASSERT_TRUE(m.h.Tap(*m.Gm().pRate->Find("Card/No")));
    m.h.Advance(kPastTheAdvertGap);
    ASSERT_EQ(m.h.Ads().interstitialsShown, 0);
    ASSERT_TRUE(m.h.Tap(std::string(reversi::objetos::kFin) + "/Card/Home"));
    EXPECT_EQ(m.h.Ads().interstitialsShown, 1);
    EXPECT_FALSE(m.h.Ads().bannerVisible);
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
}

TEST(ReversiMatchEnd, AgainstTheComputerThePersonsWinIsAWinnersPanel) {
    // The computer cannot move from kPersonTakesTheLast and passes; player 1's (2,0) then takes
    // the computer's only disc, and neither side can move any more.
    Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts);
    ASSERT_TRUE(m.ChooseLevel(3));
    m.ReachPositionForPlayer2(kPersonTakesTheLast);
    m.h.Advance(1.0 + reversi::Ctrl_GameReversi::kPausaTurno + 0.1);
    ASSERT_EQ(m.Game().turnoJugador, kPlayer1) << "the computer passed";
    ASSERT_TRUE(m.TapCell(2, 0));
    m.h.Advance(kUntilTheEnd);
    ASSERT_TRUE(m.Game().terminado) << m.Board();
    EXPECT_EQ(m.Fin().lTxtPuntosP1Reversi[kPlayer1]->text, "3");
    EXPECT_EQ(m.Fin().lTxtPuntosP2Reversi[kPlayer1]->text, "0");
    testsupport::ExpectTheResultShows(m, m.Fin(), juegos::reversi, kPlayer1);
}

TEST(ReversiMatchEnd, InATwoPlayerMatchPlayer2sWinIsAWinnersPanel) {
    Match m(tipoPartida::multiLocal, reversi_test::kPlayer1Starts);
    // Two players begin at once, with a match track rather than the menu's.
    ASSERT_TRUE(m.Gm().asMusica && m.Gm().asMusica->IsPlaying());
    const std::string track = m.Gm().asMusica->Clip()->Name();
    EXPECT_TRUE(track == "music_match1" || track == "music_match2") << track;

    m.ReachPositionForPlayer2(kLastDisc);
    m.h.Advance(1.0);
    ASSERT_EQ(m.Game().turnoJugador, kPlayer2);
    ASSERT_TRUE(m.TapCell(0, 0));
    m.h.Advance(kUntilTheEnd);
    ASSERT_TRUE(m.Game().terminado) << m.Board();

    app::Ctrl_FinAjedrez& fin = m.Fin();
    EXPECT_EQ(fin.txtResultado->text, "You won!");
    EXPECT_TRUE(fin.coronaWin->ActiveSelf());
    EXPECT_FALSE(fin.coronaLose->ActiveSelf());
    EXPECT_TRUE(fin.goPartGanar->ActiveSelf());
    EXPECT_TRUE(fin.fichaWinNegras->ActiveSelf()) << "player 2's dark disc";
    EXPECT_FALSE(fin.fichaWinBlancas->ActiveSelf());
    EXPECT_EQ(fin.lTxtPuntosP1Reversi[kPlayer2]->text, "0");
    EXPECT_EQ(fin.lTxtPuntosP2Reversi[kPlayer2]->text, "3");
    testsupport::ExpectTheResultShows(m, fin, juegos::reversi, kPlayer2);
}

}  // namespace
