#include "platform/sdl/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/asset_text_resources.h"
#include "engine/clip_file.h"
#include "engine/regular_file.h"
#include "engine/silent_voice.h"
#include "platform/sdl/mixer_voice.h"

namespace sdl {

namespace {

// An effect waits for the next pass and then for the pass already queued: at the responsive pace
// a tap is heard within about 46 ms, at the relaxed one it could be up to about 190 ms late.
constexpr int kOutputChannels = 2;

// While the quiet time is over but an effect still sounds, the pace is looked at this often.
constexpr double kBusyRecheckSeconds = 0.25;
// The music fades in over this much after a switch, so the seam does not click.
constexpr int kSeamFadeMs = 25;

// Sound files beyond this are refused rather than read (the longest shipped track is under 1 MB).
constexpr std::size_t kMaxClipBytes = 64 * 1024 * 1024;

}  // namespace

MixerAudioDevice::MixerAudioDevice(std::filesystem::path audioFolder, engine::Log& log,
                                   const double& appClock, bool useDevice,
                                   std::optional<std::filesystem::path> musicCacheFolder)
    : folder_(std::move(audioFolder)), log_(log), clock_(appClock) {
    if (!useDevice) {
        GoSilent("sound is off in this mode");
    } else if (musicCacheFolder) {
        musicCache_ = std::make_unique<MusicCache>(std::move(*musicCacheFolder), log_);
    }
}

MixerAudioDevice::~MixerAudioDevice() {
    if (state_ == State::Switching) {
        // The mixer is the switch thread's until it is done.
        switcher_.join();
        if (!switchOutcome_.opened) {
            DropDecoded();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        state_ = State::Open;
    }
    if (state_ != State::Open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // The samples and streams go before the device does.
    clips_.clear();
    DropDecoded();
    mixerClips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::DropDecoded() {
    for (auto& [name, clip] : mixerClips_) {
        clip->chunk_.reset();
        clip->music_.reset();
    }
}

void MixerAudioDevice::GoSilent(const std::string& reason) {
    state_ = State::Silent;
    log_.Write("Audio: " + reason + "; running silent");
    for (MixerVoice* voice : voices_) voice->DeviceWentSilent();
}

void MixerAudioDevice::Open() {
    if (state_ != State::Undecided) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        GoSilent(std::string("no sound device (") + SDL_GetError() + ")");
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kOutputChannels, kResponsiveFrames) != 0) {
        const std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GoSilent("no sound device (" + error + ")");
        return;
    }
    state_ = State::Open;
    spec_ = QuerySpec();
    pace_ = Pace::Responsive;
    chunkFrames_ = kResponsiveFrames;
    quietSince_ = clock_;
    channelCount_ = Mix_AllocateChannels(kInitialChannels);
    for (int c = channelCount_ - 1; c >= 0; --c) freeChannels_.push_back(c);
    for (auto& [name, clip] : mixerClips_) Decode(*clip);
}

// Only a regular file is opened or read (a FIFO at the name would otherwise make the app wait
// for a writer): a streamed clip is checked before the mixer opens it, an effect is read whole
// through the bounded reader and decoded from memory.
void MixerAudioDevice::Decode(MixerClip& clip) {
    const std::string path = clip.File().string();
    if (clip.Streamed()) {
        auto opened = engine::OpenRegularFile(clip.File());
        if (auto* problem = std::get_if<engine::FileReadProblem>(&opened)) {
            log_.Write("Audio: cannot open " + path + ": " + problem->reason);
            return;
        }
        clip.music_.reset(Mix_LoadMUS(path.c_str()));
        if (!clip.music_) {
            log_.Write("Audio: cannot open " + path + ": " + Mix_GetError());
            return;
        }
        clip.streamedFrom_ = clip.File();
        // The device is open: the music's cache is made now (the first frame is on screen).
        if (musicCache_) musicCache_->Start();
    } else {
        auto read = engine::ReadRegularFile(clip.File(), kMaxClipBytes);
        if (auto* problem = std::get_if<engine::FileReadProblem>(&read)) {
            log_.Write("Audio: cannot load " + path + ": " + problem->reason);
            return;
        }
        const std::string& bytes = std::get<std::string>(read);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        clip.chunk_.reset(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);
        if (!clip.chunk_) log_.Write("Audio: cannot load " + path + ": " + Mix_GetError());
    }
}

engine::ClipRef MixerAudioDevice::LoadClip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    engine::ClipRef clip;
    if (!engine::AssetTextResources::IsPlainName(name)) {
        log_.Write("Audio: \"" + name + "\" is not a plain clip name");
    } else {
        // The length is read from the file's header, with or without a device.
        const auto path = engine::ClipFile(folder_, name);
        if (const auto seconds = engine::ClipDurationSeconds(path)) {
            if (state_ == State::Silent) {
                clip = std::make_shared<engine::AudioClip>(name, *seconds);
            } else {
                auto mixerClip = std::make_shared<MixerClip>(name, *seconds, path);
                if (state_ == State::Open) Decode(*mixerClip);
                // While the device is not open (or Switching) the clip is decoded once it is.
                if (state_ == State::Undecided || state_ == State::Switching || mixerClip->Chunk() ||
                    mixerClip->Music()) {
                    mixerClips_[name] = mixerClip;
                    if (state_ == State::Switching) decodeAfterSwitch_.push_back(mixerClip.get());
                    clip = mixerClip;
                    // Cached in the order the clips are loaded: the menu's music comes first.
                    if (musicCache_ && mixerClip->Streamed()) musicCache_->Add(name, path);
                }
            }
        } else {
            log_.Write("Audio: cannot read " + path.string());
        }
    }
    // A clip that failed stays remembered as missing, so the log says it once.
    clips_[name] = clip;
    return clip;
}

std::unique_ptr<engine::AudioVoice> MixerAudioDevice::CreateVoice() {
    if (state_ == State::Silent) return std::make_unique<engine::SilentVoice>(clock_);
    return std::make_unique<MixerVoice>(*this);
}

int MixerAudioDevice::AcquireChannel() {
    if (freeChannels_.empty()) {
        const int wanted = std::max(kInitialChannels, channelCount_ * 2);
        const int now = Mix_AllocateChannels(wanted);
        for (int c = now - 1; c >= channelCount_; --c) freeChannels_.push_back(c);
        channelCount_ = now;
    }
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    Mix_Volume(channel, MIX_MAX_VOLUME);
    return channel;
}

void MixerAudioDevice::ReleaseChannel(int channel) {
    // While Switching every channel has been halted by the switch thread.
    if (state_ != State::Switching) Mix_HaltChannel(channel);
    freeChannels_.push_back(channel);
}

void MixerAudioDevice::Unregister(MixerVoice* voice) {
    std::erase(voices_, voice);
    ReleaseMusic(voice);
}

void MixerAudioDevice::TakeMusic(MixerVoice* voice, const MixerClip& clip) {
    if (musicHolder_ && musicHolder_ != voice) musicHolder_->LostMusic();
    musicHolder_ = voice;
    if (musicCache_) {
        if (auto it = mixerClips_.find(clip.Name()); it != mixerClips_.end()) StreamFromCache(*it->second);
    }
}

// Only between plays: the stream is about to start from the beginning anyway, so nobody hears
// the change of file. A cache that cannot be opened leaves the .ogg in use.
void MixerAudioDevice::StreamFromCache(MixerClip& clip) {
    if (clip.streamedFrom_ != clip.File()) return;
    const auto cached = musicCache_->ReadyFile(clip.Name());
    if (!cached) return;
    const std::string path = cached->string();
    auto opened = engine::OpenRegularFile(*cached);
    if (auto* problem = std::get_if<engine::FileReadProblem>(&opened)) {
        log_.Write("Audio: cannot open " + path + ": " + problem->reason);
        return;
    }
    MusicPtr music(Mix_LoadMUS(path.c_str()));
    if (!music) {
        log_.Write("Audio: cannot open " + path + ": " + Mix_GetError());
        return;
    }
    // The old stream may still be sounding (a voice restarting its clip): it stops before it goes.
    Mix_HaltMusic();
    clip.music_ = std::move(music);
    clip.streamedFrom_ = *cached;
}

void MixerAudioDevice::ReleaseMusic(const MixerVoice* voice) {
    if (musicHolder_ != voice) return;
    // While Switching the music has been halted by the switch thread and is not restarted.
    if (state_ != State::Switching) Mix_HaltMusic();
    musicHolder_ = nullptr;
}

void MixerAudioDevice::Update() {
    if (state_ != State::Open && state_ != State::Switching) return;
    if (musicCache_) musicCache_->WriteLogLines();
    // The input came before this frame's step, when the clock still read the last frame's time.
    if (inputSinceUpdate_) quietSince_ = clock_;
    inputSinceUpdate_ = false;
    if (state_ == State::Switching) {
        if (!SwitchThreadDone()) return;
        FinishSwitch();
        if (state_ != State::Open) return;
    }
    for (MixerVoice* voice : voices_) voice->Update();
    if (state_ == State::Open) ReleaseIdleEffects();
    if (state_ == State::Open && pace_ == Pace::Responsive &&
        clock_ - quietSince_ >= kQuietSecondsBeforeRelaxing && !EffectBusy()) {
        SwitchPace(Pace::Relaxed);
    }
}

void MixerAudioDevice::NoteInput() {
    inputSinceUpdate_ = true;
    if (state_ == State::Open && pace_ == Pace::Relaxed) {
        SwitchPace(Pace::Responsive);
    } else if (state_ == State::Switching && pace_ == Pace::Relaxed) {
        responsiveWanted_ = true;
    }
}

double MixerAudioDevice::PaceCheckDue() const {
    // A switch under way is finished by the first Update after its thread is done.
    if (state_ == State::Switching) return clock_;
    if (state_ != State::Open || pace_ == Pace::Relaxed) return -1.0;
    if (inputSinceUpdate_) return clock_;
    const double quietEnds = quietSince_ + kQuietSecondsBeforeRelaxing;
    return clock_ < quietEnds ? quietEnds : clock_ + kBusyRecheckSeconds;
}

bool MixerAudioDevice::EffectStarting() {
    quietSince_ = clock_;
    if (state_ == State::Open && pace_ == Pace::Relaxed) SwitchPace(Pace::Responsive);
    return state_ == State::Open;
}

Mix_Chunk* MixerAudioDevice::DecodedEffect(const MixerClip& clip) {
    const auto it = mixerClips_.find(clip.Name());
    if (it == mixerClips_.end() || it->second.get() != &clip) return clip.Chunk();
    if (!it->second->chunk_) Decode(*it->second);
    return it->second->Chunk();
}

void MixerAudioDevice::ReleaseIdleEffects() {
    for (auto& [name, clip] : mixerClips_) {
        if (!clip->chunk_ || !clip->KeptWhilePlaying()) continue;
        const MixerClip& effect = *clip;
        const bool playing = std::any_of(voices_.begin(), voices_.end(),
                                         [&effect](const MixerVoice* v) { return v->BusyWith(effect); });
        if (!playing) clip->chunk_.reset();
    }
}

bool MixerAudioDevice::EffectBusy() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const MixerVoice* v) { return v->BusyWithEffect(); });
}

MixerAudioDevice::OutputSpec MixerAudioDevice::QuerySpec() {
    OutputSpec spec;
    Mix_QuerySpec(&spec.frequency, &spec.format, &spec.channels);
    return spec;
}

// SDL fixes the pass size when the device opens, so a new pace is a new device. No effect is
// playing (the device relaxes only without one, and goes responsive before one starts); the
// music is taken where it is heard, to be restarted there once the device is open again.
void MixerAudioDevice::SwitchPace(Pace pace) {
    switchStartedTicks_ = SDL_GetPerformanceCounter();
    // The audio already mixed but not yet heard: about one pass of the old pace.
    const auto queuedMs =
        static_cast<Uint64>(std::lround(1000.0 * chunkFrames_ / std::max(1, spec_.frequency)));
    musicVolumeBeforeSwitch_ = Mix_VolumeMusic(-1);
    for (MixerVoice* voice : voices_) voice->BeforeReopen(queuedMs);
    StartSwitchThread(pace);
}

void MixerAudioDevice::StartSwitchThread(Pace pace) {
    pace_ = pace;
    state_ = State::Switching;
    switchDone_.store(false, std::memory_order_relaxed);
    const int frames = pace == Pace::Relaxed ? kRelaxedFrames : kResponsiveFrames;
    // Closing waits for the passes queued in the old device: the main thread does not wait with it.
    switcher_ = std::jthread([this, frames, spec = spec_, channels = channelCount_] {
        SwitchOutcome outcome;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        if (Mix_OpenAudio(spec.frequency, spec.format, spec.channels, frames) != 0) {
            outcome.error = Mix_GetError();
        } else {
            outcome.opened = true;
            outcome.spec = QuerySpec();
            // The re-opened mixer has a new channel table, at its own default size and volumes.
            Mix_AllocateChannels(channels);
        }
        switchOutcome_ = std::move(outcome);
        switchDone_.store(true, std::memory_order_release);
    });
}

void MixerAudioDevice::FinishSwitch() {
    switcher_.join();
    if (!switchOutcome_.opened) {
        // The samples and streams were made for the device that is gone.
        DropDecoded();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GoSilent("the sound device could not be opened again (" + switchOutcome_.error + ")");
        return;
    }
    state_ = State::Open;
    chunkFrames_ = pace_ == Pace::Relaxed ? kRelaxedFrames : kResponsiveFrames;
    // Input, or an effect asked for, while it went relaxed: straight on to responsive, the music
    // still to be restarted from where it was when the first switch began.
    if (pace_ == Pace::Relaxed && (responsiveWanted_ || EffectBusy())) {
        responsiveWanted_ = false;
        StartSwitchThread(Pace::Responsive);
        return;
    }
    responsiveWanted_ = false;
    // Effects are decoded into the device's format; another one needs them decoded again. Clips
    // loaded during the switch are decoded now.
    if (!(switchOutcome_.spec == spec_)) {
        spec_ = switchOutcome_.spec;
        for (auto& [name, clip] : mixerClips_) Decode(*clip);
    } else {
        for (MixerClip* clip : decodeAfterSwitch_) Decode(*clip);
    }
    decodeAfterSwitch_.clear();
    Mix_VolumeMusic(musicVolumeBeforeSwitch_);
    for (MixerVoice* voice : voices_) voice->AfterReopen(kSeamFadeMs);
    if (traceSwitches_) {
        const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - switchStartedTicks_) /
                          static_cast<double>(SDL_GetPerformanceFrequency());
        log_.Write("Audio: " + std::string(pace_ == Pace::Relaxed ? "relaxed" : "responsive") + " pace, " +
                   std::to_string(chunkFrames_) + "-frame passes (the switch took " + std::to_string(ms) +
                   " ms)");
    }
}

void MixerAudioDevice::WaitForSwitch() {
    while (state_ == State::Switching) FinishSwitch();
}

}  // namespace sdl
