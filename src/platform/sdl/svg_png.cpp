/*
 * Reads an SVG file whole, has SvgDocument set its root tag to the wanted square, rasterizes that
 * text through SDL_image and saves the result as a PNG. Each step that fails returns its own
 * message at once.
 */
#include "platform/sdl/svg_png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/svg_document.h"

namespace sdl {

std::string WriteSvgAsPng(const std::filesystem::path& svg, int side, const std::filesystem::path& png) {
    std::ifstream in(svg, std::ios::binary);
    if (!in) return "cannot read " + svg.string();
    std::ostringstream text;
    text << in.rdbuf();
    const std::optional<SvgDocument> doc = SvgDocument::Parse(text.str());
    if (!doc) return svg.string() + " is not an SVG picture with a size";
    const std::string sized = doc->SizedText(side, side);
    // The stream reads `sized` in place without a copy, so the string must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    if (!rw) return std::string("cannot read the picture: ") + SDL_GetError();
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, side, side));
    // The loader leaves the stream open; closing it before the surface is checked covers failure
    // too.
    SDL_RWclose(rw);
    if (!surface) return std::string("cannot draw ") + svg.string() + ": " + IMG_GetError();
    if (IMG_SavePNG(surface.get(), png.string().c_str()) != 0)
        return "cannot write " + png.string() + ": " + IMG_GetError();
    return {};
}

}  // namespace sdl
