#pragma once

#include "engine/geometry.h"

namespace engine {

// A pointer (mouse button or finger) at a point of the logical canvas.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;   // movement since the previous event of the same gesture
    Vec2 origin;  // where the gesture began
};

// Implemented by components that react to the pointer. The app sends the events of a gesture to
// the topmost input-taking object under the pointer where it began, or to its nearest ancestor
// that handles that kind of event.
class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    virtual bool HandlesClick() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

// Pointer state as of this frame.
class PointerState {
  public:
    // Logical canvas and world coincide: the camera neither moves nor zooms.
    static Vec2 ScreenToWorld(Vec2 screen) { return screen; }

  private:
    friend class App;
    bool down_ = false;
};

}  // namespace engine
