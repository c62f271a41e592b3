// How long the desktop loop sleeps between frames, and how far the app steps after it.
#include "platform/sdl/frame_pacing.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacing, SleepsOnlyWhileNothingMovesAndWakesForTheNextTask) {
    struct Case {
        const char* what;
        sdl::FrameActivity activity;
        double wait;
    };
    const Case cases[] = {
        {"the picture changed", {true, false, false, 10.0, -1.0}, 0.0},
        {"input or a task ran", {false, true, false, 10.0, -1.0}, 0.0},
        {"an audio fade asked for frames", {false, false, true, 10.0, -1.0}, 0.0},
        {"idle, nothing pending: no timeout", {false, false, false, 10.0, -1.0}, sdl::kWaitForEvent},
        {"idle, a task in 0.2 s", {false, false, false, 10.0, 10.2}, 0.2},
        {"idle, a task in 30 s: one wait", {false, false, false, 10.0, 40.0}, 30.0},
        {"a task within the next frame", {false, false, false, 10.0, 10.01}, 0.0},
        {"a task overdue", {false, false, false, 10.0, 9.0}, 0.0},
    };
    for (const auto& c : cases) EXPECT_NEAR(sdl::IdleWaitSeconds(c.activity), c.wait, 1e-9) << c.what;
}

TEST(FramePacing, StepsCountAPlannedSleepButClampAStall) {
    EXPECT_DOUBLE_EQ(sdl::FrameStepSeconds(1.0 / 60.0, 0.0), 1.0 / 60.0);
    // A window dragged for two seconds does not make the app jump two seconds.
    EXPECT_DOUBLE_EQ(sdl::FrameStepSeconds(2.0, 0.0), sdl::kLongestFrameStep);
    // After sleeping 0.4 s for a task, the app steps the whole 0.4 s, so the task runs on time.
    EXPECT_DOUBLE_EQ(sdl::FrameStepSeconds(0.401, 0.4), 0.401);
    EXPECT_DOUBLE_EQ(sdl::FrameStepSeconds(-0.001, 0.0), 0.0);
    // A minute asleep waiting for input is a minute of app time (advert pacing counts it).
    EXPECT_DOUBLE_EQ(sdl::FrameStepSeconds(60.0, sdl::kWaitForEvent), 60.0);
}

}  // namespace
