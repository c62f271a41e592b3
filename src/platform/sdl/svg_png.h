#pragma once

#include <filesystem>
#include <string>

namespace sdl {

// Draws an SVG file at `side` × `side` pixels (stretched to fill) and writes it as a PNG, for
// the app's icon sizes. Returns an empty text, or what went wrong.
std::string WriteSvgAsPng(const std::filesystem::path& svg, int side, const std::filesystem::path& png);

}  // namespace sdl
