/*
 * Checks the component that writes a translated text into the label beside it and keeps it in step
 * with the game manager's language. MakeLabel builds an object with a chosen set of widgets and a
 * SetText; LoadLabels loads a scene of them while the game manager is running, so the first texts
 * are there at once. Later changes go through Gm().language_ and show after the next frame. The
 * last test starts without a game manager, to cover the waiting.
 */
#include "localization/set_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/label.h"
#include "engine/rich_label.h"
#include "support/game_manager_fixture.h"

namespace {

using localization::LanguageCode;
using localization::SetText;

constexpr const char* kLabelsScene = "Test/Labels";

// Which label widgets an object carries.
enum Widgets : unsigned { kPlain = 1, kScreenRich = 2, kWorldRich = 4 };

// Widgets are added in the reverse of the order in which SetText prefers them, so taking the first
// one found would fail the tests. Their starting texts "world", "screen" and "plain" show
// afterwards which were left alone.
engine::Node& MakeLabel(engine::Node& parent, const std::string& name, const std::string& code,
                        unsigned widgets) {
    engine::Node& node = parent.AddChild(name);
    if (widgets & kWorldRich)
        node.AddComponent<engine::RichLabel>("world").space = engine::RichLabel::Space::World;
    if (widgets & kScreenRich) node.AddComponent<engine::RichLabel>("screen");
    if (widgets & kPlain) node.AddComponent<engine::Label>("plain");
    // Added last, when the widgets it may write to are already on the object.
    node.AddComponent<SetText>(code);
    return node;
}

class SetTextTest : public testsupport::GameManagerFixture {
  protected:
    // Loads a scene whose objects `build` makes, with the game manager already running.
    void LoadLabels(std::function<void(engine::Node&)> build) {
        H().App().RegisterScene(kLabelsScene, std::move(build));
        H().Load(kLabelsScene);
    }
    // The object must carry a plain label, since the pointer is used without a check.
    std::string Plain(const std::string& path) { return H().Get(path).GetComponent<engine::Label>()->text; }
    std::string Rich(const std::string& path, engine::RichLabel::Space space) {
        for (auto* rich : H().Get(path).GetComponents<engine::RichLabel>()) {
            if (rich->space == space) return rich->text;
        }
        // A marker instead of a null pointer, so a missing widget shows up as a readable mismatch.
        return "<none>";
    }
};

TEST_F(SetTextTest, WritesToThePlainLabelElseTheScreenRichLabelElseTheWorldRichLabel) {
    LoadLabels([](engine::Node& root) {
        MakeLabel(root, "All", "menu_back", kPlain | kScreenRich | kWorldRich);
        MakeLabel(root, "Rich", "menu_back", kScreenRich | kWorldRich);
        MakeLabel(root, "World", "menu_back", kWorldRich);
        MakeLabel(root, "Nothing", "menu_back", 0);
    });
    // Just one widget per object is written: "All" changes its plain label and keeps both rich
    // ones, "Rich" changes the screen label and keeps the world one.
    EXPECT_EQ(Plain("All"), "Back");
    EXPECT_EQ(Rich("All", engine::RichLabel::Space::Screen), "screen");
    EXPECT_EQ(Rich("All", engine::RichLabel::Space::World), "world");
    EXPECT_EQ(Rich("Rich", engine::RichLabel::Space::Screen), "Back");
    EXPECT_EQ(Rich("Rich", engine::RichLabel::Space::World), "world");
    EXPECT_EQ(Rich("World", engine::RichLabel::Space::World), "Back");
    // With no widget to write to, the text is still looked up and kept.
    EXPECT_EQ(H().Get("Nothing").GetComponent<SetText>()->GetRawText(), "Back");
}

TEST_F(SetTextTest, EveryLabelFollowsALanguageChangeOnTheNextFrame) {
    LoadLabels([](engine::Node& root) {
        MakeLabel(root, "Back", "menu_back", kPlain);
        MakeLabel(root, "Title", "settings_title", kScreenRich);
        MakeLabel(root, "Rate", "rate_text", kPlain);
    });
    EXPECT_EQ(H().TextOf("Back"), "Back");
    // Sets the field directly, with no call to the labels, so they have to notice the new language
    // by themselves on a later frame.
    Gm().language_ = LanguageCode::DE;
    EXPECT_EQ(H().TextOf("Back"), "Back") << "not before the next frame";
    H().Frame();
    EXPECT_EQ(H().TextOf("Back"), "Zurück");
    EXPECT_EQ(H().TextOf("Title"), "Einstellungen");
    EXPECT_EQ(H().TextOf("Rate"), "Bewertest du uns im Store?\r\nDas hilft uns sehr!\r\nDanke!");
    EXPECT_EQ(H().Get("Back").GetComponent<SetText>()->language_, LanguageCode::DE);
}

TEST_F(SetTextTest, MissingOrEmptyCodes) {
    LoadLabels([](engine::Node& root) {
        MakeLabel(root, "Unknown", "no_such_code", kPlain);
        MakeLabel(root, "NoCode", "", kPlain);
    });
    EXPECT_EQ(H().TextOf("Unknown"), "no_such_code Key Not Found");
    // An empty code shows "Missing" at first. A language change sends it through the normal
    // lookup, which puts " Key Not Found" after the empty code, so the label then reads
    // differently.
    EXPECT_EQ(H().TextOf("NoCode"), "Missing");
    H().Advance(0.5);
    EXPECT_EQ(H().TextOf("NoCode"), "Missing") << "stays while the language does not change";
    Gm().language_ = LanguageCode::IT;
    H().Frame();
    EXPECT_EQ(H().TextOf("NoCode"), " Key Not Found");
}

TEST(SetTextWithoutGameManager, KeepsTryingUntilTheGameManagerExists) {
    headless::Harness h;
    h.App().RegisterScene("Labels", [](engine::Node& root) { MakeLabel(root, "Label", "turn_you", kPlain); });
    h.App().RegisterScene("Boot", [](engine::Node& root) {
        // The order matters: built before the game manager, the label starts when there is none to
        // ask and needs one more frame to get its text.
        MakeLabel(root, "Label", "turn_you", kPlain);  // starts before the game manager beside it
        testsupport::BuildGameManagerTree(root);
    });
    h.Load("Labels");
    h.Advance(0.5);
    // The label is blank rather than showing its starting text "plain", and textChanged stays
    // false until a translation has been written.
    EXPECT_EQ(h.TextOf("Label"), "");
    EXPECT_FALSE(h.Get("Label").GetComponent<SetText>()->textChanged);

    h.App().LoadSceneNow("Boot");
    EXPECT_EQ(h.TextOf("Label"), "") << "the game manager started after the label";
    h.Frame();
    EXPECT_EQ(h.TextOf("Label"), "You");
    EXPECT_TRUE(h.Get("Label").GetComponent<SetText>()->textChanged);
}

}  // namespace
