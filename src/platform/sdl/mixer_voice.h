#pragma once

#include <SDL.h>

#include "engine/audio.h"

namespace sdl {

class MixerAudioDevice;
class MixerClip;

// One voice on its own SDL_mixer channel.
class MixerVoice final : public engine::AudioVoice {
  public:
    MixerVoice(MixerAudioDevice& device, int channel);
    MixerVoice(const MixerVoice&) = delete;
    MixerVoice& operator=(const MixerVoice&) = delete;
    ~MixerVoice() override;

    void SetClip(engine::ClipRef clip) override;
    void SetVolume(float volume) override;
    void SetLoop(bool loop) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() override;

    int Channel() const { return channel_; }
    // Starts a requested play; restarts a voice whose looping was switched on while it played once.
    void Update();

  private:
    enum class State { Stopped, Starting, Playing, Paused };
    void Start();
    // Milliseconds of the clip played so far in this run, pauses left out.
    Uint64 PlayedMs() const;

    MixerAudioDevice& device_;
    int channel_;
    engine::ClipRef clip_;
    const MixerClip* mixerClip_ = nullptr;
    float volume_ = 1.0f;
    bool loop_ = false;
    State state_ = State::Stopped;
    bool pausedBeforeStart_ = false;
    Uint64 playedBeforeMs_ = 0;
    Uint64 resumedAtMs_ = 0;
};

}  // namespace sdl
