#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/label.h"

namespace engine {

// A text span of a rich label: plain text, or a link with the address it opens.
struct RichSpan {
    std::string text;
    std::string link;  // empty for plain text
};

// Splits rich text into spans. Links are written <link="ADDRESS">shown text</link>; anything else,
// line breaks included, is plain text. A malformed tag is kept as plain text.
std::vector<RichSpan> ParseRichText(std::string_view text);

// A label with line breaks and coloured, tappable links. The backend lays the text out and reports
// where each link landed (SetLinkAreas); a tap inside one calls onLink with its address.
class RichLabel : public Component, public PointerTarget {
  public:
    enum class Space { Screen, World };

    RichLabel() = default;
    explicit RichLabel(std::string initial, TextStyle textStyle = {})
        : text(std::move(initial)), style(textStyle) {}

    std::string text;
    TextStyle style;
    Color linkColor = Color::Hex(0x1E6FD9);
    Space space = Space::Screen;
    std::function<void(const std::string& address)> onLink;

    struct LinkArea {
        Rect area;  // world coordinates
        std::string address;
    };
    void SetLinkAreas(std::vector<LinkArea> areas) { linkAreas_ = std::move(areas); }
    const std::vector<LinkArea>& LinkAreas() const { return linkAreas_; }
    // The addresses of the links, in text order.
    std::vector<std::string> Links() const;
    // Follows link `index` as a tap on it would.
    void ActivateLink(std::size_t index);

    bool HandlesClick() const override { return !linkAreas_.empty(); }
    void OnClick(const PointerEvent& event) override;

  private:
    std::vector<LinkArea> linkAreas_;
};

}  // namespace engine
