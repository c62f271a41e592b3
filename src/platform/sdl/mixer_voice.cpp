#include "platform/sdl/mixer_voice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/mixer_audio_device.h"

namespace sdl {

namespace {
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

MixerVoice::MixerVoice(MixerAudioDevice& device) : device_(device), silent_(device.Clock()) {
    device_.Register(this);
}

MixerVoice::~MixerVoice() {
    device_.Unregister(this);
    if (channel_ >= 0) device_.ReleaseChannel(channel_);
}

// Whether the device turned out to have no sound output.
bool MixerVoice::Silent() const {
    return device_.GetState() == MixerAudioDevice::State::Silent;
}

bool MixerVoice::Streamed() const {
    return mixerClip_ && mixerClip_->Streamed();
}

bool MixerVoice::HoldsMusic() const {
    return device_.MusicHolder() == this;
}

bool MixerVoice::Switching() const {
    return device_.GetState() == MixerAudioDevice::State::Switching;
}

bool MixerVoice::Sounding() const {
    // Without an open mixer, the music that is to be restarted after a switch counts as sounding.
    if (device_.GetState() != MixerAudioDevice::State::Open) {
        return Streamed() && HoldsMusic() && heardMusic_.has_value();
    }
    if (Streamed()) return HoldsMusic() && Mix_PlayingMusic() != 0;
    return channel_ >= 0 && Mix_Playing(channel_) != 0;
}

void MixerVoice::SetClip(engine::ClipRef clip) {
    Stop();
    silent_.SetClip(clip);
    clip_ = std::move(clip);
    mixerClip_ = dynamic_cast<const MixerClip*>(clip_.get());
}

void MixerVoice::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // During a switch the volume is applied once the device is open again.
    if (Switching()) return;
    if (Streamed()) {
        if (HoldsMusic()) Mix_VolumeMusic(MixerVolume(volume_));
    } else if (channel_ >= 0) {
        Mix_Volume(channel_, MixerVolume(volume_));
    }
}

void MixerVoice::SetLoop(bool loop) {
    silent_.SetLoop(loop);
    if (loop == loop_) return;
    loop_ = loop;
    if (Silent() || (state_ != State::Playing && state_ != State::Paused)) return;
    if (loop) {
        // A clip started once cannot be told to loop: it is restarted looping when it ends (Update).
        endAtMs_.reset();
        return;
    }
    // A looping clip stops at the end of the pass it is in.
    const auto lengthMs = static_cast<Uint64>(std::lround(mixerClip_->Length() * 1000.0f));
    if (lengthMs == 0) return;
    const Uint64 played = PlayedMs();
    const Uint64 remaining = lengthMs - played % lengthMs;
    if (Streamed()) {
        endAtMs_ = played + remaining;
    } else if (!Switching()) {
        // No effect plays across a switch: the device is never switched under one.
        Mix_ExpireChannel(channel_, static_cast<int>(remaining));
    }
}

void MixerVoice::Play() {
    if (Silent()) {
        silent_.Play();
        return;
    }
    if (!mixerClip_) return;
    if (state_ == State::Paused && !pausedBeforeStart_ && (!Streamed() || HoldsMusic())) {
        if (Switching()) {
            // The music is restarted playing once the device is open again.
        } else if (Streamed()) {
            Mix_ResumeMusic();
        } else {
            Mix_Resume(channel_);
        }
        resumedAtMs_ = SDL_GetTicks64();
        state_ = State::Playing;
        return;
    }
    // Anything else (re)starts from the beginning at the end of the frame.
    pausedBeforeStart_ = false;
    state_ = State::Starting;
}

void MixerVoice::Pause() {
    if (Silent()) {
        silent_.Pause();
    } else if (state_ == State::Starting) {
        pausedBeforeStart_ = true;
        state_ = State::Paused;
    } else if (state_ == State::Playing && IsPlaying()) {
        if (Switching()) {
            // The music is restarted paused once the device is open again.
        } else if (Streamed()) {
            Mix_PauseMusic();
        } else {
            Mix_Pause(channel_);
        }
        playedBeforeMs_ += SDL_GetTicks64() - resumedAtMs_;
        state_ = State::Paused;
    }
}

void MixerVoice::Stop() {
    silent_.Stop();
    if (state_ == State::Playing || state_ == State::Paused) {
        if (Streamed()) {
            device_.ReleaseMusic(this);
        } else if (channel_ >= 0 && !Switching()) {
            Mix_HaltChannel(channel_);
        }
    }
    heardMusic_.reset();
    state_ = State::Stopped;
    pausedBeforeStart_ = false;
    endAtMs_.reset();
}

bool MixerVoice::IsPlaying() {
    if (Silent()) return silent_.IsPlaying();
    switch (state_) {
        case State::Starting:
            return true;
        case State::Playing:
            if (Sounding() || loop_) return true;
            state_ = State::Stopped;
            return false;
        case State::Paused:
        case State::Stopped:
            return false;
    }
    return false;
}

Uint64 MixerVoice::PlayedMs() const {
    if (state_ == State::Playing) return playedBeforeMs_ + (SDL_GetTicks64() - resumedAtMs_);
    return playedBeforeMs_;
}

void MixerVoice::Start() {
    endAtMs_.reset();
    if (mixerClip_ && mixerClip_->Music()) {
        device_.TakeMusic(this, *mixerClip_);
        Mix_VolumeMusic(MixerVolume(volume_));
        if (Mix_PlayMusic(mixerClip_->Music(), loop_ ? -1 : 0) < 0) {
            device_.ReleaseMusic(this);
            state_ = State::Stopped;
            return;
        }
    } else if (mixerClip_ && !mixerClip_->Streamed() &&
               (mixerClip_->Chunk() || mixerClip_->KeptWhilePlaying())) {
        // A relaxed device goes responsive first, so the effect is heard soon: it waits for the
        // switch, and keeps time without the device should that go silent.
        if (!device_.EffectStarting()) return;
        Mix_Chunk* samples = device_.DecodedEffect(*mixerClip_);
        if (!samples) {
            state_ = State::Stopped;
            return;
        }
        if (channel_ < 0) channel_ = device_.AcquireChannel();
        Mix_Volume(channel_, MixerVolume(volume_));
        if (Mix_PlayChannel(channel_, samples, loop_ ? -1 : 0) < 0) {
            state_ = State::Stopped;
            return;
        }
    } else {
        state_ = State::Stopped;
        return;
    }
    playedBeforeMs_ = 0;
    resumedAtMs_ = SDL_GetTicks64();
    state_ = State::Playing;
}

void MixerVoice::Update() {
    // Only an open mixer is touched: a switch may have begun earlier in this frame's Update.
    if (device_.GetState() != MixerAudioDevice::State::Open) return;
    if (state_ == State::Starting) {
        Start();
    } else if (state_ == State::Playing && endAtMs_ && PlayedMs() >= *endAtMs_) {
        Stop();
    } else if (state_ == State::Playing && loop_ && !Sounding()) {
        Start();
    }
}

void MixerVoice::DeviceWentSilent() {
    if (state_ == State::Starting || (state_ == State::Playing && (loop_ || Sounding()))) {
        // A voice that was playing when the device went away starts its clip's time afresh.
        silent_.Play();
    } else if (state_ == State::Paused) {
        silent_.Play();
        silent_.Pause();
    }
    state_ = State::Stopped;
    heardMusic_.reset();
}

bool MixerVoice::BusyWithEffect() const {
    if (Streamed()) return false;
    if (state_ == State::Starting) return mixerClip_ != nullptr;
    return (channel_ >= 0 && Mix_Playing(channel_) != 0) || (state_ == State::Playing && loop_);
}

void MixerVoice::BeforeReopen(Uint64 queuedMs) {
    heardMusic_.reset();
    if (!Streamed() || !HoldsMusic() || !Sounding() || !mixerClip_->Music()) return;
    if (state_ != State::Playing && state_ != State::Paused) return;
    const bool paused = state_ == State::Paused;
    // A paused music has been heard up to where it stopped; a playing one is `queuedMs` behind.
    const Uint64 stepBackMs = paused ? 0 : queuedMs;
    HeardMusic heard;
    heard.playedMs = PlayedMs() - std::min(PlayedMs(), stepBackMs);
    const double position = Mix_GetMusicPosition(mixerClip_->Music());
    const double lengthSeconds = mixerClip_->Length();
    if (position >= 0.0) {
        heard.positionSeconds = std::max(0.0, position - static_cast<double>(stepBackMs) / 1000.0);
    } else if (lengthSeconds > 0.0) {
        // A format without positions: the time played tells where it is.
        heard.positionSeconds = std::fmod(static_cast<double>(heard.playedMs) / 1000.0, lengthSeconds);
    }
    // The time played goes on from what was heard and keeps running through the switch, so the
    // music restarts where the clock has got to and an end set by switching looping off still
    // falls at the end of the clip's pass.
    playedBeforeMs_ = heard.playedMs;
    resumedAtMs_ = SDL_GetTicks64();
    heardMusic_ = heard;
}

void MixerVoice::AfterReopen(int fadeMs) {
    if (channel_ >= 0) Mix_Volume(channel_, MixerVolume(volume_));
    if (!heardMusic_) return;
    const HeardMusic heard = *heardMusic_;
    heardMusic_.reset();
    if (!HoldsMusic() || (state_ != State::Playing && state_ != State::Paused)) return;
    double position = heard.positionSeconds + static_cast<double>(PlayedMs() - heard.playedMs) / 1000.0;
    const double lengthSeconds = mixerClip_->Length();
    const bool pastEnd = lengthSeconds > 0.0 && position >= lengthSeconds;
    if (pastEnd && loop_) position = std::fmod(position, lengthSeconds);
    // A single pass may have come to its end during the switch; the clip may have been opened
    // again, for a device of another format.
    if ((pastEnd && !loop_) || !mixerClip_->Music() ||
        Mix_FadeInMusicPos(mixerClip_->Music(), loop_ ? -1 : 0, fadeMs, position) < 0) {
        device_.ReleaseMusic(this);
        state_ = State::Stopped;
        endAtMs_.reset();
        return;
    }
    Mix_VolumeMusic(MixerVolume(volume_));
    if (state_ == State::Paused) Mix_PauseMusic();
}

void MixerVoice::LostMusic() {
    state_ = State::Stopped;
    pausedBeforeStart_ = false;
    endAtMs_.reset();
}

}  // namespace sdl
