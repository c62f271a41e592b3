/*
 * Plays one engine clip through SDL_mixer as a small state machine. Play does not start a sound
 * itself: it marks the voice as starting, and the next Update calls Start, which either takes the
 * device's shared music stream for a streamed clip or plays decoded samples on the voice's own
 * effect channel. Time played is kept from the SDL clock, so that a looping track can be ended at
 * the close of its pass. Once the device reports no sound output, playback calls go to silent_
 * instead.
 */
#include "platform/sdl/mixer_voice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/effect_mixer.h"
#include "platform/sdl/mixer_audio_device.h"

namespace sdl {

namespace {
// The engine's 0 to 1 range maps to the mixer's 0 to 128, rounded to the nearest step: 0.5 gives
// 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

// The device must outlive the voice, since the destructor calls back into it.
MixerVoice::MixerVoice(MixerAudioDevice& device) : device_(device), silent_(device.Clock()) {
    device_.Register(this);
}

MixerVoice::~MixerVoice() {
    device_.Unregister(this);
    if (channel_ >= 0) device_.Effects()->ReleaseChannel(channel_);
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

bool MixerVoice::Sounding() const {
    // Mix_PlayingMusic speaks for the whole mixer, so without the holder check another voice's
    // music would count as this one's.
    if (Streamed()) return HoldsMusic() && Mix_PlayingMusic() != 0;
    return channel_ >= 0 && device_.Effects()->Playing(channel_);
}

void MixerVoice::SetClip(engine::ClipRef clip) {
    // Stop has to run while mixerClip_ still names the old clip, because Streamed() decides
    // whether the music stream or the channel is let go.
    Stop();
    // silent_ gets the clip before the move on the next line empties the parameter.
    silent_.SetClip(clip);
    clip_ = std::move(clip);
    // A borrowed view of what clip_ keeps alive. It is null for no clip or another kind of clip,
    // and Play then does nothing.
    mixerClip_ = dynamic_cast<const MixerClip*>(clip_.get());
}

void MixerVoice::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (Streamed()) {
        // The music volume belongs to the shared stream, so a voice that does not hold it just
        // remembers the value for Start.
        if (HoldsMusic()) Mix_VolumeMusic(MixerVolume(volume_));
    } else if (channel_ >= 0) {
        device_.Effects()->SetVolume(channel_, MixerVolume(volume_));
    }
}

void MixerVoice::SetLoop(bool loop) {
    silent_.SetLoop(loop);
    if (loop == loop_) return;
    loop_ = loop;
    // A voice still waiting to start needs nothing more, as Start reads loop_.
    if (Silent() || (state_ != State::Playing && state_ != State::Paused)) return;
    if (!Streamed()) {
        // An effect switched to looping goes on and starts over at its end; switched off, it
        // finishes the pass it is in.
        if (channel_ >= 0) device_.Effects()->SetLooping(channel_, loop);
        return;
    }
    if (loop) {
        // A clip started once cannot be told to loop: it is restarted looping when it ends (Update).
        endAtMs_.reset();
        return;
    }
    // A looping clip stops at the end of the pass it is in.
    const auto lengthMs = static_cast<Uint64>(std::lround(mixerClip_->Length() * 1000.0f));
    // A length that rounds to zero would divide by zero below.
    if (lengthMs == 0) return;
    const Uint64 played = PlayedMs();
    // With a 3000 ms clip and 7500 ms played, 1500 ms of the third pass remain, so the end is set
    // at 9000.
    endAtMs_ = played + (lengthMs - played % lengthMs);
}

void MixerVoice::Play() {
    if (Silent()) {
        silent_.Play();
        return;
    }
    if (!mixerClip_) return;
    // Only a sound that was paused midway can be resumed; one paused before it started has nothing
    // in the mixer yet.
    if (state_ == State::Paused && !pausedBeforeStart_ && (!Streamed() || HoldsMusic())) {
        if (Streamed()) {
            Mix_ResumeMusic();
        } else {
            device_.Effects()->Resume(channel_);
        }
        resumedAtMs_ = SDL_GetTicks64();
        state_ = State::Playing;
        return;
    }
    // Anything else (re)starts from the beginning at the end of the frame.
    pausedBeforeStart_ = false;
    state_ = State::Starting;
}

// In the Playing case IsPlaying first moves a one-shot sound that has run out to Stopped, so it
// does not become Paused.
void MixerVoice::Pause() {
    if (Silent()) {
        silent_.Pause();
    } else if (state_ == State::Starting) {
        pausedBeforeStart_ = true;
        state_ = State::Paused;
    } else if (state_ == State::Playing && IsPlaying()) {
        if (Streamed()) {
            Mix_PauseMusic();
        } else {
            device_.Effects()->Pause(channel_);
        }
        // Banks the stretch since the last start or resume: 2000 ms banked and 500 ms since then
        // make 2500.
        playedBeforeMs_ += SDL_GetTicks64() - resumedAtMs_;
        state_ = State::Paused;
    }
}

void MixerVoice::Stop() {
    silent_.Stop();
    if (state_ == State::Playing || state_ == State::Paused) {
        if (Streamed()) {
            device_.ReleaseMusic(this);
        } else if (channel_ >= 0) {
            device_.Effects()->Halt(channel_);
        }
    }
    state_ = State::Stopped;
    pausedBeforeStart_ = false;
    endAtMs_.reset();
}

// Not a plain query: this is where a finished one-shot sound is noticed and its state set to
// Stopped.
bool MixerVoice::IsPlaying() {
    if (Silent()) return silent_.IsPlaying();
    switch (state_) {
        case State::Starting:
            return true;
        case State::Playing:
            // loop_ covers the gap between the end of a music pass and the Update that starts it
            // again.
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
        // -1 repeats until halted, 0 plays once. On failure the stream is given back, so that a
        // stopped voice does not hold it.
        if (Mix_PlayMusic(mixerClip_->Music(), loop_ ? -1 : 0) < 0) {
            device_.ReleaseMusic(this);
            state_ = State::Stopped;
            return;
        }
    } else if (mixerClip_ && !mixerClip_->Streamed() &&
               (mixerClip_->Chunk() || mixerClip_->KeptWhilePlaying())) {
        Mix_Chunk* samples = device_.DecodedEffect(*mixerClip_);
        if (!samples) {
            state_ = State::Stopped;
            return;
        }
        EffectMixer& effects = *device_.Effects();
        // The channel is kept until the voice is destroyed, so later plays reuse it.
        if (channel_ < 0) channel_ = effects.AcquireChannel();
        effects.SetVolume(channel_, MixerVolume(volume_));
        effects.Play(channel_, samples->abuf, samples->alen, loop_);
    } else {
        // Without this a voice with nothing playable would stay in Starting and be tried again on
        // every Update.
        state_ = State::Stopped;
        return;
    }
    playedBeforeMs_ = 0;
    resumedAtMs_ = SDL_GetTicks64();
    state_ = State::Playing;
}

void MixerVoice::Update() {
    if (state_ == State::Starting) {
        Start();
    } else if (state_ == State::Playing && endAtMs_ && PlayedMs() >= *endAtMs_) {
        Stop();
    } else if (state_ == State::Playing && loop_ && Streamed() && !Sounding()) {
        // Music switched to looping while it played once: it starts over when it ends.
        Start();
    }
}

void MixerVoice::DeviceWentSilent() {
    if (state_ == State::Starting) {
        silent_.Play();
    } else if (state_ == State::Paused && pausedBeforeStart_) {
        silent_.Play();
        // Playing and then pausing leaves silent_ paused, so the next Play carries on from there.
        silent_.Pause();
    }
    state_ = State::Stopped;
}

// Touches no mixer call, because the stream already belongs to another voice.
void MixerVoice::LostMusic() {
    state_ = State::Stopped;
    pausedBeforeStart_ = false;
    endAtMs_.reset();
}

bool MixerVoice::BusyWith(const MixerClip& clip) const {
    if (mixerClip_ != &clip) return false;
    if (state_ == State::Starting) return true;
    // A paused channel still counts as playing.
    return (channel_ >= 0 && device_.Effects()->Playing(channel_)) || (state_ == State::Playing && loop_);
}

}  // namespace sdl
