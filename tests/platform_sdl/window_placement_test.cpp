// Where the window opens: last time's place when it still fits a display, else centred; never
// smaller than the legible minimum.
#include "platform/sdl/window_placement.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "engine/preference_store.h"

namespace {

using sdl::PlacedWindow;
using sdl::WindowPlacement;
using sdl::WindowRect;

TEST(WindowPlacement, RestoresWhatStillFitsAndCentresTheRest) {
    const std::vector<WindowRect> one{{0, 0, 1920, 1050}};
    // The second display continues to the right of the first, covering x from 1920 to 3200, so a
    // saved x of 2000 is on a display only while both are connected.
    const std::vector<WindowRect> two{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    // Used when nothing was saved or the saved size is unusable; a usable saved size is kept even
    // when its position is not.
    const sdl::PixelSize fresh{500, 892};
    struct Case {
        const char* what;
        std::optional<WindowPlacement> saved;
        std::vector<WindowRect> displays;
        PlacedWindow expected;
    };
    // Centring halves the space left on the first display: (1920 - 500) / 2 = 710 and (1050 - 892)
    // / 2 = 79 for the fresh size, 660 and 75 for 600 by 900. The window at x 1800 still shows 120
    // px, so it stays. One that is too tall is cut to 1050 and moved up to y 0, since that height
    // leaves no room below 300.
    const Case cases[] = {
        {"first start: fresh size, centred", std::nullopt, one, {710, 79, fresh}},
        {"last place kept as it was",
         WindowPlacement{{100, 50, 600, 900}, false},
         one,
         {100, 50, {600, 900}}},
        {"on the second display", WindowPlacement{{2000, 20, 600, 900}, false}, two, {2000, 20, {600, 900}}},
        {"that display is gone: centred on the first",
         WindowPlacement{{2000, 20, 600, 900}, false},
         one,
         {660, 75, {600, 900}}},
        {"partly off the edge but still grabbable",
         WindowPlacement{{1800, 10, 600, 900}, false},
         one,
         {1800, 10, {600, 900}}},
        {"smaller than the minimum grows to it",
         WindowPlacement{{10, 10, 200, 200}, false},
         one,
         {10, 10, {360, 640}}},
        {"taller than the display shrinks onto it",
         WindowPlacement{{10, 300, 600, 2000}, false},
         one,
         {10, 0, {600, 1050}}},
        {"a broken size counts as none", WindowPlacement{{10, 10, 0, -5}, false}, one, {710, 79, fresh}},
        {"no display known: size only",
         WindowPlacement{{10, 10, 600, 900}, false},
         {},
         {std::nullopt, std::nullopt, {600, 900}}},
    };
    for (const auto& c : cases) EXPECT_EQ(sdl::PlaceWindow(c.saved, fresh, c.displays), c.expected) << c.what;
}

// A hand-edited or damaged window file may hold any int: positions and sizes at the ends of the
// range neither overflow (a sanitizer stop at start) nor give a window off every display.
TEST(WindowPlacement, ExtremeValuesFromTheFileGiveAWindowOnTheDisplay) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const std::vector<WindowRect> one{{0, 0, 1920, 1050}};
    const sdl::PixelSize fresh{500, 892};
    struct Case {
        const char* what;
        WindowRect saved;
        PlacedWindow expected;
    };
    // Adding a width of 600 to the largest int would overflow, so edges need a wider type or a
    // subtraction. In the last case the right edge is kMin + 100 + kMax = 99, which leaves 99 px
    // on the display: the window counts as on it, so y stays 10 instead of being centred, and only
    // x and the width are brought in.
    const Case cases[] = {
        {"x at the top of the range", {kMax, 0, 600, 900}, {660, 75, {600, 900}}},
        {"y at the top of the range", {10, kMax, 600, 900}, {660, 75, {600, 900}}},
        {"sizes at the top of the range shrink onto the display", {0, 0, kMax, kMax}, {0, 0, {1920, 1050}}},
        {"everything at the ends of the range", {kMin, kMin, kMax, kMax}, {0, 0, {1920, 1050}}},
        {"the right edge just on the display", {kMin + 100, 10, kMax, 900}, {0, 10, {1920, 900}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sdl::PlaceWindow(WindowPlacement{c.saved, false}, fresh, one), c.expected) << c.what;
    }
}

TEST(WindowPlacement, RoundTripsThroughItsStoreAndIgnoresAPartialOne) {
    engine::MemoryPreferenceStore store;
    // An empty store reads as no placement, the value PlaceWindow takes for a first start.
    EXPECT_EQ(sdl::ReadPlacement(store), std::nullopt);
    // The negative x must survive the trip, since a window may hang partly off the left edge.
    const WindowPlacement placement{{-20, 40, 480, 853}, true};
    sdl::WritePlacement(store, placement);
    EXPECT_EQ(sdl::ReadPlacement(store), placement);
    // The placement is spread over several keys; with one gone the whole reads as none, so a
    // half-written store never yields a mix of saved and default values.
    store.DeleteKey("h");
    EXPECT_EQ(sdl::ReadPlacement(store), std::nullopt);
}

}  // namespace
