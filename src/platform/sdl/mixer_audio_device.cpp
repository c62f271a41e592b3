#include "platform/sdl/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <variant>

#include "engine/asset_text_resources.h"
#include "engine/clip_file.h"
#include "engine/regular_file.h"
#include "engine/silent_voice.h"
#include "platform/sdl/mixer_voice.h"

namespace sdl {

namespace {

constexpr int kOutputChannels = 2;

// Sound files beyond this are refused rather than read (the longest shipped track is under 1 MB).
constexpr std::size_t kMaxClipBytes = 64 * 1024 * 1024;

}  // namespace

MixerAudioDevice::MixerAudioDevice(std::filesystem::path audioFolder, engine::Log& log,
                                   const double& appClock, bool useDevice,
                                   std::optional<std::filesystem::path> musicCacheFolder,
                                   EffectsSetup effectsSetup)
    : folder_(std::move(audioFolder)), log_(log), clock_(appClock), effectsSetup_(std::move(effectsSetup)) {
    if (!useDevice) {
        GoSilent("sound is off in this mode");
    } else if (musicCacheFolder) {
        musicCache_ = std::make_unique<MusicCache>(std::move(*musicCacheFolder), log_);
    }
}

MixerAudioDevice::~MixerAudioDevice() {
    if (state_ != State::Open) return;
    Mix_HaltMusic();
    // Nothing reads the effects' samples once their device is closed and SDL_mixer's no longer
    // adds them; the samples and streams go before SDL_mixer's device does.
    effectsOutput_.reset();
    Mix_SetPostMix(nullptr, nullptr);
    effects_.reset();
    clips_.clear();
    for (auto& [name, clip] : mixerClips_) {
        clip->chunk_.reset();
        clip->music_.reset();
    }
    mixerClips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::GoSilent(const std::string& reason) {
    state_ = State::Silent;
    log_.Write("Audio: " + reason + "; running silent");
    for (MixerVoice* voice : voices_) voice->DeviceWentSilent();
}

namespace {
void SDLCALL AddEffects(void* effects, Uint8* stream, int length) {
    static_cast<EffectMixer*>(effects)->AddInto(stream, length);
}
}  // namespace

// Both devices are opened in the one format the effects are decoded in (SDL converts for the
// hardware). The effects' device opens first: the splash chime comes next, and a failure to open
// the music's device beside it tells that the driver opens one device at a time (SDL's dummy
// driver, some phones'). The effects are then added to the music's device after SDL_mixer's
// pass, with short passes so that a tap is still heard at once.
void MixerAudioDevice::Open() {
    if (state_ != State::Undecided) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        GoSilent(std::string("no sound device (") + SDL_GetError() + ")");
        return;
    }
    const EffectOutput::Format format{MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kOutputChannels};
    const auto openMixer = [&format](int passFrames) {
        return Mix_OpenAudioDevice(format.frequency, format.format, format.channels, passFrames, nullptr,
                                   0) == 0;
    };
    effects_ = std::make_unique<EffectMixer>(format.format);
    effectsOutput_ = std::make_unique<EffectOutput>(*effects_, format, log_, effectsSetup_.quietSeconds,
                                                    effectsSetup_.driver);
    if (effectsOutput_->Open() || !openMixer(kMusicPassFrames)) {
        effectsOutput_.reset();
        if (!openMixer(kSharedPassFrames)) {
            const std::string error = Mix_GetError();
            effects_.reset();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            GoSilent("no sound device (" + error + ")");
            return;
        }
        Mix_SetPostMix(&AddEffects, effects_.get());
    }
    state_ = State::Open;
    // SDL_mixer's own channels stay unused: effects are mixed by the effect mixer.
    Mix_AllocateChannels(0);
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
                if (state_ == State::Undecided || mixerClip->Chunk() || mixerClip->Music()) {
                    mixerClips_[name] = mixerClip;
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
    Mix_HaltMusic();
    musicHolder_ = nullptr;
}

void MixerAudioDevice::Update() {
    if (state_ != State::Open) return;
    if (musicCache_) musicCache_->WriteLogLines();
    for (MixerVoice* voice : voices_) voice->Update();
    if (effectsOutput_ && effects_->AnySounding()) effectsOutput_->EnsureOpen();
    ReleaseIdleEffects();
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

}  // namespace sdl
