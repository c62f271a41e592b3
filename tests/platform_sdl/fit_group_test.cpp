// Shrink-to-fit labels of one group are drawn at one size: the size the longest text of those
// drawn in the frame needs; labels outside the group keep their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/canvas_fit.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/text_painter.h"

namespace {

// Asks a text painter which pixel size it would give to labels that shrink to fit.
// PrepareFitGroups takes the labels of one frame and settles a size for each group, so it has to
// run before DrawnPixelSize is asked about that frame. Text builds labels that differ only in
// wording, height on the canvas and group.
constexpr float kSize = 26.0f;
constexpr const char* kGroup = "buttons";

engine::DrawCommand Text(std::string text, float y, std::string group) {
    engine::DrawCommand command;
    command.kind = engine::DrawCommand::Kind::Text;
    // The width is the same for every label, so the wording alone decides whether it must shrink.
    command.rect = {0.0f, y, 180.0f, 60.0f};
    command.text = std::move(text);
    command.style.fontSize = kSize;
    command.style.shrinkToFit = true;
    command.style.fitGroup = std::move(group);
    return command;
}

class FitGroupTest : public ::testing::Test {
  protected:
    sdl::SdlLibraries libraries_{0};
    headless::CapturedLog log_;
    // The renderer draws into this surface, so the surface is declared first and is destroyed
    // after it.
    sdl::SurfacePtr surface_{SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888)};
    sdl::RendererPtr renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
    sdl::FontSet fonts_{sdl::LocateFonts(log_), log_};
    // The output has the canvas's own size, so the scale is 1 and an unshrunk label is drawn at 26
    // pixels.
    const sdl::CanvasFit fit_ = sdl::FitCanvas({720, 1280});
};

TEST_F(FitGroupTest, MembersTakeTheSizeTheLongestNeedsAndOthersKeepTheirOwn) {
    if (!fonts_.Available()) GTEST_SKIP() << "no app font on this machine";
    sdl::TextPainter painter(*renderer_, fonts_);
    const engine::DrawCommand shortMember = Text("Menu", 0.0f, kGroup);
    const engine::DrawCommand longMember = Text("Nochmal spielen", 100.0f, kGroup);
    const engine::DrawCommand alone = Text("Menu", 200.0f, "");
    const engine::DrawCommand otherGroup = Text("Menu", 300.0f, "other");

    painter.PrepareFitGroups({shortMember, longMember, alone, otherGroup}, fit_);
    const int full = static_cast<int>(kSize);
    const int shrunk = painter.DrawnPixelSize(longMember, fit_);
    // If the long text fitted at full size, the comparisons below would hold even without any
    // grouping.
    ASSERT_LT(shrunk, full) << "the long text must need shrinking for this test";
    EXPECT_EQ(painter.DrawnPixelSize(shortMember, fit_), shrunk);
    EXPECT_EQ(painter.DrawnPixelSize(alone, fit_), full);
    EXPECT_EQ(painter.DrawnPixelSize(otherGroup, fit_), full);

    // A member not drawn in the frame (its panel hidden) does not shrink the others.
    painter.PrepareFitGroups({shortMember}, fit_);
    EXPECT_EQ(painter.DrawnPixelSize(shortMember, fit_), full);
}

}  // namespace
