// Window points to logical canvas points, through letterboxing and pixel density.
#include "platform/sdl/canvas_fit.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/sdl/app_window.h"

namespace {

using sdl::PixelSize;

struct MappingCase {
    const char* what;
    PixelSize window;
    PixelSize output;
    engine::Vec2 point;                    // window coordinates
    std::optional<engine::Vec2> expected;  // logical, or nothing on a bar
};

TEST(CanvasFit, WindowPointsMapThroughTheScaling) {
    const MappingCase cases[] = {
        {"exact fit, top left", {720, 1280}, {720, 1280}, {0, 0}, engine::Vec2{0, 0}},
        {"exact fit, bottom right",
         {720, 1280},
         {720, 1280},
         {719.5f, 1279.5f},
         engine::Vec2{719.5f, 1279.5f}},
        {"half size, centre", {360, 640}, {360, 640}, {180, 320}, engine::Vec2{360, 640}},
        {"half size, bottom right", {360, 640}, {360, 640}, {359.5f, 639.5f}, engine::Vec2{719, 1279}},
        // Wider than the canvas: bars left and right, 140 px each (scale 0.5).
        {"wide, left bar", {640, 640}, {640, 640}, {139, 320}, std::nullopt},
        {"wide, canvas left edge", {640, 640}, {640, 640}, {140, 0}, engine::Vec2{0, 0}},
        {"wide, canvas right edge", {640, 640}, {640, 640}, {499.5f, 639.5f}, engine::Vec2{719, 1279}},
        {"wide, right bar", {640, 640}, {640, 640}, {500, 320}, std::nullopt},
        // Taller than the canvas: bars above and below, 100 px each (scale 0.5).
        {"tall, top bar", {360, 840}, {360, 840}, {180, 99}, std::nullopt},
        {"tall, canvas top", {360, 840}, {360, 840}, {0, 100}, engine::Vec2{0, 0}},
        {"tall, canvas bottom", {360, 840}, {360, 840}, {359.5f, 739.5f}, engine::Vec2{719, 1279}},
        {"tall, bottom bar", {360, 840}, {360, 840}, {180, 740}, std::nullopt},
        // Hi-DPI: the window has half as many points as the output has pixels.
        {"hi-dpi, centre", {450, 800}, {900, 1600}, {225, 400}, engine::Vec2{360, 640}},
        {"hi-dpi, bottom right", {450, 800}, {900, 1600}, {449.75f, 799.75f}, engine::Vec2{719.6f, 1279.6f}},
        {"hi-dpi wide, left bar", {800, 800}, {1600, 1600}, {50, 400}, std::nullopt},
        {"hi-dpi wide, canvas left", {800, 800}, {1600, 1600}, {175, 0}, engine::Vec2{0, 0}},
        {"outside the window", {720, 1280}, {720, 1280}, {-1, 10}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = sdl::WindowToLogical(c.point, c.window, c.output);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        if (!got) continue;
        EXPECT_NEAR(got->x, c.expected->x, 0.01f) << c.what;
        EXPECT_NEAR(got->y, c.expected->y, 0.01f) << c.what;
    }
}

TEST(CanvasFit, PointsOnBarsClampOntoTheCanvasEdge) {
    // 640×640: the canvas spans x 140..500.
    const engine::Vec2 left = sdl::WindowToLogicalClamped({10, 320}, {640, 640}, {640, 640});
    EXPECT_FLOAT_EQ(left.x, 0.0f);
    EXPECT_NEAR(left.y, 640.0f, 0.01f);
    const engine::Vec2 right = sdl::WindowToLogicalClamped({630, 700}, {640, 640}, {640, 640});
    EXPECT_LT(right.x, sdl::kCanvasWidth);
    EXPECT_GT(right.x, sdl::kCanvasWidth - 1.0f);
    EXPECT_LT(right.y, sdl::kCanvasHeight);
    // The clamped point is still on the canvas, so a gesture can end on the edge object.
    EXPECT_TRUE(sdl::WindowToLogical({499.9f, 639.9f}, {640, 640}, {640, 640}).has_value());
}

TEST(CanvasFit, BarsHaveWholePixelEdges) {
    const sdl::CanvasFit fit = sdl::FitCanvas({1001, 1000});
    EXPECT_FLOAT_EQ(fit.offsetX, std::floor(fit.offsetX));
    EXPECT_FLOAT_EQ(fit.offsetY, 0.0f);
    EXPECT_FLOAT_EQ(fit.scale, 1000.0f / 1280.0f);
}

TEST(InitialWindowSize, PortraitAtMostOfTheUsableHeight) {
    struct Case {
        std::optional<PixelSize> usable;
        PixelSize expected;
    };
    const Case cases[] = {
        {PixelSize{1920, 1040}, {497, 884}},  // 85% of 1040 high, canvas-shaped
        {PixelSize{3840, 2120}, {1014, 1802}},
        // A display too narrow for that height: 85% of the width instead.
        {PixelSize{600, 2000}, {510, 907}},
        {std::nullopt, sdl::kFallbackWindowSize},
        {PixelSize{0, 0}, sdl::kFallbackWindowSize},
    };
    for (const auto& c : cases) {
        const PixelSize got = sdl::InitialWindowSize(c.usable);
        EXPECT_EQ(got.w, c.expected.w);
        EXPECT_EQ(got.h, c.expected.h);
    }
}

}  // namespace
