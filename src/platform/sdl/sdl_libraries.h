#pragma once

#include <SDL.h>

#include <string>

namespace sdl {

// SDL itself with the parts the app uses (SDL_ttf for text, SDL_image for pictures), started for
// as long as this object lives. Video is started only for a window; drawing into a picture (the
// screenshot mode, tests) needs none.
class SdlLibraries {
  public:
    explicit SdlLibraries(Uint32 sdlSubsystems);
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
    ~SdlLibraries();

    bool Ok() const { return error_.empty(); }
    // What failed to start, for the log.
    const std::string& Error() const { return error_; }

  private:
    std::string error_;
    bool sdl_ = false;
    bool ttf_ = false;
    bool image_ = false;
};

}  // namespace sdl
