// A checkers match saved after every turn goes on after the app is rebuilt (a new game manager
// and scene), with the same pieces, counters, turn and level; the replay is silent.

#include <gtest/gtest.h>

#include "checkers_fixture.h"
#include "support/file_contents.h"
#include "support/folder_options.h"
#include "support/temp_folder.h"

namespace {

using checkers_test::Match;
using testsupport::WithFolder;

// As the menu's Continue does: the saved match's type, then its scene.
void Continue(Match& m, tipoPartida tipo) {
    m.Gm().tipoAct = tipo;
    m.Gm().continuarPartida = true;
    m.h.Load(app::kSceneDamas);
}

TEST(CheckersResume, AMatchWithACaptureGoesOnWhereItStoppedAfterARebuild) {
    testsupport::TempFolder folder;
    std::string board;
    {
        Match m(tipoPartida::vsCpu, checkers_test::kPlayer1Starts, WithFolder(folder));
        Continue(m, tipoPartida::multiLocal);  // nothing saved yet: a new two-player match
        // Player 1 steps forward, player 2 offers a man, player 1 takes it.
        for (const auto& [from, to] :
             {std::pair{std::pair{3, 5}, std::pair{4, 4}}, {{6, 2}, {5, 3}}, {{4, 4}, {6, 2}}}) {
            ASSERT_TRUE(m.Tap(from.first, from.second));
            ASSERT_TRUE(m.Tap(to.first, to.second));
            m.FinishTurn();
        }
        ASSERT_EQ(m.Game().PuntosP1(), 1);
        board = m.Board();
        const std::string saved = testsupport::FileContents(folder.Path() / "saved-checkers.pgn");
        EXPECT_NE(saved.find("[Mode \"two\"]"), std::string::npos) << saved;
        EXPECT_NE(saved.find("1. 22-19 12-15 2. 19x12 *"), std::string::npos) << saved;
    }
    Match m(tipoPartida::vsCpu, checkers_test::kPlayer1Starts, WithFolder(folder));
    const int sounds = m.Playing(m.Audio().audioComer) + m.Playing(m.Audio().audioMover);
    Continue(m, tipoPartida::multiLocal);
    // The replay is silent.
    EXPECT_EQ(m.Playing(m.Audio().audioComer) + m.Playing(m.Audio().audioMover), sounds);
    EXPECT_EQ(m.Board(), board);
    EXPECT_EQ(m.Game().turnoAct, checkers::kPlayer2);
    EXPECT_EQ(m.Game().PuntosP1(), 1);
    EXPECT_EQ(m.Game().txtPuntosP1->text, "1");
    EXPECT_EQ(m.Game().Historial().Moves(), 3u);
    EXPECT_EQ(m.Game().UltimoMovimiento().size(), 2u);
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
    // Undo still reaches the start.
    for (int k = 0; k < 3; ++k) m.Game().Deshacer();
    EXPECT_EQ(m.Game().Historial().Moves(), 0u);
    EXPECT_EQ(m.Game().PuntosP1(), 0);
}

TEST(CheckersResume, AgainstTheComputerTheLevelComesBackAndItsPendingMoveStartsAgain) {
    testsupport::TempFolder folder;
    {
        Match m(tipoPartida::vsCpu, checkers_test::kPlayer1Starts, WithFolder(folder));
        ASSERT_TRUE(m.ChooseLevel(2));
        ASSERT_TRUE(m.Tap(3, 5));
        ASSERT_TRUE(m.Tap(4, 4));
        m.FinishTurn();
        ASSERT_TRUE(m.Game().CpuPensando());
    }
    Match m(tipoPartida::vsCpu, checkers_test::kPlayer1Starts, WithFolder(folder));
    Continue(m, tipoPartida::vsCpu);
    EXPECT_FALSE(m.h.IsShown(checkers::objetos::kDificultad));
    EXPECT_EQ(m.Ia().nivelIA, 2);
    ASSERT_TRUE(m.Game().CpuPensando());
    m.h.Advance(checkers::Ctrl_GameDamas::kEsperaCpu + 1.0);
    EXPECT_EQ(m.Game().turnoAct, checkers::kPlayer1);
    EXPECT_EQ(m.Game().Historial().Moves(), 2u);
}

}  // namespace
