#pragma once

#include <SDL.h>

#include <cstddef>
#include <mutex>
#include <vector>

namespace sdl {

// The sound effects' channels and their mixing, apart from any device: each channel plays one
// block of samples in the output's format (decoded by SDL_mixer), once or looping, at its volume.
// The main thread starts, pauses and stops channels; the effects' audio thread calls MixInto for
// every pass. A block handed to Play must stay alive until the channel no longer plays it
// (Playing is false), which MixInto makes true once it has read the block for the last time.
class EffectMixer {
  public:
    static constexpr int kMaxVolume = SDL_MIX_MAXVOLUME;

    explicit EffectMixer(SDL_AudioFormat format) : format_(format) {}
    EffectMixer(const EffectMixer&) = delete;
    EffectMixer& operator=(const EffectMixer&) = delete;

    // A channel of its own for a voice, free until released.
    int AcquireChannel();
    void ReleaseChannel(int channel);
    int ChannelCount() const;

    // Plays `bytes` of samples from their start on `channel`, replacing what it played.
    void Play(int channel, const Uint8* samples, std::size_t bytes, bool loop);
    void Halt(int channel);
    void HaltAll();
    void Pause(int channel);
    void Resume(int channel);
    // Looping switched off lets the channel finish the pass it is in; switched on, it goes on from
    // where it is and starts over at the end.
    void SetLooping(int channel, bool loop);
    void SetVolume(int channel, int volume);
    int Volume(int channel) const;
    // Whether the channel has samples to play, paused or not.
    bool Playing(int channel) const;
    bool Paused(int channel) const;
    bool Looping(int channel) const;
    // Whether a channel is playing and not paused: something would be heard.
    bool AnySounding() const;

    // Adds every sounding channel to `stream` and moves them on; a channel that reaches the end of
    // a single pass stops. Returns whether any channel sounded.
    bool AddInto(Uint8* stream, int length);
    // The same onto silence: the whole of an effects-only device's pass.
    bool MixInto(Uint8* stream, int length, Uint8 silence);

  private:
    struct Channel {
        const Uint8* samples = nullptr;
        std::size_t bytes = 0;
        std::size_t position = 0;
        int volume = kMaxVolume;
        bool loop = false;
        bool paused = false;
        bool inUse = false;
        bool Playing() const { return samples != nullptr; }
    };
    Channel& At(int channel);
    const Channel& At(int channel) const;
    void MixChannel(Channel& channel, Uint8* stream, std::size_t length);

    const SDL_AudioFormat format_;
    mutable std::mutex mutex_;
    std::vector<Channel> channels_;
};

}  // namespace sdl
