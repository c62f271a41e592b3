#pragma once

#include "engine/audio.h"

namespace engine {

// A voice that makes no sound but "plays" for its clip's length on the app clock: the headless
// backend's voices, and the desktop's on a machine without a sound device, so the game behaves
// the same with or without one.
class SilentVoice final : public AudioVoice {
  public:
    explicit SilentVoice(const double& clock) : clock_(clock) {}
    void SetClip(ClipRef clip) override;
    void SetVolume(float) override {}
    void SetLoop(bool loop) override { loop_ = loop; }
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() override;

  private:
    const double& clock_;
    ClipRef clip_;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0.0;
    double played_ = 0.0;
};

}  // namespace engine
