#pragma once

#include <optional>
#include <vector>

#include "engine/preference_store.h"
#include "platform/sdl/canvas_fit.h"

namespace sdl {

// Smallest window: half the canvas, where the smallest text (26 px) still reads at 13 px.
inline constexpr PixelSize kMinimumWindowSize{static_cast<int>(kCanvasWidth / 2),
                                              static_cast<int>(kCanvasHeight / 2)};
// A restored window keeps at least this much of itself on some display, so it can be grabbed.
inline constexpr int kMinimumVisibleSide = 64;

struct WindowRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// Where the window was when the app last closed: its windowed size and position, and whether it
// was fullscreen.
struct WindowPlacement {
    WindowRect rect;
    bool fullscreen = false;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The window's first rectangle: the saved one when it still fits (size no smaller than the
// minimum, no larger than the display it is on; at least kMinimumVisibleSide of it on some
// display, else centred on the first), otherwise `fresh` centred on the first display. With no
// display known the saved or fresh size is kept at an unknown position (x and y are nothing).
struct PlacedWindow {
    std::optional<int> x;
    std::optional<int> y;
    PixelSize size;
    friend bool operator==(const PlacedWindow&, const PlacedWindow&) = default;
};
PlacedWindow PlaceWindow(const std::optional<WindowPlacement>& saved, PixelSize fresh,
                         const std::vector<WindowRect>& usableDisplays);

// The placement as kept in a preference store of its own (keys "x", "y", "w", "h",
// "fullscreen"); nothing when it holds no complete placement.
std::optional<WindowPlacement> ReadPlacement(const engine::PreferenceStore& store);
void WritePlacement(engine::PreferenceStore& store, const WindowPlacement& placement);

}  // namespace sdl
