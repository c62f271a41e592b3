// The menu's Continue: offered above the two match types for a game whose saved match replays,
// it goes on with that match; a saved file that does not replay is set aside and not offered.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/position_text.h"
#include "games/reversi/scene.h"
#include "scene_registry.h"
#include "shell_fixture.h"
#include "support/temp_folder.h"

namespace {

using shell_test::MenuPath;
using shell_test::Shell;

void Write(const std::filesystem::path& file, const char* text) {
    std::ofstream out(file);
    out << text;
}

TEST(MenuContinue, ASavedMatchIsOfferedAndGoesOnAndADamagedOneIsSetAside) {
    testsupport::TempFolder folder;
    Write(folder.Path() / "saved-reversi.pgn",
          "[Game \"reversi\"]\n[Mode \"two\"]\n[FirstPlayer \"2\"]\n[Result \"*\"]\n\n1. f5 d6 *\n");
    Write(folder.Path() / "saved-chess.pgn",
          "[Game \"chess\"]\n[Mode \"two\"]\n[Result \"*\"]\n\n1. e4 e4 *\n");
    headless::HarnessOptions options;
    options.data = {folder.Path(), true};
    Shell s(std::move(options));
    app::RegisterScenes(s.h.App());
    s.h.Load(app::kSceneMenu);

    // Chess's file does not replay: no Continue, the file set aside with its line and move.
    ASSERT_TRUE(s.h.Tap(MenuPath("Games/Chess")));
    s.SettleMenu();
    EXPECT_FALSE(s.h.IsShown(MenuPath("Modes/Continue")));
    EXPECT_TRUE(s.h.IsShown(MenuPath("Modes/Title")));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "saved-chess.pgn.bad"));
    EXPECT_TRUE(s.h.Log().Contains("line 5: e4: illegal move"));
    ASSERT_TRUE(s.h.Tap(MenuPath("Modes/Back")));
    s.SettleMenu();

    // Reversi's is offered, as a two-player match whatever type was last chosen.
    s.Manager().tipoAct = tipoPartida::vsCpu;
    ASSERT_TRUE(s.h.Tap(MenuPath("Games/Reversi")));
    s.SettleMenu();
    ASSERT_TRUE(s.h.IsShown(MenuPath("Modes/Continue")));
    EXPECT_FALSE(s.h.IsShown(MenuPath("Modes/Title")));
    ASSERT_TRUE(s.h.Tap(MenuPath("Modes/Continue")));
    s.h.Advance(0.5);
    ASSERT_EQ(s.h.App().CurrentSceneName(), app::kSceneReversi);
    EXPECT_EQ(s.Manager().tipoAct, tipoPartida::multiLocal);
    auto& game = *s.h.Get(reversi::objetos::kJuego).GetComponent<reversi::Ctrl_GameReversi>();
    EXPECT_EQ(game.Historial().Moves(), 2u);
    EXPECT_EQ(game.turnoJugador, reversi::kPlayer2);
    EXPECT_EQ(reversi::FormatPosition(game.ObtTablero()),
              "........\n........\n........\n...12...\n...122..\n...1....\n........\n........\n");
}

}  // namespace
