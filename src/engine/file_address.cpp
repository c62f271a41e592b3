/*
 * Converts between absolute paths and file: addresses, and tells whether a file really lies in a
 * folder. The two conversions work byte by byte with percent escapes; the folder test asks the
 * file system and is separate from them.
 */
#include "engine/file_address.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/text_case.h"

namespace engine {

namespace {

constexpr std::string_view kScheme = "file://";
constexpr std::string_view kLocalHost = "localhost";

bool IsUnreserved(unsigned char c) {
    // The slash is kept as it is so that the path's separators survive in the address.
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string FileAddress(const std::filesystem::path& absolutePath) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string address(kScheme);
    for (const char ch : absolutePath.generic_string()) {
        // The unsigned value is needed for isalnum and for the shifts below. A space (0x20)
        // becomes %20, and a UTF-8 letter of two bytes becomes two escapes.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            address += ch;
        } else {
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 0xF];
        }
    }
    return address;
}

std::optional<std::filesystem::path> PathOfFileAddress(std::string_view address) {
    if (!StartsWithNoCase(address, kScheme)) return std::nullopt;
    std::string_view rest = address.substr(kScheme.size());
    if (StartsWithNoCase(rest, kLocalHost)) rest.remove_prefix(kLocalHost.size());
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const auto c = static_cast<unsigned char>(rest[i]);
        if (c < 0x20 || c == 0x7F || c == '?' || c == '#') return std::nullopt;
        if (c != '%') {
            path += rest[i];
            continue;
        }
        // Both digits must be there: an address ending in "%4" is refused.
        if (i + 2 >= rest.size()) return std::nullopt;
        const int high = HexValue(rest[i + 1]);
        const int low = HexValue(rest[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // "%41" gives 4 * 16 + 1 = 65, the letter A. Control characters are refused again after
        // decoding, so "%00" cannot put a NUL in the path.
        const int decoded = high * 16 + low;
        if (decoded < 0x20 || decoded == 0x7F) return std::nullopt;
        path += static_cast<char>(decoded);
        i += 2;
    }
    return std::filesystem::path(path);
}

bool IsFileInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code ec;
    // canonical resolves links and ".." and fails on what does not exist, so a link inside the
    // folder that leads out of it does not count as inside.
    const auto resolvedFolder = std::filesystem::canonical(folder, ec);
    if (ec) return false;
    const auto resolvedPath = std::filesystem::canonical(path, ec);
    if (ec || !std::filesystem::is_regular_file(resolvedPath, ec)) return false;
    // Compared name by name: "/assets-old/x" is not inside "/assets".
    const auto [folderEnd, pathAt] =
        std::mismatch(resolvedFolder.begin(), resolvedFolder.end(), resolvedPath.begin(), resolvedPath.end());
    // All of the folder's names must match and the path must have at least one more.
    return folderEnd == resolvedFolder.end() && pathAt != resolvedPath.end();
}

}  // namespace engine
