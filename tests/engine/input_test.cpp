// Pointer routing: taps reach the topmost input-taking object, panels cover what is beneath,
// drags go to drag handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/ui_kit.h"
#include "engine/app.h"
#include "engine/image.h"
#include "platform/headless/harness.h"

namespace {

class DragSpy : public engine::Component, public engine::PointerTarget {
  public:
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const engine::PointerEvent& e) override { events.push_back("begin " + Where(e)); }
    void OnDrag(const engine::PointerEvent&) override { ++moves; }
    void OnEndDrag(const engine::PointerEvent& e) override { events.push_back("end " + Where(e)); }
    std::vector<std::string> events;
    int moves = 0;

  private:
    static std::string Where(const engine::PointerEvent& e) {
        return std::to_string(static_cast<int>(e.position.x)) + "," +
               std::to_string(static_cast<int>(e.position.y));
    }
};

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.App().RegisterScene("S", [this](engine::Node& root) {
            auto& board = ui::MakeNode(root, "Board", {0, 0, 720, 720});
            auto& cell =
                ui::MakeButton(board, "Cell", {100, 100, 100, 100}, "", [this] { taps.push_back("cell"); });
            // A disc drawn on the cell takes no input, so the cell below still gets the tap.
            ui::MakeImage(cell, "Disc", {0, 0, 100, 100}, "disc_dark");
            ui::MakeButton(root, "Overlap", {150, 150, 100, 100}, "", [this] { taps.push_back("overlap"); });
            auto& panel = ui::MakeModalPanel(root, "Panel", {60, 400, 600, 400});
            ui::MakeButton(*panel.Find("Card"), "Ok", {200, 300, 200, 80}, "",
                           [this] { taps.push_back("ok"); });
            panel.SetActive(false);
            drag = &ui::MakeImage(root, "Piece", {500, 900, 80, 80}, "").AddComponent<DragSpy>();
        });
        h.Load("S");
    }
    headless::Harness h;
    std::vector<std::string> taps;
    DragSpy* drag = nullptr;
};

TEST_F(InputTest, TapsReachTheTopmostTarget) {
    h.TapAt({120, 120});  // only the cell
    h.TapAt({180, 180});  // the overlapping button was added later: it is on top
    h.TapAt({400, 400});  // nothing there
    EXPECT_EQ(taps, (std::vector<std::string>{"cell", "overlap"}));
}

TEST_F(InputTest, AnOpenPanelCoversTheBoard) {
    h.Get("Panel").SetActive(true);
    h.Frame();
    h.TapAt({120, 120});
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(h.Tap("Panel/Card/Ok"));
    EXPECT_EQ(taps, std::vector<std::string>{"ok"});
}

TEST_F(InputTest, HiddenButtonsCannotBeTapped) {
    EXPECT_FALSE(h.Tap("Panel/Card/Ok"));
    h.Get("Board").SetActive(false);
    h.Frame();
    h.TapAt({120, 120});
    EXPECT_TRUE(taps.empty());
}

TEST_F(InputTest, ReleasingElsewhereIsNotATap) {
    h.App().PointerDown({120, 120});
    h.App().PointerUp({400, 400});
    h.Frame();
    EXPECT_TRUE(taps.empty());
}

TEST_F(InputTest, DragsGoToTheObjectTheyBeganOn) {
    h.Drag({540, 940}, {300, 600});
    // The drag begins at the first move past the threshold: one eighth of the way.
    EXPECT_EQ(drag->events, (std::vector<std::string>{"begin 510,897", "end 300,600"}));
    EXPECT_GT(drag->moves, 1);
    // A press that barely moves is a tap, not a drag.
    drag->events.clear();
    h.Drag({540, 940}, {545, 944}, 2);
    EXPECT_TRUE(drag->events.empty());
}

}  // namespace
