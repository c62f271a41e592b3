/*
 * Keeps a source's clip, volume and loop flag in the component and passes them on to a backend
 * voice. The voice is made on first need and starts with the settings kept so far; OnDestroy stops
 * and releases it.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/app.h"

namespace engine {

AudioVoice& AudioSource::Voice() {
    if (!voice_) {
        voice_ = GetApp().Services().audio.CreateVoice();
        voice_->SetVolume(volume_);
        voice_->SetLoop(loop_);
        if (clip_) voice_->SetClip(clip_);
    }
    return *voice_;
}

void AudioSource::SetClip(ClipRef clip) {
    clip_ = std::move(clip);
    Voice().SetClip(clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Voice().SetVolume(volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Voice().SetLoop(loop);
}

void AudioSource::Play() {
    if (clip_) Voice().Play();
}
void AudioSource::Pause() {
    Voice().Pause();
}
void AudioSource::Stop() {
    Voice().Stop();
}
bool AudioSource::IsPlaying() {
    // Without a clip the answer is false and no voice is created.
    return clip_ && Voice().IsPlaying();
}

void AudioSource::OnDestroy() {
    if (voice_) voice_->Stop();
    voice_.reset();
}

}  // namespace engine
