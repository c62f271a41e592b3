#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/component.h"

namespace app {

// The two calls the splash animation makes: play the splash sound, and at its end go on to the
// next scene. The sound is played on the object's own source, not through the audio manager, so
// the app's sound switch does not silence it.
class SplashAnimFunctions : public engine::Component {
  public:
    // Read only: written by no part of this app, kept for installs that carry them.
    static constexpr const char* kPrefLaunched = "Launched";
    static constexpr const char* kPrefSoundAndMusic = "SoundAndMusic";
    static constexpr const char* kDefaultSceneToGo = "Game";

    engine::ClipRef sound;
    std::string sceneToGo = kDefaultSceneToGo;
    engine::AudioSource* AS = nullptr;

    void PlaySound();
    void GoToScene();

  protected:
    void Start() override;
};

}  // namespace app
