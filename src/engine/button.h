/*
 * Turns pointer events into a pressed state, for drawing, and a call of onClick. Both follow
 * interactable, which is read anew at each press and click.
 */
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/input.h"

namespace engine {

// A tappable object. The backend draws a pressed object slightly darker.
class Button : public Component, public PointerTarget {
  public:
    Button() = default;
    explicit Button(std::function<void()> handler) : onClick(std::move(handler)) {}

    std::function<void()> onClick;
    bool interactable = true;

    bool IsPressed() const { return pressed_; }
    bool HandlesClick() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { pressed_ = interactable; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnClick(const PointerEvent&) override {
        // A button disabled between press and click does not run its handler.
        if (interactable && onClick) onClick();
    }

  private:
    bool pressed_ = false;
};

}  // namespace engine
