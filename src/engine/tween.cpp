/*
 * Runs two independent channels, a move and a fade, each blending from the value found at its
 * start to its target.
 */
#include "engine/tween.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/node.h"

namespace engine {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            // At t = 0.5 this gives 1 - 0.125 = 0.875, so most of the way is covered early.
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump.
            return t < 0.5f ? 4.0f * t * t * t
                            : 1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f) / 2.0f;
    }
    return t;
}

void Tween::MoveTo(Vec3 target, float seconds, Ease ease, std::function<void()> done) {
    moveFrom_ = GetNode().localPosition;
    moveTo_ = target;
    // A move still running is dropped without calling its done.
    move_ = Channel{true, 0.0f, std::max(seconds, 0.0f), ease, std::move(done)};
}

void Tween::FadeTo(CanvasGroup& group, float alpha, float seconds, Ease ease, std::function<void()> done) {
    // Kept by address, so the group must outlive the fade.
    group_ = &group;
    fadeFrom_ = group.alpha;
    fadeTo_ = alpha;
    fade_ = Channel{true, 0.0f, std::max(seconds, 0.0f), ease, std::move(done)};
}

void Tween::Update(float frameTime) {
    auto advance = [frameTime](Channel& ch) -> float {
        ch.elapsed += frameTime;
        return ch.duration <= 0.0f ? 1.0f : ApplyEase(ch.ease, ch.elapsed / ch.duration);
    };
    auto finish = [](Channel& ch) {
        if (ch.duration > 0.0f && ch.elapsed < ch.duration) return;
        ch.active = false;
        // The callback is moved out first, so it may start a new tween on this same channel.
        if (auto done = std::move(ch.done)) done();
    };
    if (move_.active) {
        const float a = advance(move_);
        GetNode().localPosition = moveFrom_ * (1.0f - a) + moveTo_ * a;
        finish(move_);
    }
    if (fade_.active && group_) {
        const float a = advance(fade_);
        group_->alpha = fadeFrom_ + (fadeTo_ - fadeFrom_) * a;
        finish(fade_);
    }
}

}  // namespace engine
