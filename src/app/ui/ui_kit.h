#pragma once

#include <functional>
#include <string>

#include "engine/button.h"
#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"

// Small builders that give every screen the same look. Screens are laid out on the 720×1280
// logical canvas; a rect is the object's top-left corner in its parent's space and its size.
namespace ui {

inline constexpr float kCanvasWidth = 720.0f;
inline constexpr float kCanvasHeight = 1280.0f;

namespace palette {
inline constexpr engine::Color kInk = engine::Color::Hex(0x2E2A26);
inline constexpr engine::Color kInkSoft = engine::Color::Hex(0x6B625A);
inline constexpr engine::Color kOnButton = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color kAccent = engine::Color::Hex(0xE8A33D);
inline constexpr engine::Color kDim = engine::Color::Hex(0x000000, 0.55f);
inline constexpr engine::Color kCard = engine::Color::Hex(0xFFF8EE);
// For objects that take taps over an area without drawing anything.
inline constexpr engine::Color kClear = engine::Color::Hex(0xFFFFFF, 0.0f);
}  // namespace palette

// Text sizes, in logical pixels.
inline constexpr float kTitleSize = 52.0f;
inline constexpr float kHeadingSize = 40.0f;
inline constexpr float kBodySize = 32.0f;
inline constexpr float kSmallSize = 26.0f;

// The button picture has a shadow at its bottom; a button's content sits this much above the
// middle.
inline constexpr float kButtonShadowLift = 4.0f;
// An icon at the end of a pill-shaped button sits this many times its top margin from the
// button's round end, clear of the curve.
inline constexpr float kIconEndFactor = 1.6f;

// A text style in one line.
inline engine::TextStyle Style(float fontSize, engine::Color color, bool bold = false) {
    engine::TextStyle style;
    style.fontSize = fontSize;
    style.color = color;
    style.bold = bold;
    return style;
}

// The same style, drawn smaller rather than wrapped when the text is long (titles, pills).
inline engine::TextStyle Fitted(engine::TextStyle style) {
    style.shrinkToFit = true;
    return style;
}

// Puts the label on `node` in the fit group `group`: shown together, its members take one size.
void JoinFitGroup(engine::Node& node, const std::string& group);

// Text on a pill keeps this share of the pill's height clear at each end, off the round caps.
inline constexpr float kPillTextInset = 0.35f;
// The box of a label on a pill of `pill`'s size (in the pill's space), lifted by `lift`.
inline engine::Rect PillTextBox(engine::Vec2 pill, float lift = 0.0f) {
    const float inset = pill.y * kPillTextInset;
    return {inset, -lift, pill.x - 2.0f * inset, pill.y};
}

engine::Node& MakeNode(engine::Node& parent, std::string name, engine::Rect rect);

// An object showing `picture` (or a plain rectangle of `color` when picture is empty).
engine::Node& MakeImage(engine::Node& parent, std::string name, engine::Rect rect, std::string picture,
                        engine::Color color = engine::Color::White());

engine::Node& MakeLabel(engine::Node& parent, std::string name, engine::Rect rect, std::string text,
                        engine::TextStyle style = {});

// A tappable picture.
engine::Node& MakeButton(engine::Node& parent, std::string name, engine::Rect rect, std::string picture,
                         std::function<void()> onClick);

// A button with a text label child named "Label" filling it.
engine::Node& MakeTextButton(engine::Node& parent, std::string name, engine::Rect rect, std::string picture,
                             std::string text, std::function<void()> onClick, float fontSize = kBodySize);

// A round icon button: the small button background with an icon child named "Icon".
engine::Node& MakeIconButton(engine::Node& parent, std::string name, engine::Rect rect, std::string icon,
                             std::function<void()> onClick);

// A modal panel: a full-canvas object named `name` that dims what is beneath and takes every tap
// (so the board under an open panel gets nothing), holding a card child named "Card" of `cardRect`
// (in canvas coordinates). Returns the panel object; its card is panel.Find("Card").
engine::Node& MakeModalPanel(engine::Node& parent, std::string name, engine::Rect cardRect);

}  // namespace ui
