#include "platform/sdl/frame_pacing.h"

#include <algorithm>

namespace sdl {

double IdleWaitSeconds(const FrameActivity& activity) {
    if (activity.drawListChanged || activity.changeStampMoved) return 0.0;
    if (activity.nextTaskDue < 0.0) return kLongestIdleWait;
    const double untilDue = activity.nextTaskDue - activity.appTime;
    if (untilDue <= kFramePeriod) return 0.0;
    return std::min(kLongestIdleWait, untilDue);
}

double FrameStepSeconds(double elapsed, double plannedWait) {
    return std::clamp(elapsed, 0.0, std::max(0.0, plannedWait) + kLongestFrameStep);
}

}  // namespace sdl
