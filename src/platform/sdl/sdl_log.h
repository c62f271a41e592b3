#pragma once

#include "engine/platform_services.h"

namespace sdl {

// The debug log, written through SDL_Log (stderr on the desktop, the system log on phones).
class SdlLog final : public engine::Log {
  public:
    void Write(std::string_view line) override;
};

}  // namespace sdl
