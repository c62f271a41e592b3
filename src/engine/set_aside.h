#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace engine {

// Moves whatever stands at `file` (a damaged file, a FIFO, a link, a folder) to NAME.damaged, or
// NAME.damaged.N when that exists, so that nothing the user had is overwritten. The new name, or
// why it could not be moved.
std::variant<std::filesystem::path, std::string> SetAside(const std::filesystem::path& file);

}  // namespace engine
