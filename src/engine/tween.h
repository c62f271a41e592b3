#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class CanvasGroup;

enum class Ease { Linear, OutCubic, InOutCubic };
float ApplyEase(Ease ease, float t);

// Moves its object and fades a canvas group over time; scene content uses it for transitions.
// A new MoveTo or FadeTo replaces the running one of the same kind.
class Tween : public Component {
  public:
    void MoveTo(Vec3 target, float seconds, Ease ease = Ease::OutCubic, std::function<void()> done = {});
    void FadeTo(CanvasGroup& group, float alpha, float seconds, Ease ease = Ease::OutCubic,
                std::function<void()> done = {});
    bool IsRunning() const { return move_.active || fade_.active; }
    bool Animating() const override { return IsRunning(); }

  protected:
    void Update(float frameTime) override;

  private:
    struct Channel {
        bool active = false;
        float elapsed = 0.0f;
        float duration = 0.0f;
        Ease ease = Ease::Linear;
        std::function<void()> done;
    };
    Channel move_;
    Vec3 moveFrom_, moveTo_;
    Channel fade_;
    CanvasGroup* group_ = nullptr;
    float fadeFrom_ = 0.0f, fadeTo_ = 0.0f;
};

}  // namespace engine
