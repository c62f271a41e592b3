// The desktop's small services: web addresses it agrees to open, language names from locale codes,
// fixed device answers, and the SVG sizing used to rasterize pictures sharp at any size.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/headless/headless_services.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/locale_names.h"
#include "platform/sdl/sdl_device_info.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_system_actions.h"
#include "platform/sdl/svg_document.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace {

// Needs DejaVu Sans and its bold face installed on the machine that runs the tests. Both results
// are asserted before they are dereferenced, and a successful search must log nothing.
TEST(Fonts, DejaVuSansIsFoundWithItsBoldFace) {
    headless::CapturedLog log;
    const sdl::FontFiles files = sdl::LocateFonts(log);
    ASSERT_TRUE(files.regular) << (log.Lines().empty() ? "" : log.Lines().front());
    ASSERT_TRUE(files.bold);
    EXPECT_NE(files.regular->filename().string().find("DejaVuSans"), std::string::npos);
    EXPECT_NE(files.bold->filename().string().find("Bold"), std::string::npos);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Fonts, NoFontAtAllIsOneClearLogLine) {
    // A fontconfig set-up that knows no font folder.
    const testsupport::TempFolder folder("no_fonts");
    const auto conf = folder / "fonts.conf";
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the font search reads it.
    std::ofstream(conf) << "<?xml version=\"1.0\"?><fontconfig></fontconfig>";
    const char* old = std::getenv("FONTCONFIG_FILE");
    // Copied because the text getenv points to may change or vanish once setenv replaces the
    // variable.
    const std::string saved = old ? old : "";
    ::setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    headless::CapturedLog log;
    const sdl::FontFiles files = sdl::LocateFonts(log);
    // The variable is put back before the checks: a failed ASSERT leaves the test at once and
    // would otherwise pass the fontless set-up on to later tests.
    if (old) {
        ::setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    } else {
        ::unsetenv("FONTCONFIG_FILE");
    }
    EXPECT_FALSE(files.regular);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("text will not be drawn"), std::string::npos);
}

TEST(WebAddresses, OnlyPlainHttpAndHttpsAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme may be in either case, but a host must follow it: three slashes in a row leave
    // the host empty. A host that starts with a dash is refused, since a program could read it as
    // an option, and so is an address with a space or line break in it.
    const Case cases[] = {
        {"https://example.test/privacy", true},
        {"HTTP://example.test/a?b=c&d=e", true},
        {"file:///etc/passwd", false},
        {"market://details?id=x", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://-oProxyCommand=x", false},
        {"https://a.test/ spaced", false},
        {"https://a.test/\nline", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(sdl::IsOpenableWebAddress(c.url), c.openable) << c.url;
}

TEST(WebAddresses, ARefusedAddressIsLoggedAndNotOpened) {
    headless::CapturedLog log;
    // With false as the second argument even an acceptable address is only logged. The two lines
    // must differ: the first address is refused for what it is, the second is merely not opened.
    sdl::SdlSystemActions actions(log, false);
    actions.OpenUrl("file:///etc/passwd");
    actions.OpenUrl("https://example.test/");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find("refused"), std::string::npos);
    EXPECT_NE(log.Lines()[1].find("not opened"), std::string::npos);
}

using testsupport::ScopedEnv;

TEST(WebAddresses, WithoutAnOpenerOnTheDesktopTheAddressIsLoggedAndNotOpened) {
    testsupport::TempFolder empty;
    // PATH names one empty folder, so the search for xdg-open fails whatever the machine has
    // installed. Opening is switched on here, which leaves the missing program as the cause.
    const ScopedEnv path("PATH", empty.Path().string());
    headless::CapturedLog log;
    sdl::SdlSystemActions actions(log, true);
    EXPECT_FALSE(actions.OpenUrl("https://example.test/"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("cannot open https://example.test/: no xdg-open"), std::string::npos)
        << log.Lines()[0];
}

// The three folders each hold an entry named xdg-open, and just the one in c qualifies. The search
// must pass over the wrong ones and go on, not stop at the first matching name.
TEST(WebAddresses, TheOpenerIsAnExecutableFileInAFolderOfThePath) {
    testsupport::TempFolder folders;
    for (const char* f : {"a", "b", "c"}) std::filesystem::create_directories(folders / f);
    std::ofstream(folders / "a" / "xdg-open") << "not executable\n";
    // Folders normally carry the execute permission too, so testing that bit alone would accept
    // this entry.
    std::filesystem::create_directories(folders / "b" / "xdg-open");  // a folder, not a program
    std::ofstream(folders / "c" / "xdg-open") << "#!/bin/sh\n";
    std::filesystem::permissions(folders / "c" / "xdg-open", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const std::string a = (folders / "a").string();
    const std::string b = (folders / "b").string();
    const std::string c = (folders / "c").string();
    EXPECT_EQ(sdl::FindProgram("xdg-open", a + ":" + b + ":" + c), folders / "c" / "xdg-open");
    // The same search without c: two entries of the right name but neither usable, so the result
    // is empty.
    EXPECT_EQ(sdl::FindProgram("xdg-open", a + ":" + b), std::nullopt);
    EXPECT_EQ(sdl::FindProgram("xdg-open", ""), std::nullopt);
}

TEST(LocaleNames, IsoCodesToEnglishNames) {
    struct Case {
        const char* code;
        const char* name;
    };
    // Codes match in either case, as it and ES show. An unknown code such as xx, or the plain C
    // locale, falls back to English, so callers always get a usable name.
    const Case cases[] = {{"it", "Italian"}, {"ES", "Spanish"}, {"pt", "Portuguese"}, {"fr", "French"},
                          {"de", "German"},  {"ru", "Russian"}, {"id", "Indonesian"}, {"en", "English"},
                          {"xx", "English"}, {"", "English"},   {"C", "English"}};
    for (const auto& c : cases) EXPECT_EQ(sdl::LanguageNameForCode(c.code), c.name) << c.code;
}

TEST(DeviceInfo, FixedAnswersWinOverTheSystemLocale) {
    sdl::SdlDeviceInfo fixed("Italian", "IT");
    EXPECT_EQ(fixed.SystemLanguageName(), "Italian");
    EXPECT_EQ(fixed.LocaleCountry(), "IT");
    // From the system: whatever it says, a known English name and an upper-case code or nothing.
    sdl::SdlDeviceInfo system(std::nullopt, std::nullopt);
    EXPECT_FALSE(system.SystemLanguageName().empty());
    // The answer depends on the machine, so its form alone is checked. The size is tested before
    // the letters are looked at.
    const std::string country = system.LocaleCountry();
    EXPECT_TRUE(country.empty() ||
                (country.size() == 2 && std::isupper(country[0]) && std::isupper(country[1])));
}

TEST(SvgDocument, SizeFromTheViewBoxElseWidthAndHeight) {
    // The width of 1 contradicts the viewBox and must lose to it. The comma followed by a space
    // also checks that mixed separators are read as one.
    const auto withViewBox =
        sdl::SvgDocument::Parse(R"(<?xml version="1.0"?><svg width="1" viewBox="0 0 120, 80"/>)");
    ASSERT_TRUE(withViewBox);
    EXPECT_FLOAT_EQ(withViewBox->Width(), 120.0f);
    EXPECT_FLOAT_EQ(withViewBox->Height(), 80.0f);
    // Without a viewBox the attributes count; a px suffix and single quotes are both accepted.
    const auto plain = sdl::SvgDocument::Parse(R"(<svg width="30px" height='20'></svg>)");
    ASSERT_TRUE(plain);
    EXPECT_FLOAT_EQ(plain->Width(), 30.0f);
    EXPECT_FALSE(plain->HasViewBox());
    EXPECT_FALSE(sdl::SvgDocument::Parse("<html></html>"));
    // A percentage gives no size of its own, and there is no viewBox to fall back on, so parsing
    // fails.
    EXPECT_FALSE(sdl::SvgDocument::Parse(R"(<svg width="50%" height="20"></svg>)"));
}

TEST(SvgDocument, SizedTextRasterizesToExactlyTheAskedPixels) {
    const auto doc = sdl::SvgDocument::Parse(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10" )"
        R"(preserveAspectRatio="xMidYMid"><rect width="20" height="10" fill="#ff0000"/></svg>)");
    ASSERT_TRUE(doc);
    // A picture of 2 to 1 is asked for as a square, so keeping its proportions and filling the
    // area give different results.
    const std::string sized = doc->SizedText(64, 64);
    // The checks look at the root tag only, up to its first closing bracket. The rect inside also
    // has a width of 20, which must stay and would upset a search of the whole text.
    const std::string root = sized.substr(0, sized.find('>'));
    EXPECT_EQ(root.find("width=\"20\""), std::string::npos) << root;
    EXPECT_NE(root.find("width=\"64\" height=\"64\""), std::string::npos) << root;
    EXPECT_EQ(root.find("xMidYMid"), std::string::npos) << root;
    // The drawing inside is untouched.
    EXPECT_NE(sized.find("<rect width=\"20\" height=\"10\""), std::string::npos);
    // The stream reads straight from sized without copying it, so sized must outlive the loading.
    // The SVG loader does not close the stream, hence the explicit close.
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    sdl::SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, 64, 64));
    SDL_RWclose(rw);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->w, 64);
    EXPECT_EQ(surface->h, 64);
    // Stretched to fill, not fitted: the bottom row is painted too.
    SDL_LockSurface(surface.get());
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // Row 62 tells the two cases apart: fitted, the drawing would be 64 by 32 and cover rows 16 to
    // 47, leaving this row transparent. The pitch is used because a row may take more bytes than
    // its pixels.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + 62 * surface->pitch;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[32], surface->format, &r, &g, &b, &a);
    SDL_UnlockSurface(surface.get());
    EXPECT_EQ(r, 255);
    EXPECT_EQ(a, 255);
}

TEST(SvgDocument, BandsStackUpToTheWholePicture) {
    // A gradient and a translucent circle across the cuts, where a seam would show.
    const auto doc = sdl::SvgDocument::Parse(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="10 20 100 200"><defs><linearGradient id="g" )svg"
        R"svg(x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff8800"/><stop offset="1" )svg"
        R"svg(stop-color="#0044ff"/></linearGradient></defs><rect x="10" y="20" width="100" height="200" )svg"
        R"svg(fill="url(#g)"/><circle cx="60" cy="120" r="45" fill="#ffffff" fill-opacity="0.6"/></svg>)svg");
    ASSERT_TRUE(doc);
    // Draws a text at the given size and closes the stream again. The text need only live until
    // the call returns, so the temporaries passed below are fine.
    const auto rasterize = [](const std::string& text, int w, int h) {
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        sdl::SurfacePtr s(IMG_LoadSizedSVG_RW(rw, w, h));
        SDL_RWclose(rw);
        return s;
    };
    // The viewBox of 100 by 200 is scaled by 0.9 across and 1.505 down, so the cuts fall between
    // whole drawing units, where a rounding slip in a band's offset would show.
    constexpr int kW = 90;
    constexpr int kH = 301;
    const auto whole = rasterize(doc->SizedText(kW, kH), kW, kH);
    ASSERT_TRUE(whole);
    // Rows where bands begin, closed by the full height. The bands are 75, 75, 76 and 75 rows
    // high, 301 together, with no gap or overlap. The cut at 150 runs through the circle.
    const int cuts[] = {0, 75, 150, 226, kH};
    int worst = 0;
    for (int b = 0; b + 1 < 5; ++b) {
        const int rows = cuts[b + 1] - cuts[b];
        // BandText takes the size of the whole picture, then the first row and the number of rows.
        // The result is drawn at the band's own height, not at kH.
        const auto band = rasterize(doc->BandText(kW, kH, cuts[b], rows), kW, rows);
        ASSERT_TRUE(band);
        ASSERT_EQ(band->h, rows);
        for (int y = 0; y < rows; ++y) {
            // Row y of the band belongs at row cuts[b] + y of the whole: row 0 of the second band
            // is compared with row 75. Each surface uses its own pitch.
            const auto* a = static_cast<const Uint8*>(whole->pixels) + (cuts[b] + y) * whole->pitch;
            const auto* c = static_cast<const Uint8*>(band->pixels) + y * band->pitch;
            // Compares all four bytes of each of the 90 pixels, 360 per row, and stops short of
            // any padding. The bytes widen to int before the subtraction, so a negative difference
            // is kept for abs.
            for (int x = 0; x < kW * 4; ++x) worst = std::max(worst, std::abs(a[x] - c[x]));
        }
    }
    // The same pixels, up to rounding.
    EXPECT_LE(worst, 2);
}

}  // namespace
