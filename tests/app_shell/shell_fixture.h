#pragma once

#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/menu_controller.h"
#include "app/menu_scene.h"
#include "app/menu_transitions.h"
#include "app/scenes.h"
#include "app/settings_panel.h"
#include "app/splash_scene.h"
#include "audio/audio_manager.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "platform/headless/harness.h"

namespace shell_test {

// Every clip "plays" this long in the tests, whatever the asset files hold, so a sound started by
// a tap is still there to be seen after the tap's frame.
constexpr float kClipSeconds = 1.0f;
constexpr const char* kClipNames[] = {"click", "move",   "capture",    "win",          "lose",
                                      "point", "splash", "music_menu", "music_match1", "music_match2"};

// Paths of the widgets people tap.
inline std::string MenuPath(const std::string& rest) {
    return "Menu/" + rest;
}
inline std::string SettingsPath(const std::string& rest) {
    return "GameManager/Settings/Card/" + rest;
}
inline std::string RatePath(const std::string& rest) {
    return "GameManager/RatePrompt/Card/" + rest;
}

// The app shell on the headless harness: the splash and the menu, and a stand-in game scene for
// reversi so that a finished menu choice has somewhere to go. Chess, checkers and morris have no
// scene here, as in a build that lacks them.
class Shell {
  public:
    explicit Shell(headless::HarnessOptions options = {}) : h(std::move(options)) {
        for (const char* clip : kClipNames) h.Audio().SetClipLength(clip, kClipSeconds);
        h.App().RegisterScene(app::kSceneSplash, app::BuildSplashScene);
        h.App().RegisterScene(app::kSceneMenu, app::BuildMenuScene);
        h.App().RegisterScene(app::kSceneReversi,
                              [](engine::Node& root) { root.AddChild("ReversiStandIn"); });
    }

    app::GameManager& Manager() { return *app::GameManager::Instance(); }
    audio::AudioManager& Audio() { return *audio::AudioManager::Instance(); }
    app::Ctrl_Menu& Menu() { return *h.Get("Menu").GetComponent<app::Ctrl_Menu>(); }
    const std::vector<std::string>& Triggers() {
        return h.Get("Menu").GetComponent<engine::Animator>()->FiredTriggers();
    }
    app::Ctrl_Settings& Settings() {
        return *h.Get("GameManager/Settings").GetComponent<app::Ctrl_Settings>();
    }
    std::string PictureOf(const std::string& path) {
        return h.Get(path).GetComponent<engine::Image>()->picture;
    }

    // How many sound effects of `clip` are playing now.
    int Playing(const engine::ClipRef& clip) {
        int count = 0;
        for (auto* source : Audio().FxSources()) {
            if (source->Clip() == clip && source->IsPlaying()) ++count;
        }
        return count;
    }
    int Clicks() { return Playing(Audio().audioClick); }

    // Lets a menu slide finish.
    void SettleMenu() { h.Advance(app::MenuTransitions::kSeconds + 0.1); }

    headless::Harness h;
};

}  // namespace shell_test
