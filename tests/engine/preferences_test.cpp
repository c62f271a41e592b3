// The file-backed preference store: round trip, atomic replacement, damaged files kept aside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/file_preference_store.h"
#include "platform/headless/headless_services.h"
#include "support/bounded_child.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
  protected:
    void Write(const std::string& content) { std::ofstream(file, std::ios::binary) << content; }
    static std::string Read(const fs::path& p) { return testsupport::FileContents(p); }
    testsupport::TempFolder folder_{"bg-prefs"};
    const fs::path dir = folder_.Path();
    const fs::path file = dir / "preferences.txt";
    // The names in the folder other than the file itself (temporaries, set-aside copies).
    std::vector<std::string> OtherNames() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path() != file) names.push_back(entry.path().filename().string());
        }
        return names;
    }
    headless::CapturedLog log;
};

TEST_F(PreferencesTest, ValuesSurviveARestartIncludingAwkwardTexts) {
    {
        engine::FilePreferenceStore store(file, log);
        store.SetInt("cpu_reversi", 3);
        store.SetInt("negative", -12);
        store.SetString("PP_language", "ES");
        store.SetString("odd\tkey", "line one\r\nline\\two\ttab");
        ASSERT_TRUE(store.Save());
    }
    engine::FilePreferenceStore again(file, log);
    EXPECT_EQ(again.GetInt("cpu_reversi"), 3);
    EXPECT_EQ(again.GetInt("negative"), -12);
    EXPECT_EQ(again.GetString("PP_language"), "ES");
    EXPECT_EQ(again.GetString("odd\tkey"), "line one\r\nline\\two\ttab");
    EXPECT_EQ(again.GetInt("absent", 7), 7);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(OtherNames().empty()) << "no temporary file is left behind";
}

// A hand-edited file may give a key the other kind of value: the default is used, and the log
// shows what the key held, once.
TEST_F(PreferencesTest, AValueOfTheWrongKindIsLoggedWithTheValue) {
    Write("boardgames-preferences 1\ns\tPP_audioOnOff\tyes\ni\tPP_language\t3\n");
    engine::FilePreferenceStore store(file, log);
    EXPECT_EQ(store.GetInt("PP_audioOnOff", 1), 1);
    EXPECT_EQ(store.GetInt("PP_audioOnOff", 1), 1);
    EXPECT_EQ(store.GetString("PP_language", "EN"), "EN");
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "Preferences: \"PP_audioOnOff\" holds the text \"yes\" where a number belongs; "
                  "the default is used",
                  "Preferences: \"PP_language\" holds the number 3 where a text belongs; the default "
                  "is used"}));
    EXPECT_TRUE(store.DamagedCopy().empty()) << "the file itself is fine";
}

// Lines ended by another program's editor: CR LF or a lone CR. A CR is never part of a value.
TEST_F(PreferencesTest, LinesEndedByCrLfOrCrAreRead) {
    for (const std::string ending : {"\r\n", "\r"}) {
        SCOPED_TRACE(ending == "\r" ? "CR" : "CR LF");
        log.Clear();
        Write("boardgames-preferences 1" + ending + "s\tPP_language\tES" + ending + "i\tcpu_reversi\t3" +
              ending + "s\tnote\tline\\r\\none" + ending);
        engine::FilePreferenceStore store(file, log);
        EXPECT_EQ(store.GetString("PP_language"), "ES");
        EXPECT_EQ(store.GetInt("cpu_reversi"), 3);
        EXPECT_EQ(store.GetString("note"), "line\r\none") << "escaped CR and LF stay in the text";
        EXPECT_TRUE(log.Lines().empty());
    }
}

// What sits at the file's path is not a file: a clear line, the defaults, nothing blocks (a FIFO
// opened for reading would wait for a writer), and the next save has a place to go.
TEST_F(PreferencesTest, ADirectoryOrAFifoAtThePathGivesTheDefaults) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.Clear();
        c.make(file);
        engine::FilePreferenceStore store(file, log);
        EXPECT_EQ(store.GetInt("cpu_reversi", 2), 2);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(std::string("(it is ") + c.what + ", not a file)"), std::string::npos)
            << log.Lines()[0];
        EXPECT_EQ(store.DamagedCopy(), fs::path(file.string() + ".damaged"));
        store.SetInt("cpu_reversi", 4);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(engine::FilePreferenceStore(file, log).GetInt("cpu_reversi"), 4);
    }
}

TEST_F(PreferencesTest, ATemporaryFileLeftByAnInterruptedSaveIsRemovedAtStart) {
    // A save of this version leaves NAME.tmp.XXXXXX; an older one left NAME.tmp.
    for (const char* name : {"preferences.txt.tmp.Ab3xYz", "preferences.txt.tmp"}) {
        SCOPED_TRACE(name);
        log.Clear();
        {
            engine::FilePreferenceStore store(file, log);
            store.SetInt("k", 1);
            ASSERT_TRUE(store.Save());
        }
        const fs::path temp = dir / name;
        std::ofstream(temp, std::ios::binary) << "boardgames-preferences 1\ni\tk\t2\ni\tcut sh";
        engine::FilePreferenceStore store(file, log);
        EXPECT_FALSE(fs::exists(temp));
        EXPECT_EQ(store.GetInt("k"), 1) << "the last complete save";
        EXPECT_TRUE(log.Contains("removed " + temp.string() + ", left by a save that did not finish"));
    }
}

// Whatever stands at the name an earlier version used for its temporary file (a FIFO, which
// would block the save's open for ever; a link to a device; a folder) neither blocks nor breaks
// a save: each save makes a temporary of its own under a fresh name.
TEST_F(PreferencesTest, WhateverStandsAtTheOldTemporaryNameNeitherBlocksNorBreaksASave) {
    const fs::path temp = dir / "preferences.txt.tmp";
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0); }},
        {"a link to /dev/full", [&] { fs::create_symlink("/dev/full", temp); }},
        {"a folder", [&] { fs::create_directories(temp); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        make();
        const auto end = test_support::RunBounded([&] {
            engine::NullLog quiet;
            engine::FilePreferenceStore store(file, quiet);
            store.SetInt("k", 2);
            return store.Save() ? 0 : 1;
        });
        ASSERT_TRUE(end.Succeeded()) << end.Describe();
        EXPECT_EQ(engine::FilePreferenceStore(file, log).GetInt("k"), 2);
    }
}

// A write that fails half way (the disk full, a size limit): the old file stays and the log says
// why. A file size limit stands in for the full disk.
TEST_F(PreferencesTest, AWriteThatFailsIsLoggedAndKeepsTheOldFile) {
    {
        engine::FilePreferenceStore store(file, log);
        store.SetInt("k", 1);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = Read(file);
    engine::FilePreferenceStore store(file, log);
    store.SetString("big", std::string(64 * 1024, 'x'));
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 4096;
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = store.Save();
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains("Preferences: cannot save to " + file.string() + ": cannot write " +
                             dir.string() + "/preferences.txt.tmp."))
        << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_TRUE(log.Contains("(File too large); the file keeps the values of the last save"));
    EXPECT_EQ(Read(file), before);
    EXPECT_TRUE(OtherNames().empty()) << "the failed temporary is removed";
}

// Something the save cannot replace took the file's place meanwhile (a folder with files in it):
// the save fails with the reason, its temporary is removed and the folder is left as it was.
TEST_F(PreferencesTest, ASaveThatCannotTakeTheFilesPlaceLeavesNoTemporary) {
    engine::FilePreferenceStore store(file, log);
    store.SetInt("k", 1);
    fs::create_directories(file / "inside");
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(" in the place of " + file.string() + " ("))
        << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_TRUE(OtherNames().empty()) << "the temporary is removed";
}

// A save when nothing changed since the file was read or written writes nothing: the file is the
// same file (a save always puts a new one in place).
TEST_F(PreferencesTest, ASaveWithNothingChangedWritesNothing) {
    {
        engine::FilePreferenceStore store(file, log);
        store.SetInt("k", 1);
        ASSERT_TRUE(store.Save());
    }
    const auto inode = [&] {
        struct stat info {};
        EXPECT_EQ(::stat(file.c_str(), &info), 0);
        return info.st_ino;
    };
    const auto before = inode();
    engine::FilePreferenceStore store(file, log);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(inode(), before) << "nothing changed since the read";
    store.SetInt("k", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(inode(), before) << "set to what it held";
    store.SetInt("k", 2);
    ASSERT_TRUE(store.Save());
    const auto changed = inode();
    EXPECT_NE(changed, before);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(inode(), changed) << "nothing changed since the last save";
}

TEST_F(PreferencesTest, UnsavedChangesAreNotWritten) {
    engine::FilePreferenceStore store(file, log);
    store.SetInt("partidasJugadas", 4);
    engine::FilePreferenceStore other(file, log);
    EXPECT_FALSE(other.HasKey("partidasJugadas"));
}

TEST_F(PreferencesTest, DamagedFilesAreReportedKeptAsideAndNeverOverwritten) {
    const std::string cases[] = {
        "garbage without header\n",
        "boardgames-preferences 1\ni\tcpu_reversi\tthree\n",
        "boardgames-preferences 1\nx\tkey\tvalue\n",
        "boardgames-preferences 1\ns\tkey\tbad escape \\q\n",
        "boardgames-preferences 1\nno tabs at all\n",
    };
    for (const auto& content : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.Clear();
        Write(content);
        engine::FilePreferenceStore store(file, log);
        EXPECT_FALSE(store.HasKey("cpu_reversi")) << content;
        EXPECT_EQ(log.Lines().size(), 1u) << content;
        ASSERT_FALSE(store.DamagedCopy().empty()) << content;
        EXPECT_EQ(Read(store.DamagedCopy()), content);
        store.SetInt("cpu_reversi", 2);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(Read(store.DamagedCopy()), content) << "the damaged copy must survive a save";
        EXPECT_EQ(engine::FilePreferenceStore(file, log).GetInt("cpu_reversi"), 2);
    }
}

TEST_F(PreferencesTest, ASecondDamagedFileDoesNotReplaceTheFirstCopy) {
    Write("first damage");
    engine::FilePreferenceStore first(file, log);
    Write("second damage");
    engine::FilePreferenceStore second(file, log);
    EXPECT_NE(first.DamagedCopy(), second.DamagedCopy());
    EXPECT_EQ(Read(first.DamagedCopy()), "first damage");
    EXPECT_EQ(Read(second.DamagedCopy()), "second damage");
}

}  // namespace
