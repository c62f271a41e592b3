// Mouse and touch events from SDL become the app's taps and drags on the logical canvas.
#include "platform/sdl/pointer_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/ui/ui_kit.h"
#include "engine/input.h"
#include "platform/headless/harness.h"

namespace {

// Records what reaches an object: clicks and drag positions.
class Spy : public engine::Component, public engine::PointerTarget {
  public:
    bool HandlesClick() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnClick(const engine::PointerEvent& e) override { clicks.push_back(e.position); }
    void OnDrag(const engine::PointerEvent& e) override { drags.push_back(e.position); }
    void OnEndDrag(const engine::PointerEvent& e) override { dragEnd = e.position; }
    std::vector<engine::Vec2> clicks;
    std::vector<engine::Vec2> drags;
    // Starts at a point off the canvas, so a drag whose end never arrives fails the check that
    // dragEnd.x is above 719.
    engine::Vec2 dragEnd{-1, -1};
};

// A window of 640×640 points showing the canvas at half size between bars 140 points wide.
constexpr sdl::PixelSize kWindow{640, 640};

// SDL_Event is a union, so the position must go into the member that matches the type: motion for
// a move, button for a press or release. A move ignores the button argument. Passing
// SDL_TOUCH_MOUSEID as which makes the event look like one that SDL derived from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL reports a finger's position as a fraction of the window, not in points. Dividing here lets
// the tests give both kinds of event in the same points: 240 of 640 becomes 0.375 and 320 becomes
// 0.5.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / kWindow.w;
    e.tfinger.y = y / kWindow.h;
    return e;
}

class PointerInputTest : public ::testing::Test {
  protected:
    PointerInputTest() {
        // The target fills the whole 720 by 1280 canvas, so a gesture that reaches no click or
        // drag was dropped by the input code and did not merely miss the object.
        engine::Node& node = ui::MakeNode(h_.App().SceneRoot(), "Target", {0, 0, 720, 1280});
        spy_ = &node.AddComponent<Spy>();
        h_.Frame();
    }
    // Handle must return true even for events that change nothing, such as a right click or a
    // second finger, so its result does not tell whether a gesture began. GestureActive answers
    // that.
    void Send(const SDL_Event& e) { EXPECT_TRUE(input_.Handle(e, kWindow, kWindow, h_.App())); }

    headless::Harness h_;
    sdl::PointerInput input_;
    // Not owned: it points at the component added to a node in h_'s scene, so it is good only as
    // long as h_ and that node live.
    Spy* spy_ = nullptr;
};

// The canvas is 360 points wide on screen and starts at 140, so x is (240 - 140) * 2 = 200. It
// fills the height, so y is 320 * 2 = 640.
TEST_F(PointerInputTest, AMouseClickLandsOnTheScaledPoint) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 240, 320));
    Send(Mouse(SDL_MOUSEBUTTONUP, 240, 320));
    h_.Frame();
    ASSERT_EQ(spy_->clicks.size(), 1u);
    EXPECT_FLOAT_EQ(spy_->clicks[0].x, 200.0f);
    EXPECT_FLOAT_EQ(spy_->clicks[0].y, 640.0f);
}

TEST_F(PointerInputTest, APressOnABarStartsNothingAndOtherButtonsAreIgnored) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 20, 320));
    // The release is over the canvas on purpose: a press that began on a bar must not turn into a
    // click there.
    Send(Mouse(SDL_MOUSEBUTTONUP, 240, 320));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 240, 320, 0, SDL_BUTTON_RIGHT));
    Send(Mouse(SDL_MOUSEBUTTONUP, 240, 320, 0, SDL_BUTTON_RIGHT));
    h_.Frame();
    EXPECT_TRUE(spy_->clicks.empty());
    EXPECT_FALSE(input_.GestureActive());
}

TEST_F(PointerInputTest, ADragOntoABarEndsOnTheCanvasEdge) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 300, 300));
    Send(Mouse(SDL_MOUSEMOTION, 350, 300));
    Send(Mouse(SDL_MOUSEMOTION, 600, 300));  // over the right bar
    Send(Mouse(SDL_MOUSEBUTTONUP, 630, 300));
    h_.Frame();
    // Both moves were sent before the single frame, yet each must arrive as its own drag. The
    // release adds none; it shows up only in dragEnd.
    ASSERT_EQ(spy_->drags.size(), 2u);
    EXPECT_FLOAT_EQ(spy_->drags[0].x, 420.0f);
    // Unclamped, 600 would give (600 - 140) * 2 = 920. The position is held just below 720, so it
    // still counts as a point on the canvas.
    EXPECT_GT(spy_->drags[1].x, 719.0f);
    EXPECT_LT(spy_->drags[1].x, 720.0f);
    EXPECT_GT(spy_->dragEnd.x, 719.0f);
    EXPECT_TRUE(spy_->clicks.empty());
}

TEST_F(PointerInputTest, TouchTapsWithTheFirstFingerAndIgnoresSyntheticMouseAndOtherFingers) {
    Send(Finger(SDL_FINGERDOWN, 7, 240, 320));
    // SDL also reports the touch as a mouse press from the touch device: not a second gesture.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 240, 320, SDL_TOUCH_MOUSEID));
    // A second finger neither moves nor ends the first one's tap.
    Send(Finger(SDL_FINGERDOWN, 8, 400, 100));
    Send(Finger(SDL_FINGERMOTION, 8, 420, 100));
    Send(Finger(SDL_FINGERUP, 8, 420, 100));
    // Checked after finger 8 has come and gone: the gesture belongs to finger 7 until that finger
    // lifts.
    EXPECT_TRUE(input_.GestureActive());
    Send(Finger(SDL_FINGERUP, 7, 240, 320));
    // The derived mouse release comes after the tap has ended and must not add a second click.
    Send(Mouse(SDL_MOUSEBUTTONUP, 240, 320, SDL_TOUCH_MOUSEID));
    h_.Frame();
    ASSERT_EQ(spy_->clicks.size(), 1u);
    EXPECT_NEAR(spy_->clicks[0].x, 200.0f, 0.01f);
    EXPECT_NEAR(spy_->clicks[0].y, 640.0f, 0.01f);
}

}  // namespace
