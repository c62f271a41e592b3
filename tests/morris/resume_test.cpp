// A morris match saved after every turn goes on after the app is rebuilt (a new game manager and
// scene), with the same pieces, counts to place, turn and level.

#include <gtest/gtest.h>

#include "morris_fixture.h"
#include "support/file_contents.h"
#include "support/folder_options.h"
#include "support/temp_folder.h"

namespace {

using morris::kJugador1;
using morris::kJugador2;
using morris_test::kPlayer1Starts;
using morris_test::Match;
using testsupport::WithFolder;

// As the menu's Continue does: the saved match's type, then its scene. (A two-player scene loaded
// without it would begin a new match, which gives the saved one up.)
void Continue(Match& m, tipoPartida tipo) {
    m.Gm().tipoAct = tipo;
    m.Gm().continuarPartida = true;
    m.h.Load(app::kSceneMolino);
}

TEST(MorrisResume, ATurnWithItsRemovalIsSavedAndTheMatchGoesOnAfterARebuild) {
    testsupport::TempFolder folder;
    std::string board;
    {
        Match m(tipoPartida::vsCpu, kPlayer1Starts, WithFolder(folder));
        ASSERT_TRUE(m.ChooseLevel(2));
        // The computer's placements are its own; the person's third closes the top row unless
        // the computer took a point of it, in which case the test places elsewhere.
        ASSERT_TRUE(m.TapPoint(0, 0));
        m.h.Advance(morris::Ctrl_GameMolino::kEsperaCpuMax + 0.1);
        ASSERT_TRUE(m.TapPoint(2, 0));
        m.h.Advance(morris::Ctrl_GameMolino::kEsperaCpuMax + 0.1);
        ASSERT_EQ(m.Game().turnoJugador, kJugador1);
        ASSERT_TRUE(m.TapPoint(2, 4));
        ASSERT_TRUE(m.Game().CpuPensando());
        board = m.BoardText();
        const std::string saved = testsupport::FileContents(folder.Path() / "saved-morris.pgn");
        EXPECT_NE(saved.find("[Level \"2\"]"), std::string::npos) << saved;
        EXPECT_NE(saved.find("[FirstPlayer \"1\"]"), std::string::npos) << saved;
    }
    Match m(tipoPartida::vsCpu, kPlayer1Starts, WithFolder(folder));
    Continue(m, tipoPartida::vsCpu);
    EXPECT_FALSE(m.h.IsShown(morris::objetos::kDificultad));
    EXPECT_EQ(m.BoardText(), board);
    EXPECT_EQ(m.Game().turnoJugador, kJugador2);
    EXPECT_EQ(m.Game().txtNumFichasFaltanP1->text, "6");
    EXPECT_EQ(m.Game().txtNumFichasFaltanP2->text, "7");
    EXPECT_EQ(m.Ia().nivelCPU, 2);
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
    // The computer's placement starts again.
    ASSERT_TRUE(m.Game().CpuPensando());
    m.h.Advance(morris::Ctrl_GameMolino::kEsperaCpuMax + 0.1);
    EXPECT_EQ(m.Game().turnoJugador, kJugador1);
    EXPECT_EQ(m.Game().txtNumFichasFaltanP2->text, "6");
}

TEST(MorrisResume, AMillAndItsRemovalAreOneSavedTurn) {
    testsupport::TempFolder folder;
    {
        Match m(tipoPartida::multiLocal, kPlayer1Starts, WithFolder(folder));
        for (const morris::PosAnillo c : {morris::PosAnillo{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}})
            ASSERT_TRUE(m.TapPoint(c.x, c.y));
        ASSERT_TRUE(m.TapPiece(1, 0));
        const std::string saved = testsupport::FileContents(folder.Path() / "saved-morris.pgn");
        // (0,0) is a7, (1,0) b6, (0,2) g7: the removal is part of the turn that made the mill.
        EXPECT_NE(saved.find("1. a7 b6 2. d7 d6 3. g7xb6 *"), std::string::npos) << saved;
    }
    Match m(tipoPartida::vsCpu, kPlayer1Starts, WithFolder(folder));
    Continue(m, tipoPartida::multiLocal);
    EXPECT_EQ(m.BoardText(), "111.....\n.2......\n........\n");
    EXPECT_EQ(m.Game().turnoJugador, kJugador2);
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
}

}  // namespace
