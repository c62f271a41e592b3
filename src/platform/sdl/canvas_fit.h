#pragma once

#include <optional>

#include "engine/geometry.h"

namespace sdl {

// The logical canvas every screen is laid out on: a portrait phone.
inline constexpr float kCanvasWidth = 720.0f;
inline constexpr float kCanvasHeight = 1280.0f;

struct PixelSize {
    int w = 0;
    int h = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

// Where the logical canvas lands in an output of some pixel size: scaled uniformly to fit and
// centred, with bars on the two sides that are left over.
struct CanvasFit {
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    engine::Rect ToOutput(engine::Rect logical) const;
    engine::Vec2 ToLogical(engine::Vec2 outputPixel) const;
    // The canvas itself, in output pixels.
    engine::Rect CanvasRect() const { return ToOutput({0.0f, 0.0f, kCanvasWidth, kCanvasHeight}); }
};

// Fits the canvas into `output` pixels. Offsets are whole pixels so the bars' edges stay sharp.
CanvasFit FitCanvas(PixelSize output);

// Maps a point in window coordinates (what mouse events carry) to the logical canvas, through the
// window's pixel density (a hi-DPI output has more pixels than the window has points) and the
// letterboxing. Nothing when the point is on a bar or outside the window.
std::optional<engine::Vec2> WindowToLogical(engine::Vec2 windowPoint, PixelSize windowSize,
                                            PixelSize outputSize);

// The same mapping, with points off the canvas pulled onto its nearest edge: a drag that wanders
// onto a bar still has to end somewhere on the canvas.
engine::Vec2 WindowToLogicalClamped(engine::Vec2 windowPoint, PixelSize windowSize, PixelSize outputSize);

}  // namespace sdl
