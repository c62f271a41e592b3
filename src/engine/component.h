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

protected:
    virtual void Start() {}
    virtual void Update(float /*frameTime*/) {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class App;
    Node* node_ = nullptr;
    bool started_ = false;
    bool removed_ = false;
};

}  // namespace engine
