/*
 * Converts between the window's coordinates, the output's pixels and the logical canvas. FitCanvas
 * derives one scale and two bar offsets from the output size. Both window mappings first turn the
 * point into output pixels, then undo that fit, and differ only in what they do with a point off
 * the canvas.
 */
#include "platform/sdl/canvas_fit.h"

#include <algorithm>
#include <cmath>

namespace sdl {

engine::Rect CanvasFit::ToOutput(engine::Rect logical) const {
    return {offsetX + logical.x * scale, offsetY + logical.y * scale, logical.w * scale, logical.h * scale};
}

engine::Vec2 CanvasFit::ToLogical(engine::Vec2 outputPixel) const {
    return {(outputPixel.x - offsetX) / scale, (outputPixel.y - offsetY) / scale};
}

CanvasFit FitCanvas(PixelSize output) {
    CanvasFit fit;
    // An empty output keeps the default scale of 1, so ToLogical never divides by zero on a fit
    // made here.
    if (output.w <= 0 || output.h <= 0) return fit;
    // The smaller ratio lets both sides fit. A 1001x1280 output gives min(1.39, 1.0) = 1.0, and
    // the 281 spare pixels become an offsetX of floor(140.5) = 140.
    fit.scale = std::min(output.w / kCanvasWidth, output.h / kCanvasHeight);
    fit.offsetX = std::floor((output.w - kCanvasWidth * fit.scale) / 2.0f);
    fit.offsetY = std::floor((output.h - kCanvasHeight * fit.scale) / 2.0f);
    return fit;
}

namespace {

// The window point in output pixels.
engine::Vec2 ToOutputPixels(engine::Vec2 windowPoint, PixelSize windowSize, PixelSize outputSize) {
    // A window without a size counts as one pixel per point instead of dividing by zero.
    const float sx = windowSize.w > 0 ? static_cast<float>(outputSize.w) / windowSize.w : 1.0f;
    const float sy = windowSize.h > 0 ? static_cast<float>(outputSize.h) / windowSize.h : 1.0f;
    return {windowPoint.x * sx, windowPoint.y * sy};
}

}  // namespace

std::optional<engine::Vec2> WindowToLogical(engine::Vec2 windowPoint, PixelSize windowSize,
                                            PixelSize outputSize) {
    if (outputSize.w <= 0 || outputSize.h <= 0) return std::nullopt;
    const engine::Vec2 logical =
        FitCanvas(outputSize).ToLogical(ToOutputPixels(windowPoint, windowSize, outputSize));
    const engine::Rect canvas{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
    if (!canvas.Contains(logical)) return std::nullopt;
    return logical;
}

engine::Vec2 WindowToLogicalClamped(engine::Vec2 windowPoint, PixelSize windowSize, PixelSize outputSize) {
    if (outputSize.w <= 0 || outputSize.h <= 0) return {};
    const engine::Vec2 logical =
        FitCanvas(outputSize).ToLogical(ToOutputPixels(windowPoint, windowSize, outputSize));
    // Just inside the far edges, so the clamped point still counts as on the canvas.
    constexpr float kInside = 0.001f;
    return {std::clamp(logical.x, 0.0f, kCanvasWidth - kInside),
            std::clamp(logical.y, 0.0f, kCanvasHeight - kInside)};
}

}  // namespace sdl
