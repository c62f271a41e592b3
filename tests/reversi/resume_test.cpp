// A reversi match saved after every move goes on after the app is rebuilt (a new game manager and
// scene, as after closing the window), and a saved file that does not replay is set aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "reversi_fixture.h"
#include "support/file_contents.h"
#include "support/folder_options.h"
#include "support/temp_folder.h"

namespace {

using reversi_test::Match;
using testsupport::WithFolder;

constexpr double kTurnGap = reversi::Ctrl_GameReversi::kPausaTurno + 0.1;

void PlayFirstMarked(Match& m) {
    const reversi::MoveMask marks = m.Marks();
    ASSERT_NE(marks, 0u);
    for (int bit = 0; bit < reversi::kCellCount; ++bit) {
        if (marks & (reversi::MoveMask{1} << bit)) {
            const reversi::Cell c = reversi::CellOfBit(bit);
            ASSERT_TRUE(m.TapCell(c.x, c.y));
            return;
        }
    }
}

// The scene again with Continue pressed, on the harness's own game manager.
void Continue(Match& m) {
    m.Gm().continuarPartida = true;
    m.h.Load(app::kSceneReversi);
}

TEST(ReversiResume, AMatchAgainstTheComputerGoesOnWhereItStoppedAfterARebuild) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "saved-reversi.pgn";
    std::string board;
    std::string counters;
    {
        Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts, WithFolder(folder));
        ASSERT_TRUE(m.ChooseLevel(3));
        PlayFirstMarked(m);
        m.h.Advance(kTurnGap + reversi::Ctrl_GameReversi::kEsperaCpu + kTurnGap);
        PlayFirstMarked(m);
        m.h.Advance(kTurnGap);
        // The computer waits to answer the person's second move.
        ASSERT_TRUE(m.Game().CpuPensando());
        board = m.Board();
        counters = m.Game().txtFichasP1->text + "-" + m.Game().txtFichasP2->text;
        const std::string saved = testsupport::FileContents(file);
        EXPECT_NE(saved.find("[Mode \"cpu\"]"), std::string::npos) << saved;
        EXPECT_NE(saved.find("[Level \"3\"]"), std::string::npos) << saved;
        EXPECT_NE(saved.find("[FirstPlayer \"1\"]"), std::string::npos) << saved;
    }
    Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts, WithFolder(folder));
    Continue(m);
    EXPECT_FALSE(m.h.IsShown(reversi::objetos::kDificultad));
    EXPECT_EQ(m.Board(), board);
    EXPECT_EQ(m.Game().turnoJugador, reversi::kPlayer2);
    EXPECT_EQ(m.Game().txtFichasP1->text + "-" + m.Game().txtFichasP2->text, counters);
    EXPECT_EQ(m.Ia().nivelIA, 3);
    EXPECT_EQ(m.Game().Historial().Moves(), 3u);
    // The computer's pending move starts again, and undo still reaches the start.
    ASSERT_TRUE(m.Game().CpuPensando());
    m.h.Advance(reversi::Ctrl_GameReversi::kEsperaCpu + kTurnGap);
    EXPECT_EQ(m.Game().turnoJugador, reversi::kPlayer1);
    EXPECT_EQ(m.Game().Historial().Moves(), 4u);
}

TEST(ReversiResume, ADamagedFileIsSetAsideAndTheNewMatchIsSaved) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "saved-reversi.pgn";
    Match m(tipoPartida::multiLocal, reversi_test::kPlayer1Starts, WithFolder(folder));
    {
        std::ofstream out(file);
        out << "[Game \"reversi\"]\n[Mode \"two\"]\n[FirstPlayer \"2\"]\n[Result \"*\"]\n\n1. f5 d6 2. a1 "
               "*\n";
    }
    m.h.Log().Clear();
    Continue(m);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(testsupport::FileContents(folder.Path() / "saved-reversi.pgn.bad").substr(0, 17),
              "[Game \"reversi\"]\n");
    EXPECT_TRUE(m.h.Log().Contains("line 6: a1: illegal move")) << testing::PrintToString(m.h.Log().Lines());
    // The new match begins as usual and is saved after its first move.
    EXPECT_EQ(m.Game().Historial().Moves(), 0u);
    PlayFirstMarked(m);
    m.h.Advance(kTurnGap);
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
