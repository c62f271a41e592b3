// The fonts are looked up when text first needs them, once, and the lookup started early on a
// worker gives the same files as the one made on the spot.
#include "platform/sdl/font_lookup.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_services.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/sdl_libraries.h"

namespace {

TEST(FontSet, AsksForItsFilesWhenTextIsFirstMeasuredAndOnlyOnce) {
    headless::CapturedLog log;
    sdl::SdlLibraries libraries(0);
    int asked = 0;
    sdl::FontSet fonts(
        [&asked] {
            ++asked;
            return sdl::FontFiles{};
        },
        log);
    fonts.Sweep();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(fonts.Width("Jugar", sdl::FontKey{20, false}), 0.0f);
    EXPECT_EQ(fonts.LineHeight(sdl::FontKey{20, true}), 0.0f);
    EXPECT_FALSE(fonts.Available());
    EXPECT_EQ(asked, 1);
}

TEST(FontLookup, StartedEarlyOrAskedOnTheSpotFindsTheSameFiles) {
    headless::CapturedLog log;
    sdl::FontLookup onTheSpot(log);
    const sdl::FontFiles found = onTheSpot.Files();
    sdl::FontLookup early(log);
    early.Start();
    early.Start();
    EXPECT_EQ(early.Files().regular, found.regular);
    EXPECT_EQ(early.Files().bold, found.bold);
    // Started again once done, it looks nothing up again.
    early.Start();
    EXPECT_EQ(early.Files().regular, found.regular);
}

}  // namespace
