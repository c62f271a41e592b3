/*
 * Follows one press from down to up and passes it to the app as PointerDown, PointerMove and
 * PointerUp. The state is the device that owns the gesture and, for touch, the finger's id: a down
 * event takes ownership only when nobody has it, and moves and ups from anyone else are dropped. A
 * press must land on the canvas, while later points are clamped to it.
 */
#include "platform/sdl/pointer_input.h"

namespace sdl {

bool PointerInput::Handle(const SDL_Event& event, PixelSize windowSize, PixelSize outputSize,
                          engine::App& app) {
    // Gives fingers the same window units as the mouse, so both go through the same mapping: x =
    // 0.25 in a window 800 wide becomes 200.
    const auto fingerPoint = [&](const SDL_TouchFingerEvent& f) {
        // Finger positions come as fractions of the window.
        return engine::Vec2{f.x * static_cast<float>(windowSize.w), f.y * static_cast<float>(windowSize.h)};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // Touches also arrive as synthetic mouse events; the finger events handle those.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            // A press during a gesture is dropped but still answered with true, since the result
            // tells the kind of event and not whether it had an effect.
            if (source_ != Source::None) return true;
            const engine::Vec2 p{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            // With no logical point the owner stays None, so the moves and the release of a press
            // outside the canvas are dropped as well.
            if (const auto logical = WindowToLogical(p, windowSize, outputSize)) {
                source_ = Source::Mouse;
                app.PointerDown(*logical);
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            // Plain hovering, with no gesture begun by the mouse, ends here.
            if (event.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse) return true;
            const engine::Vec2 p{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            app.PointerMove(WindowToLogicalClamped(p, windowSize, outputSize));
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            if (source_ != Source::Mouse) return true;
            const engine::Vec2 p{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            // Cleared before the call, so GestureActive() is already false while the app handles
            // the release.
            source_ = Source::None;
            app.PointerUp(WindowToLogicalClamped(p, windowSize, outputSize));
            return true;
        }
        case SDL_FINGERDOWN: {
            if (source_ != Source::None) return true;
            if (const auto logical = WindowToLogical(fingerPoint(event.tfinger), windowSize, outputSize)) {
                source_ = Source::Finger;
                // Kept so that the motion or lift of a second finger cannot move or end this
                // gesture.
                finger_ = event.tfinger.fingerId;
                app.PointerDown(*logical);
            }
            return true;
        }
        case SDL_FINGERMOTION: {
            if (source_ != Source::Finger || event.tfinger.fingerId != finger_) return true;
            app.PointerMove(WindowToLogicalClamped(fingerPoint(event.tfinger), windowSize, outputSize));
            return true;
        }
        case SDL_FINGERUP: {
            if (source_ != Source::Finger || event.tfinger.fingerId != finger_) return true;
            source_ = Source::None;
            app.PointerUp(WindowToLogicalClamped(fingerPoint(event.tfinger), windowSize, outputSize));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sdl
