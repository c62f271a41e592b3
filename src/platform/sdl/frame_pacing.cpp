#include "platform/sdl/frame_pacing.h"

#include <algorithm>

namespace sdl {

namespace {

// The earlier of two app times, a negative one meaning never.
double EarlierDue(double a, double b) {
    if (a < 0.0) return b;
    if (b < 0.0) return a;
    return std::min(a, b);
}

}  // namespace

double IdleWaitSeconds(const FrameActivity& activity) {
    if (activity.drawListChanged || activity.changeStampMoved || activity.nextFrameRequested) return 0.0;
    const double due = EarlierDue(activity.nextTaskDue, activity.audioPaceDue);
    if (due < 0.0) return kWaitForEvent;
    const double untilDue = due - activity.appTime;
    if (untilDue <= kFramePeriod) return 0.0;
    return untilDue;
}

double FrameStepSeconds(double elapsed, double plannedWait) {
    if (plannedWait == kWaitForEvent) return std::max(0.0, elapsed);
    return std::clamp(elapsed, 0.0, std::max(0.0, plannedWait) + kLongestFrameStep);
}

}  // namespace sdl
