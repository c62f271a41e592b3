/*
 * Builds the common interface parts by layering: a plain node gains an image, the image gains a
 * button, and the button gains a text or icon child. Each builder returns the outermost node it
 * made, so callers reach inner parts by their child names. Those names are therefore part of the
 * contract.
 */
#include "app/ui/ui_kit.h"

namespace ui {

namespace {
// The icon of a round button sits inset so the background's rim shows around it.
constexpr float kIconInset = 0.18f;
}  // namespace

engine::Node& MakeNode(engine::Node& parent, std::string name, engine::Rect rect) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.localPosition = {rect.x, rect.y, 0.0f};
    node.size = {rect.w, rect.h};
    return node;
}

engine::Node& MakeImage(engine::Node& parent, std::string name, engine::Rect rect, std::string picture,
                        engine::Color color) {
    engine::Node& node = MakeNode(parent, std::move(name), rect);
    node.AddComponent<engine::Image>(std::move(picture), color);
    return node;
}

engine::Node& MakeLabel(engine::Node& parent, std::string name, engine::Rect rect, std::string text,
                        engine::TextStyle style) {
    engine::Node& node = MakeNode(parent, std::move(name), rect);
    node.AddComponent<engine::Label>(std::move(text), style);
    return node;
}

engine::Node& MakeButton(engine::Node& parent, std::string name, engine::Rect rect, std::string picture,
                         std::function<void()> onClick) {
    engine::Node& node = MakeImage(parent, std::move(name), rect, std::move(picture));
    node.AddComponent<engine::Button>(std::move(onClick));
    return node;
}

engine::Node& MakeTextButton(engine::Node& parent, std::string name, engine::Rect rect, std::string picture,
                             std::string text, std::function<void()> onClick, float fontSize) {
    engine::Node& node = MakeButton(parent, std::move(name), rect, std::move(picture), std::move(onClick));
    // A pill 300 by 100 gets a text box 230 wide starting at x 35, raised by 4.
    MakeLabel(node, "Label", PillTextBox({rect.w, rect.h}, kButtonShadowLift), std::move(text),
              Fitted(Style(fontSize, palette::kOnButton, true)));
    return node;
}

void JoinFitGroup(engine::Node& node, const std::string& group) {
    // A node without a label is left unchanged. A text button keeps its label on the "Label"
    // child, so pass that child.
    if (auto* label = node.GetComponent<engine::Label>()) label->style.fitGroup = group;
}

engine::Node& MakeIconButton(engine::Node& parent, std::string name, engine::Rect rect, std::string icon,
                             std::function<void()> onClick) {
    engine::Node& node = MakeButton(parent, std::move(name), rect, "button_small", std::move(onClick));
    const float inset = rect.w * kIconInset;
    // The smaller top inset raises the icon above the middle: on an 80 by 80 button it is 51.2
    // square, with 11.52 above and 17.28 below.
    MakeImage(node, "Icon", {inset, inset * 0.8f, rect.w - 2 * inset, rect.h - 2 * inset}, std::move(icon));
    return node;
}

engine::Node& MakeModalPanel(engine::Node& parent, std::string name, engine::Rect cardRect) {
    engine::Node& panel =
        MakeImage(parent, std::move(name), {0.0f, 0.0f, kCanvasWidth, kCanvasHeight}, "", palette::kDim);
    panel.AddComponent<engine::InputBlocker>();
    // The card's rect is in canvas coordinates but a child is placed relative to its parent, so
    // the panel's origin is subtracted. This happens once, so the parent must already be in
    // position: under a parent at y 100, a card at 295 is stored as 195.
    const engine::Vec3 origin = panel.WorldPosition();
    MakeImage(panel, "Card", {cardRect.x - origin.x, cardRect.y - origin.y, cardRect.w, cardRect.h}, "panel");
    // The panel is returned active; a caller that wants it closed at first must hide it.
    return panel;
}

}  // namespace ui
