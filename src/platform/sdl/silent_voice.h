#pragma once

#include "engine/audio.h"

namespace sdl {

// A voice for a machine without sound: it "plays" for its clip's length on the app clock and makes
// no sound, so the game behaves the same with or without a sound device.
class SilentVoice final : public engine::AudioVoice {
  public:
    explicit SilentVoice(const double& clock) : clock_(clock) {}
    void SetClip(engine::ClipRef clip) override;
    void SetVolume(float) override {}
    void SetLoop(bool loop) override { loop_ = loop; }
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() override;

  private:
    const double& clock_;
    engine::ClipRef clip_;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0.0;
    double played_ = 0.0;
};

}  // namespace sdl
