/*
 * Chooses the window's first rectangle and keeps the placement in a preference store. PlaceWindow
 * takes the first display on which enough of the saved rectangle shows, fits the size to it, and
 * falls back to centring on the first display. ReadPlacement and WritePlacement share the same
 * keys, so they must change together.
 */
#include "platform/sdl/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace sdl {

namespace {

// How far [a0, a1) and [b0, b1) overlap. The ends are sums of a position and a size read from
// the window file, which may be anything an int holds, so they are added in 64 bits.
std::int64_t Overlap(std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1) {
    // Ranges that do not meet give a negative difference, which becomes 0.
    return std::max<std::int64_t>(0, std::min(a1, b1) - std::max(a0, b0));
}

// Both axes must show enough. On a display spanning 0 to 1920, a window at x = 1856 shows 64
// pixels and passes; at 1860 it shows 60 and fails.
bool Grabbable(const WindowRect& w, const WindowRect& display) {
    const auto end = [](int start, int size) { return static_cast<std::int64_t>(start) + size; };
    return Overlap(w.x, end(w.x, w.w), display.x, end(display.x, display.w)) >= kMinimumVisibleSide &&
           Overlap(w.y, end(w.y, w.h), display.y, end(display.y, display.h)) >= kMinimumVisibleSide;
}

// Raising the upper bound to the minimum keeps std::clamp's bounds in order on a display smaller
// than the minimum window; the window is then larger than that display.
PixelSize Clamped(PixelSize size, const WindowRect& display) {
    const int maxW = std::max(kMinimumWindowSize.w, display.w);
    const int maxH = std::max(kMinimumWindowSize.h, display.h);
    return {std::clamp(size.w, kMinimumWindowSize.w, maxW), std::clamp(size.h, kMinimumWindowSize.h, maxH)};
}

PlacedWindow Centred(PixelSize size, const WindowRect& display) {
    const PixelSize s = Clamped(size, display);
    return {display.x + (display.w - s.w) / 2, display.y + (display.h - s.h) / 2, s};
}

}  // namespace

PlacedWindow PlaceWindow(const std::optional<WindowPlacement>& saved, PixelSize fresh,
                         const std::vector<WindowRect>& usableDisplays) {
    const bool savedUsable = saved && saved->rect.w > 0 && saved->rect.h > 0;
    if (usableDisplays.empty()) {
        const PixelSize size = savedUsable ? PixelSize{saved->rect.w, saved->rect.h} : fresh;
        return {std::nullopt,
                std::nullopt,
                {std::max(size.w, kMinimumWindowSize.w), std::max(size.h, kMinimumWindowSize.h)}};
    }
    if (!savedUsable) return Centred(fresh, usableDisplays.front());
    const WindowRect& r = saved->rect;
    for (const WindowRect& display : usableDisplays) {
        if (!Grabbable(r, display)) continue;
        const PixelSize s = Clamped({r.w, r.h}, display);
        // A window made smaller to fit is moved back onto its display as far as it needs.
        const int x = std::clamp(r.x, display.x, std::max(display.x, display.x + display.w - s.w));
        const int y = std::clamp(r.y, display.y, std::max(display.y, display.y + display.h - s.h));
        // An axis whose size did not change keeps its saved coordinate, even partly off the
        // display. Only a resized axis takes the clamped one: a width cut to the full display
        // width puts x at the display's left edge.
        return {s.w == r.w ? r.x : x, s.h == r.h ? r.y : y, s};
    }
    return Centred({r.w, r.h}, usableDisplays.front());
}

std::optional<WindowPlacement> ReadPlacement(const engine::PreferenceStore& store) {
    // The four rectangle keys are required; "fullscreen" is not, so a store without it still
    // yields a placement.
    for (const char* key : {"x", "y", "w", "h"}) {
        if (!store.HasKey(key)) return std::nullopt;
    }
    WindowPlacement p;
    p.rect = {store.GetInt("x"), store.GetInt("y"), store.GetInt("w"), store.GetInt("h")};
    p.fullscreen = store.GetInt("fullscreen") != 0;
    return p;
}

void WritePlacement(engine::PreferenceStore& store, const WindowPlacement& placement) {
    store.SetInt("x", placement.rect.x);
    store.SetInt("y", placement.rect.y);
    store.SetInt("w", placement.rect.w);
    store.SetInt("h", placement.rect.h);
    store.SetInt("fullscreen", placement.fullscreen ? 1 : 0);
}

}  // namespace sdl
