#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file: address of an absolute path, with every byte outside the unreserved set and '/'
// percent-encoded, so the address holds no quote, space or control character.
std::string FileAddress(const std::filesystem::path& absolutePath);

// The absolute path a file: address names ("file:///a/b" or "file://localhost/a/b"), or nothing
// when it is not such an address: another scheme, another host, a relative path, a query or
// fragment, a bad or NUL escape, or a control character.
std::optional<std::filesystem::path> PathOfFileAddress(std::string_view address);

// Whether `path` names an existing regular file inside `folder` once both are resolved (".." and
// symbolic links followed), so no spelling of a path can reach outside the folder.
bool IsFileInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace engine
