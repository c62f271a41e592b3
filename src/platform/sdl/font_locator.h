#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform_services.h"

namespace sdl {

// The font files the app draws its text with: DejaVu Sans (regular and bold), which covers Latin
// and Cyrillic, as fontconfig finds them on this system.
struct FontFiles {
    std::optional<std::filesystem::path> regular;
    std::optional<std::filesystem::path> bold;
};

// Asks fontconfig for the two faces. A face that is not installed is left out with a log line;
// when fontconfig offers some other family instead, that one is used and the log says so.
FontFiles LocateFonts(engine::Log& log);

}  // namespace sdl
