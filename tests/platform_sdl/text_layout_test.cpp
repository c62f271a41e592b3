// Word-by-word layout of plain and rich text, with a measurer whose widths are easy to predict.
#include "platform/sdl/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform_sdl/fixed_pitch_measurer.h"

namespace {

using engine::TextAlign;

// Each line's runs joined, e.g. "Read the |policy|." for three runs.
std::vector<std::string> LineTexts(const sdl::TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        std::string text;
        // The bar goes before each run but the first, so a line whose runs hold no text still
        // gives "", which is what the empty-line case below expects.
        for (std::size_t i = 0; i < line.runs.size(); ++i) text += (i ? "|" : "") + line.runs[i].text;
        lines.push_back(text);
    }
    return lines;
}

TEST(TextLayout, BreaksAndWrapsPlainText) {
    struct Case {
        const char* what;
        std::string text;
        // In pixels; 0 stands for no box, so only the text's own breaks end a line.
        float boxWidth;
        std::vector<std::string> lines;
    };
    // The widths assume 10 px a character at size 20. In the second case "aaa bbb" takes 70 of the
    // 75 px and " ccc" would bring it to 110, so "ccc" starts a line.
    const Case cases[] = {
        {"fits", "two words", 200, {"two words"}},
        {"wraps before the word that crosses", "aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"spaces at the wrap are dropped", "aaa    bbb", 50, {"aaa", "bbb"}},
        {"LF", "one\ntwo", 500, {"one", "two"}},
        {"CR LF is one break", "one\r\ntwo", 500, {"one", "two"}},
        {"a lone CR breaks too", "one\rtwo", 500, {"one", "two"}},
        {"an empty line is kept", "one\n\ntwo", 500, {"one", "", "two"}},
        {"a word longer than the box stands alone", "a verylongword b", 50, {"a", "verylongword", "b"}},
        {"no box width: no wrapping", "aaa bbb ccc", 0, {"aaa bbb ccc"}},
        {"multi-byte letters count once", "жжж жжж", 65, {"жжж", "жжж"}},
        {"rich markup is literal in a plain label", "a<br>b", 500, {"a<br>b"}},
        {"never at a no-break space",
         "beaucoup\u00a0! Merci\u00a0!",
         100,
         {"beaucoup\u00a0!", "Merci\u00a0!"}},
        {"nor at a narrow one", "aa bb\u202f?", 55, {"aa", "bb\u202f?"}},
    };
    FixedPitchMeasurer m;
    for (const auto& c : cases) {
        const auto layout =
            sdl::LayOutText(sdl::PlainSpans(c.text), {20, false}, c.boxWidth, TextAlign::Left, m);
        EXPECT_EQ(LineTexts(layout), c.lines) << c.what;
    }
}

TEST(TextLayout, AlignsEachLineInTheBox) {
    FixedPitchMeasurer m;
    struct Case {
        TextAlign align;
        float boxWidth;
        float firstX;   // "abcd", 40 px
        float secondX;  // "ab", 20 px
    };
    // With a box, centring halves the space left over: (100 - 40) / 2 = 30 and (100 - 20) / 2 =
    // 40. Right alignment uses all of it: 60 and 80. With width 0 the same sums go negative, -40 /
    // 2 = -20 and -20 / 2 = -10, so the text is centred on the origin.
    const Case cases[] = {
        {TextAlign::Left, 100, 0, 0},
        {TextAlign::Center, 100, 30, 40},
        {TextAlign::Right, 100, 60, 80},
        // Without a box the text hangs off its left edge as the alignment says.
        {TextAlign::Center, 0, -20, -10},
    };
    for (const auto& c : cases) {
        const auto layout = sdl::LayOutText(sdl::PlainSpans("abcd\nab"), {20, false}, c.boxWidth, c.align, m);
        // An assertion, since the checks below index both lines and would read past the end if the
        // break were missed.
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_FLOAT_EQ(layout.lines[0].runs[0].x, c.firstX);
        EXPECT_FLOAT_EQ(layout.lines[1].runs[0].x, c.secondX);
        // The second line starts one line height down, whatever the alignment.
        EXPECT_FLOAT_EQ(layout.lines[1].y, 20.0f);
    }
    EXPECT_FLOAT_EQ(sdl::LayOutText(sdl::PlainSpans("a\nb\nc"), {20, false}, 0, TextAlign::Left, m).Height(),
                    60.0f);
}

TEST(TextLayout, RichTextKeepsLinksAsRunsOfTheirOwn) {
    FixedPitchMeasurer m;
    const auto spans = sdl::RichSpans("Read the <link=\"https://x.test/p\">data policy</link>.<br/>Thanks");
    // "Read the ", the link, and the rest. The break stays inside the third span as a newline, so
    // it adds a line but no span.
    ASSERT_EQ(spans.size(), 3u);
    const auto layout = sdl::LayOutText(spans, {20, false}, 500, TextAlign::Left, m);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"Read the |data policy|.", "Thanks"}));
    const auto& link = layout.lines[0].runs[1];
    // A run names its span by index, so the link target is looked up in the same list of spans
    // that was laid out.
    EXPECT_EQ(spans[link.span].link, "https://x.test/p");
    // "Read the " is 9 characters, the space before the link included, so the link begins at 90;
    // "data policy" is 11 characters, hence 110 wide.
    EXPECT_FLOAT_EQ(link.x, 90.0f);
    EXPECT_FLOAT_EQ(link.width, 110.0f);
}

TEST(TextLayout, ALinkAcrossAWrapSplitsAndGluedTextWrapsWithIt) {
    FixedPitchMeasurer m;
    // "to continue accept our " is 23 characters; the box holds 25.
    const auto spans = sdl::RichSpans("to continue accept our <link=\"u\">Usage Data Policy</link>.");
    const auto layout = sdl::LayOutText(spans, {20, false}, 250, TextAlign::Left, m);
    // "Usage" does not fit after "our"; the rest of the link follows on one line, the "." glued on.
    std::vector<std::string> expected{"to continue accept our", "Usage Data Policy|."};
    EXPECT_EQ(LineTexts(layout), expected);
    // In a narrow box "Policy." wraps as one word rather than leaving the "." behind.
    const auto narrow = sdl::LayOutText(spans, {20, false}, 120, TextAlign::Left, m);
    // The break now falls inside the link: "Usage Data" takes 100 of the 120 px and "Policy" would
    // pass the edge. Both pieces keep the link's span, while the "." remains a run of its own.
    EXPECT_EQ(LineTexts(narrow),
              (std::vector<std::string>{"to continue", "accept our", "Usage Data", "Policy|."}));
}

TEST(TextLayout, BreakMarkersInRichText) {
    for (const char* text : {"a<br>b", "a<BR>b", "a<br/>b", "a<br />b"}) {
        const auto spans = sdl::RichSpans(text);
        // One span, because a break marker only puts a newline in the text; links are what divide
        // it.
        ASSERT_EQ(spans.size(), 1u) << text;
        EXPECT_EQ(spans[0].text, "a\nb") << text;
    }
    // Not a marker: kept as written.
    EXPECT_EQ(sdl::RichSpans("a<bra>b")[0].text, "a<bra>b");
}

}  // namespace

namespace {

// Every character is half the pixel size wide, so a smaller size makes text narrower.
class ScaledPitchMeasurer final : public sdl::TextMeasurer {
  public:
    float Width(std::string_view utf8, const sdl::FontKey& font) override {
        float w = 0.0f;
        for (unsigned char c : utf8) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so "ä", two
            // bytes long, adds one width.
            if ((c & 0xC0) != 0x80) w += static_cast<float>(font.pixelSize) / 2.0f;
        }
        return w;
    }
    float LineHeight(const sdl::FontKey& font) override { return static_cast<float>(font.pixelSize); }
};

TEST(TextLayout, ShrinkToFitTakesTheLargestSizeThatKeepsTheLines) {
    struct Case {
        const char* what;
        std::string text;
        float boxWidth;
        int size;
    };
    // At 34 the 23 characters of the German title take 23 * 17 = 391 px, within 400, while 35
    // would need 402.5. In "ab\ncd" a line at size 30 is exactly 30 px wide, so a line that just
    // fills the box fits. The 40 letters in a row need 560 px even at 28, so shrinking gains
    // nothing and the size stays 40.
    const Case cases[] = {
        {"fits as it is", "Short", 200, 40},
        {"shrinks just enough for one line", "Wähle die Schwierigkeit", 400, 34},
        {"too long even at the smallest: wraps at full size", std::string(40, 'x') + " y", 400, 40},
        {"its own line breaks stay", "ab\ncd", 30, 30},
        {"no box width: nothing to fit", "a long title", 0, 40},
    };
    ScaledPitchMeasurer m;
    for (const auto& c : cases) {
        // 40 is the size to start from and 28 the smallest one allowed.
        EXPECT_EQ(sdl::ShrunkPixelSize(sdl::PlainSpans(c.text), {40, true}, c.boxWidth, 28, m), c.size)
            << c.what;
    }
}

}  // namespace
