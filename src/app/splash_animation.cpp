#include "app/splash_animation.h"

#include <algorithm>

#include "app/splash_anim_functions.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace app {

namespace {

// Overshoots a little before settling, so the logo lands with a small bounce.
float OutBack(float t) {
    constexpr float kOvershoot = 1.7f;
    t = std::clamp(t, 0.0f, 1.0f) - 1.0f;
    return 1.0f + t * t * ((kOvershoot + 1.0f) * t + kOvershoot);
}

// Progress 0..1 of a part that begins at `start` and lasts `length` seconds.
float Progress(float elapsed, float start, float length) {
    return std::clamp((elapsed - start) / length, 0.0f, 1.0f);
}

}  // namespace

// Remembers the logo's resting rect, poses the first frame and schedules the two splash calls.
void SplashAnimation::Start() {
    if (logo) logoRect_ = {logo->localPosition.x, logo->localPosition.y, logo->size.x, logo->size.y};
    Pose();
    RunSequence({
        {kSoundAt,
         [this] {
             if (functions) functions->PlaySound();
         }},
        {kGoToSceneAt - kSoundAt,
         [this] {
             if (functions) functions->GoToScene();
         }},
    });
}

void SplashAnimation::Update(float frameTime) {
    elapsed_ += frameTime;
    Pose();
}

// Sets every animated part to how it looks at the current moment of the animation.
void SplashAnimation::Pose() {
    const float logoIn = Progress(elapsed_, 0.0f, kLogoInSeconds);
    if (logoGroup) logoGroup->alpha = engine::ApplyEase(engine::Ease::OutCubic, logoIn);
    if (logo) {
        const float scale = kLogoStartScale + (1.0f - kLogoStartScale) * OutBack(logoIn);
        const engine::Vec2 centre = logoRect_.Center();
        logo->size = {logoRect_.w * scale, logoRect_.h * scale};
        logo->localPosition = {centre.x - logo->size.x / 2.0f, centre.y - logo->size.y / 2.0f, 0.0f};
    }
    if (presentsGroup) presentsGroup->alpha = Progress(elapsed_, kPresentsInAt, kPartInSeconds);
    if (cubeGroup) cubeGroup->alpha = Progress(elapsed_, kCubeInAt, kPartInSeconds);
    if (screenGroup) {
        const float out = Progress(elapsed_, kFadeOutAt, kGoToSceneAt - kFadeOutAt);
        screenGroup->alpha = 1.0f - engine::ApplyEase(engine::Ease::InOutCubic, out);
    }
}

}  // namespace app
