#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

namespace app {

class SplashAnimFunctions;

// The splash screen's animation: the logo grows and fades in, the maker's line and the cube
// follow, the splash sound plays as the logo lands, and the whole screen fades before the splash
// hands over to the next scene. It drives the two splash calls at their moments.
class SplashAnimation : public engine::Component {
  public:
    static constexpr float kLogoInSeconds = 0.7f;
    static constexpr float kLogoStartScale = 0.55f;
    static constexpr float kSoundAt = 0.35f;
    static constexpr float kPresentsInAt = 0.6f;
    static constexpr float kCubeInAt = 0.9f;
    static constexpr float kPartInSeconds = 0.5f;
    static constexpr float kFadeOutAt = 2.1f;
    static constexpr float kGoToSceneAt = 2.5f;

    // Scene inputs.
    SplashAnimFunctions* functions = nullptr;
    engine::Node* logo = nullptr;
    engine::CanvasGroup* logoGroup = nullptr;
    engine::CanvasGroup* presentsGroup = nullptr;
    engine::CanvasGroup* cubeGroup = nullptr;
    engine::CanvasGroup* screenGroup = nullptr;

  protected:
    void Start() override;
    void Update(float frameTime) override;

  private:
    void Pose();
    engine::Rect logoRect_;
    float elapsed_ = 0.0f;
};

}  // namespace app
