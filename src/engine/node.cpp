/*
 * Keeps the scene tree: each node owns its children and components, and positions are found by
 * walking the parent links. Changes that need the app's attention only raise its flags
 * (pendingStarts_, sweepPending_), while tasks are cancelled at once. Destruction runs from a
 * node's own components down to its children.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/app.h"

namespace engine {

Node::Node(App& app, Node* parent, std::string name) : app_(&app), parent_(parent), name_(std::move(name)) {}

Node::~Node() {
    // Components go before children so an OnDestroy may still look at its object's subtree.
    for (auto& c : components_) {
        // Every OnDestroy here runs before the first component is freed, so one may still reach
        // its neighbours on the same object.
        c->OnDestroy();
        app_->ForgetComponent(c.get());
    }
    components_.clear();
    children_.clear();
    if (app_->gestureTarget_ == this) app_->gestureTarget_ = nullptr;
}

Node& Node::AddChild(std::string name) {
    children_.push_back(std::make_unique<Node>(*app_, this, std::move(name)));
    return *children_.back();
}

void Node::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    // Moves this node to the end and keeps the others in order: A B C with B moved gives A C B.
    if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());
}

// Goes down one name at a time, taking the first child of that name not marked destroyed. It never
// backtracks to a later sibling of the same name; an empty path gives this node.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : current->children_) {
            if (!child->destroyed_ && child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    components_.push_back(std::move(component));
    app_->pendingStarts_ = true;
}

void Node::RemoveComponent(Component& component) {
    for (auto& c : components_) {
        if (c.get() != &component) continue;
        c->removed_ = true;
        app_->sweepPending_ = true;
        // Its tasks stop now, not at the end of the frame: a marked component gets no more calls.
        app_->tasks_.CancelOwnedBy(c.get());
    }
}

void Node::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    app_->sweepPending_ = true;
    // Descendants are not marked themselves; ActiveInHierarchy finds the mark by walking up to
    // this node.
    CancelTasksInSubtree();
}

void Node::CancelTasksInSubtree() {
    for (auto& c : components_) app_->tasks_.CancelOwnedBy(c.get());
    for (auto& child : children_) child->CancelTasksInSubtree();
}

void Node::SetActive(bool active) {
    // Components added while the object was hidden may still be waiting to start.
    if (active && !active_) app_->pendingStarts_ = true;
    active_ = active;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->active_ || n->destroyed_) return false;
    }
    return true;
}

Vec3 Node::WorldPosition() const {
    Vec3 world = localPosition;
    for (const Node* n = parent_; n; n = n->parent_) world = world + n->localPosition;
    return world;
}

Vec3 Node::WorldToParentLocal(Vec3 world) const {
    Vec3 origin;
    for (const Node* n = parent_; n; n = n->parent_) origin = origin + n->localPosition;
    // Only positions are summed, not turns or scale. With ancestors at (100, 50) and (10, 0),
    // world (130, 70) gives local (20, 20).
    return world - origin;
}

void Node::SetWorldPosition(Vec3 world) {
    localPosition = WorldToParentLocal(world);
}

Rect Node::WorldRect() const {
    const Vec3 p = WorldPosition();
    return Rect{p.x, p.y, size.x, size.y};
}

Vec2 Node::DrawnCentre() const {
    Vec2 centre = WorldRect().Center();
    for (const Node* n = parent_; n; n = n->parent_) {
        // Innermost ancestor first: each pivot is that ancestor's unturned centre, which holds
        // only while the turns further out are still to be applied. The node's own turn leaves its
        // centre in place.
        if (n->rotation.z != 0.0f) centre = TurnedAbout(centre, n->WorldRect().Center(), n->rotation.z);
    }
    return centre;
}

}  // namespace engine
