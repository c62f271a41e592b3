#pragma once

#include <SDL.h>

#include "engine/app.h"
#include "platform/sdl/canvas_fit.h"

namespace sdl {

// Turns mouse and touch events into the app's pointer calls, in logical coordinates. One gesture
// at a time: the left mouse button or the first finger down; other fingers are ignored until it
// lifts. A press on a letterbox bar starts nothing; once a gesture runs, points off the canvas
// are pulled onto its edge so the gesture still ends.
class PointerInput {
  public:
    // Handles `event` when it is a pointer event; returns whether it was one.
    bool Handle(const SDL_Event& event, PixelSize windowSize, PixelSize outputSize, engine::App& app);
    bool GestureActive() const { return source_ != Source::None; }

  private:
    enum class Source { None, Mouse, Finger };
    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
};

}  // namespace sdl
