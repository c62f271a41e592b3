// The translation table's file as the app opens it: a FIFO at its name does not block the start,
// a device such as /dev/zero is not read without end, and a table of many megabytes is refused
// at once, each with a log line that says why; a regular table still loads.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/asset_text_resources.h"
#include "platform/headless/headless_services.h"
#include "support/bounded_child.h"

namespace {

namespace fs = std::filesystem;

class TextResourceFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir =
            fs::temp_directory_path() /
            ("bg-textfiles-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        table = dir / "Texts.csv";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, table;
};

// Keeps a child that would read without end from taking the machine's memory before its
// watchdog ends it (the address sanitizer needs its large reservations, so not under it).
void LimitMemory() {
#if !defined(__SANITIZE_ADDRESS__)
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 2ull * 1024 * 1024 * 1024;
    ::setrlimit(RLIMIT_AS, &limit);
#endif
}

TEST_F(TextResourceFilesTest, AnythingButARegularTableOfAFewMegabytesIsRefusedWithAReason) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "it is a FIFO, not a file"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "it is a device, not a file"},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }, "it is a directory, not a file"},
        {"a 100 MB table",
         [](const fs::path& p) {
             std::ofstream(p) << "Code,EN\n";
             fs::resize_file(p, 100 * 1024 * 1024);
         },
         "it is larger than 4194304 bytes; a text resource is at most 4 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(table);
        c.make(table);
        const auto end = test_support::RunBounded([&] {
            LimitMemory();
            headless::CapturedLog log;
            engine::AssetTextResources resources(dir, &log);
            if (resources.Load("Texts")) return 1;
            if (!log.Contains("Texts: refused " + table.string() + " (" + c.reason)) {
                for (const auto& line : log.Lines()) ::write(2, (line + "\n").data(), line.size() + 1);
                return 2;
            }
            return 0;
        });
        EXPECT_TRUE(end.Succeeded()) << end.Describe();
    }
}

TEST_F(TextResourceFilesTest, ARegularTableIsReadWhole) {
    const std::string text = "Code,EN\nhello,Hello\n";
    std::ofstream(table, std::ios::binary) << text;
    headless::CapturedLog log;
    engine::AssetTextResources resources(dir, &log);
    EXPECT_EQ(resources.Load("Texts"), text);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
