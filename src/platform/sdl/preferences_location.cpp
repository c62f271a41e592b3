/*
 * Locates the preference file in SDL's per-user folder and opens a store on it, or a store in
 * memory when SDL gives no folder.
 */
#include "platform/sdl/preferences_location.h"

#include <SDL.h>

#include <string>

#include "engine/file_preference_store.h"

namespace sdl {

std::optional<std::filesystem::path> PreferencesFilePath() {
    char* folder = SDL_GetPrefPath(kPrefOrganisation, kPrefApplication);
    if (!folder) return std::nullopt;
    std::filesystem::path path = std::filesystem::path(folder) / kPreferencesFileName;
    // The string belongs to the caller, and the path already holds its own copy of the text.
    SDL_free(folder);
    return path;
}

std::unique_ptr<engine::PreferenceStore> OpenUserPreferences(engine::Log& log) {
    if (auto path = PreferencesFilePath()) return std::make_unique<engine::FilePreferenceStore>(*path, log);
    // SDL_GetError still has the reason left by the failed SDL_GetPrefPath.
    log.Write(std::string("Preferences: no folder for this user's data (") + SDL_GetError() +
              "); settings will not be kept after the app closes");
    return std::make_unique<engine::MemoryPreferenceStore>();
}

}  // namespace sdl
