#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <system_error>

#include "platform/sdl/preferences_location.h"
#include "platform/sdl/waking_analytics.h"

namespace sdl {

namespace {

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::unique_ptr<engine::PreferenceStore> MakePreferences(bool user, engine::Log& log) {
    if (user) return OpenUserPreferences(log);
    return std::make_unique<engine::MemoryPreferenceStore>();
}

// The local analytics file in the app's data folder, or the offline stand-in when analytics is
// switched off, preferences are not the user's (screenshots, tests) or there is no data folder.
std::unique_ptr<engine::AnalyticsService> MakeAnalytics(const PlatformOptions& options, engine::Log& log) {
    if (options.analytics && options.userPreferences) {
        if (auto preferences = PreferencesFilePath()) {
            const auto file = preferences->parent_path() / kAnalyticsFileName;
            log.Write("Analytics: events are kept in " + file.string() +
                      " (--no-analytics switches this off)");
            return std::make_unique<WakingAnalytics>(options.analytics(file, log));
        }
    }
    return std::make_unique<engine::OfflineAnalytics>();
}

// The app's data folder beside the preferences: written only when the preferences are the
// user's, read also by the runs that keep theirs in memory (the screenshot mode).
engine::DataFolder MakeDataFolder(const PlatformOptions& options) {
    const auto preferences = PreferencesFilePath();
    if (!preferences) return {};
    return {preferences->parent_path(), options.userPreferences};
}

}  // namespace

std::filesystem::path FindAssetsFolder() {
    if (const char* env = std::getenv("BOARDGAMES_ASSETS"); env && *env) return env;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    return engine::DefaultAssetsFolder();
}

SdlPlatform::SdlPlatform(PlatformOptions options)
    : options_(std::move(options)),
      log_(options_.log ? options_.log : &sdlLog_),
      preferences_(MakePreferences(options_.userPreferences, *log_)),
      random_(options_.randomSeed.value_or(ClockSeed())),
      audio_(options_.assets / "audio", *log_, clock_, options_.sound, options_.musicCache),
      texts_(options_.assets, log_),
      device_(options_.languageName, options_.country),
      system_(*log_, options_.openUrls, options_.assets),
      ads_(*log_),
      analytics_(MakeAnalytics(options_, *log_)),
      clipboard_(*log_, options_.openUrls) {
    app_ = std::make_unique<engine::App>(engine::PlatformServices{
        *log_, *preferences_, random_, audio_, texts_, device_, system_, ads_, *analytics_, push_,
        engine::AppInfo{BOARDGAMES_APP_VERSION, BOARDGAMES_PACKAGE_ID}, clipboard_,
        MakeDataFolder(options_)});
}

SdlPlatform::~SdlPlatform() {
    app_.reset();
    // Whatever the app changed is kept, however it was left; the store writes only when something
    // changed since the last save.
    if (!preferences_->Save()) log_->Write("Quit: the preferences could not be saved");
}

void SdlPlatform::Step(float frameTime) {
    clock_ = app_->AppTime() + frameTime;
    app_->Step(frameTime);
    clock_ = app_->AppTime();
    audio_.Update();
}

}  // namespace sdl
