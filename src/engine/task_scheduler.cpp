#include "engine/task_scheduler.h"

#include <algorithm>

namespace engine {

TaskId TaskScheduler::Schedule(const void* owner, double now, std::vector<TaskStep> steps) {
    if (steps.empty()) return kNoTask;
    const TaskId id = nextId_++;
    const double due = now + std::max(0.0f, steps.front().wait);
    tasks_.push_back(Task{id, owner, std::move(steps), 0, due});
    return id;
}

void TaskScheduler::Cancel(TaskId id) {
    // The task leaves the list at once, so that code which starts and cancels many waits between
    // two frames (a search that makes and takes back moves) does not grow it. RunDue looks tasks
    // up by id after every action, so this is safe from inside a running task too.
    std::erase_if(tasks_, [id](const Task& t) { return t.id == id; });
}

void TaskScheduler::CancelOwnedBy(const void* owner) {
    // Leaves the list at once, as a single cancelled task does.
    std::erase_if(tasks_, [owner](const Task& t) { return t.owner == owner; });
}

bool TaskScheduler::IsPending(TaskId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const Task& t) { return t.id == id && t.next < t.steps.size(); });
}

double TaskScheduler::NextDueTime() const {
    double best = -1.0;
    for (const auto& t : tasks_) {
        if (t.next >= t.steps.size()) continue;
        if (best < 0.0 || t.due < best) best = t.due;
    }
    return best;
}

void TaskScheduler::RunDue(double now) {
    // Only tasks that exist now take part; actions may schedule or cancel others meanwhile, so
    // tasks are looked up by id each time instead of holding references into the vector.
    std::vector<TaskId> candidates;
    candidates.reserve(tasks_.size());
    for (const auto& t : tasks_) candidates.push_back(t.id);

    bool ranAny = true;
    while (ranAny) {
        ranAny = false;
        // Pick the earliest due step among the candidates; ties keep scheduling order.
        const Task* earliest = nullptr;
        for (const auto& t : tasks_) {
            if (t.next >= t.steps.size() || t.due > now + kDueTolerance) continue;
            if (std::find(candidates.begin(), candidates.end(), t.id) == candidates.end()) continue;
            if (!earliest || t.due < earliest->due) earliest = &t;
        }
        if (!earliest) break;
        const TaskId id = earliest->id;
        auto it = std::find_if(tasks_.begin(), tasks_.end(), [id](const Task& t) { return t.id == id; });
        std::function<void()> action = std::move(it->steps[it->next].action);
        ++it->next;
        if (it->next < it->steps.size()) it->due += std::max(0.0f, it->steps[it->next].wait);
        if (action) action();
        ranAny = true;
    }
    std::erase_if(tasks_, [](const Task& t) { return t.next >= t.steps.size(); });
}

}  // namespace engine
