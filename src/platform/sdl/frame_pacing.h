#pragma once

namespace sdl {

inline constexpr double kFramePeriod = 1.0 / 60.0;
// The wait while nothing moves and no task is pending: until an event arrives.
inline constexpr double kWaitForEvent = -1.0;
// Longest app step after a frame that was not an idle wait (a stall, a dragged window).
inline constexpr double kLongestFrameStep = 0.1;

// What the last frame showed about the app, for deciding how long to wait before the next one.
struct FrameActivity {
    bool drawListChanged = false;
    bool changeStampMoved = false;    // input, starts, tasks or removals happened
    bool nextFrameRequested = false;  // per-frame work that shows nothing (an audio fade) goes on
    double appTime = 0.0;
    double nextTaskDue = -1.0;  // app time, negative when no task is pending
};

// Seconds to wait for events before the next frame: none beyond the frame period while
// something moves or a task is due within a frame, else until the next task is due, or
// kWaitForEvent (no timeout at all) when no task is pending.
double IdleWaitSeconds(const FrameActivity& activity);

// The app step for `elapsed` real seconds after having waited up to `plannedWait` for events
// (kWaitForEvent: without a limit): a planned idle wait counts in full, so app time keeps up with
// real time and tasks become due on time; otherwise a long stall is clamped so the app does not
// jump.
double FrameStepSeconds(double elapsed, double plannedWait);

}  // namespace sdl
