#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

using TaskId = std::uint64_t;
constexpr TaskId kNoTask = 0;

// One step of a delayed task: wait `wait` seconds of app time, then run `action`.
struct TaskStep {
    float wait = 0.0f;
    std::function<void()> action;
};

// Delayed tasks on the main loop. Every task has an owner (the component that started it); the
// owner's removal cancels its tasks, so a late task never runs against an object that is gone.
// Due times are computed from the previous step's due time rather than from the frame on which it
// ran, so a sequence of 0.1 s steps does not drift with the frame rate.
class TaskScheduler {
  public:
    // Frame times are floats summed into a double clock; a due time this close counts as reached.
    static constexpr double kDueTolerance = 1e-6;

    TaskId Schedule(const void* owner, double now, std::vector<TaskStep> steps);
    void Cancel(TaskId id);
    void CancelOwnedBy(const void* owner);
    bool IsPending(TaskId id) const;
    std::size_t PendingCount() const { return tasks_.size(); }
    // App time at which the next step is due, or a negative value when nothing is pending.
    double NextDueTime() const;

    // Runs every step that is due at `now`, in due order. Tasks started while this runs are
    // considered from the next call on.
    void RunDue(double now);

  private:
    struct Task {
        TaskId id;
        const void* owner;
        std::vector<TaskStep> steps;
        std::size_t next = 0;
        double due = 0.0;
    };
    std::vector<Task> tasks_;
    TaskId nextId_ = 1;
};

}  // namespace engine
