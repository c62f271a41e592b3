/*
 * Renames a file to the first free name with a damaged suffix, returning the new path or the error
 * text.
 */
#include "engine/set_aside.h"

#include <system_error>

namespace engine {

std::variant<std::filesystem::path, std::string> SetAside(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path target = file;
    target += ".damaged";
    // symlink_status does not follow links, so a dangling link also counts as taken.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n) {
        target = file;
        target += ".damaged." + std::to_string(n);
    }
    std::filesystem::rename(file, target, ec);
    if (ec) return ec.message();
    return target;
}

}  // namespace engine
