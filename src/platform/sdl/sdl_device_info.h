#pragma once

#include <optional>
#include <string>

#include "engine/platform_services.h"

namespace sdl {

// The user's language and country from SDL's preferred locales (the first that names them).
// Either can be fixed instead, as the screenshot mode does for repeatable pictures.
class SdlDeviceInfo final : public engine::DeviceInfo {
  public:
    SdlDeviceInfo(std::optional<std::string> languageName, std::optional<std::string> country)
        : languageName_(std::move(languageName)), country_(std::move(country)) {}
    std::string SystemLanguageName() override;
    std::string LocaleCountry() override;

  private:
    std::optional<std::string> languageName_;
    std::optional<std::string> country_;
};

}  // namespace sdl
