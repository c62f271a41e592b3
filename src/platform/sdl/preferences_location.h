#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform_services.h"
#include "engine/preference_store.h"

namespace sdl {

// Where the app keeps its data, as SDL names it for this user and system.
inline constexpr const char* kPrefOrganisation = "tablerogames";
inline constexpr const char* kPrefApplication = "boardgames";
inline constexpr const char* kPreferencesFileName = "preferences.txt";
// The local analytics file, beside the preferences.
inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";
// The window's size and place, beside the preferences.
inline constexpr const char* kWindowFileName = "window.txt";
// The lock that one running copy of the app holds on its data folder, beside the preferences.
inline constexpr const char* kInstanceLockFileName = "boardgames.lock";

// The preference file inside SDL's per-user folder for the app (made if needed), or nothing when
// the system offers no writable folder.
std::optional<std::filesystem::path> PreferencesFilePath();

// The user's preference store: the file above, or, when there is no folder for it, a store in
// memory (with a log line saying settings will not be kept).
std::unique_ptr<engine::PreferenceStore> OpenUserPreferences(engine::Log& log);

}  // namespace sdl
