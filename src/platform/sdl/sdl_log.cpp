#include "platform/sdl/sdl_log.h"

#include <SDL.h>

#include <string>

namespace sdl {

void SdlLog::Write(std::string_view line) {
    // The line is data, never a format.
    SDL_Log("%s", std::string(line).c_str());
}

}  // namespace sdl
