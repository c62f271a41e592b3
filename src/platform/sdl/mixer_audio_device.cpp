#include "platform/sdl/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/asset_text_resources.h"
#include "engine/regular_file.h"
#include "engine/silent_voice.h"
#include "engine/wav_info.h"
#include "platform/sdl/mixer_voice.h"

namespace sdl {

namespace {

constexpr int kChunkSize = 1024;  // samples per mixing pass: about 23 ms at 44.1 kHz
constexpr int kOutputChannels = 2;

// Seconds of sound in a decoded chunk, from the device format it was converted to.
float ChunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) return 0.0f;
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    if (bytesPerFrame <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(chunk.alen) / bytesPerFrame / frequency);
}

// Sound files beyond this are refused rather than read (the longest shipped track is about 5 MB).
constexpr std::size_t kMaxClipBytes = 64 * 1024 * 1024;

// The clip decoded from `path`, read only when it is a regular file (a FIFO at the name would
// otherwise block the app); nothing with the reason in `error`.
ChunkPtr LoadChunk(const std::filesystem::path& path, std::string& error) {
    auto read = engine::ReadRegularFile(path, kMaxClipBytes);
    if (auto* problem = std::get_if<engine::FileReadProblem>(&read)) {
        error = problem->reason;
        return ChunkPtr{};
    }
    const std::string& bytes = std::get<std::string>(read);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    ChunkPtr chunk{rw ? Mix_LoadWAV_RW(rw, 1) : nullptr};
    if (!chunk) error = Mix_GetError();
    return chunk;
}

}  // namespace

MixerAudioDevice::MixerAudioDevice(std::filesystem::path audioFolder, engine::Log& log,
                                   const double& appClock, bool useDevice)
    : folder_(std::move(audioFolder)), log_(log), clock_(appClock) {
    if (!useDevice) GoSilent("sound is off in this mode");
}

MixerAudioDevice::~MixerAudioDevice() {
    if (state_ != State::Open) return;
    Mix_HaltChannel(-1);
    // The samples go before the device does.
    clips_.clear();
    for (auto& [name, clip] : mixerClips_) clip->chunk_.reset();
    mixerClips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        const std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GoSilent("no sound device (" + error + ")");
        return;
    }
    state_ = State::Open;
    channelCount_ = Mix_AllocateChannels(kInitialChannels);
    for (int c = channelCount_ - 1; c >= 0; --c) freeChannels_.push_back(c);
    for (auto& [name, clip] : mixerClips_) Decode(*clip);
}

void MixerAudioDevice::Decode(MixerClip& clip) {
    const auto path = folder_ / (clip.Name() + ".wav");
    std::string error;
    clip.chunk_ = LoadChunk(path, error);
    if (!clip.chunk_) log_.Write("Audio: cannot load " + path.string() + ": " + error);
}

engine::ClipRef MixerAudioDevice::LoadClip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    engine::ClipRef clip;
    const auto path = folder_ / (name + ".wav");
    if (!engine::AssetTextResources::IsPlainName(name)) {
        log_.Write("Audio: \"" + name + "\" is not a plain clip name");
    } else if (state_ == State::Open) {
        std::string error;
        if (ChunkPtr chunk = LoadChunk(path, error)) {
            const float seconds = ChunkSeconds(*chunk);
            auto mixerClip = std::make_shared<MixerClip>(name, seconds, std::move(chunk));
            mixerClips_[name] = mixerClip;
            clip = mixerClip;
        } else {
            log_.Write("Audio: cannot load " + path.string() + ": " + error);
        }
    } else if (const auto seconds = engine::WavDurationSeconds(path)) {
        // Silent, or not open yet: the length is read from the file's header.
        if (state_ == State::Undecided) {
            auto mixerClip = std::make_shared<MixerClip>(name, *seconds, nullptr);
            mixerClips_[name] = mixerClip;
            clip = mixerClip;
        } else {
            clip = std::make_shared<engine::AudioClip>(name, *seconds);
        }
    } else {
        log_.Write("Audio: cannot read " + path.string());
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
    Mix_HaltChannel(channel);
    freeChannels_.push_back(channel);
}

void MixerAudioDevice::Unregister(MixerVoice* voice) {
    std::erase(voices_, voice);
}

void MixerAudioDevice::Update() {
    if (state_ != State::Open) return;
    for (MixerVoice* voice : voices_) voice->Update();
}

}  // namespace sdl
