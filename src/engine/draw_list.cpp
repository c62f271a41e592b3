#include "engine/draw_list.h"

#include <cmath>
#include <numbers>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/rich_label.h"

namespace engine {

namespace {

// A pressed button's object is drawn a little darker, as feedback under the finger.
constexpr float kPressedShade = 0.82f;

Color Faded(Color c, float alpha, float shade) {
    return Color{c.r * shade, c.g * shade, c.b * shade, c.a * alpha};
}

// What the turned ancestors do to a point: a turn by `degrees` about the origin, then a shift.
struct Turn {
    bool any = false;
    float degrees = 0.0f;
    float cos = 1.0f;
    float sin = 0.0f;
    Vec2 shift;

    Vec2 Apply(Vec2 p) const { return Vec2{cos * p.x - sin * p.y, sin * p.x + cos * p.y} + shift; }
    // A turn by `by` degrees about `pivot` (a point before this turn), followed by this turn.
    Turn Then(float by, Vec2 pivot) const {
        if (by == 0.0f) return *this;
        Turn t;
        t.any = true;
        t.degrees = degrees + by;
        const float radians = t.degrees * std::numbers::pi_v<float> / 180.0f;
        t.cos = std::cos(radians);
        t.sin = std::sin(radians);
        // The pivot stays where this turn puts it.
        const Vec2 target = Apply(pivot);
        t.shift = target - Vec2{t.cos * pivot.x - t.sin * pivot.y, t.sin * pivot.x + t.cos * pivot.y};
        return t;
    }
};

void Append(Node& node, float inheritedAlpha, float inheritedShade, Vec2 inheritedOffset, const Turn& turn,
            std::vector<DrawCommand>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    float alpha = inheritedAlpha;
    float shade = inheritedShade;
    for (const auto& c : node.Components()) {
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) alpha *= group->alpha;
        if (auto* button = dynamic_cast<Button*>(c.get()); button && button->IsPressed())
            shade *= kPressedShade;
    }
    if (alpha <= 0.0f) return;
    const Vec2 offset = inheritedOffset + node.drawOffset;
    Rect placed = node.WorldRect();
    placed.x += offset.x;
    placed.y += offset.y;
    // A turned ancestor carries the rect's centre round with it and adds its angle.
    Rect rect = placed;
    if (turn.any) {
        const Vec2 centre = turn.Apply(placed.Center());
        rect = Rect{centre.x - placed.w / 2.0f, centre.y - placed.h / 2.0f, placed.w, placed.h};
    }
    const float degrees = turn.degrees + node.rotation.z;
    for (const auto& c : node.Components()) {
        DrawCommand cmd;
        cmd.rect = rect;
        cmd.rotationDegrees = degrees;
        if (auto* image = dynamic_cast<Image*>(c.get())) {
            cmd.kind = image->picture.empty() ? DrawCommand::Kind::Rectangle : DrawCommand::Kind::Picture;
            cmd.picture = image->picture;
            cmd.color = Faded(image->color, alpha, shade);
            cmd.cornerRadius = image->cornerRadius;
            cmd.preserveAspect = image->preserveAspect;
        } else if (auto* label = dynamic_cast<Label*>(c.get())) {
            if (label->text.empty()) continue;
            cmd.kind = DrawCommand::Kind::Text;
            cmd.text = label->text;
            cmd.style = label->style;
            cmd.color = Faded(label->style.color, alpha, 1.0f);
        } else if (auto* rich = dynamic_cast<RichLabel*>(c.get())) {
            cmd.kind = DrawCommand::Kind::RichText;
            cmd.text = rich->text;
            cmd.style = rich->style;
            cmd.color = Faded(rich->style.color, alpha, 1.0f);
            cmd.linkColor = Faded(rich->linkColor, alpha, 1.0f);
            cmd.richLabel = rich;
        } else {
            continue;
        }
        if (cmd.color.a <= 0.0f) continue;
        out.push_back(std::move(cmd));
    }
    const Turn childTurn = turn.Then(node.rotation.z, placed.Center());
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Append(node.Child(i), alpha, shade, offset, childTurn, out);
}

}  // namespace

void AppendDrawCommands(Node& root, std::vector<DrawCommand>& out) {
    Append(root, 1.0f, 1.0f, Vec2{}, Turn{}, out);
}

}  // namespace engine
