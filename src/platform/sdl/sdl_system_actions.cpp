#include "platform/sdl/sdl_system_actions.h"

#include <SDL.h>

#include <string>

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

void SdlSystemActions::KeepScreenOn(bool on) {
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
    if (SDL_OpenURL(address.c_str()) != 0) {
        log_.Write("OpenUrl: cannot open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace sdl
