/*
 * Finds text files in one assets folder and works out where that folder is. Load and AddressOf
 * both put their name through IsPlainName before joining it to the folder; Load then returns the
 * content, while AddressOf returns a file address without reading the file. DefaultAssetsFolder
 * stands apart and uses no state of the class.
 */
#include "engine/asset_text_resources.h"

#include <cstdlib>
#include <system_error>

#include "engine/file_address.h"
#include "engine/regular_file.h"

namespace engine {

bool AssetTextResources::IsPlainName(std::string_view name) {
    // Two dots are refused anywhere in the name, so "a..b" fails as well as "..".
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    }
    return true;
}

std::optional<std::string> AssetTextResources::Load(std::string_view name) {
    if (!IsPlainName(name)) return std::nullopt;
    for (const char* extension : {".csv", ".txt"}) {
        const auto path = folder_ / (std::string(name) + extension);
        auto read = ReadRegularFile(path, kMaxResourceBytes);
        if (auto* text = std::get_if<std::string>(&read)) return std::move(*text);
        const FileReadProblem& problem = std::get<FileReadProblem>(read);
        // Only a missing .csv leads on to .txt. A .csv that is there but is refused ends the
        // search, so the problem is logged instead of being hidden by a .txt beside it.
        if (problem.kind == FileReadProblem::Kind::kMissing) continue;
        if (log_) {
            log_->Write("Texts: refused " + path.string() + " (" + problem.reason +
                        (problem.kind == FileReadProblem::Kind::kTooLarge
                             ? "; a text resource is at most " +
                                   std::to_string(kMaxResourceBytes / (1024 * 1024)) + " MB"
                             : std::string()) +
                        ")");
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::string AssetTextResources::AddressOf(std::string_view fileName) {
    if (!IsPlainName(fileName)) return {};
    std::error_code ec;
    const auto path = std::filesystem::absolute(folder_ / fileName, ec);
    if (ec || !std::filesystem::is_regular_file(path, ec)) return {};
    return FileAddress(path.lexically_normal());
}

std::filesystem::path DefaultAssetsFolder() {
    // A variable set to nothing counts as unset; any other value is returned without checking that
    // the folder exists.
    if (const char* env = std::getenv("BOARDGAMES_ASSETS"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // An installed program: PREFIX/bin/NAME with its assets in PREFIX/share/boardgames/assets.
        const auto installed = exe.parent_path().parent_path() / "share" / "boardgames" / "assets";
        // For /usr/bin/game this looks in /usr/share/boardgames/assets. A lookup error counts as
        // not found and the search goes on.
        if (std::filesystem::exists(installed / "Texts.csv", ec)) return installed;
        // A build tree: the build's assets folder is beside or above the executable.
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (std::filesystem::exists(dir / "assets" / "Texts.csv", ec)) return dir / "assets";
        }
    }
    return BOARDGAMES_ASSETS_DIR;
}

}  // namespace engine
