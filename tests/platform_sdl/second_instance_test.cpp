// One copy of the app per data folder: while one holds the folder's lock, the real program started
// a second time says so and ends at once, before it reads or writes a file there; the lock goes
// with the process that held it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "engine/instance_lock.h"
#include "platform/sdl/desktop_app.h"
#include "platform/sdl/preferences_location.h"
#include "support/bounded_child.h"

namespace {

namespace fs = std::filesystem;

class SecondInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() / ("second_instance_test_" + std::to_string(::getpid()));
        fs::remove_all(home_);
        folder_ = home_ / sdl::kPrefOrganisation / sdl::kPrefApplication;
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(home_); }
    fs::path LockFile() const { return folder_ / sdl::kInstanceLockFileName; }
    std::string Read(const fs::path& p) const {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path home_, folder_;
};

// The desktop program, built beside this test program.
fs::path DesktopProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "boardgames";
}

TEST_F(SecondInstanceTest, ASecondCopyOnTheSameDataFolderEndsAtOnceAndTouchesNoFile) {
    const fs::path program = DesktopProgram();
    ASSERT_TRUE(fs::exists(program)) << program;
    // The running copy, as far as the folder can tell: it holds the lock.
    auto running = engine::InstanceLock::Acquire(LockFile());
    ASSERT_TRUE(std::holds_alternative<engine::InstanceLock>(running));
    const std::string preferences = "boardgames-preferences 1\ni\tPP_audioOnOff\t0\ns\tPP_language\tES\n";
    std::ofstream(folder_ / sdl::kPreferencesFileName, std::ios::binary) << preferences;
    const fs::path output = home_ / "second.log";

    // Were the second copy to start, it would run until its window closed: the watchdog ends it.
    const auto end = test_support::RunBounded(
        [&] {
            ::setenv("XDG_DATA_HOME", home_.c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::execl(program.c_str(), program.c_str(), "--no-analytics", static_cast<char*>(nullptr));
            return 127;
        },
        20);
    const std::string said = Read(output);
    ASSERT_TRUE(end.exited) << end.Describe() << "\n" << said;
    EXPECT_EQ(end.code, sdl::kAlreadyRunningExitCode) << said;
    EXPECT_NE(said.find("Board games is already running with the data folder " + folder_.string()),
              std::string::npos)
        << said;
    EXPECT_EQ(Read(folder_ / sdl::kPreferencesFileName), preferences);
    EXPECT_FALSE(fs::exists(folder_ / sdl::kWindowFileName));
}

TEST_F(SecondInstanceTest, TheLockIsHeldOnceAndGoesWithItsHolder) {
    {
        auto first = engine::InstanceLock::Acquire(LockFile());
        ASSERT_TRUE(std::holds_alternative<engine::InstanceLock>(first));
        auto second = engine::InstanceLock::Acquire(LockFile());
        ASSERT_TRUE(std::holds_alternative<engine::InstanceLock::Failure>(second));
        EXPECT_EQ(std::get<engine::InstanceLock::Failure>(second).refusal,
                  engine::InstanceLock::Refusal::kHeldByAnother);
    }
    // A holder killed outright leaves its lock file behind, but not the lock.
    const auto killed = test_support::RunBounded([&] {
        auto lock = engine::InstanceLock::Acquire(LockFile());
        if (!std::holds_alternative<engine::InstanceLock>(lock)) return 1;
        ::raise(SIGKILL);
        return 2;
    });
    EXPECT_EQ(killed.signal, SIGKILL) << killed.Describe();
    EXPECT_TRUE(fs::exists(LockFile()));
    EXPECT_TRUE(std::holds_alternative<engine::InstanceLock>(engine::InstanceLock::Acquire(LockFile())));
}

}  // namespace
