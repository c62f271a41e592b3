// The desktop loop ends on the window's close and on back with nothing left to close, and keeps
// the preferences both ways (on SDL's offscreen video driver, without a display).
#include "platform/sdl/desktop_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/asset_text_resources.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/font_set.h"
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
    for (const Ending& ending : {Ending{"the window's close button", Quit()}, Ending{"Escape", Escape()}}) {
        SCOPED_TRACE(ending.what);
        headless::CapturedLog log;
        sdl::SdlLibraries libraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ASSERT_TRUE(libraries.Ok()) << libraries.Error();
        sdl::AppWindow window(sdl::WindowSetup{"test", "software", std::nullopt}, log);
        ASSERT_TRUE(window.Ok());
        sdl::PlatformOptions options;
        options.assets = engine::DefaultAssetsFolder();
        options.userPreferences = false;
        options.sound = false;
        options.log = &log;
        sdl::SdlPlatform platform(options);
        platform.App().RegisterScene("Menu", [](engine::Node& root) { root.AddChild("Nothing to close"); });
        platform.App().LoadSceneNow("Menu");
        // A choice made but not yet written out, as the sound switch or the language can be.
        platform.Preferences().SetInt("PP_audioOnOff", 0);
        sdl::FontSet fonts(sdl::FontFiles{}, log);
        sdl::FramePainter painter(window.Renderer(), options.assets / "pictures", fonts, log);
        sdl::DesktopLoop loop(platform, window, painter, sdl::DesktopLoop::Options{});

        SDL_Event event = ending.event;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        loop.Run();

        const auto& store = dynamic_cast<engine::MemoryPreferenceStore&>(platform.Preferences());
        EXPECT_GE(store.SaveCount(), 1);
        EXPECT_EQ(store.SavedValues().count("PP_audioOnOff"), 1u);
    }
}

}  // namespace
