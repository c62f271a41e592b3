#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class App;

// A scene object: ordered children, components, an active flag and a rectangle in its parent's
// space (position is the top-left corner relative to the parent's top-left corner).
//
// The tree may be walked while components change it: new children and components take part from
// the next frame, and Destroy / RemoveComponent only mark: a marked object or component gets no
// further calls, and the app removes it at the end of the frame.
class Node {
  public:
    Node(App& app, Node* parent, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return name_; }
    Node* Parent() const { return parent_; }
    App& GetApp() const { return *app_; }

    Node& AddChild(std::string name);
    // Moves this object after its siblings, so it is drawn above them and hit first.
    void SetAsLastSibling();
    std::size_t ChildCount() const { return children_.size(); }
    Node& Child(std::size_t index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

    // Finds a descendant by a path of names separated by '/', e.g. "Board/Cell12".
    Node* Find(std::string_view path) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->removed_) continue;
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (c->removed_) continue;
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
        return found;
    }
    // First component of type T on this node or any descendant, depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Marks the component for removal at the end of the frame; it gets no further calls.
    void RemoveComponent(Component& component);

    // Show or hide the object with its subtree. Components of a hidden object neither start nor
    // update until it is shown.
    void SetActive(bool active);
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;

    Vec3 localPosition;
    Vec2 size;
    Vec3 rotation;  // degrees about the x, y and z axes; drawing uses z, children turn with it
    // Where the object and its subtree are drawn, relative to where they are: an animation that
    // must leave the object's place (taps, rules, tests) alone moves only its picture.
    Vec2 drawOffset;
    float scale = 1.0f;
    std::string tag;

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    Rect WorldRect() const;
    // The centre of the rectangle where it is drawn: carried by the turns of the objects it is in
    // (an object's turn turns its children about its centre).
    Vec2 DrawnCentre() const;
    // Position in this node's parent space whose world position is `world`.
    Vec3 WorldToParentLocal(Vec3 world) const;

    // Removes the object and its subtree at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // The object survives scene loads: when the current scene is unloaded it moves to the app's
    // persistent root instead of being removed.
    void KeepAcrossScenes() { keepAcrossScenes_ = true; }
    bool KeptAcrossScenes() const { return keepAcrossScenes_; }

  private:
    friend class App;
    void Attach(std::unique_ptr<Component> component);
    void CancelTasksInSubtree();

    App* app_;
    Node* parent_;
    std::string name_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
    bool keepAcrossScenes_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return node_->GetComponent<T>();
}

}  // namespace engine
