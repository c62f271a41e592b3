#include "platform/sdl/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/asset_text_resources.h"
#include "engine/wav_info.h"
#include "platform/sdl/mixer_voice.h"
#include "platform/sdl/silent_voice.h"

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

}  // namespace

MixerAudioDevice::MixerAudioDevice(std::filesystem::path audioFolder, engine::Log& log,
                                   const double& appClock, bool useDevice)
    : folder_(std::move(audioFolder)), log_(log), clock_(appClock) {
    if (!useDevice) {
        log_.Write("Audio: sound is off in this mode; running silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Write(std::string("Audio: no sound device (") + SDL_GetError() + "); running silent");
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        log_.Write(std::string("Audio: no sound device (") + Mix_GetError() + "); running silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    channelCount_ = Mix_AllocateChannels(kInitialChannels);
    for (int c = channelCount_ - 1; c >= 0; --c) freeChannels_.push_back(c);
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::ClipRef MixerAudioDevice::LoadClip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    engine::ClipRef clip;
    const auto path = folder_ / (name + ".wav");
    if (!engine::AssetTextResources::IsPlainName(name)) {
        log_.Write("Audio: \"" + name + "\" is not a plain clip name");
    } else if (!open_) {
        // Silent: the clip only needs its length, read from the file's header.
        if (const auto seconds = engine::WavDurationSeconds(path)) {
            clip = std::make_shared<engine::AudioClip>(name, *seconds);
        } else {
            log_.Write("Audio: cannot read " + path.string());
        }
    } else if (ChunkPtr chunk{Mix_LoadWAV(path.string().c_str())}) {
        const float seconds = ChunkSeconds(*chunk);
        clip = std::make_shared<MixerClip>(name, seconds, std::move(chunk));
    } else {
        log_.Write("Audio: cannot load " + path.string() + ": " + Mix_GetError());
    }
    // A clip that failed stays remembered as missing, so the log says it once.
    clips_[name] = clip;
    return clip;
}

std::unique_ptr<engine::AudioVoice> MixerAudioDevice::CreateVoice() {
    if (!open_) return std::make_unique<SilentVoice>(clock_);
    return std::make_unique<MixerVoice>(*this, AcquireChannel());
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
    return channel;
}

void MixerAudioDevice::ReleaseChannel(int channel) {
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MIX_MAX_VOLUME);
    freeChannels_.push_back(channel);
}

void MixerAudioDevice::Unregister(MixerVoice* voice) {
    std::erase(voices_, voice);
}

void MixerAudioDevice::Update() {
    for (MixerVoice* voice : voices_) voice->Update();
}

}  // namespace sdl
