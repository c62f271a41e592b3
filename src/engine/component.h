#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/task_scheduler.h"

namespace engine {

class App;
class Node;

// Behaviour attached to a scene object. The engine calls Start once before the first Update of
// the component, Update every frame while its object is active, and OnDestroy when the component
// goes away (its object was destroyed or a scene load removed it). Delayed tasks started through
// a component belong to it and are cancelled when it goes away.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node& GetNode() const { return *node_; }
    App& GetApp() const;
    bool IsStarted() const { return started_; }

    // The first component of type T on the same object, or nullptr.
    template <class T>
    T* GetComponent() const;

    // Runs `action` once after `seconds` of app time.
    TaskId Delay(float seconds, std::function<void()> action);
    // Runs the steps one after another, each after its own wait.
    TaskId RunSequence(std::vector<TaskStep> steps);
    void CancelTask(TaskId id);
    bool IsTaskPending(TaskId id) const;

    // True while Update has work to do on every frame: a tween, an animation or a fade running.
    // While no component animates, frames change nothing but the clock, and the headless harness
    // may move its clock over them to the next due task. A component with an Update of its own
    // counts as animating unless it overrides this to say when it is at rest.
    virtual bool Animating() const { return hasOwnUpdate_; }

  protected:
    virtual void Start() {}
    // The engine's own no-op: reaching it shows that the component has no per-frame work.
    virtual void Update(float /*frameTime*/) { hasOwnUpdate_ = false; }
    virtual void OnDestroy() {}

  private:
    friend class Node;
    friend class App;
    Node* node_ = nullptr;
    bool started_ = false;
    bool removed_ = false;
    // Until the first Update shows otherwise, a component may have per-frame work.
    bool hasOwnUpdate_ = true;
};

}  // namespace engine
