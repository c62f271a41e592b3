#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/pcm_source.h"

namespace sdl {

// The app's own mixer on an SDL audio device: numbered channels that play decoded effects from
// memory, and one music stream decoded from its file a block at a time as it plays. It needs
// nothing but SDL and libvorbisfile, so no decoder or synthesizer the app never uses is loaded.
// Every call is made on the main thread; the device's thread only mixes.
class SoundMixer {
  public:
    static constexpr int kMaxVolume = 128;
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    // Opens the default output (16-bit stereo at kRate, `frames` per mixing pass); nullptr with
    // `error` set when there is none. SDL's audio subsystem must be running.
    static std::unique_ptr<SoundMixer> Open(int frames, std::string& error);
    // A mixer with no device, whose mixing passes the caller runs with MixInto (tests).
    static std::unique_ptr<SoundMixer> Offline();
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    const SDL_AudioSpec& Spec() const { return spec_; }

    // Grows the channels to `count` (never shrinks); returns how many there are.
    int AllocateChannels(int count);
    int ChannelCount() const { return static_cast<int>(channels_.size()); }
    // Plays `sound` on `channel` from its start, once or looping; false for a channel that is not there.
    bool Play(int channel, std::shared_ptr<const PcmSound> sound, bool loop);
    void Halt(int channel);
    void Pause(int channel);
    void Resume(int channel);
    // The channel stops after `ms` more milliseconds of sound.
    void Expire(int channel, int ms);
    void SetVolume(int channel, int volume);
    int Volume(int channel) const;
    bool Playing(int channel) const;
    bool Paused(int channel) const;

    // Plays `source` on the music stream (what played there stops); false when its format cannot
    // be converted to the device's.
    bool PlayMusic(std::unique_ptr<PcmSource> source, bool loop);
    void HaltMusic();
    void PauseMusic();
    void ResumeMusic();
    void SetMusicVolume(int volume);
    int MusicVolume() const { return musicVolume_; }
    bool MusicPlaying() const;
    bool MusicPaused() const { return musicPaused_; }

    // One mixing pass into `out` (`bytes` of 16-bit stereo), as the device's thread runs it.
    void MixInto(Uint8* out, int bytes) { Mix(out, bytes); }

  private:
    struct Channel {
        std::shared_ptr<const PcmSound> sound;
        std::size_t at = 0;  // bytes played
        int volume = kMaxVolume;
        bool loop = false;
        bool paused = false;
        long expireBytes = -1;  // bytes left before it stops, or -1
    };
    struct StreamDeleter {
        void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
    };

    SoundMixer() = default;
    static void Callback(void* self, Uint8* out, int bytes);
    void Mix(Uint8* out, int bytes);
    void MixChannel(Channel& channel, std::vector<int>& sum, int bytes);
    void MixMusic(std::vector<int>& sum, int bytes);
    bool Valid(int channel) const { return channel >= 0 && channel < ChannelCount(); }

    // Holds the device's thread off while the main thread changes what it reads.
    class Lock {
      public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
        ~Lock() { SDL_UnlockAudioDevice(device_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

      private:
        SDL_AudioDeviceID device_;
    };

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::vector<Channel> channels_;
    std::unique_ptr<PcmSource> music_;
    std::unique_ptr<SDL_AudioStream, StreamDeleter> musicStream_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    bool musicEnded_ = false;  // the file is read to its end; what the stream holds is the rest
    int musicVolume_ = kMaxVolume;
    std::vector<int> sum_;
    std::vector<Uint8> block_;
};

}  // namespace sdl
