#pragma once

// A minimal game-manager tree for tests: the game manager with its translation container, audio
// manager, settings panel, rating prompt (yes and no buttons), flying-piece canvas and template,
// in a scene of its own, plus empty stand-ins for the app's scenes so scene loads go somewhere.
//
//   GameManagerFixture f;                 // or f.Start(options) for other preferences
//   f.Gm().PartidaTerminada(1);
//   f.H().Advance(0.5);

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/flying_piece.h"
#include "app/game_manager.h"
#include "app/scenes.h"
#include "audio/audio_manager.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "localization/game_texts_container.h"
#include "platform/headless/harness.h"

namespace testsupport {

inline constexpr const char* kBootScene = "Test/Boot";
inline constexpr const char* kEmptyScene = "Test/Empty";
inline constexpr const char* kGameManagerName = "GameManager";

// Clip lengths the fixture gives every clip it knows, whatever files the assets folder holds.
inline constexpr float kEffectClipSeconds = 0.5f;
inline constexpr float kMusicClipSeconds = 30.0f;

// The parts of a game-manager tree.
struct GameManagerTree {
    engine::Node* root = nullptr;
    app::GameManager* gm = nullptr;
    localization::GameTextsContainer* texts = nullptr;
    audio::AudioManager* audio = nullptr;
};

// Builds a game-manager tree under `parent` and wires the game manager's scene inputs.
inline GameManagerTree BuildGameManagerTree(engine::Node& parent) {
    GameManagerTree tree;
    engine::Node& root = parent.AddChild(kGameManagerName);
    tree.root = &root;
    tree.gm = &root.AddComponent<app::GameManager>();
    tree.texts = &root.AddChild("Texts").AddComponent<localization::GameTextsContainer>();
    tree.audio = &root.AddChild("Audio").AddComponent<audio::AudioManager>();
    app::GameManager* gm = tree.gm;
    gm->textsContainer_ = tree.texts;

    engine::Node& canvas = root.AddChild("Canvas");
    canvas.size = {720.0f, 1280.0f};
    gm->goCanvas = &canvas;
    gm->pfFichaMov = [](engine::Node& parentOfPiece) -> engine::Node& {
        engine::Node& piece = parentOfPiece.AddChild("FichaMov");
        piece.size = {80.0f, 80.0f};
        auto& anim = piece.AddComponent<app::Ctrl_FichaMovAnim>();
        anim.imgFicha = &piece.AddComponent<engine::Image>();
        return piece;
    };

    engine::Node& settings = root.AddChild("Settings");
    settings.SetActive(false);
    gm->pSettings = &settings;

    engine::Node& rate = root.AddChild("Rate");
    rate.size = {720.0f, 1280.0f};
    rate.SetActive(false);
    engine::Node& yes = rate.AddChild("Yes");
    yes.localPosition = {100.0f, 600.0f, 0.0f};
    yes.size = {200.0f, 100.0f};
    yes.AddComponent<engine::Button>([gm] { gm->RateSi(); });
    engine::Node& no = rate.AddChild("No");
    no.localPosition = {400.0f, 600.0f, 0.0f};
    no.size = {200.0f, 100.0f};
    no.AddComponent<engine::Button>([gm] { gm->RateNo(); });
    gm->pRate = &rate;
    return tree;
}

// A harness with the boot scene (a game-manager tree), an empty scene and empty stand-ins for
// every app scene, started in the boot scene.
class GameManagerFixture : public ::testing::Test {
  public:
    // Starts (or restarts) the app with `options`; tests that need other preferences, another
    // system language or another assets folder call it first.
    // `beforeBoot` runs on the new harness before the boot scene loads.
    void Start(headless::HarnessOptions options = {},
               const std::function<void(headless::Harness&)>& beforeBoot = {}) {
        harness_.reset();
        harness_ = std::make_unique<headless::Harness>(std::move(options));
        for (const char* clip : {"click", "move", "capture", "win", "lose", "point", "splash"}) {
            harness_->Audio().SetClipLength(clip, kEffectClipSeconds);
        }
        for (const char* clip : app::GameManager::kMusicClips)
            harness_->Audio().SetClipLength(clip, kMusicClipSeconds);
        engine::App& app = harness_->App();
        app.RegisterScene(kBootScene, [](engine::Node& root) { BuildGameManagerTree(root); });
        app.RegisterScene(kEmptyScene, [](engine::Node&) {});
        for (const char* scene : {app::kSceneMenu, app::kSceneAjedrez, app::kSceneDamas, app::kSceneReversi,
                                  app::kSceneMolino, app::kSceneSplash}) {
            app.RegisterScene(scene, [](engine::Node&) {});
        }
        if (beforeBoot) beforeBoot(*harness_);
        harness_->Load(kBootScene);
    }

    headless::Harness& H() {
        if (!harness_) Start();
        return *harness_;
    }
    // The running game manager and the managers of its tree.
    app::GameManager& Gm() {
        H();
        app::GameManager* gm = app::GameManager::Instance();
        if (!gm) throw std::runtime_error("no game manager is running");
        return *gm;
    }
    audio::AudioManager& Audio() {
        H();
        audio::AudioManager* audio = audio::AudioManager::Instance();
        if (!audio) throw std::runtime_error("no audio manager is running");
        return *audio;
    }
    localization::GameTextsContainer& TextsContainer() { return *Gm().textsContainer_; }

  private:
    std::unique_ptr<headless::Harness> harness_;
};

}  // namespace testsupport
