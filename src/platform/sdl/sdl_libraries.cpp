/*
 * Starts the libraries in order and records how far it got, so the destructor stops exactly what
 * started, in reverse.
 */
#include "platform/sdl/sdl_libraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace sdl {

SdlLibraries::SdlLibraries(Uint32 sdlSubsystems) {
    if (SDL_Init(sdlSubsystems) != 0) {
        error_ = std::string("SDL: ") + SDL_GetError();
        return;
    }
    sdl_ = true;
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        // SDL stays up here; the destructor still quits it.
        return;
    }
    ttf_ = true;
    // SVG needs no start; PNG is for writing screenshots.
    image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
}

SdlLibraries::~SdlLibraries() {
    if (image_) IMG_Quit();
    if (ttf_) TTF_Quit();
    if (sdl_) SDL_Quit();
}

}  // namespace sdl
