/*
 * Keeps play state as arithmetic on a shared clock: played_ sums the finished stretches and
 * startedAt_ marks the running one.
 */
#include "engine/silent_voice.h"

namespace engine {

void SilentVoice::SetClip(ClipRef clip) {
    clip_ = std::move(clip);
    playing_ = false;
    paused_ = false;
    played_ = 0.0;
}

void SilentVoice::Play() {
    if (!clip_) return;
    // Play resumes a paused voice and restarts any other.
    if (!paused_) played_ = 0.0;
    paused_ = false;
    playing_ = true;
    startedAt_ = clock_;
}

void SilentVoice::Pause() {
    if (!IsPlaying()) return;
    played_ += clock_ - startedAt_;
    playing_ = false;
    paused_ = true;
}

void SilentVoice::Stop() {
    playing_ = false;
    paused_ = false;
    played_ = 0.0;
}

bool SilentVoice::IsPlaying() {
    if (!playing_ || !clip_) return false;
    if (loop_) return true;
    // With 1.5 s played, startedAt_ 10 and a 2 s clip, playing ends at clock 10.5, noticed when
    // asked.
    if (played_ + (clock_ - startedAt_) >= clip_->Length()) playing_ = false;
    return playing_;
}

}  // namespace engine
