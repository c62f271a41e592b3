/*
 * Turns the last frame's activity into a wait, and the real time elapsed into an app step.
 */
#include "platform/sdl/frame_pacing.h"

#include <algorithm>

namespace sdl {

double IdleWaitSeconds(const FrameActivity& activity) {
    if (activity.drawListChanged || activity.changeStampMoved || activity.nextFrameRequested) return 0.0;
    if (activity.nextTaskDue < 0.0) return kWaitForEvent;
    const double untilDue = activity.nextTaskDue - activity.appTime;
    if (untilDue <= kFramePeriod) return 0.0;
    return untilDue;
}

double FrameStepSeconds(double elapsed, double plannedWait) {
    if (plannedWait == kWaitForEvent) return std::max(0.0, elapsed);
    // After a planned wait of 0.5 s the step is at most 0.6 s; after none, 0.1 s.
    return std::clamp(elapsed, 0.0, std::max(0.0, plannedWait) + kLongestFrameStep);
}

}  // namespace sdl
