#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/app.h"
#include "platform/sdl/launch_options.h"

namespace sdl {

// Registers the app's scenes with an engine app.
using SceneRegistration = std::function<void(engine::App&)>;

// What the screenshot mode asks of a match scene, from the layer that knows the games: going on
// with the saved match of the scene's game (false when there is none to go on with), and the live
// match's position text.
struct ScreenshotMatch {
    std::function<bool(engine::App&, const std::string& scene)> continueSaved;
    std::function<std::optional<std::string>(engine::App&)> position;
};

// The random seed of the screenshot mode, so the same command draws the same picture.
inline constexpr std::uint32_t kScreenshotSeed = 1;

// Runs a scene without a window for the asked app time, in fixed 1/60 s steps as fast as it can,
// with preferences in memory only, no sound, a fixed device (English, the given country) and no
// web pages opened; taps land at their times; then writes the picture as a PNG. Returns the
// process exit code (0 when the file was written).
int RunScreenshot(const ScreenshotOptions& options, const SceneRegistration& registerScenes,
                  const ScreenshotMatch& match = {});

}  // namespace sdl
