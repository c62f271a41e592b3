/*
 * Guards what the app hands to the desktop. An address must first pass one of the two checks, for
 * web addresses or for files in the assets folder; then the mode is consulted, and only then does
 * SDL open it. On Linux a search of PATH comes before that last step, so a missing opener is
 * reported as a failure.
 */
#include "platform/sdl/sdl_system_actions.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/file_address.h"
#include "engine/text_case.h"

namespace sdl {

bool IsOpenableWebAddress(std::string_view url) {
    std::string_view rest;
    if (engine::StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (engine::StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '-') return false;
    for (char c : url) {
        // Unsigned, so UTF-8 bytes above 0x7F are not negative and pass the test below.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

bool IsOpenableAssetAddress(std::string_view url, const std::filesystem::path& assetsFolder) {
    if (assetsFolder.empty()) return false;
    const auto path = engine::PathOfFileAddress(url);
    return path && engine::IsFileInsideFolder(*path, assetsFolder);
}

std::optional<std::filesystem::path> FindProgram(std::string_view name, std::string_view searchPath) {
    // "/usr/bin::/bin" tries "/usr/bin", ".", then "/bin". Without a colon left, substr takes the
    // remainder and that entry is the last.
    while (true) {
        const auto colon = searchPath.find(':');
        const std::string_view folder = searchPath.substr(0, colon);
        // An empty entry is the current folder, as for the shell.
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        // With an error code, a missing or unreadable folder counts as no match instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos) return std::nullopt;
        searchPath.remove_prefix(colon + 1);
    }
}

void SdlSystemActions::KeepScreenOn(bool on) {
    // The screen saver belongs to SDL's video part, which runs without a window leave out.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool SdlSystemActions::OpenUrl(std::string_view url) {
    const std::string address(url);
    if (!IsOpenableWebAddress(address) && !IsOpenableAssetAddress(address, assetsFolder_)) {
        log_.Write("OpenUrl: refused \"" + address +
                   "\" (only http and https addresses and the app's own documents are opened)");
        return false;
    }
    if (!openUrls_) {
        log_.Write("OpenUrl: " + address + " (not opened in this mode)");
        return false;
    }
#if defined(__linux__)
    // SDL hands the address to xdg-open without waiting for it, so it reports success even when
    // the desktop has no opener at all.
    const char* searchPath = std::getenv("PATH");
    if (!FindProgram("xdg-open", searchPath ? searchPath : "")) {
        log_.Write("OpenUrl: cannot open " + address + ": no xdg-open on PATH to open it with");
        return false;
    }
#endif
    if (SDL_OpenURL(address.c_str()) != 0) {
        log_.Write("OpenUrl: cannot open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace sdl
