// Back in the shell: the settings panel and the rating prompt close, the match types go back to
// the games, and the games quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell_fixture.h"

namespace {

using shell_test::MenuPath;
using shell_test::Shell;
using Result = engine::App::BackResult;

TEST(BackKey, ClosesTheSettingsThenQuitsFromTheMenu) {
    Shell s;
    s.h.Load(app::kSceneMenu);
    ASSERT_TRUE(s.h.Tap(MenuPath("Bar/Settings")));
    ASSERT_TRUE(s.h.IsShown("GameManager/Settings"));
    EXPECT_EQ(s.h.PressBack(), Result::Handled);
    EXPECT_FALSE(s.h.IsShown("GameManager/Settings"));
    EXPECT_FALSE(s.h.App().QuitRequested());
    EXPECT_EQ(s.h.PressBack(), Result::Quit);
    EXPECT_TRUE(s.h.App().QuitRequested());
}

TEST(BackKey, FromTheMatchTypesGoesBackToTheGamesThenQuits) {
    Shell s;
    s.h.Load(app::kSceneMenu);
    ASSERT_TRUE(s.h.Tap(MenuPath("Games/Reversi")));
    s.SettleMenu();
    ASSERT_TRUE(s.h.IsShown(MenuPath("Modes")));
    EXPECT_EQ(s.h.PressBack(), Result::Handled);
    // Pressed again while the panels slide: taken, and nothing more happens.
    EXPECT_EQ(s.h.PressBack(), Result::Handled);
    s.SettleMenu();
    EXPECT_TRUE(s.h.IsShown(MenuPath("Games")));
    EXPECT_FALSE(s.h.IsShown(MenuPath("Modes")));
    EXPECT_EQ(std::count(s.Triggers().begin(), s.Triggers().end(),
                         std::string(app::Ctrl_Menu::kTriggerCancelarJuego)),
              1);
    EXPECT_FALSE(s.h.App().QuitRequested());
    EXPECT_EQ(s.h.PressBack(), Result::Quit);
}

TEST(BackKey, PutsTheRatingPromptOffWithoutAnsweringIt) {
    Shell s;
    s.h.Load(app::kSceneMenu);
    s.Manager().PartidaTerminada(0);
    ASSERT_TRUE(s.h.IsShown("GameManager/RatePrompt"));
    EXPECT_EQ(s.h.PressBack(), Result::Handled);
    EXPECT_FALSE(s.h.IsShown("GameManager/RatePrompt"));
    EXPECT_FALSE(s.h.Preferences().HasKey(app::GameManager::kRateMostradoKey));
    EXPECT_TRUE(s.h.System().openedUrls.empty());
    // Not answered, so it comes again after the next match.
    s.Manager().PartidaTerminada(0);
    EXPECT_TRUE(s.h.IsShown("GameManager/RatePrompt"));
}

}  // namespace
