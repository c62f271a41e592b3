#pragma once

#include <string_view>

#include "engine/platform_services.h"

namespace sdl {

// Web addresses the app may hand to the system: http and https only, with no white space or
// control characters, so content can never make the system open a local file or another program.
bool IsOpenableWebAddress(std::string_view url);

// Keeps the screen awake and opens web pages through SDL (which starts the browser directly,
// never through a shell). With `openUrls` false (the screenshot mode) addresses are only logged.
class SdlSystemActions final : public engine::SystemActions {
  public:
    SdlSystemActions(engine::Log& log, bool openUrls) : log_(log), openUrls_(openUrls) {}
    void KeepScreenOn(bool on) override;
    bool OpenUrl(std::string_view url) override;

  private:
    engine::Log& log_;
    bool openUrls_;
};

}  // namespace sdl
