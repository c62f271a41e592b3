#pragma once

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/tween.h"

namespace engine {

class Node;

// Draws its object gliding from where it was to where it now stands, without moving it: the
// object is at its new place at once for taps, rules and tests, and only its picture (with its
// subtree) follows, through the object's draw offset, easing out over about a fifth of a second.
class Slide : public Component {
  public:
    static constexpr float kSeconds = 0.2f;

    // Slides `node`'s picture from world point `fromWorld` (its top-left corner then) to where
    // the object is now, adding the component on first use.
    static void Start(Node& node, Vec3 fromWorld, float seconds = kSeconds);
    // Where `node`'s picture is drawn now (its top-left corner), mid-slide or at rest.
    static Vec3 DrawnAt(const Node& node);

    void From(Vec3 fromWorld, float seconds = kSeconds);
    // Ends a running slide at once: the picture is drawn where the object is (e.g. when a finger
    // picks the piece up).
    static void Stop(Node& node);
    bool Animating() const override { return running_; }

  protected:
    void Update(float frameTime) override;
    void OnDestroy() override;

  private:
    Vec2 start_;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    bool running_ = false;
};

}  // namespace engine
