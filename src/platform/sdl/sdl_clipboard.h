#pragma once

#include <string>

#include "engine/platform_services.h"
#include "engine/ports/clipboard.h"

namespace sdl {

// The system clipboard through SDL. With `useSystem` false (the screenshot mode, which has no
// window) the text is only logged, with its first line, so a script can see what was copied.
class SdlClipboard final : public engine::Clipboard {
  public:
    SdlClipboard(engine::Log& log, bool useSystem) : log_(log), useSystem_(useSystem) {}
    bool SetText(const std::string& text) override;

  private:
    engine::Log& log_;
    bool useSystem_;
};

}  // namespace sdl
