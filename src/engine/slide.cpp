/*
 * Leaves the node at its new position and animates just drawOffset, from the old place back to
 * zero.
 */
#include "engine/slide.h"

#include "engine/node.h"

namespace engine {

void Slide::Start(Node& node, Vec3 fromWorld, float seconds) {
    Slide* slide = node.GetComponent<Slide>();
    if (!slide) slide = &node.AddComponent<Slide>();
    slide->From(fromWorld, seconds);
}

void Slide::Stop(Node& node) {
    if (Slide* slide = node.GetComponent<Slide>()) {
        slide->running_ = false;
        node.drawOffset = Vec2{};
    }
}

Vec3 Slide::DrawnAt(const Node& node) {
    return node.WorldPosition() + Vec3{node.drawOffset.x, node.drawOffset.y, 0.0f};
}

void Slide::From(Vec3 fromWorld, float seconds) {
    Node& node = GetNode();
    const Vec3 now = node.WorldPosition();
    // Coming from x = 10 to a node now at 50 gives -40, so the picture still starts at 10.
    start_ = Vec2{fromWorld.x - now.x, fromWorld.y - now.y};
    elapsed_ = 0.0f;
    duration_ = seconds;
    // A zero duration never runs, which keeps Update from dividing by it.
    running_ = seconds > 0.0f && (start_.x != 0.0f || start_.y != 0.0f);
    node.drawOffset = running_ ? start_ : Vec2{};
}

void Slide::Update(float frameTime) {
    if (!running_) return;
    elapsed_ += frameTime;
    const float left = 1.0f - ApplyEase(Ease::OutCubic, elapsed_ / duration_);
    // The end writes an exact zero.
    if (elapsed_ >= duration_) {
        running_ = false;
        GetNode().drawOffset = Vec2{};
        return;
    }
    GetNode().drawOffset = start_ * left;
}

void Slide::OnDestroy() {
    // Without this a slide removed halfway would leave the picture displaced.
    GetNode().drawOffset = Vec2{};
}

}  // namespace engine
