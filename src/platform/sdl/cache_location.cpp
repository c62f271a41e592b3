#include "platform/sdl/cache_location.h"

#include <cstdlib>

#include "platform/sdl/preferences_location.h"

namespace sdl {

std::optional<std::filesystem::path> AppCacheFolder(const char* xdgCacheHome, const char* home) {
    std::filesystem::path base;
    // A relative XDG_CACHE_HOME is not valid and is passed over, as with the other XDG folders.
    if (xdgCacheHome && std::filesystem::path(xdgCacheHome).is_absolute()) {
        base = xdgCacheHome;
    } else if (home && std::filesystem::path(home).is_absolute()) {
        base = std::filesystem::path(home) / ".cache";
    } else {
        return std::nullopt;
    }
    return base / kPrefOrganisation / kPrefApplication;
}

std::optional<std::filesystem::path> MusicCacheFolder() {
    auto folder = AppCacheFolder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
    if (!folder) return std::nullopt;
    return *folder / kMusicCacheFolderName;
}

}  // namespace sdl
