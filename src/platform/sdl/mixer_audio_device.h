#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio.h"
#include "engine/platform_services.h"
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

// The audio backend over SDL_mixer: clips are assets/audio/NAME.ogg (or NAME.wav). Every voice of
// an effect has a mixer channel of its own (channels are added as voices need them); streamed
// clips play on the mixer's one music stream, which the voice that started last holds. When there is no sound
// device, or sound is not wanted, it runs silent: one log line says so, and voices keep time on the app clock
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
// The open device mixes at one of two paces. Responsive passes are short, so an effect is heard
// within about 46 ms of being asked for. While only music plays (the idle menu) the audio thread's
// wake-ups are most of the app's work, so after a quiet time with no input and no effect started
// the device is opened again with relaxed passes, four times as long. The first input, or an
// effect asked to play, opens it responsive again before anything is heard. Each switch keeps the
// music where it was heard, its volume and every channel's volume.
//
// Closing a device waits for the passes it has queued, up to a quarter of a second, so a switch
// closes and re-opens the mixer on a thread of its own. Meanwhile the device is Switching: the
// main thread makes no mixer call, voices keep time as before the device first opened (a sound
// asked for waits and starts once it is open again), and the Update after the thread is done
// restarts the music where the clock has got to and applies the volumes set in the meantime.
//
// Given a music cache folder, the device decodes every music clip into it on a background thread
// once it is open (MusicCache), and a music clip that starts playing after its cache is ready is
// reopened from the cached WAV, which costs next to nothing to stream; until then, and when there
// is no cache, music streams from its .ogg file.
class MixerAudioDevice final : public engine::AudioDevice {
  public:
    enum class State { Undecided, Open, Switching, Silent };
    enum class Pace { Responsive, Relaxed };
    // Samples per mixing pass: about 23 ms and 93 ms at 44.1 kHz.
    static constexpr int kResponsiveFrames = 1024;
    static constexpr int kRelaxedFrames = 4096;
    // Longer than any computer's reply after a person's move (2.5 s at most), so the sound of that
    // reply is never held up by a switch.
    static constexpr double kQuietSecondsBeforeRelaxing = 5.0;

    // With `useDevice` false the device is silent from the start and Open does nothing. Without
    // `musicCacheFolder` music always streams from its .ogg file.
    MixerAudioDevice(std::filesystem::path audioFolder, engine::Log& log, const double& appClock,
                     bool useDevice, std::optional<std::filesystem::path> musicCacheFolder = std::nullopt);
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override;

    // Opens the sound device, once; without one, switches to silent.
    void Open();
    State GetState() const { return state_; }
    bool HasDevice() const { return state_ == State::Open || state_ == State::Switching; }

    engine::ClipRef LoadClip(const std::string& name) override;
    std::unique_ptr<engine::AudioVoice> CreateVoice() override;
    void Update();

    const double& Clock() const { return clock_; }
    // The voice playing on the music stream, or nullptr.
    const MixerVoice* MusicHolder() const { return musicHolder_; }
    int ChannelCount() const { return channelCount_; }
    // The cache of decoded music, or nullptr when there is none.
    MusicCache* Cache() { return musicCache_.get(); }
    static constexpr int kInitialChannels = 16;

    // The pace of the open device, or while Switching the pace it is being opened at.
    Pace GetPace() const { return pace_; }
    // Samples per mixing pass of the open device; 0 while it is not open (or Switching).
    int ChunkFrames() const { return state_ == State::Open ? chunkFrames_ : 0; }
    // The person did something (pointed, typed, focused the window). The desktop loop says so
    // before the app hears of it, so the click it may cause plays on a responsive device; the
    // quiet time starts again at the next Update.
    void NoteInput();
    // The app time at which Update has a pace to decide (the quiet time is over), or negative
    // when nothing is due: the desktop loop wakes by then even while nothing else moves.
    double PaceCheckDue() const;
    // Log one line per switch of pace, with how long it took.
    void TraceSwitches(bool trace) { traceSwitches_ = trace; }
    // Blocks until a switch under way (and one asked for meanwhile) is over, and finishes it as
    // Update would; sounds waiting to start start at the next Update.
    void WaitForSwitch();

  private:
    friend class MixerVoice;
    int AcquireChannel();
    void ReleaseChannel(int channel);
    void Register(MixerVoice* voice) { voices_.push_back(voice); }
    // Gives the music stream to `voice`, which is about to play `clip` on it; the voice that held
    // it is stopped. A clip whose cache has become ready is reopened from it first.
    void TakeMusic(MixerVoice* voice, const MixerClip& clip);
    void StreamFromCache(MixerClip& clip);
    void ReleaseMusic(const MixerVoice* voice);
    void Unregister(MixerVoice* voice);
    void GoSilent(const std::string& reason);
    // Frees every clip's samples and stream, before the device they were made for goes.
    void DropDecoded();
    // Decodes the samples of an effect, or opens the stream of a music clip, on an open device.
    void Decode(MixerClip& clip);
    // An effect is about to start: a relaxed device goes responsive first. False while the
    // device is not open for it yet: the effect waits.
    bool EffectStarting();
    // The samples of an effect about to play on the open device, decoded again if they were let
    // go; nullptr when the file no longer decodes.
    Mix_Chunk* DecodedEffect(const MixerClip& clip);
    // Lets go of the samples of long effects that no voice is playing.
    void ReleaseIdleEffects();
    // Whether some effect is playing, paused or waiting to start.
    bool EffectBusy() const;
    // Notes what is heard and has the switch thread close the device and open it again at `pace`.
    void SwitchPace(Pace pace);
    // Starts the switch thread towards `pace`.
    void StartSwitchThread(Pace pace);
    // The switch thread is done: the main thread takes the device back, going on to the next
    // switch if one was asked for, else restoring everything heard.
    void FinishSwitch();
    // Whether the switch thread has finished its work.
    bool SwitchThreadDone() const { return switchDone_.load(std::memory_order_acquire); }

    // What the open device gives, asked again after each re-open.
    struct OutputSpec {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        bool operator==(const OutputSpec&) const = default;
    };
    static OutputSpec QuerySpec();

    // What the switch thread reports; read by the main thread once it is done.
    struct SwitchOutcome {
        bool opened = false;
        std::string error;
        OutputSpec spec;
    };

    std::filesystem::path folder_;
    engine::Log& log_;
    const double& clock_;
    State state_ = State::Undecided;
    int channelCount_ = 0;
    std::vector<int> freeChannels_;
    std::vector<MixerVoice*> voices_;
    MixerVoice* musicHolder_ = nullptr;
    OutputSpec spec_;
    Pace pace_ = Pace::Responsive;
    int chunkFrames_ = kResponsiveFrames;
    // App time from which the quiet time runs: the last input or effect start.
    double quietSince_ = 0.0;
    bool inputSinceUpdate_ = false;
    bool traceSwitches_ = false;
    // Input came while a switch to the relaxed pace was under way: responsive right after it.
    bool responsiveWanted_ = false;
    // The spec and music volume from before the switch, and when it started.
    OutputSpec specBeforeSwitch_;
    int musicVolumeBeforeSwitch_ = 0;
    Uint64 switchStartedTicks_ = 0;
    SwitchOutcome switchOutcome_;
    std::atomic<bool> switchDone_{false};
    // Clips loaded while Switching, decoded when it is over (they live in mixerClips_).
    std::vector<MixerClip*> decodeAfterSwitch_;
    std::map<std::string, std::shared_ptr<MixerClip>> mixerClips_;
    std::map<std::string, engine::ClipRef> clips_;
    std::unique_ptr<MusicCache> musicCache_;
    std::jthread switcher_;
};

}  // namespace sdl
