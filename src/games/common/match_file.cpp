/*
 * Names a game's saved match file and replaces its contents through the atomic writer, turning a
 * failure into a log line and false.
 */
#include "games/common/match_file.h"

#include <system_error>

#include "engine/atomic_file.h"

namespace games {

std::filesystem::path SavedMatchPath(const std::filesystem::path& dataFolder, std::string_view game) {
    return dataFolder / ("saved-" + std::string(game) + ".pgn");
}

bool SaveMatchFile(const std::filesystem::path& file, const std::string& text, engine::Log& log) {
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the write below fails and
    // reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (const auto problem = engine::WriteFileAtomically(file, text)) {
        log.Write("Saved match: cannot save to " + file.string() + ": " + *problem +
                  "; the file keeps the last save");
        return false;
    }
    return true;
}

}  // namespace games
