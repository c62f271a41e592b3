#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/platform_services.h"

namespace engine {

// Text resources read from the assets folder: the resource "Texts" is the file Texts.csv (or
// Texts.txt). Names are plain resource names; anything that could leave the folder (a slash, a
// backslash, "..") is refused. Only a regular file of at most kMaxResourceBytes is read (a FIFO
// at the name would block the start, a device such as /dev/zero would be read without end); any
// other is refused with a log line.
class AssetTextResources final : public TextResources {
  public:
    // Many times the shipped translation table, and still read in a moment.
    static constexpr std::size_t kMaxResourceBytes = 4 * 1024 * 1024;

    // Refusals are logged to `log` when there is one; it must outlive the resources.
    explicit AssetTextResources(std::filesystem::path folder, Log* log = nullptr)
        : folder_(std::move(folder)), log_(log) {}
    std::optional<std::string> Load(std::string_view name) override;
    // The file: address of the folder's file `fileName` (a plain name with its extension).
    std::string AddressOf(std::string_view fileName) override;
    static bool IsPlainName(std::string_view name);

  private:
    std::filesystem::path folder_;
    Log* log_;
};

// The folder of the app's assets: BOARDGAMES_ASSETS (environment) when set, else an installed
// program's PREFIX/share/boardgames/assets, else the nearest "assets" folder at or above the
// executable's (a build's), else the build's own.
std::filesystem::path DefaultAssetsFolder();

}  // namespace engine
