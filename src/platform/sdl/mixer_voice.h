#pragma once

#include <SDL.h>

#include <optional>

#include "engine/audio.h"
#include "engine/silent_voice.h"

namespace sdl {

class MixerAudioDevice;
class MixerClip;

// One voice on its own effect channel, taken when it first plays on an open device; a voice of a
// streamed clip plays on the mixer's music stream instead. Made before the device was opened, it
// waits to start; if the device turns out silent, it keeps time like a silent voice from then on.
class MixerVoice final : public engine::AudioVoice {
  public:
    explicit MixerVoice(MixerAudioDevice& device);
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

    // The effect channel, or -1 before the voice first played on an open device.
    int Channel() const { return channel_; }
    // Starts a requested play; restarts music whose looping was switched on while it played once.
    void Update();
    // The device found no sound output: a voice waiting to start starts keeping time silently.
    void DeviceWentSilent();
    // Another voice took the music stream: this one has stopped.
    void LostMusic();
    // Whether this voice's effect is `clip` and it is playing, paused or waiting to start.
    bool BusyWith(const MixerClip& clip) const;

  private:
    enum class State { Stopped, Starting, Playing, Paused };
    bool Silent() const;
    bool Streamed() const;
    bool HoldsMusic() const;
    // Whether the mixer is still sounding this voice's clip.
    bool Sounding() const;
    void Start();
    // Milliseconds of the clip played so far in this run, pauses left out.
    Uint64 PlayedMs() const;

    MixerAudioDevice& device_;
    engine::SilentVoice silent_;
    int channel_ = -1;
    engine::ClipRef clip_;
    const MixerClip* mixerClip_ = nullptr;
    float volume_ = 1.0f;
    bool loop_ = false;
    State state_ = State::Stopped;
    bool pausedBeforeStart_ = false;
    Uint64 playedBeforeMs_ = 0;
    Uint64 resumedAtMs_ = 0;
    // A streamed clip whose looping was switched off ends when this much of it has played.
    std::optional<Uint64> endAtMs_;
};

}  // namespace sdl
