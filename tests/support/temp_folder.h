#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

// A fresh, empty folder of the running test's own under the system's temporary folder, removed
// with all it holds when the object goes, even where the test took its permissions away. Its name
// holds the test's and the process id, so neither other tests nor runs from other build folders
// get in its way.
class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix = "boardgames") {
        std::string test = "test";
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
            test = std::string(info->test_suite_name()) + "." + info->name();
        }
        for (char& c : test) {
            if (c == '/') c = '_';
        }
        path_ =
            std::filesystem::temp_directory_path() / (prefix + "-" + test + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace testsupport
