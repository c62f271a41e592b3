/*
 * Turns spans of text into placed lines, and searches for the pixel size at which a text fits its
 * box. LayOutText splits the spans into pieces, gathers pieces that touch into words, and feeds
 * words, spaces and breaks to a LineBuilder, which measures and wraps; the lines then get their
 * height and alignment. The fitting functions run that same layout at smaller and smaller sizes,
 * so fitting and drawing agree on where lines break. All widths come from the caller's
 * TextMeasurer.
 */
#include "platform/sdl/text_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace sdl {

std::vector<engine::RichSpan> PlainSpans(std::string_view text) {
    return {engine::RichSpan{std::string(text), {}}};
}

namespace {

// Length of a "<br>" marker at `pos` (with optional spaces and slash), or 0.
std::size_t BreakMarkerLength(std::string_view text, std::size_t pos) {
    // "<br>" is the shortest marker, so with four characters left the reads at pos + 1 and pos + 2
    // stay in range.
    if (pos + 4 > text.size() || text[pos] != '<') return 0;
    if (std::tolower(static_cast<unsigned char>(text[pos + 1])) != 'b' ||
        std::tolower(static_cast<unsigned char>(text[pos + 2])) != 'r') {
        return 0;
    }
    // Spaces may stand before the slash but not after it: "<br />" is a marker of 6 characters,
    // "<br / >" is plain text.
    std::size_t i = pos + 3;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '/') ++i;
    if (i < text.size() && text[i] == '>') return i + 1 - pos;
    return 0;
}

std::string ReplaceBreakMarkers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = BreakMarkerLength(text, i)) {
            out += '\n';
            i += n;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// The text to lay out as pieces, each a word, a run of spaces or a line break, tagged with its span.
struct Piece {
    enum class Kind { Word, Space, Break } kind;
    std::string text;
    std::size_t span;
};

// A piece never crosses from one span into the next, so a word that does so comes out as several
// Word pieces with no Space between them.
std::vector<Piece> SplitIntoPieces(const std::vector<engine::RichSpan>& spans) {
    std::vector<Piece> pieces;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const std::string& t = spans[s].text;
        for (std::size_t i = 0; i < t.size();) {
            if (t[i] == '\r' || t[i] == '\n') {
                // CR LF is one break; a lone CR or LF is one too.
                i += (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ? 2 : 1;
                pieces.push_back({Piece::Kind::Break, {}, s});
                continue;
            }
            const bool space = t[i] == ' ' || t[i] == '\t';
            std::size_t j = i;
            while (j < t.size() && t[j] != '\r' && t[j] != '\n' && ((t[j] == ' ' || t[j] == '\t') == space))
                ++j;
            pieces.push_back({space ? Piece::Kind::Space : Piece::Kind::Word, t.substr(i, j - i), s});
            i = j;
        }
    }
    return pieces;
}

// Builds lines out of pieces, measuring each candidate line as it grows.
class LineBuilder {
  public:
    LineBuilder(const FontKey& font, float boxWidth, TextMeasurer& measurer)
        : font_(font), boxWidth_(boxWidth), measurer_(measurer) {}

    // Adds a word (possibly several glued pieces), wrapping first when it would not fit.
    void AddWord(const std::vector<Piece>& word) {
        // Works on a copy, so that current_ is still the old line if the word turns out not to
        // fit. With a box of 100, a line of 50, a space of 10 and a word of 60, the candidate
        // measures 120: the line ends at 50 and the word starts the next one without the space.
        std::vector<LayoutRun> candidate = current_;
        // Spaces wait in pendingSpaces_ until a word follows them on the same line; at the start
        // of a line they are dropped.
        if (!candidate.empty()) Append(candidate, pendingSpaces_);
        Append(candidate, word);
        // The check for an empty line keeps a word wider than the box from leaving a blank line
        // above it; it stands alone and sticks out.
        if (boxWidth_ > 0.0f && !current_.empty() && Measure(candidate) > boxWidth_) {
            EndLine();
            candidate.clear();
            Append(candidate, word);
        }
        current_ = std::move(candidate);
        pendingSpaces_.clear();
    }
    void AddSpace(const Piece& space) { pendingSpaces_.push_back(space); }
    // Also stores a line without runs, which is how two breaks in a row make a blank line. Spaces
    // still pending are dropped and do not count in the width.
    void EndLine() {
        LayoutLine line;
        line.runs = std::move(current_);
        line.width = Measure(line.runs);
        lines_.push_back(std::move(line));
        current_.clear();
        pendingSpaces_.clear();
    }
    std::vector<LayoutLine> TakeLines() { return std::move(lines_); }

  private:
    // Neighbouring pieces of one span join into one run, so the run is measured and drawn as a
    // whole, spaces included.
    static void Append(std::vector<LayoutRun>& runs, const std::vector<Piece>& pieces) {
        for (const auto& p : pieces) {
            if (!runs.empty() && runs.back().span == p.span) {
                runs.back().text += p.text;
            } else {
                runs.push_back(LayoutRun{p.text, p.span, 0.0f, 0.0f});
            }
        }
    }
    // Measures every run and places them one after another; returns the line's width.
    float Measure(std::vector<LayoutRun>& runs) {
        float x = 0.0f;
        for (auto& r : runs) {
            r.x = x;
            r.width = measurer_.Width(r.text, font_);
            x += r.width;
        }
        return x;
    }

    FontKey font_;
    float boxWidth_;
    TextMeasurer& measurer_;
    std::vector<LayoutRun> current_;
    std::vector<Piece> pendingSpaces_;
    std::vector<LayoutLine> lines_;
};

// With a box of 100 and a line of 60 the offset is 20 centred and 40 at the right. A line wider
// than the box gets a negative offset; with no box width that is -30 and -60, so the text sits
// around or before the left edge.
float AlignOffset(engine::TextAlign align, float boxWidth, float lineWidth) {
    const float box = std::max(0.0f, boxWidth);
    switch (align) {
        case engine::TextAlign::Left:
            return 0.0f;
        case engine::TextAlign::Center:
            return (box - lineWidth) / 2.0f;
        case engine::TextAlign::Right:
            return box - lineWidth;
    }
    return 0.0f;
}

}  // namespace

std::vector<engine::RichSpan> RichSpans(std::string_view text) {
    auto spans = engine::ParseRichText(text);
    for (auto& s : spans) s.text = ReplaceBreakMarkers(s.text);
    return spans;
}

TextLayout LayOutText(const std::vector<engine::RichSpan>& spans, const FontKey& font, float boxWidth,
                      engine::TextAlign align, TextMeasurer& measurer) {
    const std::vector<Piece> pieces = SplitIntoPieces(spans);
    LineBuilder builder(font, boxWidth, measurer);
    std::vector<Piece> word;
    // Hands over the word gathered so far. Only a space, a break or the end of the text calls it,
    // so the end of a span does not split a word.
    auto flushWord = [&] {
        if (word.empty()) return;
        builder.AddWord(word);
        word.clear();
    };
    for (const auto& p : pieces) {
        switch (p.kind) {
            case Piece::Kind::Word:
                word.push_back(p);
                break;
            case Piece::Kind::Space:
                flushWord();
                builder.AddSpace(p);
                break;
            case Piece::Kind::Break:
                flushWord();
                builder.EndLine();
                break;
        }
    }
    // The last word and line have no break after them to end them. Ending the line here also means
    // that empty text still gives one line.
    flushWord();
    builder.EndLine();

    TextLayout layout;
    layout.lineHeight = measurer.LineHeight(font);
    layout.lines = builder.TakeLines();
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        LayoutLine& line = layout.lines[i];
        line.y = layout.lineHeight * static_cast<float>(i);
        // Runs are placed from the line's start until here; alignment shifts them all by the same
        // amount and leaves line.width alone.
        const float offset = AlignOffset(align, boxWidth, line.width);
        for (auto& r : line.runs) r.x += offset;
    }
    return layout;
}

int ShrunkPixelSize(const std::vector<engine::RichSpan>& spans, const FontKey& font, float boxWidth,
                    int minPixelSize, TextMeasurer& measurer) {
    if (boxWidth <= 0.0f) return font.pixelSize;
    // A box width of 0 turns wrapping off, so this counts just the lines the text's own breaks
    // make.
    const std::size_t ownLines =
        LayOutText(spans, font, 0.0f, engine::TextAlign::Left, measurer).lines.size();
    // Goes down one pixel at a time and lays the whole text out at each size, so the first size
    // that fits is the largest. If the minimum is above the font's size, nothing is tried and the
    // font's size is returned.
    for (int size = font.pixelSize; size >= std::max(1, minPixelSize); --size) {
        const FontKey smaller{size, font.bold};
        const TextLayout layout = LayOutText(spans, smaller, boxWidth, engine::TextAlign::Left, measurer);
        // A single word wider than the box stands alone on a line, so widths are checked too.
        const bool narrowEnough = std::all_of(layout.lines.begin(), layout.lines.end(),
                                              [&](const LayoutLine& line) { return line.width <= boxWidth; });
        if (layout.lines.size() <= ownLines && narrowEnough) return size;
    }
    return font.pixelSize;
}

int FittedPixelSize(const std::vector<engine::RichSpan>& spans, const FontKey& font, float boxWidth,
                    int minPixelSize, TextMeasurer& measurer) {
    // The higher of the two limits wins, so a small font is not shrunk below the caller's minimum.
    const int floor =
        std::max(minPixelSize, static_cast<int>(std::lround(font.pixelSize * engine::TextStyle::kMinShrink)));
    return ShrunkPixelSize(spans, font, boxWidth, floor, measurer);
}

std::map<std::string, int> FitGroupPixelSizes(const std::vector<FitGroupMember>& members) {
    std::map<std::string, int> sizes;
    for (const FitGroupMember& member : members) {
        if (member.group.empty()) continue;
        // emplace leaves an existing entry alone and returns it: own sizes 18, 14 and 16 in one
        // group store 18, then lower it to 14, and 16 changes nothing.
        auto [it, added] = sizes.emplace(member.group, member.ownPixelSize);
        if (!added) it->second = std::min(it->second, member.ownPixelSize);
    }
    return sizes;
}

}  // namespace sdl
