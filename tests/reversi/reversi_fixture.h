#pragma once

// The reversi scene on the headless harness, started the way the menu starts it: a game manager
// first, then the match type, then "Scenes/Reversi" with a scripted draw for who begins.
//
//   reversi_test::Match m(tipoPartida::multiLocal, reversi_test::kPlayer1Starts);
//   m.TapCell(4, 2);
//   m.h.Advance(1.5);

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/scenes.h"
#include "audio/audio_manager.h"
#include "engine/image.h"
#include "engine/node.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/ia_reversi.h"
#include "games/reversi/position_text.h"
#include "games/reversi/reversi_scene.h"
#include "platform/headless/harness.h"

namespace reversi_test {

inline constexpr const char* kBootScene = "Test/Boot";
// Draws in [0, 100) for who begins: 51 or more gives player 2 the first turn.
inline constexpr int kPlayer1Starts = 0;
inline constexpr int kPlayer2Starts = 99;
// Long enough that every move sound of a test is still playing when the test counts them.
inline constexpr float kClipSeconds = 60.0f;
// Half a frame, for comparing app times with task due times.
inline constexpr double kHalfFrame = headless::Harness::kFrameTime / 2.0;

class Match {
  public:
    explicit Match(tipoPartida tipo, int starterDraw, headless::HarnessOptions options = {})
        : h(std::move(options)) {
        for (const char* clip : {"click", "move", "capture", "win", "lose", "point", "music_menu",
                                 "music_match1", "music_match2"}) {
            h.Audio().SetClipLength(clip, kClipSeconds);
        }
        app::RegisterScenes(h.App());
        h.App().RegisterScene(kBootScene, [](engine::Node& root) { app::BuildGameManagerTree(root); });
        h.Load(kBootScene);
        Gm().tipoAct = tipo;
        Gm().juegoAct = juegos::reversi;
        h.Random().PushInt(starterDraw);
        h.Load(app::kSceneReversi);
    }

    app::GameManager& Gm() { return *app::GameManager::Instance(); }
    audio::AudioManager& Audio() { return *audio::AudioManager::Instance(); }
    reversi::Ctrl_GameReversi& Game() {
        return *h.Get(reversi::objetos::kJuego).GetComponent<reversi::Ctrl_GameReversi>();
    }
    reversi::IA_Reversi& Ia() { return *h.Get(reversi::objetos::kJuego).GetComponent<reversi::IA_Reversi>(); }
    app::Ctrl_FinAjedrez& Fin() { return *Game().pFin; }
    reversi::Ctrl_FichaReversi& Cell(int x, int y) { return *Game().mFichas[x][y]; }

    // Taps the cell on screen, as a finger would.
    bool TapCell(int x, int y) { return h.Tap(Cell(x, y).GetNode()); }
    bool ChooseLevel(int level) { return h.Tap(reversi::objetos::kNivelPrefijo + std::to_string(level)); }

    // The board as 8 lines of 8 characters ('.', '1', '2'), row y = 0 first.
    std::string Board() { return reversi::FormatPosition(Game().ObtTablero()); }
    // The marked cells, one bit per cell in visiting order.
    reversi::MoveMask Marks() {
        reversi::MoveMask marks = 0;
        for (int y = 0; y < reversi::kBoardSize; ++y) {
            for (int x = 0; x < reversi::kBoardSize; ++x) {
                if (Cell(x, y).clickPosible) marks |= reversi::MoveMask{1} << reversi::BitIndex(x, y);
                EXPECT_EQ(Cell(x, y).clickPosible, Cell(x, y).imgPosible->GetNode().ActiveSelf())
                    << x << "," << y;
            }
        }
        return marks;
    }
    // Puts `text` on the board through the controller's own cell setter. Done during the pause
    // after a move, the next turn then begins from this position.
    void SetBoard(std::string_view text) {
        const auto parsed = reversi::ParsePosition(text);
        ASSERT_TRUE(parsed.grid) << parsed.error;
        for (int x = 0; x < reversi::kBoardSize; ++x) {
            for (int y = 0; y < reversi::kBoardSize; ++y) Game().CambiarEstadoPos(x, y, (*parsed.grid)[x][y]);
        }
    }
    // Plays player 1's opening move (4,2) and, while its pause runs, replaces the position, so
    // that player 2's turn begins from `text` when the pause ends.
    void ReachPositionForPlayer2(std::string_view text) {
        ASSERT_EQ(Game().turnoJugador, reversi::kPlayer1);
        ASSERT_TRUE(TapCell(4, 2));
        h.Advance(0.5);  // the single flip of the opening move is done
        SetBoard(text);
    }
    // Runs frames up to the first one at or after app time `time`.
    void AdvanceTo(double time) {
        while (h.App().AppTime() < time - kHalfFrame) h.Frame();
    }

    int Playing(const engine::ClipRef& clip) {
        int count = 0;
        for (auto* source : Audio().FxSources()) {
            if (source->Clip() == clip && source->IsPlaying()) ++count;
        }
        return count;
    }
    int MoveSounds() { return Playing(Audio().audioMover); }

    headless::Harness h;
};

inline reversi::MoveMask MaskOf(std::initializer_list<reversi::Cell> cells) {
    reversi::MoveMask mask = 0;
    for (const reversi::Cell c : cells) mask |= reversi::MoveMask{1} << reversi::BitIndex(c.x, c.y);
    return mask;
}

}  // namespace reversi_test
