// Drawing a frame into a picture: letterbox, pictures (sharp, stretched or fitted), placeholders,
// rounded and turned rectangles, and rich labels whose drawn links take taps.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/ui/ui_kit.h"
#include "engine/image.h"
#include "engine/rich_label.h"
#include "platform/headless/harness.h"
#include "platform_sdl/software_canvas.h"
#include "support/bounded_child.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

bool Near(SDL_Color c, engine::Color e, int tolerance = 6) {
    const auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(c.r - byte(e.r)) <= tolerance && std::abs(c.g - byte(e.g)) <= tolerance &&
           std::abs(c.b - byte(e.b)) <= tolerance;
}

class FramePainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A red picture twice as wide as high, with a blue square in its right half.
        std::ofstream(folder_ / "flag.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"
               "<rect width=\"20\" height=\"10\" fill=\"#ff0000\"/><rect x=\"10\" width=\"10\" height=\"10\" "
               "fill=\"#0000ff\"/></svg>";
    }

    engine::Node& AddImage(const char* name, engine::Rect rect, std::string picture, engine::Color color) {
        return ui::MakeImage(h_.App().SceneRoot(), name, rect, std::move(picture), color);
    }

    testsupport::TempFolder temp_{"painter_test"};
    const fs::path folder_ = temp_.Path();
    headless::Harness h_;
};

TEST_F(FramePainterTest, LetterboxBarsAroundTheCanvas) {
    SoftwareCanvas canvas({400, 320}, folder_);  // scale 0.25: canvas 180 wide, bars of 110
    canvas.Paint(h_.App());
    EXPECT_TRUE(Near(canvas.Pixel(5, 160), sdl::kLetterboxColor));
    EXPECT_TRUE(Near(canvas.Pixel(394, 160), sdl::kLetterboxColor));
    EXPECT_TRUE(Near(canvas.Pixel(200, 160), sdl::kCanvasColor));
}

TEST_F(FramePainterTest, PicturesStretchSharplyOrKeepTheirShape) {
    // A square at logical (0,0) 400×400: at scale 0.5 that is 200×200 pixels.
    AddImage("Stretched", {0, 0, 400, 400}, "flag", engine::Color::White());
    engine::Node& fitted = AddImage("Fitted", {0, 600, 400, 400}, "flag", engine::Color::White());
    fitted.GetComponent<engine::Image>()->preserveAspect = true;
    SoftwareCanvas canvas({360, 640}, folder_);
    h_.Frame();
    canvas.Paint(h_.App());
    // Stretched: red on the left to the very top and bottom rows, blue on the right.
    EXPECT_TRUE(Near(canvas.Pixel(2, 1), engine::Color::Hex(0xFF0000)));
    EXPECT_TRUE(Near(canvas.Pixel(2, 198), engine::Color::Hex(0xFF0000)));
    EXPECT_TRUE(Near(canvas.Pixel(197, 198), engine::Color::Hex(0x0000FF)));
    // Fitted: 200×100 in the middle of the 200×200 box (y 300..500), canvas above and below it.
    EXPECT_TRUE(Near(canvas.Pixel(50, 310), sdl::kCanvasColor));
    EXPECT_TRUE(Near(canvas.Pixel(50, 400), engine::Color::Hex(0xFF0000)));
    EXPECT_TRUE(Near(canvas.Pixel(150, 400), engine::Color::Hex(0x0000FF)));
    EXPECT_TRUE(Near(canvas.Pixel(50, 490), sdl::kCanvasColor));
}

TEST_F(FramePainterTest, AResizedOutputKeepsOnlyTexturesOfItsNewSize) {
    AddImage("One", {0, 0, 400, 400}, "flag", engine::Color::White());
    AddImage("Two", {0, 600, 200, 100}, "flag", engine::Color::White());
    engine::Node& rounded = AddImage("Three", {0, 800, 300, 100}, "", engine::Color::Hex(0x00FF00));
    rounded.GetComponent<engine::Image>()->cornerRadius = 20.0f;
    SoftwareCanvas canvas({720, 1280}, folder_);
    canvas.Paint(h_.App());
    const std::size_t perSize = canvas.Painter().CachedTextureCount();
    EXPECT_EQ(perSize, 3u);
    // A window dragged through many sizes.
    for (int w = 700; w >= 360; w -= 20) canvas.Paint(h_.App(), {w, w * 16 / 9});
    EXPECT_EQ(canvas.Painter().CachedTextureCount(), perSize);
    // The same size again draws from the cache.
    canvas.Paint(h_.App(), {360, 640});
    EXPECT_EQ(canvas.Painter().CachedTextureCount(), perSize);
}

TEST_F(FramePainterTest, ATallPictureDrawnInBandsHasEveryRowInPlace) {
    // Four stripes from top to bottom; at 640 rows the picture is drawn in several bands side by
    // side (as many as there are cores, up to six), stacked into one texture.
    std::ofstream(folder_ / "stripes.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"1280\" viewBox=\"0 0 720 1280\">"
           "<rect width=\"720\" height=\"320\" fill=\"#ff0000\"/>"
           "<rect y=\"320\" width=\"720\" height=\"320\" fill=\"#00ff00\"/>"
           "<rect y=\"640\" width=\"720\" height=\"320\" fill=\"#0000ff\"/>"
           "<rect y=\"960\" width=\"720\" height=\"320\" fill=\"#ffff00\"/></svg>";
    AddImage("Stripes", {0, 0, 720, 1280}, "stripes", engine::Color::White());
    AddImage("Flag", {0, 0, 20, 10}, "flag", engine::Color::White());
    SoftwareCanvas canvas({360, 640}, folder_);
    canvas.Paint(h_.App());
    const std::pair<int, std::uint32_t> rows[] = {{1, 0xFF0000},   {150, 0xFF0000}, {170, 0x00FF00},
                                                  {310, 0x00FF00}, {330, 0x0000FF}, {470, 0x0000FF},
                                                  {490, 0xFFFF00}, {638, 0xFFFF00}};
    for (const auto& [y, colour] : rows) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(Near(canvas.Pixel(180, y), engine::Color::Hex(colour)));
    }
}

TEST_F(FramePainterTest, TintAndOpacityApplyToPictures) {
    AddImage("Dim", {0, 0, 400, 200}, "flag", engine::Color{1.0f, 1.0f, 1.0f, 0.5f});
    SoftwareCanvas canvas({360, 640}, folder_);
    canvas.Paint(h_.App());
    const engine::Color half{(1.0f + sdl::kCanvasColor.r) / 2, sdl::kCanvasColor.g / 2,
                             sdl::kCanvasColor.b / 2, 1};
    EXPECT_TRUE(Near(canvas.Pixel(20, 50), half));
}

TEST_F(FramePainterTest, APictureTooFaintToChangeAPixelIsNeitherDrawnNorRasterized) {
    AddImage("Faint", {0, 0, 400, 200}, "flag", engine::Color{1.0f, 1.0f, 1.0f, 0.001f});
    AddImage("Missing", {0, 400, 400, 200}, "no_such_picture", engine::Color{1.0f, 1.0f, 1.0f, 0.001f});
    SoftwareCanvas canvas({360, 640}, folder_);
    canvas.Paint(h_.App());
    EXPECT_TRUE(Near(canvas.Pixel(20, 50), sdl::kCanvasColor, 0));
    EXPECT_TRUE(Near(canvas.Pixel(20, 250), sdl::kCanvasColor, 0));
    EXPECT_EQ(canvas.Painter().CachedTextureCount(), 0u);
}

TEST_F(FramePainterTest, AMissingPictureIsAPlaceholderReportedOnce) {
    AddImage("Ghost", {100, 100, 200, 200}, "no_such_picture", engine::Color::White());
    SoftwareCanvas canvas({720, 1280}, folder_);
    canvas.Paint(h_.App());
    canvas.Paint(h_.App());
    const SDL_Color centre = canvas.Pixel(200, 200);
    EXPECT_FALSE(Near(centre, sdl::kCanvasColor));
    // Rounded: the very corner of its box still shows the canvas.
    EXPECT_TRUE(Near(canvas.Pixel(100, 100), sdl::kCanvasColor));
    int reports = 0;
    for (const auto& line : canvas.log.Lines()) reports += line.find("no_such_picture") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// A FIFO where a picture belongs would block the frame for ever if it were opened for reading:
// it is refused with a log line and drawn as a placeholder.
TEST_F(FramePainterTest, AFifoAtAPicturesNameIsRefusedNotWaitedOn) {
    ASSERT_EQ(::mkfifo((folder_ / "pipe.svg").c_str(), 0600), 0);
    AddImage("Pipe", {100, 100, 200, 200}, "pipe", engine::Color::White());
    const auto end = test_support::RunBounded([&] {
        SoftwareCanvas canvas({720, 1280}, folder_);
        canvas.Paint(h_.App());
        return canvas.log.Contains("Pictures: " + (folder_ / "pipe.svg").string() +
                                   " refused (it is a FIFO, not a file); drawing a placeholder")
                   ? 0
                   : 1;
    });
    EXPECT_TRUE(end.Succeeded()) << end.Describe();
}

TEST_F(FramePainterTest, RectanglesRoundTheirCornersAndTurn) {
    engine::Node& rounded = AddImage("Rounded", {0, 0, 200, 200}, "", engine::Color::Hex(0x00FF00));
    rounded.GetComponent<engine::Image>()->cornerRadius = 50.0f;
    // A bar 200 wide and 20 high, turned upright about its centre (300, 310).
    engine::Node& turned = AddImage("Turned", {200, 300, 200, 20}, "", engine::Color::Hex(0xFF00FF));
    turned.rotation.z = 90.0f;
    SoftwareCanvas canvas({720, 1280}, folder_);
    canvas.Paint(h_.App());
    EXPECT_TRUE(Near(canvas.Pixel(100, 100), engine::Color::Hex(0x00FF00)));
    EXPECT_TRUE(Near(canvas.Pixel(2, 100), engine::Color::Hex(0x00FF00)));
    EXPECT_TRUE(Near(canvas.Pixel(3, 3), sdl::kCanvasColor));
    EXPECT_TRUE(Near(canvas.Pixel(300, 230), engine::Color::Hex(0xFF00FF)));
    EXPECT_TRUE(Near(canvas.Pixel(230, 310), sdl::kCanvasColor));
}

TEST_F(FramePainterTest, ATapOnADrawnLinkFollowsItAndATapBesideItDoesNot) {
    SoftwareCanvas canvas({360, 640}, folder_);  // half scale, so areas must come back in logical units
    if (!canvas.HasFonts()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    engine::Node& node = ui::MakeNode(h_.App().SceneRoot(), "Notice", {60, 400, 600, 200});
    engine::TextStyle style;
    style.align = engine::TextAlign::Left;
    auto& rich = node.AddComponent<engine::RichLabel>(
        "Please accept our <link=\"https://x.test/policy\">policy</link> now.", style);
    std::vector<std::string> opened;
    rich.onLink = [&](const std::string& address) { opened.push_back(address); };
    h_.Frame();
    canvas.Paint(h_.App());

    ASSERT_EQ(rich.LinkAreas().size(), 1u);
    const engine::Rect area = rich.LinkAreas()[0].area;
    EXPECT_EQ(rich.LinkAreas()[0].address, "https://x.test/policy");
    EXPECT_TRUE(node.WorldRect().Contains({area.x, area.y}));
    EXPECT_TRUE(node.WorldRect().Contains({area.x + area.w - 1, area.y + area.h - 1}));
    EXPECT_GT(area.x, 60.0f + 100.0f);  // after "Please accept our "
    EXPECT_GT(area.w, 40.0f);
    // The link is drawn in the link colour somewhere inside its area.
    bool linkColoured = false;
    for (int y = static_cast<int>(area.y / 2); y < static_cast<int>((area.y + area.h) / 2); ++y) {
        for (int x = static_cast<int>(area.x / 2); x < static_cast<int>((area.x + area.w) / 2); ++x) {
            linkColoured = linkColoured || Near(canvas.Pixel(x, y), rich.linkColor, 30);
        }
    }
    EXPECT_TRUE(linkColoured);

    h_.TapAt(area.Center());
    EXPECT_EQ(opened, std::vector<std::string>{"https://x.test/policy"});
    h_.TapAt({area.x - 40.0f, area.Center().y});           // on "our"
    h_.TapAt({area.x + area.w + 40.0f, area.Center().y});  // on "now."
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(FramePainterTest, LinkAreasFollowTheTextWhenItChanges) {
    SoftwareCanvas canvas({720, 1280}, folder_);
    if (!canvas.HasFonts()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    engine::Node& node = ui::MakeNode(h_.App().SceneRoot(), "Notice", {0, 0, 700, 300});
    auto& rich = node.AddComponent<engine::RichLabel>("<link=\"a\">first</link>");
    h_.Frame();
    canvas.Paint(h_.App());
    ASSERT_EQ(rich.LinkAreas().size(), 1u);
    rich.text = "no links now";
    canvas.Paint(h_.App());
    EXPECT_TRUE(rich.LinkAreas().empty());
}

TEST_F(FramePainterTest, WithoutAFontTextIsLeftOutAndTheRestIsDrawn) {
    AddImage("Box", {0, 0, 100, 100}, "", engine::Color::Hex(0x00FF00));
    ui::MakeLabel(h_.App().SceneRoot(), "Caption", {0, 200, 720, 200}, "Hello");
    SoftwareCanvas canvas({720, 1280}, folder_, false);
    canvas.Paint(h_.App());
    EXPECT_TRUE(Near(canvas.Pixel(50, 50), engine::Color::Hex(0x00FF00)));
    for (int x = 0; x < 720; x += 3) ASSERT_TRUE(Near(canvas.Pixel(x, 300), sdl::kCanvasColor)) << x;
}

}  // namespace
