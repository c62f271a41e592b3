#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app.h"
#include "engine/asset_text_resources.h"
#include "engine/ports/offline_services.h"
#include "engine/preference_store.h"
#include "engine/random_source.h"
#include "platform/sdl/mixer_audio_device.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/sdl/sdl_device_info.h"
#include "platform/sdl/sdl_log.h"
#include "platform/sdl/sdl_system_actions.h"

namespace sdl {

// Makes an analytics service that keeps its events in `file` and reports its problems to `log`.
using AnalyticsFileService = std::function<std::unique_ptr<engine::AnalyticsService>(
    const std::filesystem::path& file, engine::Log& log)>;

struct PlatformOptions {
    std::filesystem::path assets;
    // The user's preference file; false keeps preferences in memory only (screenshots, tests).
    bool userPreferences = true;
    // Seeds the random source; the clock seeds it when absent.
    std::optional<std::uint32_t> randomSeed;
    // Use the sound device; false runs silent.
    bool sound = true;
    // The folder where music is kept decoded (the desktop app: the user's cache); without one,
    // music streams from its .ogg files.
    std::optional<std::filesystem::path> musicCache;
    // Fixed answers instead of the system's locale.
    std::optional<std::string> languageName;
    std::optional<std::string> country;
    bool openUrls = true;
    // Makes the service that keeps analytics events in the analytics file beside the preferences
    // (used only with the user's preference file); empty keeps the offline stand-in, which sends
    // nothing anywhere. The program wires it: this backend does not know the app's services.
    AnalyticsFileService analytics;
    // Where log lines go instead of SDL_Log (tests read them); not owned.
    engine::Log* log = nullptr;
};

// The assets folder: BOARDGAMES_ASSETS when set, else "assets" next to the executable when it is
// there (a build, or an app unpacked into one folder), else the engine's search (an installed
// app's PREFIX/share/boardgames/assets, then upwards from the executable).
std::filesystem::path FindAssetsFolder();

// Every platform service of the desktop app, backed by SDL, and the engine app that uses them.
// The window and drawing are separate (MainLoop, screenshot mode), so this runs without video.
class SdlPlatform {
  public:
    explicit SdlPlatform(PlatformOptions options);
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform();

    engine::App& App() { return *app_; }
    engine::Log& Log() { return *log_; }
    engine::PreferenceStore& Preferences() { return *preferences_; }
    MixerAudioDevice& Audio() { return audio_; }
    const std::filesystem::path& Assets() const { return options_.assets; }
    engine::AnalyticsService& Analytics() { return *analytics_; }

    // Runs one frame of `frameTime` seconds; voices keep time with it, and sounds asked for
    // during the frame start at its end.
    void Step(float frameTime);

  private:
    PlatformOptions options_;
    SdlLog sdlLog_;
    engine::Log* log_;
    std::unique_ptr<engine::PreferenceStore> preferences_;
    engine::SeededRandom random_;
    double clock_ = 0.0;
    MixerAudioDevice audio_;
    engine::AssetTextResources texts_;
    SdlDeviceInfo device_;
    SdlSystemActions system_;
    engine::OfflineAdvertising ads_;
    std::unique_ptr<engine::AnalyticsService> analytics_;
    engine::OfflinePushMessaging push_;
    SdlClipboard clipboard_;
    // Last, so that it goes first: its objects still use the services while they are destroyed.
    std::unique_ptr<engine::App> app_;
};

}  // namespace sdl
