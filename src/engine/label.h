#pragma once

#include <string>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// Style shared by the plain and the rich label.
struct TextStyle {
    float fontSize = 32.0f;  // logical pixels
    Color color = Color::Hex(0x2B2B2B);
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // Keep the text on as few lines as it has breaks: when it would wrap, it is drawn smaller,
    // down to kMinShrink of fontSize; only text too long even then wraps (at fontSize). For
    // titles and the labels of pills and buttons, which look broken on two lines.
    bool shrinkToFit = false;
    static constexpr float kMinShrink = 0.7f;
    // Shrink-to-fit labels drawn in one frame with the same non-empty group name are drawn at one
    // size, the smallest any of them needs, so siblings (a row of buttons, two badges' names)
    // match.
    std::string fitGroup;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A plain text label. Lines break at CR LF (or LF) and wrap at the object's width.
class Label : public Component {
  public:
    Label() = default;
    explicit Label(std::string initial, TextStyle textStyle = {})
        : text(std::move(initial)), style(textStyle) {}

    std::string text;
    TextStyle style;
};

}  // namespace engine
