/*
 * Turns link markup into spans and reports the links a player follows. ParseRichText does the
 * splitting. Links and ActivateLink parse the label's current text on each call, whereas OnClick
 * relies on the areas last given to SetLinkAreas.
 */
#include "engine/rich_label.h"

namespace engine {

std::vector<RichSpan> ParseRichText(std::string_view text) {
    constexpr std::string_view kOpen = "<link=\"";
    constexpr std::string_view kClose = "</link>";
    std::vector<RichSpan> spans;
    auto addPlain = [&spans](std::string_view s) {
        if (s.empty()) return;
        // A link with an empty address looks like plain text here, so the text after it joins its
        // span.
        if (!spans.empty() && spans.back().link.empty()) {
            spans.back().text += s;
        } else {
            spans.push_back(RichSpan{std::string(s), {}});
        }
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto open = text.find(kOpen, pos);
        if (open == std::string_view::npos) break;
        const auto addrEnd = text.find("\">", open + kOpen.size());
        const auto close = addrEnd == std::string_view::npos ? addrEnd : text.find(kClose, addrEnd + 2);
        // With no closing tag ahead, no later link can be complete either, so the rest from pos on
        // becomes plain text.
        if (close == std::string_view::npos) break;
        addPlain(text.substr(pos, open - pos));
        const auto address = text.substr(open + kOpen.size(), addrEnd - open - kOpen.size());
        const auto shown = text.substr(addrEnd + 2, close - addrEnd - 2);
        spans.push_back(RichSpan{std::string(shown), std::string(address)});
        pos = close + kClose.size();
    }
    addPlain(text.substr(pos));
    return spans;
}

std::vector<std::string> RichLabel::Links() const {
    std::vector<std::string> links;
    for (const auto& span : ParseRichText(text)) {
        if (!span.link.empty()) links.push_back(span.link);
    }
    return links;
}

void RichLabel::ActivateLink(std::size_t index) {
    const auto links = Links();
    if (index < links.size() && onLink) onLink(links[index]);
}

void RichLabel::OnClick(const PointerEvent& event) {
    for (const auto& link : linkAreas_) {
        // Where areas overlap, the first in the list wins.
        if (link.area.Contains(event.position)) {
            if (onLink) onLink(link.address);
            return;
        }
    }
}

}  // namespace engine
