#include "engine/draw_list.h"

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

void Append(Node& node, float inheritedAlpha, float inheritedShade, std::vector<DrawCommand>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    float alpha = inheritedAlpha;
    float shade = inheritedShade;
    for (const auto& c : node.Components()) {
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) alpha *= group->alpha;
        if (auto* button = dynamic_cast<Button*>(c.get()); button && button->IsPressed())
            shade *= kPressedShade;
    }
    if (alpha <= 0.0f) return;
    const Rect rect = node.WorldRect();
    for (const auto& c : node.Components()) {
        DrawCommand cmd;
        cmd.rect = rect;
        cmd.rotationDegrees = node.rotation.z;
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
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Append(node.Child(i), alpha, shade, out);
}

}  // namespace

void AppendDrawCommands(Node& root, std::vector<DrawCommand>& out) {
    Append(root, 1.0f, 1.0f, out);
}

}  // namespace engine
