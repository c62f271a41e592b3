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
#include <vector>

#include "engine/app.h"
#include "engine/asset_text_resources.h"
#include "engine/file_preference_store.h"
#include "engine/keys.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/preferences_location.h"
#include "platform/sdl/sdl_libraries.h"

namespace {

// Runs a real desktop loop on events queued before it starts, so the loop finds its own ending and
// Run returns by itself. Each test builds the same chain: SDL libraries, window, platform, a scene
// loaded at once, fonts, painter, and last the loop, which works on the platform, window and
// painter. Those objects are destroyed in reverse, so the loop goes before what it uses and the
// SDL libraries go last. What happened is read afterwards from counters, a list of heard keys, or
// the preferences file.
struct Ending {
    const char* what;
    SDL_Event event;
};

SDL_Event Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// A platform for a loop under test: the shipped assets, no sound, no preference file.
sdl::PlatformOptions SilentWithoutPreferences(headless::CapturedLog& log) {
    sdl::PlatformOptions options;
    options.assets = engine::DefaultAssetsFolder();
    options.sound = false;
    // The first test builds its own options without this line, because the preferences file is
    // what it checks.
    options.userPreferences = false;
    // Only the address is stored, so the log must outlive the options and any platform built from
    // them.
    options.log = &log;
    return options;
}

SDL_Event Escape() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    return e;
}

TEST(DesktopLoop, ClosingOrBackFromTheLastScreenEndsTheLoopWithThePreferencesSaved) {
    namespace fs = std::filesystem;
    // The process id in the name keeps two runs at the same time out of each other's folder.
    const fs::path home = fs::temp_directory_path() / ("desktop_loop_test_" + std::to_string(::getpid()));
    // The old value is copied, since a later setenv may invalidate the pointer from getenv. An
    // empty optional means the variable was not set, so the end of the test unsets it again
    // instead of leaving it empty.
    std::optional<std::string> oldHome;
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldHome = old;
    for (const Ending& ending : {Ending{"the window's close button", Quit()}, Ending{"Escape", Escape()}}) {
        SCOPED_TRACE(ending.what);
        // Each ending starts with an empty folder; otherwise the 0 saved by the first could
        // satisfy the check for the second.
        fs::remove_all(home);
        fs::create_directories(home);
        // SDL puts per-user data under XDG_DATA_HOME.
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
        headless::CapturedLog log;
        {
            // The inner block destroys the platform before the file is read again, because the
            // preferences are only certain to be kept once it has ended.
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
            // SDL_PushEvent returns 1 only when the event was queued, 0 when a filter dropped it
            // and a negative number on error. Without the event nothing would end the loop, so the
            // test stops here rather than hang in Run.
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            loop.Run();
        }
        // The path is asked for while XDG_DATA_HOME still points at the test's folder, so it must
        // come before the variable is restored.
        const auto file = sdl::PreferencesFilePath();
        ASSERT_TRUE(file);
        engine::FilePreferenceStore reread(*file, log);
        // The fallback is 1 and the saved choice 0, so a missing file or key fails the check
        // instead of passing as the default.
        EXPECT_EQ(reread.GetInt("PP_audioOnOff", 1), 0);
    }
    if (oldHome) {
        ::setenv("XDG_DATA_HOME", oldHome->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    fs::remove_all(home);
}

TEST(DesktopLoop, TheFirstFrameIsOnScreenBeforeAnyEventThenWhatWaitedForItStarts) {
    headless::CapturedLog log;
    sdl::SdlLibraries libraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ASSERT_TRUE(libraries.Ok()) << libraries.Error();
    sdl::AppWindow window(sdl::WindowSetup{"test", "software", std::nullopt}, log);
    ASSERT_TRUE(window.Ok());
    const sdl::PlatformOptions options = SilentWithoutPreferences(log);
    sdl::SdlPlatform platform(options);
    platform.App().RegisterScene("Splash", [](engine::Node& root) { root.AddChild("Still"); });
    platform.App().LoadSceneNow("Splash");
    // FontSet gets a function here instead of ready files, so the count shows whether the lookup
    // was made at all.
    int fontsAsked = 0;
    sdl::FontSet fonts(
        [&fontsAsked] {
            ++fontsAsked;
            return sdl::FontFiles{};
        },
        log);
    sdl::FramePainter painter(window.Renderer(), options.assets / "pictures", fonts, log);
    int started = 0;
    sdl::DesktopLoop::Options loopOptions;
    loopOptions.afterFirstFrame = [&started] { ++started; };
    sdl::DesktopLoop loop(platform, window, painter, loopOptions);

    // The window is closed before the loop runs: the first frame still goes on screen.
    SDL_Event quit = Quit();
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    loop.Run();
    // Exactly one call shows that the hook ran although the close was already queued, and that it
    // did not run again.
    EXPECT_EQ(started, 1);
    // A frame without text has no need of the fonts.
    EXPECT_EQ(fontsAsked, 0);
}

// Hears the keyboard, and goes back (which, with nothing to close, ends the loop) on Ctrl+C.
class KeyLog final : public engine::KeyHandler {
  public:
    explicit KeyLog(std::vector<std::string>& heard) : heard_(heard) {}
    void OnKey(const engine::KeyEvent& key) override {
        // Left gives "left", the character c with Ctrl gives "ctrl+c", and a key that is neither
        // Left nor a character gives "other".
        heard_.push_back(std::string(key.ctrl ? "ctrl+" : "") + (key.key == engine::Key::Left ? "left"
                                                                 : key.key == engine::Key::Character
                                                                     ? std::string(1, key.character)
                                                                     : "other"));
        // Any key with Ctrl goes back, not just C. It is logged first, so the key that ends the
        // loop is in the list too.
        if (key.ctrl) GetApp().Back();
    }
    void OnText(std::string_view text) override { heard_.push_back("text " + std::string(text)); }

  private:
    std::vector<std::string>& heard_;
};

SDL_Event Key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.keysym.mod = modifiers;
    return e;
}

TEST(DesktopLoop, KeysAndTypedTextReachTheApp) {
    headless::CapturedLog log;
    // The timer subsystem is needed for the guard below.
    sdl::SdlLibraries libraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    ASSERT_TRUE(libraries.Ok()) << libraries.Error();
    sdl::AppWindow window(sdl::WindowSetup{"test", "software", std::nullopt}, log);
    ASSERT_TRUE(window.Ok());
    const sdl::PlatformOptions options = SilentWithoutPreferences(log);
    sdl::SdlPlatform platform(options);
    std::vector<std::string> heard;
    platform.App().RegisterScene("Match", [&heard](engine::Node& root) { root.AddComponent<KeyLog>(heard); });
    platform.App().LoadSceneNow("Match");
    sdl::FontSet fonts(sdl::FontFiles{}, log);
    sdl::FramePainter painter(window.Renderer(), options.assets / "pictures", fonts, log);
    sdl::DesktopLoop loop(platform, window, painter, sdl::DesktopLoop::Options{});

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "e4", sizeof(text.text.text));
    // Ctrl+C comes last because it ends the loop, and keys queued behind it might never be heard.
    for (SDL_Event event : {Key(SDLK_LEFT), text, Key(SDLK_c, KMOD_LCTRL)})
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    // Should the keys never arrive, the window is closed instead of the test waiting for ever.
    const SDL_TimerID guard = SDL_AddTimer(
        10000,
        [](Uint32, void*) -> Uint32 {
            // This runs on SDL's timer thread, where SDL_PushEvent may be called. Returning 0
            // keeps the timer from firing again.
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return 0;
        },
        nullptr);
    loop.Run();
    SDL_RemoveTimer(guard);
    // If the guard ended the loop, "ctrl+c" is missing from the list and the comparison fails.
    EXPECT_EQ(heard, (std::vector<std::string>{"left", "text e4", "ctrl+c"}));
}

}  // namespace
