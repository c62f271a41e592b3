// The preference file as the app saves it, in child processes: killed at random moments during
// saves, the file is always one whole save, the old or the new, and the app's loader reads it;
// a folder that cannot be written keeps the old file and says why.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/atomic_file.h"
#include "engine/file_preference_store.h"
#include "platform/headless/headless_services.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 200;
// Enough keys that one save writes about 30 KB, so that a kill often lands inside a save.
constexpr int kKeys = 400;
constexpr int kMaxSavesBeforeKill = 6;
constexpr std::uint32_t kSeed = 20261224;
constexpr const char* kGenerationKey = "generation";
constexpr uid_t kNobody = 65534;

std::string ValueFor(int generation, int key) {
    return "generation " + std::to_string(generation) + ", key " + std::to_string(key) +
           ", a line long enough to make the file large";
}

// Sets every key to what generation `generation` holds.
void FillGeneration(engine::PreferenceStore& store, int generation) {
    store.SetInt(kGenerationKey, generation);
    for (int k = 0; k < kKeys; ++k) store.SetString("key" + std::to_string(k), ValueFor(generation, k));
}

// The child: the app's save path over and over, one byte on `ready` before each save begins.
[[noreturn]] void SaveUntilKilled(const fs::path& file, int ready) {
    engine::NullLog log;
    engine::FilePreferenceStore store(file, log);
    for (int generation = store.GetInt(kGenerationKey, 0) + 1;; ++generation) {
        FillGeneration(store, generation);
        const char byte = 1;
        if (::write(ready, &byte, 1) != 1) ::_exit(3);
        if (!store.Save()) ::_exit(4);
    }
}

class PreferenceSavesTest : public ::testing::Test {
  protected:
    static std::string Read(const fs::path& p) { return testsupport::FileContents(p); }
    testsupport::TempFolder folder_{"bg-prefsaves"};
    const fs::path dir = folder_.Path();
    const fs::path file = dir / "preferences.txt";
};

TEST_F(PreferenceSavesTest, AKillDuringASaveLeavesTheOldOrTheNewFileWhole) {
    {
        headless::CapturedLog log;
        engine::FilePreferenceStore store(file, log);
        FillGeneration(store, 0);
        ASSERT_TRUE(store.Save());
    }
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> savesBeforeKill(1, kMaxSavesBeforeKill);
    int generation = 0;
    int killedMidSave = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveUntilKilled(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Wait for the chosen save to begin, then kill the child wherever it is.
        const int wanted = savesBeforeKill(random);
        int started = 0;
        char byte = 0;
        while (started < wanted && ::read(pipeFds[0], &byte, 1) == 1) ++started;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The saves that began before the kill took effect.
        while (::read(pipeFds[0], &byte, 1) == 1) ++started;
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself, status " << status;
        ASSERT_GE(started, wanted);

        ASSERT_TRUE(fs::exists(file)) << "the file is lost";
        if (!engine::LeftoverTemporaries(file).empty()) ++killedMidSave;
        // The app starts with whatever is there.
        headless::CapturedLog log;
        engine::FilePreferenceStore store(file, log);
        ASSERT_TRUE(store.DamagedCopy().empty())
            << "torn file: " << (log.Lines().empty() ? "" : log.Lines()[0]);
        const int found = store.GetInt(kGenerationKey, -1);
        // The last save that began was cut short or finished; every one before it finished.
        ASSERT_TRUE(found == generation + started || found == generation + started - 1)
            << "generation " << found << " after " << generation << " and " << started << " saves begun";
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(store.GetString("key" + std::to_string(k)), ValueFor(found, k)) << "key " << k;
        }
        EXPECT_TRUE(engine::LeftoverTemporaries(file).empty()) << "the loader removes an unfinished save";
        generation = found;
    }
    // How often the kill landed inside a save rather than between two.
    RecordProperty("killed_mid_save", killedMidSave);
    std::cout << "killed during a save's write in " << killedMidSave << " of " << kRounds << " rounds\n";
}

// Two processes saving the same file at once, as two copies of the app on one data folder would:
// each save writes a temporary of its own, so whatever a reader finds at any moment is one whole
// save. (With one shared temporary name, one writer renames the other's half-written file into
// place.)
TEST_F(PreferenceSavesTest, TwoWritersAtOnceNeverLeaveAHalfWrittenFile) {
    constexpr int kSavesEach = 150;
    {
        headless::CapturedLog log;
        engine::FilePreferenceStore store(file, log);
        FillGeneration(store, 0);
        ASSERT_TRUE(store.Save());
    }
    // Both stores are opened before either writes: opening one removes temporaries left by saves
    // that did not finish, which would take a running writer's own (the app's folder lock keeps a
    // second copy from opening the store at all).
    engine::NullLog log;
    engine::FilePreferenceStore store(file, log);
    pid_t writers[2];
    for (pid_t& writer : writers) {
        writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // A watchdog: a writer that hangs ends the test instead of stalling it.
            ::alarm(60);
            for (int generation = 1; generation <= kSavesEach; ++generation) {
                FillGeneration(store, generation);
                if (!store.Save()) ::_exit(4);
            }
            ::_exit(0);
        }
    }
    // Read the file over and over while both write; a copy of each read is loaded elsewhere, so
    // the loader's clean-up never touches the writers' temporaries.
    const fs::path copyDir = dir / "copy";
    fs::create_directories(copyDir);
    int reads = 0;
    int running = 2;
    int failures = 0;
    std::string firstTorn;
    while (running > 0) {
        for (pid_t& writer : writers) {
            int status = 0;
            if (writer > 0 && ::waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;
                writer = 0;
                --running;
            }
        }
        const std::string bytes = Read(file);
        std::ofstream(copyDir / "preferences.txt", std::ios::binary | std::ios::trunc) << bytes;
        engine::FilePreferenceStore copy(copyDir / "preferences.txt", log);
        ++reads;
        const int found = copy.GetInt(kGenerationKey, -1);
        bool whole = copy.DamagedCopy().empty() && found >= 0;
        for (int k = 0; whole && k < kKeys; ++k)
            whole = copy.GetString("key" + std::to_string(k)) == ValueFor(found, k);
        if (!whole && failures++ == 0) firstTorn = bytes.substr(0, 200);
        fs::remove_all(copyDir);
        fs::create_directories(copyDir);
    }
    EXPECT_EQ(failures, 0) << failures << " of " << reads << " reads found a torn file, e.g. " << firstTorn;
}

// A folder the app may not write to: the save fails with its reason, the old file stays.
TEST_F(PreferenceSavesTest, AFolderThatCannotBeWrittenKeepsTheOldFile) {
    {
        headless::CapturedLog log;
        engine::FilePreferenceStore store(file, log);
        store.SetInt("k", 1);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = Read(file);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Permissions bind everyone but root; a root test run saves as an ordinary user.
        if (::geteuid() == 0 && ::setuid(kNobody) != 0) ::_exit(5);
        ::close(pipeFds[0]);
        headless::CapturedLog log;
        engine::FilePreferenceStore store(file, log);
        store.SetInt("k", 2);
        const bool saved = store.Save();
        for (const std::string& line : log.Lines()) {
            const std::string text = line + "\n";
            if (::write(pipeFds[1], text.data(), text.size()) < 0) ::_exit(6);
        }
        ::_exit(saved ? 1 : 0);
    }
    ::close(pipeFds[1]);
    std::string logged;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        logged.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save should have failed; log: " << logged;
    EXPECT_NE(
        logged.find("Preferences: cannot save to " + file.string() + ": cannot create a temporary file in " +
                    dir.string() + " (Permission denied); the file keeps the values of the last save"),
        std::string::npos)
        << logged;
    EXPECT_EQ(Read(file), before);
}

}  // namespace
