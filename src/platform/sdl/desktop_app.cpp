#include "platform/sdl/desktop_app.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/file_preference_store.h"
#include "engine/instance_lock.h"
#include "platform/sdl/app_window.h"
#include "platform/sdl/cache_location.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/font_lookup.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/gl_probe.h"
#include "platform/sdl/launch_options.h"
#include "platform/sdl/preferences_location.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sdl_platform.h"

namespace sdl {

namespace {

constexpr const char* kWindowTitle = "Board games";
constexpr const char* kTraceFirstFrameVariable = "BOARDGAMES_TRACE_FIRST_FRAME";
constexpr const char* kTraceFramesVariable = "BOARDGAMES_TRACE_FRAMES";

// Whether a measurement is asked for (BOARDGAMES_TRACE_FIRST_FRAME=1, BOARDGAMES_TRACE_FRAMES=1).
bool Traced(const char* variable) {
    const char* value = std::getenv(variable);
    return value && std::strcmp(value, "1") == 0;
}

// SDL_RENDER_DRIVER, when set.
std::optional<std::string> DriverVariable() {
    const char* value = std::getenv("SDL_RENDER_DRIVER");
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// The window's place is kept apart from the app's preferences, in a file of its own beside them.
std::unique_ptr<engine::PreferenceStore> OpenPlacementStore(engine::Log& log) {
    if (const auto prefs = PreferencesFilePath())
        return std::make_unique<engine::FilePreferenceStore>(prefs->parent_path() / kWindowFileName, log);
    return std::make_unique<engine::MemoryPreferenceStore>();
}

// The data folder's lock, or nothing when there is no data folder or it cannot be locked (the app
// then runs without the check, as it did before there was one). Fills `alreadyRunning` when
// another copy holds it.
std::optional<engine::InstanceLock> LockDataFolder(engine::Log& log, bool& alreadyRunning) {
    alreadyRunning = false;
    const auto prefs = PreferencesFilePath();
    if (!prefs) return std::nullopt;
    auto lock = engine::InstanceLock::Acquire(prefs->parent_path() / kInstanceLockFileName);
    if (auto* held = std::get_if<engine::InstanceLock>(&lock)) return std::move(*held);
    const auto& failure = std::get<engine::InstanceLock::Failure>(lock);
    if (failure.refusal == engine::InstanceLock::Refusal::kHeldByAnother) {
        alreadyRunning = true;
        log.Write("Start: Board games is already running with the data folder " +
                  prefs->parent_path().string() +
                  "; this copy ends so that the two do not write over each other's files");
    } else {
        log.Write("Start: " + failure.reason + "; running without the check for a second copy");
    }
    return std::nullopt;
}

}  // namespace

int RunDesktop(const DesktopOptions& desktop, const SceneRegistration& registerScenes) {
    const auto& requestedScene = desktop.requestedScene;
    SdlLog log;
    bool alreadyRunning = false;
    // Held until the app has saved its last file.
    const auto instanceLock = LockDataFolder(log, alreadyRunning);
    if (alreadyRunning) return kAlreadyRunningExitCode;
    // SDL would keep the screen awake on its own; whether it stays on is the app's choice
    // (KeepScreenOn).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SdlLibraries libraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!libraries.Ok()) {
        log.Write("Start: " + libraries.Error());
        return 1;
    }
    const RendererDecision renderer = ChooseRenderer(desktop.renderer, DriverVariable(), ProbeOpenGl);
    auto placementStore = OpenPlacementStore(log);
    AppWindow window(WindowSetup{kWindowTitle, renderer.driver, ReadPlacement(*placementStore)}, log);
    if (!window.Ok()) return 1;
    log.Write("Renderer: " + window.RendererName() + " (" + renderer.reason + ")");

    PlatformOptions options;
    options.assets = FindAssetsFolder();
    options.analytics = desktop.analytics;
    options.musicCache = MusicCacheFolder();
    log.Write("Start: assets from " + options.assets.string());
    SdlPlatform platform(options);
    engine::App& app = platform.App();
    registerScenes(app);
    const auto start = ChooseStartScene(app.SceneNames(), requestedScene, desktop.preferredScene);
    if (requestedScene && start != requestedScene) log.Write("Start: no scene \"" + *requestedScene + "\"");
    if (start) {
        app.LoadSceneNow(*start);
    } else {
        log.Write("Start: no scenes are registered; the window stays empty");
    }

    // The fonts are looked up once the first frame is on screen (or when a first frame has text).
    FontLookup fontLookup(log);
    FontSet fonts([&fontLookup] { return fontLookup.Files(); }, log);
    FramePainter painter(window.Renderer(), platform.Assets() / "pictures", fonts, log);
    DesktopLoop loop(platform, window, painter,
                     DesktopLoop::Options{Traced(kTraceFirstFrameVariable), Traced(kTraceFramesVariable),
                                          [&fontLookup] { fontLookup.Start(); }});
    loop.Run();
    WritePlacement(*placementStore, window.Placement());
    if (!placementStore->Save()) log.Write("Quit: the window's place could not be saved");
    return 0;
}

}  // namespace sdl
