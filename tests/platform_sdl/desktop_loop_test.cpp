// The desktop loop ends on the window's close and on back with nothing left to close, and the
// preferences are kept both ways once the platform ends (on SDL's offscreen video driver, without
// a display).
#include "platform/sdl/desktop_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/asset_text_resources.h"
#include "engine/file_preference_store.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/preferences_location.h"
#include "platform/sdl/sdl_libraries.h"

namespace {

struct Ending {
    const char* what;
    SDL_Event event;
};

SDL_Event Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

SDL_Event Escape() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    return e;
}

TEST(DesktopLoop, ClosingOrBackFromTheLastScreenEndsTheLoopWithThePreferencesSaved) {
    namespace fs = std::filesystem;
    const fs::path home = fs::temp_directory_path() / ("desktop_loop_test_" + std::to_string(::getpid()));
    std::optional<std::string> oldHome;
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldHome = old;
    for (const Ending& ending : {Ending{"the window's close button", Quit()}, Ending{"Escape", Escape()}}) {
        SCOPED_TRACE(ending.what);
        fs::remove_all(home);
        fs::create_directories(home);
        // SDL puts per-user data under XDG_DATA_HOME.
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
        headless::CapturedLog log;
        {
            sdl::SdlLibraries libraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            ASSERT_TRUE(libraries.Ok()) << libraries.Error();
            sdl::AppWindow window(sdl::WindowSetup{"test", "software", std::nullopt}, log);
            ASSERT_TRUE(window.Ok());
            sdl::PlatformOptions options;
            options.assets = engine::DefaultAssetsFolder();
            options.sound = false;
            options.log = &log;
            sdl::SdlPlatform platform(options);
            platform.App().RegisterScene("Menu",
                                         [](engine::Node& root) { root.AddChild("Nothing to close"); });
            platform.App().LoadSceneNow("Menu");
            // A choice made but not yet written out, as the sound switch or the language can be.
            platform.Preferences().SetInt("PP_audioOnOff", 0);
            sdl::FontSet fonts(sdl::FontFiles{}, log);
            sdl::FramePainter painter(window.Renderer(), options.assets / "pictures", fonts, log);
            sdl::DesktopLoop loop(platform, window, painter, sdl::DesktopLoop::Options{});

            SDL_Event event = ending.event;
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            loop.Run();
        }
        const auto file = sdl::PreferencesFilePath();
        ASSERT_TRUE(file);
        engine::FilePreferenceStore reread(*file, log);
        EXPECT_EQ(reread.GetInt("PP_audioOnOff", 1), 0);
    }
    if (oldHome) {
        ::setenv("XDG_DATA_HOME", oldHome->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    fs::remove_all(home);
}

}  // namespace
