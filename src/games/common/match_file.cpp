#include "games/common/match_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace games {

std::filesystem::path SavedMatchPath(const std::filesystem::path& dataFolder, std::string_view game) {
    return dataFolder / ("saved-" + std::string(game) + ".pgn");
}

bool SaveMatchFile(const std::filesystem::path& file, const std::string& text, engine::Log& log) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    temp += ".tmp";
    const auto fail = [&](const std::string& what, const std::string& reason) {
        log.Write("Saved match: cannot save to " + file.string() + ": " + what + " (" + reason +
                  "); the file keeps the last save");
        std::error_code ignored;
        if (std::filesystem::is_regular_file(temp, ignored)) std::filesystem::remove(temp, ignored);
        return false;
    };
    {
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail("cannot create " + temp.string(), std::strerror(errno));
        out << text;
        out.flush();
        if (out) out.close();
        if (!out) return fail("writing " + temp.string() + " failed", std::strerror(errno));
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) return fail("cannot put " + temp.string() + " in its place", ec.message());
    return true;
}

}  // namespace games
