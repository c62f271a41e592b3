#pragma once

#include <SDL.h>

#include <optional>

#include "engine/audio.h"
#include "engine/silent_voice.h"

namespace sdl {

class MixerAudioDevice;
class MixerClip;

// One voice on its own SDL_mixer channel, taken when it first plays on an open device; a voice of a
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

    // The mixer channel, or -1 before the voice first played on an open device.
    int Channel() const { return channel_; }
    // Starts a requested play; restarts a voice whose looping was switched on while it played once.
    void Update();
    // The device found no sound output: a voice waiting to start starts keeping time silently.
    void DeviceWentSilent();
    // Another voice took the music stream: this one has stopped.
    void LostMusic();
    // Whether this voice's effect (not music) is playing, paused or waiting to start.
    bool BusyWithEffect() const;
    // Whether this voice's effect is `clip` and busy so.
    bool BusyWith(const MixerClip& clip) const { return mixerClip_ == &clip && BusyWithEffect(); }
    // The device is about to close, to be opened again at another pace: the voice on the music
    // stream notes where its music is heard, `queuedMs` before the position the mixer has reached.
    void BeforeReopen(Uint64 queuedMs);
    // The device opened again: the channel's volume is set again, and the music restarts where the
    // clock has got to since it was heard, fading in over `fadeMs` at the volume set meanwhile
    // (paused there if it was paused meanwhile).
    void AfterReopen(int fadeMs);

  private:
    enum class State { Stopped, Starting, Playing, Paused };
    bool Silent() const;
    // Whether the device is being closed and opened again, so that no mixer call may be made.
    bool Switching() const;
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

    // Where the music is restarted after a re-open of the device.
    struct HeardMusic {
        double positionSeconds = 0.0;
        // The voice's time played when the music was heard at that position.
        Uint64 playedMs = 0;
    };
    std::optional<HeardMusic> heardMusic_;
};

}  // namespace sdl
