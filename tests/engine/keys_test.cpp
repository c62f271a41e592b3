// Keys and typed text: delivered in their order to the topmost shown key handler; a shown panel
// that answers back keeps them from what lies beneath; a hidden one does not.
#include "engine/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/ui_kit.h"
#include "engine/app.h"
#include "engine/back_handler.h"
#include "platform/headless/harness.h"

namespace {

// Writes every event as one string that starts with the receiver's name, so a single list shows
// both who heard an event and in what order.
class Recorder final : public engine::KeyHandler {
  public:
    Recorder(std::vector<std::string>& heard, std::string name) : heard_(heard), name_(std::move(name)) {}
    void OnKey(const engine::KeyEvent& key) override {
        // Ctrl with the character c gives "match:key+ctrlc". Other keys add no name of their own,
        // so Left and Right both end in plain ":key" and tests tell them apart by receiver and
        // order.
        heard_.push_back(name_ + ":key" + (key.ctrl ? "+ctrl" : "") +
                         (key.key == engine::Key::Character ? std::string(1, key.character) : ""));
    }
    void OnText(std::string_view text) override { heard_.push_back(name_ + ":text " + std::string(text)); }

  private:
    std::vector<std::string>& heard_;
    std::string name_;
};

// The scene has a match that hears keys and two hidden panels over it. Both panels answer back,
// but only the chooser also has a key handler, which separates blocking keys from hearing them.
class KeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.App().RegisterScene("Match", [this](engine::Node& root) {
            engine::Node& match = ui::MakeNode(root, "Match", {0, 0, 720, 1280});
            match.AddComponent<engine::BackHandler>([] {});
            match.AddComponent<Recorder>(heard, "match");
            panel = &ui::MakeModalPanel(match, "Panel", {60, 400, 600, 400});
            // The callback is empty because these tests never press back; having the handler is
            // what makes the shown panel hold keys.
            panel->AddComponent<engine::BackHandler>([] {});
            panel->SetActive(false);
            chooser = &ui::MakeModalPanel(match, "Chooser", {60, 400, 600, 400});
            chooser->AddComponent<engine::BackHandler>(engine::BackHandler::kStayOpen);
            chooser->AddComponent<Recorder>(heard, "chooser");
            chooser->SetActive(false);
        });
        h.Load("Match");
    }
    headless::Harness h;
    std::vector<std::string> heard;
    engine::Node* panel = nullptr;
    engine::Node* chooser = nullptr;
};

TEST_F(KeysTest, KeysAndTextArriveInTheirOrder) {
    h.App().TextInput("e2");
    h.App().KeyDown({engine::Key::Character, 'c', true, false});
    h.App().TextInput("e4");
    // Empty text is dropped: four inputs go in and three entries come out.
    h.App().TextInput("");
    h.Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"match:text e2", "match:key+ctrlc", "match:text e4"}));
}

TEST_F(KeysTest, AShownPanelTakesKeysAwayAndOneWithAHandlerHearsThem) {
    // The panel has no key handler of its own, so Enter and the typed x are lost rather than
    // passed down to the match.
    panel->SetActive(true);
    h.PressKey(engine::Key::Enter);
    h.Type("x");
    EXPECT_TRUE(heard.empty());
    panel->SetActive(false);
    chooser->SetActive(true);
    h.Frame();  // its handler starts
    h.PressKey(engine::Key::Left);
    // Hiding the chooser is enough to give keys back to the match, although its handler has
    // already started.
    chooser->SetActive(false);
    h.PressKey(engine::Key::Right);
    EXPECT_EQ(heard, (std::vector<std::string>{"chooser:key", "match:key"}));
}

TEST_F(KeysTest, PendingKeysKeepTheAppAwake) {
    // This frame settles whatever the load left over, so the loss of idleness below comes from the
    // key alone.
    h.Frame();
    EXPECT_TRUE(h.App().Idle());
    h.App().KeyDown({engine::Key::Up});
    EXPECT_FALSE(h.App().Idle());
    h.Frame();
    EXPECT_TRUE(h.App().Idle());
}

}  // namespace
