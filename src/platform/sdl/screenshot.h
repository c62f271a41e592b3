#pragma once

#include <functional>

#include "engine/app.h"
#include "platform/sdl/launch_options.h"

namespace sdl {

// Registers the app's scenes with an engine app.
using SceneRegistration = std::function<void(engine::App&)>;

// The random seed of the screenshot mode, so the same command draws the same picture.
inline constexpr std::uint32_t kScreenshotSeed = 1;

// Runs a scene without a window for the asked app time, in fixed 1/60 s steps as fast as it can,
// with preferences in memory only, no sound, a fixed device (English, the given country) and no
// web pages opened; taps land at their times; then writes the picture as a PNG. Returns the
// process exit code (0 when the file was written).
int RunScreenshot(const ScreenshotOptions& options, const SceneRegistration& registerScenes);

}  // namespace sdl
