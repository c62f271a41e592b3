#pragma once

#include <optional>
#include <string>

#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_platform.h"

namespace sdl {

struct DesktopOptions {
    // The scene asked for on the command line.
    std::optional<std::string> requestedScene;
    // The scene to start in otherwise (when registered).
    std::string preferredScene;
    // The renderer asked for on the command line.
    std::optional<RendererKind> renderer;
    // Makes the service that keeps analytics events in the local file; empty keeps none (the
    // offline stand-in).
    AnalyticsFileService analytics;
};

// What the app exits with when another copy of it runs on the same data folder.
inline constexpr int kAlreadyRunningExitCode = 3;

// Opens the app's window (where and how large it was last time) and runs the app until it is
// closed. It starts in the requested scene when that is registered, else in the preferred one,
// else in the first registered scene; with no scenes at all the window stays empty (and the log
// says why). One copy runs per data folder: when another holds the folder's lock, this one says
// so and ends with kAlreadyRunningExitCode before it opens a window or reads a file. Returns the
// process exit code.
int RunDesktop(const DesktopOptions& options, const SceneRegistration& registerScenes);

}  // namespace sdl
