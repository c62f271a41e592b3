// file: addresses of the app's own documents: written so nothing in a path can break out of the
// address, read back strictly, and a path counts as inside a folder only once both are resolved.
#include "engine/file_address.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(FileAddress, APathWithAnyCharactersComesBackUnchanged) {
    const fs::path path = "/tmp/a folder/\"quoted\" <x>/política%20#1?.md";
    const std::string address = engine::FileAddress(path);
    EXPECT_EQ(address.find_first_of(" \"<>#?"), std::string::npos) << address;
    EXPECT_EQ(engine::PathOfFileAddress(address), path);
    EXPECT_EQ(engine::FileAddress("/srv/assets/PRIVACY.md"), "file:///srv/assets/PRIVACY.md");
}

TEST(FileAddress, OnlyPlainLocalFileAddressesAreRead) {
    struct Case {
        const char* address;
        std::optional<fs::path> path;
    };
    const Case cases[] = {
        {"file:///a/b.md", fs::path("/a/b.md")},
        {"FILE://localhost/a/b.md", fs::path("/a/b.md")},
        {"file://other.host/a", std::nullopt},
        {"file:a/b", std::nullopt},
        {"file://", std::nullopt},
        {"https://a.test/b", std::nullopt},
        {"file:///a?b", std::nullopt},
        {"file:///a#b", std::nullopt},
        {"file:///a%00b", std::nullopt},
        {"file:///a%0Ab", std::nullopt},
        {"file:///a\nb", std::nullopt},
        {"file:///a%4", std::nullopt},
        {"file:///a%zz", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::PathOfFileAddress(c.address), c.path) << c.address;
}

TEST(FileAddress, InsideAFolderMeansInsideOnceDotsAndLinksAreResolved) {
    const testsupport::TempFolder folder("boardgames-inside");
    const fs::path root = folder.Path();
    fs::create_directories(root / "assets" / "docs");
    fs::create_directories(root / "assets-old");
    std::ofstream(root / "assets" / "docs" / "policy.md") << "x";
    std::ofstream(root / "assets-old" / "policy.md") << "x";
    std::ofstream(root / "secret.txt") << "x";
    fs::create_symlink(root / "secret.txt", root / "assets" / "link.txt");

    struct Case {
        fs::path path;
        bool inside;
    };
    const fs::path assets = root / "assets";
    const Case cases[] = {
        {assets / "docs" / "policy.md", true},
        {assets / "docs" / ".." / "docs" / "policy.md", true},
        {assets / ".." / "secret.txt", false},
        {assets / "link.txt", false},                // a link that leads out
        {root / "assets-old" / "policy.md", false},  // a folder whose name only starts alike
        {assets / "docs", false},                    // not a file
        {assets / "missing.md", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::IsFileInsideFolder(c.path, assets), c.inside) << c.path;
}

}  // namespace
