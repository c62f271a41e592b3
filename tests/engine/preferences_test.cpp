// The file-backed preference store: round trip, atomic replacement, damaged files kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/file_preference_store.h"
#include "platform/headless/headless_services.h"

namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("bg-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "preferences.txt";
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& content) { std::ofstream(file, std::ios::binary) << content; }
    std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir, file;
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
    EXPECT_EQ(again.GetInt("PP_language", 5), 5);  // the other kind yields the default
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(fs::exists(dir / "preferences.txt.tmp"));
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

TEST_F(PreferencesTest, AFailedSaveReportsFailureAndKeepsTheOldFile) {
    {
        engine::FilePreferenceStore store(file, log);
        store.SetInt("k", 1);
        ASSERT_TRUE(store.Save());
    }
    engine::FilePreferenceStore store(file, log);
    store.SetInt("k", 2);
    // A directory where the temporary file would go makes the write fail.
    fs::create_directories(dir / "preferences.txt.tmp");
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("cannot"));
    EXPECT_EQ(engine::FilePreferenceStore(file, log).GetInt("k"), 1);
}

}  // namespace
