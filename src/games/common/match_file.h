#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform_services.h"

// Where a game's unfinished match is kept and how it is written.
namespace games {

// "saved-<game>.pgn" in the data folder.
std::filesystem::path SavedMatchPath(const std::filesystem::path& dataFolder, std::string_view game);

// Writes `text` to `file` as the preferences are saved: a temporary file beside it, renamed into
// place, so that a crash leaves the old file or the new one. A failure is logged with its reason,
// leaves the old file as it was and returns false. This is the one place saved matches are
// written.
bool SaveMatchFile(const std::filesystem::path& file, const std::string& text, engine::Log& log);

}  // namespace games
