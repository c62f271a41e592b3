#pragma once

#include <optional>
#include <string>

#include "platform/sdl/screenshot.h"

namespace sdl {

// Opens the app's window and runs the app until it is closed. It starts in `requestedScene` when
// that is registered, else in `preferredScene`, else in the first registered scene; with no scenes
// at all the window stays empty (and the log says why). `analytics` false keeps no analytics
// events. Returns the process exit code.
int RunDesktop(const std::optional<std::string>& requestedScene, const std::string& preferredScene,
               const SceneRegistration& registerScenes, bool analytics = true);

}  // namespace sdl
