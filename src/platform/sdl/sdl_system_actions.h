#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform_services.h"

namespace sdl {

// Web addresses the app may hand to the system: http and https only, with no white space or
// control characters, so content can never make the system open a local file or another program.
bool IsOpenableWebAddress(std::string_view url);

// A file: address the app may open: one that names an existing file inside `assetsFolder` (the
// app's own documents, such as its privacy policy), whatever ".." or links it is spelled with.
bool IsOpenableAssetAddress(std::string_view url, const std::filesystem::path& assetsFolder);

// The path of the program `name` in the folders of `searchPath` (separated by ':', as PATH is),
// or nothing when none of them holds an executable file of that name.
std::optional<std::filesystem::path> FindProgram(std::string_view name, std::string_view searchPath);

// Keeps the screen awake and opens web pages, and the app's own documents in its assets folder,
// through SDL (which starts the browser directly, never through a shell). With `openUrls` false
// (the screenshot mode) addresses are only logged.
class SdlSystemActions final : public engine::SystemActions {
  public:
    SdlSystemActions(engine::Log& log, bool openUrls, std::filesystem::path assetsFolder = {})
        : log_(log), openUrls_(openUrls), assetsFolder_(std::move(assetsFolder)) {}
    void KeepScreenOn(bool on) override;
    bool OpenUrl(std::string_view url) override;

  private:
    engine::Log& log_;
    bool openUrls_;
    std::filesystem::path assetsFolder_;
};

}  // namespace sdl
