#pragma once

#include <filesystem>

#include "engine/platform_services.h"

namespace engine {

// Text resources read from the assets folder: the resource "Texts" is the file Texts.csv (or
// Texts.txt). Names are plain resource names; anything that could leave the folder (a slash, a
// backslash, "..") is refused.
class AssetTextResources final : public TextResources {
  public:
    explicit AssetTextResources(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<std::string> Load(std::string_view name) override;
    // The file: address of the folder's file `fileName` (a plain name with its extension).
    std::string AddressOf(std::string_view fileName) override;
    static bool IsPlainName(std::string_view name);

  private:
    std::filesystem::path folder_;
};

// The folder of the app's assets: BOARDGAMES_ASSETS (environment) when set, else an installed
// program's PREFIX/share/boardgames/assets, else the nearest "assets" folder at or above the
// executable's (a build's), else the build's own.
std::filesystem::path DefaultAssetsFolder();

}  // namespace engine
