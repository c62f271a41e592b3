#pragma once

// A game's match scene on the headless harness, started the way the menu starts it: a game
// manager first, then the match type and game, then the game's scene, with a scripted draw for
// who begins when the game draws one. Each game's test fixture derives its `Match` from it and
// adds the ways to reach that game's widgets.
//
//   class Match : public testsupport::SceneMatch {
//     public:
//       Match(tipoPartida tipo, int starterDraw)
//           : SceneMatch(tipo, juegos::damas, app::kSceneDamas, starterDraw) {}
//   };

#include <optional>
#include <utility>

#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/game_types.h"
#include "app/scenes.h"
#include "audio/audio_manager.h"
#include "engine/audio.h"
#include "engine/node.h"
#include "games/common/selfplay_base.h"
#include "platform/headless/harness.h"
#include "scene_registry.h"

namespace testsupport {

inline constexpr const char* kMatchBootScene = "Test/Boot";
// Draws in [0, 100) for who begins: 51 or more gives player 2 the first turn.
inline constexpr int kPlayer1Starts = 0;
inline constexpr int kPlayer2Starts = 99;
// Long enough that every sound of a test is still playing when the test counts them.
inline constexpr float kMatchClipSeconds = 60.0f;
// Half a frame, for comparing app times with task due times.
inline constexpr double kHalfFrame = headless::Harness::kFrameTime / 2.0;

class SceneMatch {
  public:
    // `starterDraw` is queued on the harness's random source for the scene's draw of who begins;
    // a game that draws nothing at its start passes none.
    SceneMatch(tipoPartida tipo, juegos juego, const char* scene, std::optional<int> starterDraw,
               headless::HarnessOptions options)
        : h(std::move(options)) {
        for (const char* clip : {"click", "move", "capture", "win", "lose", "point", "music_menu",
                                 "music_match1", "music_match2"}) {
            h.Audio().SetClipLength(clip, kMatchClipSeconds);
        }
        app::RegisterScenes(h.App());
        h.App().RegisterScene(kMatchBootScene, [](engine::Node& root) { app::BuildGameManagerTree(root); });
        h.Load(kMatchBootScene);
        Gm().tipoAct = tipo;
        Gm().juegoAct = juego;
        if (starterDraw) h.Random().PushInt(*starterDraw);
        h.Load(scene);
    }

    app::GameManager& Gm() { return *app::GameManager::Instance(); }
    audio::AudioManager& Audio() { return *audio::AudioManager::Instance(); }

    // Runs frames up to the first one at or after app time `time`.
    void AdvanceTo(double time) {
        while (h.App().AppTime() < time - kHalfFrame) h.Frame();
    }
    // A self-play driver that runs this harness's frames and taps on its screen.
    games::SelfPlayBase::Driver SelfPlayDriver() {
        return {[this] { h.Frame(); }, [this](engine::Node& node) { return h.Tap(node); }};
    }
    // How many sound-effect sources are playing `clip` now.
    int Playing(const engine::ClipRef& clip) {
        int count = 0;
        for (auto* source : Audio().FxSources()) {
            if (source->Clip() == clip && source->IsPlaying()) ++count;
        }
        return count;
    }

    headless::Harness h;
};

}  // namespace testsupport
