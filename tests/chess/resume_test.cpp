// A chess match saved after every move as a PGN file goes on after the app is rebuilt (a new
// game manager and scene), with the same position, turn, trays and level.

#include <gtest/gtest.h>

#include "chess_fixture.h"
#include "support/file_contents.h"
#include "support/folder_options.h"
#include "support/temp_folder.h"

namespace {

using chess::Pos;
using chess_test::Match;

// Row 0 is the eighth rank, so "e2" gives x = 'e' - 'a' = 4 and y = '8' - '2' = 6. Nothing checks
// the text: it must be a lowercase file letter followed by a rank digit.
Pos At(const char* square) {
    return {square[0] - 'a', '8' - square[1]};
}

TEST(ChessResume, ATwoPlayerMatchGoesOnWhereItStoppedAfterARebuild) {
    testsupport::TempFolder folder;
    const headless::HarnessOptions options = testsupport::WithFolder(folder);
    std::string board;
    {
        // The inner block destroys this match before the next one is built on the same folder, so
        // only what was saved there can carry over.
        Match m(tipoPartida::multiLocal, options);
        const char* moves[][2] = {{"e2", "e4"}, {"d7", "d5"}, {"e4", "d5"}};
        for (const auto& mv : moves) m.Play(At(mv[0]), At(mv[1]));
        board = m.Board();
        // Read while the match is still alive, which shows that the moves themselves wrote the
        // file and not the teardown.
        const std::string saved = testsupport::FileContents(folder.Path() / "saved-chess.pgn");
        for (const char* tag : {"[Event ", "[Site ", "[Date ", "[Round ", "[White ", "[Black ",
                                "[Result \"*\"]", "[Mode \"two\"]"}) {
            EXPECT_NE(saved.find(tag), std::string::npos) << tag << " in\n" << saved;
        }
        EXPECT_NE(saved.find("1. e4 d5 2. exd5 *"), std::string::npos) << saved;
    }
    // Built as the other match type on purpose: multiLocal below can then only have come from the
    // saved game.
    Match m(tipoPartida::vsCpu, options);
    // The flag has to be set before the scene loads, since the load is what picks the saved match
    // up.
    m.Gm().continuarPartida = true;
    m.h.Load(app::kSceneAjedrez);
    m.h.Frame();
    EXPECT_EQ(m.Gm().tipoAct, tipoPartida::multiLocal);
    EXPECT_EQ(m.Board(), board);
    EXPECT_EQ(m.Game().turnoAct(), chess::kJugador2);
    // The pawn that exd5 took is back in the tray count.
    EXPECT_EQ(m.Slot(1, chess::Ficha::peon).cont, 1);
    EXPECT_EQ(m.Game().Jugadas(), 3);
    EXPECT_TRUE(m.Square(At("d5")).goUltimoMov->ActiveSelf());
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
    // Play goes on, and the whole match can still be taken back.
    m.Play(At("d8"), At("d5"));
    // Four steps back: the three restored moves and the queen's capture on d5 just played.
    for (int k = 0; k < 4; ++k) m.Game().Deshacer();
    EXPECT_EQ(m.Game().Historial().Moves(), 0u);
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
}

TEST(ChessResume, AgainstTheComputerTheLevelComesBackAndItsPendingMoveStartsAgain) {
    testsupport::TempFolder folder;
    const headless::HarnessOptions options = testsupport::WithFolder(folder);
    {
        Match m(tipoPartida::vsCpu, options);
        ASSERT_TRUE(m.ChooseLevel(3));
        m.Play(At("e2"), At("e4"));
        // The match ends here with the computer's reply still owed, so the file holds white's move
        // alone.
        ASSERT_TRUE(m.Game().CpuPensando());
    }
    Match m(tipoPartida::vsCpu, options);
    m.Gm().continuarPartida = true;
    m.h.Load(app::kSceneAjedrez);
    // No level is chosen in this second match, so the 3 must come from the save.
    EXPECT_EQ(m.Ia().nivelCPU, 3);
    EXPECT_FALSE(m.h.IsShown(chess::objetos::kDificultad));
    ASSERT_TRUE(m.Game().CpuPensando());
    // Half a second beyond the computer's wait leaves room for its reply, which makes the second
    // move of the match.
    m.h.Advance(chess::Ctrl_GameAjedrez::kEsperaCpu + 0.5);
    EXPECT_EQ(m.Game().turnoAct(), chess::kJugador1);
    EXPECT_EQ(m.Game().Jugadas(), 2);
}

}  // namespace
