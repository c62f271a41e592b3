// Where the desktop app keeps its preferences, and that they are there at the next start.
#include "platform/sdl/preferences_location.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/headless/headless_services.h"
#include "platform/sdl/sdl_platform.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Points the per-user data folder at a temporary one for each test, so the real preferences of
// whoever runs the tests are neither read nor changed.
class PreferencesLocationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An empty old_ means the variable was not set, which differs from set to an empty text.
        // TearDown needs that difference to choose between restoring and unsetting.
        if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
        // SDL puts per-user data under XDG_DATA_HOME.
        ::setenv("XDG_DATA_HOME", home_.c_str(), 1);
    }
    void TearDown() override {
        if (old_) {
            ::setenv("XDG_DATA_HOME", old_->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }

    testsupport::TempFolder temp_{"prefs_test"};
    // Built from temp_, so temp_ must stay declared above it: members are initialised in the order
    // of their declaration.
    const fs::path home_ = temp_.Path();
    std::optional<std::string> old_;
    headless::CapturedLog log_;
};

TEST_F(PreferencesLocationTest, TheFileLivesInTheAppsUserFolder) {
    const auto path = sdl::PreferencesFilePath();
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, home_ / sdl::kPrefOrganisation / sdl::kPrefApplication / "preferences.txt");
    // Nothing in the test makes this folder, so asking for the path must have created it. A later
    // write can then open the file directly.
    EXPECT_TRUE(fs::is_directory(path->parent_path()));
}

TEST_F(PreferencesLocationTest, WhatTheAppChangedIsThereAtTheNextStartEvenWithoutASave) {
    {
        // The inner scope matters: the platform is destroyed at its end, and that must write the
        // changed setting. log_ belongs to the fixture and so outlives the platform that points to
        // it.
        sdl::PlatformOptions options;
        options.sound = false;
        options.log = &log_;
        sdl::SdlPlatform platform(options);
        platform.Preferences().SetString("PP_language", "ES");
        // No Save: the language button does not flush; closing the app must keep it anyway.
    }
    EXPECT_TRUE(fs::exists(home_ / sdl::kPrefOrganisation / sdl::kPrefApplication / "preferences.txt"));
    // A fresh store reads the value back from disk, so the check cannot be met by what the closed
    // platform held in memory.
    auto store = sdl::OpenUserPreferences(log_);
    EXPECT_EQ(store->GetString("PP_language"), "ES");
}

TEST_F(PreferencesLocationTest, ScreenshotsAndTestsNeverTouchTheUsersFile) {
    {
        sdl::PlatformOptions options;
        options.sound = false;
        // With this off, neither the explicit Save below nor the platform's destruction may create
        // the file in the user folder.
        options.userPreferences = false;
        options.log = &log_;
        sdl::SdlPlatform platform(options);
        platform.Preferences().SetString("PP_language", "DE");
        platform.Preferences().Save();
    }
    EXPECT_FALSE(fs::exists(home_ / sdl::kPrefOrganisation / sdl::kPrefApplication / "preferences.txt"));
}

}  // namespace
