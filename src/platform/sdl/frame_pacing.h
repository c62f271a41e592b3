#pragma once

namespace sdl {

inline constexpr double kFramePeriod = 1.0 / 60.0;
// Longest sleep while nothing moves: per-frame work that draws nothing (an audio fade, the
// sweep of finished sounds) still runs a few times a second.
inline constexpr double kLongestIdleWait = 0.5;
// Longest app step after a frame that was not an idle wait (a stall, a dragged window).
inline constexpr double kLongestFrameStep = 0.1;

// What the last frame showed about the app, for deciding how long to wait before the next one.
struct FrameActivity {
    bool drawListChanged = false;
    bool changeStampMoved = false;  // input, starts, tasks or removals happened
    double appTime = 0.0;
    double nextTaskDue = -1.0;  // app time, negative when no task is pending
};

// Seconds to wait for events before the next frame: none beyond the frame period while
// something moves or a task is due within a frame, else until the next task is due, capped.
double IdleWaitSeconds(const FrameActivity& activity);

// The app step for `elapsed` real seconds after having waited up to `plannedWait` for events:
// a planned idle wait counts in full (tasks become due on time); otherwise a long stall is
// clamped so the app does not jump.
double FrameStepSeconds(double elapsed, double plannedWait);

}  // namespace sdl
