// Small pieces of the engine: rich text, random sources, clip lengths, draw order.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/ui/ui_kit.h"
#include "engine/draw_list.h"
#include "engine/random_source.h"
#include "engine/rich_label.h"
#include "engine/wav_info.h"
#include "platform/headless/harness.h"
#include "support/bounded_child.h"
#include "support/temp_folder.h"

namespace {

TEST(RichText, SplitsLinksFromPlainText) {
    struct Case {
        std::string text;
        std::vector<engine::RichSpan> spans;
    };
    const Case cases[] = {
        {"plain\r\ntext", {{"plain\r\ntext", ""}}},
        {"Read the <link=\"https://x.test/p\">policy</link>.",
         {{"Read the ", ""}, {"policy", "https://x.test/p"}, {".", ""}}},
        {"<link=\"a\">A</link><link=\"b\">B</link>", {{"A", "a"}, {"B", "b"}}},
        // An unclosed tag stays text rather than swallowing the rest.
        {"broken <link=\"a\">tag", {{"broken <link=\"a\">tag", ""}}},
    };
    for (const auto& c : cases) {
        const auto spans = engine::ParseRichText(c.text);
        // Stopping here on a wrong count keeps the loop below from indexing past the shorter list.
        ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].text) << c.text;
            EXPECT_EQ(spans[i].link, c.spans[i].link) << c.text;
        }
    }
}

TEST(RichText, TapInsideALinkAreaFollowsIt) {
    headless::Harness h;
    std::vector<std::string> followed;
    h.App().RegisterScene("S", [&](engine::Node& root) {
        auto& node = ui::MakeNode(root, "Text", {0, 0, 600, 200});
        auto& rich = node.AddComponent<engine::RichLabel>("See <link=\"https://x.test\">this</link>");
        rich.onLink = [&](const std::string& a) { followed.push_back(a); };
        // The area is set by hand, without any text layout. It spans x from 100 to 180 and y from
        // 50 to 90, and the node sits at the origin, so the taps below use the same numbers.
        rich.SetLinkAreas({{{100, 50, 80, 40}, "https://x.test"}});
    });
    h.Load("S");
    // This tap is inside the text's node but left of the link area, so it must follow nothing.
    // Only the second tap, at x = 120, adds an entry.
    h.TapAt({20, 60});
    h.TapAt({120, 60});
    EXPECT_EQ(followed, std::vector<std::string>{"https://x.test"});
}

TEST(Random, ScriptedValuesComeFirstAndAreClampedIntoTheRange) {
    engine::ScriptedRandom r(3);
    r.PushInt(51);
    r.PushInt(500);
    r.PushInt(-4);
    // The queued values come out in the order they were pushed. The upper end of a range is
    // excluded, so 500 becomes 99 in the range 0 to 100, and -4 becomes the lower end, 1.
    EXPECT_EQ(r.Range(0, 100), 51);
    EXPECT_EQ(r.Range(0, 100), 99);
    EXPECT_EQ(r.Range(1, 3), 1);
    // The queue is empty now, so these values are generated. The many draws check that the
    // excluded end, 3, does not turn up.
    for (int i = 0; i < 200; ++i) {
        const int v = r.Range(1, 3);
        EXPECT_TRUE(v == 1 || v == 2);
    }
    // An empty range gives its lower end.
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(WavInfo, ReadsTheLengthFromTheHeader) {
    const testsupport::TempFolder folder("bg-wavinfo");
    const auto file = folder / "test.wav";
    {
        // 0.5 s of 8 kHz mono 16-bit silence, with an extra chunk before the data.
        const std::uint32_t rate = 8000, byteRate = rate * 2, dataSize = byteRate / 2;
        // The stream lives in this block so that it is closed, and its bytes are written out,
        // before the file is read below.
        std::ofstream out(file, std::ios::binary);
        // Both helpers write the bytes as they lie in memory, which gives the format's
        // little-endian order on a little-endian machine.
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // The size counts what follows these first 8 bytes: 36 for the WAVE mark, the format chunk
        // and the data chunk's header, 12 for the extra chunk with its padding, and 8000 of
        // samples, 8048 in all.
        u32(36 + 12 + dataSize);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(byteRate);
        u16(2);
        u16(16);
        out.write("LIST", 4);
        // The stated size is 3 although 4 bytes follow. A reader that does not round up to an even
        // size would look for the data chunk one byte too early.
        u32(3);
        out.write("abc\0", 4);  // odd size, padded
        out.write("data", 4);
        u32(dataSize);
        out << std::string(dataSize, '\0');
    }
    ASSERT_TRUE(engine::WavDurationSeconds(file).has_value());
    // The data is 8000 bytes at 16000 bytes per second, hence 0.5 s.
    EXPECT_FLOAT_EQ(*engine::WavDurationSeconds(file), 0.5f);
    std::ofstream(file, std::ios::binary) << "not a wav";
    EXPECT_FALSE(engine::WavDurationSeconds(file).has_value());
    // The name has to be free, because mkfifo fails on an existing path.
    std::filesystem::remove(file);
    // A FIFO at the name is refused at once instead of waiting for a writer.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // The child returns 0 when no length was found, so success means that the FIFO was refused and
    // that the call came back in time.
    const auto end = test_support::RunBounded([&] { return engine::WavDurationSeconds(file) ? 1 : 0; });
    EXPECT_TRUE(end.Succeeded()) << end.Describe();
    std::filesystem::remove(file);
}

TEST(DrawList, FollowsTreeOrderAndAppliesGroupOpacity) {
    headless::Harness h;
    h.App().RegisterScene("S", [](engine::Node& root) {
        auto& panel = ui::MakeImage(root, "Panel", {10, 10, 100, 100}, "panel");
        panel.AddComponent<engine::CanvasGroup>(0.5f);
        ui::MakeLabel(panel, "Title", {5, 5, 90, 20}, "Hi");
        // An inactive node gives no command, which is why four nodes below the root make a list of
        // three.
        ui::MakeImage(root, "Hidden", {0, 0, 10, 10}, "x").SetActive(false);
        ui::MakeImage(root, "Top", {0, 0, 10, 10}, "", engine::Color::Hex(0xFF0000));
    });
    h.Load("S");
    std::vector<engine::DrawCommand> list;
    engine::AppendDrawCommands(h.App().SceneRoot(), list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].picture, "panel");
    EXPECT_FLOAT_EQ(list[0].color.a, 0.5f);
    EXPECT_EQ(list[1].text, "Hi");
    // A child's rectangle is relative to its parent: the title at 5, 5 inside the panel at 10, 10
    // is drawn at 15, 15 with its size unchanged.
    EXPECT_EQ(list[1].rect, (engine::Rect{15, 15, 90, 20}));
    // The image named Top has an empty picture name and a colour, so it is drawn as a plain
    // rectangle.
    EXPECT_EQ(list[2].kind, engine::DrawCommand::Kind::Rectangle);
}

}  // namespace
