/*
 * Forwards a component's timed work to the app's task scheduler, with the component as owner and
 * the current app time as the start. Delay is a sequence of one step.
 */
#include "engine/component.h"

#include "engine/app.h"
#include "engine/node.h"

namespace engine {

Component::~Component() = default;

App& Component::GetApp() const {
    // node_ is null at construction and is not checked here, so a constructor cannot use this or
    // the task methods.
    return node_->GetApp();
}

TaskId Component::Delay(float seconds, std::function<void()> action) {
    std::vector<TaskStep> steps;
    steps.push_back(TaskStep{seconds, std::move(action)});
    return RunSequence(std::move(steps));
}

TaskId Component::RunSequence(std::vector<TaskStep> steps) {
    App& app = GetApp();
    return app.Tasks().Schedule(this, app.AppTime(), std::move(steps));
}

void Component::CancelTask(TaskId id) {
    GetApp().Tasks().Cancel(id);
}

bool Component::IsTaskPending(TaskId id) const {
    return GetApp().Tasks().IsPending(id);
}

}  // namespace engine
