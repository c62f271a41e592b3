#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/label.h"
#include "engine/rich_label.h"

namespace sdl {

// A font at one pixel size.
struct FontKey {
    int pixelSize = 0;
    bool bold = false;
    friend auto operator<=>(const FontKey&, const FontKey&) = default;
};

// Measures text in output pixels; the SDL_ttf fonts implement it, tests use a fixed-pitch fake.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual float Width(std::string_view utf8, const FontKey& font) = 0;
    virtual float LineHeight(const FontKey& font) = 0;
};

// A piece of one line drawn in one go: consecutive text of the same span.
struct LayoutRun {
    std::string text;
    std::size_t span = 0;  // index into the spans that were laid out
    float x = 0.0f;        // from the left edge of the box
    float width = 0.0f;
};

struct LayoutLine {
    std::vector<LayoutRun> runs;
    float y = 0.0f;  // from the top of the text block
    float width = 0.0f;
};

struct TextLayout {
    std::vector<LayoutLine> lines;
    float lineHeight = 0.0f;
    float Height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// The spans of a plain label: its whole text, taken literally.
std::vector<engine::RichSpan> PlainSpans(std::string_view text);
// The spans of a rich label: links split out, and the markup's line break "<br>" (also "<br/>",
// "<br />", any case) turned into a line feed.
std::vector<engine::RichSpan> RichSpans(std::string_view text);

// Lays spans out word by word: lines break at LF, CR LF and a lone CR, and wrap before a word that
// would cross `boxWidth` (no wrapping when it is 0 or less). Text glued together across spans
// ("policy" + ".") wraps as one word. Spaces at a wrap are dropped. Each line is placed inside
// the box by `align`; with no box width the box is taken to be zero wide at its left edge.
TextLayout LayOutText(const std::vector<engine::RichSpan>& spans, const FontKey& font, float boxWidth,
                      engine::TextAlign align, TextMeasurer& measurer);

// The largest pixel size from `font`'s down to `minPixelSize` at which the spans take no more
// lines in `boxWidth` than their own line breaks make, none of them wider than the box; `font`'s
// size when none does (the text then wraps at its full size) or when there is no box width.
int ShrunkPixelSize(const std::vector<engine::RichSpan>& spans, const FontKey& font, float boxWidth,
                    int minPixelSize, TextMeasurer& measurer);

// The pixel size a shrink-to-fit label is drawn at on its own: ShrunkPixelSize down to
// TextStyle::kMinShrink of `font`'s size (and never below `minPixelSize`).
int FittedPixelSize(const std::vector<engine::RichSpan>& spans, const FontKey& font, float boxWidth,
                    int minPixelSize, TextMeasurer& measurer);

// One member of a fit group: its group and the size it would take on its own.
struct FitGroupMember {
    std::string group;
    int ownPixelSize = 0;
};
// Each group's one size: the smallest own size among its members, so the longest text fits.
std::map<std::string, int> FitGroupPixelSizes(const std::vector<FitGroupMember>& members);

}  // namespace sdl
