// The desktop app: a phone-shaped window running the board games, or, with --screenshot, one
// scene drawn into a PNG without a window.
#include <malloc.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/scenes.h"
#include "platform/sdl/desktop_app.h"
#include "platform/sdl/launch_options.h"
#include "platform/sdl/screenshot.h"
#include "saved_match_offer.h"
#include "scene_registry.h"
#include "services/local_analytics_service.h"

namespace {

// The desktop keeps its analytics events in a local file.
std::unique_ptr<engine::AnalyticsService> LocalAnalytics(const std::filesystem::path& file,
                                                         engine::Log& log) {
    return std::make_unique<services::LocalAnalyticsService>(file, log);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Every thread allocates from the one arena: an arena of a worker's own (the picture workers at
    // start, the music cache) stays resident for the life of the app, about a megabyte, and the
    // picture workers are as fast with one (first paint and the menu's first frame measured alike).
    mallopt(M_ARENA_MAX, 1);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = sdl::ParseLaunchOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "boardgames: " << *error << '\n' << sdl::UsageText();
        return 2;
    }
    const auto& options = std::get<sdl::LaunchOptions>(parsed);
    if (options.help) {
        std::cout << sdl::UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << sdl::VersionText(BOARDGAMES_APP_VERSION);
        return 0;
    }
    if (options.screenshot)
        return sdl::RunScreenshot(*options.screenshot, app::RegisterScenes,
                                  {app::ContinueSavedMatch, app::LivePositionText});
    return sdl::RunDesktop(
        sdl::DesktopOptions{options.scene, app::kSceneSplash, options.renderer,
                            options.analytics ? sdl::AnalyticsFileService(LocalAnalytics) : nullptr},
        app::RegisterScenes);
}
