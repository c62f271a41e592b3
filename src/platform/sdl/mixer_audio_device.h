#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/platform_services.h"
#include "platform/sdl/effect_mixer.h"
#include "platform/sdl/effect_output.h"
#include "platform/sdl/music_cache.h"
#include "platform/sdl/sdl_handles.h"

namespace sdl {

class MixerVoice;

// A clip of the mixer backend. Its length comes from the file. An effect is decoded whole by
// SDL_mixer into the device's format once the device is open; a long one (music) is streamed from
// its file as it plays, so only a few blocks of it are ever in memory. An effect of a second or
// more (a match's win or loss, the splash chime: each heard once in a while, together over a
// megabyte decoded) is let go once no voice plays it and decoded again when it is next played.
class MixerClip final : public engine::AudioClip {
  public:
    MixerClip(std::string name, float lengthSeconds, std::filesystem::path file)
        : engine::AudioClip(std::move(name), lengthSeconds), file_(std::move(file)) {}
    // Clips at least this long are streamed.
    static constexpr float kStreamedSeconds = 10.0f;
    bool Streamed() const { return Length() >= kStreamedSeconds; }
    // Effects at least this long are kept decoded only while they play.
    static constexpr float kKeptWhilePlayingSeconds = 1.0f;
    bool KeptWhilePlaying() const { return !Streamed() && Length() >= kKeptWhilePlayingSeconds; }
    const std::filesystem::path& File() const { return file_; }
    Mix_Chunk* Chunk() const { return chunk_.get(); }
    Mix_Music* Music() const { return music_.get(); }
    // The file the music stream reads: File(), or its decoded copy in the music cache.
    const std::filesystem::path& StreamedFrom() const { return streamedFrom_; }

  private:
    friend class MixerAudioDevice;
    std::filesystem::path file_;
    std::filesystem::path streamedFrom_;
    ChunkPtr chunk_;
    MusicPtr music_;
};

// The audio backend over SDL_mixer: clips are assets/audio/NAME.ogg (or NAME.wav). Streamed
// clips play on the mixer's one music stream, which the voice that started last holds; SDL_mixer's
// device mixes in long passes (about 372 ms), so while only music plays its thread wakes a few
// times a second. Effects are decoded by SDL_mixer into that device's format but played on
// a device of their own with short passes (EffectOutput), opened while effects sound: every voice
// of an effect has a channel of its own there (EffectMixer). Where the driver opens only one device
// at a time (SDL's dummy driver, some phones'), the effects are added to the music's device
// instead, which then keeps short passes. When there is no sound device, or
// sound is not wanted, it runs silent: one log line says so, and voices keep time on the app clock
// like the headless ones, so the game behaves the same.
//
// The device is opened by Open, which the desktop loop calls after its first frame is on screen
// (finding out that there is no device can take a tenth of a second). Until then clips and voices
// already work: sounds asked for wait and start when the device opens, or, when it turns out
// there is none, keep time silently from then on.
//
// Voices must go before the device. Update runs once a frame, after the app's step: voices
// asked to play during the frame start together then, so that looping set right after Play (as
// the audio manager does) applies from the first note.
//
// Given a music cache folder, the device decodes every music clip into it on a background thread
// once it is open (MusicCache), and a music clip that starts playing after its cache is ready is
// reopened from the cached WAV, which costs next to nothing to stream; until then, and when there
// is no cache, music streams from its .ogg file.
// Where and how the effects' device is opened: by default SDL's, closed two seconds after the last
// effect.
struct EffectsSetup {
    double quietSeconds = EffectOutput::kQuietSeconds;
    std::shared_ptr<EffectDeviceDriver> driver;
};

class MixerAudioDevice final : public engine::AudioDevice {
  public:
    enum class State { Undecided, Open, Silent };

    // With `useDevice` false the device is silent from the start and Open does nothing. Without
    // `musicCacheFolder` music always streams from its .ogg file.
    MixerAudioDevice(std::filesystem::path audioFolder, engine::Log& log, const double& appClock,
                     bool useDevice, std::optional<std::filesystem::path> musicCacheFolder = std::nullopt,
                     EffectsSetup effectsSetup = {});
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override;

    // Opens the sound device, once; without one, switches to silent.
    void Open();
    State GetState() const { return state_; }
    bool HasDevice() const { return state_ == State::Open; }

    engine::ClipRef LoadClip(const std::string& name) override;
    std::unique_ptr<engine::AudioVoice> CreateVoice() override;
    void Update();

    const double& Clock() const { return clock_; }
    // The voice playing on the music stream, or nullptr.
    const MixerVoice* MusicHolder() const { return musicHolder_; }
    // The effects' channels and their device, once the device is open; nullptr before.
    EffectMixer* Effects() const { return effects_.get(); }
    EffectOutput* EffectsOutput() const { return effectsOutput_.get(); }
    // The cache of decoded music, or nullptr when there is none.
    MusicCache* Cache() { return musicCache_.get(); }
    // Frames per pass of SDL_mixer's device while it plays only music (about 372 ms at 44.1 kHz:
    // a change to the music is mixed within one pass, so a new track starts, and a stopped one
    // ends, about 0.2 s after the call on average and 0.37 s at most, plus the driver's own delay),
    // and while effects share it (about 23 ms: a tap is heard within about 46 ms). On PulseAudio the
    // device's thread wakes two or three times a pass, whatever its length.
    static constexpr int kMusicPassFrames = 16384;
    static constexpr int kSharedPassFrames = 1024;
    // Whether effects are added to the music's device, the driver opening one device only.
    bool EffectsShareMusicDevice() const { return effects_ && !effectsOutput_; }

  private:
    friend class MixerVoice;
    void Register(MixerVoice* voice) { voices_.push_back(voice); }
    // Gives the music stream to `voice`, which is about to play `clip` on it; the voice that held
    // it is stopped. A clip whose cache has become ready is reopened from it first.
    void TakeMusic(MixerVoice* voice, const MixerClip& clip);
    void StreamFromCache(MixerClip& clip);
    void ReleaseMusic(const MixerVoice* voice);
    void Unregister(MixerVoice* voice);
    void GoSilent(const std::string& reason);
    // Decodes the samples of an effect, or opens the stream of a music clip, on an open device.
    void Decode(MixerClip& clip);
    // The samples of an effect about to play, decoded again if they were let go; nullptr when the
    // file no longer decodes.
    Mix_Chunk* DecodedEffect(const MixerClip& clip);
    // Lets go of the samples of long effects that no voice is playing.
    void ReleaseIdleEffects();

    std::filesystem::path folder_;
    engine::Log& log_;
    const double& clock_;
    const EffectsSetup effectsSetup_;
    State state_ = State::Undecided;
    std::unique_ptr<EffectMixer> effects_;
    std::unique_ptr<EffectOutput> effectsOutput_;
    std::vector<MixerVoice*> voices_;
    MixerVoice* musicHolder_ = nullptr;
    std::map<std::string, std::shared_ptr<MixerClip>> mixerClips_;
    std::map<std::string, engine::ClipRef> clips_;
    std::unique_ptr<MusicCache> musicCache_;
};

}  // namespace sdl
