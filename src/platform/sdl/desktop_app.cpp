#include "platform/sdl/desktop_app.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <future>

#include "platform/sdl/app_window.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/launch_options.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sdl_platform.h"

namespace sdl {

namespace {

constexpr const char* kWindowTitle = "Board games";
constexpr const char* kTraceFirstFrameVariable = "BOARDGAMES_TRACE_FIRST_FRAME";

// Whether the first frame's time is to be logged (BOARDGAMES_TRACE_FIRST_FRAME=1).
bool TraceFirstFrame() {
    const char* value = std::getenv(kTraceFirstFrameVariable);
    return value && std::strcmp(value, "1") == 0;
}

}  // namespace

int RunDesktop(const std::optional<std::string>& requestedScene, const std::string& preferredScene,
               const SceneRegistration& registerScenes, bool analytics) {
    SdlLog log;
    // fontconfig reads its caches meanwhile the window opens.
    auto fontFiles = std::async(std::launch::async, [&log] { return LocateFonts(log); });
    // SDL would keep the screen awake on its own; whether it stays on is the app's choice
    // (KeepScreenOn).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SdlLibraries libraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!libraries.Ok()) {
        log.Write("Start: " + libraries.Error());
        return 1;
    }
    AppWindow window(kWindowTitle, log);
    if (!window.Ok()) return 1;

    PlatformOptions options;
    options.assets = FindAssetsFolder();
    options.analytics = analytics;
    SdlPlatform platform(options);
    engine::App& app = platform.App();
    registerScenes(app);
    const auto start = ChooseStartScene(app.SceneNames(), requestedScene, preferredScene);
    if (requestedScene && start != requestedScene) log.Write("Start: no scene \"" + *requestedScene + "\"");
    if (start) {
        app.LoadSceneNow(*start);
    } else {
        log.Write("Start: no scenes are registered; the window stays empty");
    }

    FontSet fonts(fontFiles.get(), log);
    FramePainter painter(window.Renderer(), platform.Assets() / "pictures", fonts, log);
    DesktopLoop loop(platform, window, painter, DesktopLoop::Options{TraceFirstFrame()});
    loop.Run();
    return 0;
}

}  // namespace sdl
