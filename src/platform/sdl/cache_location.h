#pragma once

#include <filesystem>
#include <optional>

namespace sdl {

// The folder of decoded music tracks inside the app's cache folder.
inline constexpr const char* kMusicCacheFolderName = "music";

// The app's folder in the user's cache: `xdgCacheHome` when it is an absolute path, else
// `home`/.cache, followed by the same vendor and app names as the data folder. Nothing when
// neither gives an absolute path. Only names it: nothing is made.
std::optional<std::filesystem::path> AppCacheFolder(const char* xdgCacheHome, const char* home);

// The music folder of the cache above, from this process's XDG_CACHE_HOME and HOME.
std::optional<std::filesystem::path> MusicCacheFolder();

}  // namespace sdl
