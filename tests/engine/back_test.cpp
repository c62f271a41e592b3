// Back (Escape, a phone's back key): the topmost shown object with an answer takes it, a panel
// that must be answered keeps it, and with nothing to close the app asks to quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/ui_kit.h"
#include "engine/app.h"
#include "engine/back_handler.h"
#include "platform/headless/harness.h"

namespace {

using Result = engine::App::BackResult;

class BackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.App().RegisterScene("Match", [this](engine::Node& root) {
            root.AddComponent<engine::BackHandler>([this] { heard.push_back("match"); });
            board = &ui::MakeNode(root, "Board", {0, 0, 720, 720});
            panel = &ui::MakeModalPanel(root, "Panel", {60, 400, 600, 400});
            panel->AddComponent<engine::BackHandler>([this] {
                heard.push_back("panel");
                panel->SetActive(false);
            });
            chooser = &ui::MakeModalPanel(*panel->Find("Card"), "Chooser", {100, 500, 500, 200});
            chooser->AddComponent<engine::BackHandler>(engine::BackHandler::kStayOpen);
            chooser->SetActive(false);
        });
        h.App().RegisterScene("Menu", [](engine::Node& root) {
            ui::MakeNode(root, "Buttons", {0, 0, 720, 200});
        });
        kept = &ui::MakeModalPanel(h.App().PersistentRoot(), "Kept", {0, 0, 720, 1280});
        kept->AddComponent<engine::BackHandler>([this] {
            heard.push_back("kept");
            kept->SetActive(false);
        });
        kept->SetActive(false);
        h.Load("Match");
    }
    headless::Harness h;
    std::vector<std::string> heard;
    engine::Node* board = nullptr;
    engine::Node* panel = nullptr;
    engine::Node* chooser = nullptr;
    engine::Node* kept = nullptr;
};

TEST_F(BackTest, ClosesFromTheTopDownThenTheSceneAnswers) {
    kept->SetActive(true);
    EXPECT_EQ(h.PressBack(), Result::Handled);  // kept objects are drawn over the scene
    EXPECT_EQ(h.PressBack(), Result::Handled);  // then the scene's panel
    EXPECT_EQ(h.PressBack(), Result::Handled);  // then the scene itself
    EXPECT_EQ(heard, (std::vector<std::string>{"kept", "panel", "match"}));
    EXPECT_FALSE(h.App().QuitRequested());
}

TEST_F(BackTest, APanelThatMustBeAnsweredKeepsTheKeyFromWhatIsBeneath) {
    chooser->SetActive(true);
    EXPECT_EQ(h.PressBack(), Result::StayedOpen);
    EXPECT_EQ(h.PressBack(), Result::StayedOpen);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(chooser->ActiveInHierarchy());
    // Answered (hidden), the panel under it closes again.
    chooser->SetActive(false);
    EXPECT_EQ(h.PressBack(), Result::Handled);
    EXPECT_EQ(heard, std::vector<std::string>{"panel"});
}

TEST_F(BackTest, WithNothingToCloseTheAppAsksToQuit) {
    h.Load("Menu");
    EXPECT_FALSE(h.App().QuitRequested());
    EXPECT_EQ(h.PressBack(), Result::Quit);
    EXPECT_TRUE(h.App().QuitRequested());
    EXPECT_TRUE(heard.empty());
}

TEST_F(BackTest, TwoPressesInOneFrameCloseTwoThings) {
    h.App().Back();
    h.App().Back();
    h.Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"panel", "match"}));
}

}  // namespace
