// The two display components: the overlay that clears highlights when pressed, and the square
// that only watches the button while the pointer is over it.

#include <gtest/gtest.h>

#include "chess_engine/container.h"
#include "chess_engine/overlays.h"
#include "engine/node.h"
#include "platform/headless/harness.h"

namespace chess_engine {
namespace {

// The node is returned by reference, so a caller can add a component or set a tag in the same
// statement.
engine::Node& AddBox(engine::Node& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    engine::Node& node = parent.AddChild(name);
    node.localPosition = {at.x, at.y, 0.0f};
    node.size = size;
    return node;
}

class OverlaysTest : public ::testing::Test {
  protected:
    // The overlay spans 100 to 300 on both axes. Two tagged marks sit in the scene and a third
    // under the persistent root, so clearing has to reach both trees. "Other" carries a different
    // tag and must survive.
    OverlaysTest() {
        engine::Node& scene = harness.App().SceneRoot();
        AddBox(scene, "Overlay", {100, 100}, {200, 200}).AddComponent<Overlays>();
        engine::Node& marks = AddBox(scene, "Marks", {0, 0}, {0, 0});
        AddBox(marks, "Mark1", {0, 0}, {10, 10}).tag = Overlays::kHighlightTag;
        AddBox(marks, "Mark2", {0, 0}, {10, 10}).tag = Overlays::kHighlightTag;
        AddBox(marks, "Other", {0, 0}, {10, 10}).tag = "Piece";
        AddBox(harness.App().PersistentRoot(), "KeptMark", {0, 0}, {10, 10}).tag = Overlays::kHighlightTag;
        harness.Frame();
    }
    // Each root is tried with all three paths; a path that does not exist under a root adds
    // nothing, so the count is at most 3. A node that is still found but already marked destroyed
    // is not counted.
    int Highlights() {
        int count = 0;
        for (engine::Node* root : {&harness.App().SceneRoot(), &harness.App().PersistentRoot()}) {
            for (const char* path : {"Marks/Mark1", "Marks/Mark2", "KeptMark"}) {
                if (engine::Node* n = root->Find(path); n && !n->IsDestroyed()) ++count;
            }
        }
        return count;
    }

    headless::Harness harness;
};

TEST_F(OverlaysTest, PressOnTheOverlayDestroysEveryHighlight) {
    // Without this starting count, the zero below could also come from marks that were never
    // created.
    ASSERT_EQ(Highlights(), 3);
    harness.TapAt({150, 150});
    harness.Frame();
    EXPECT_EQ(Highlights(), 0);
    EXPECT_NE(harness.App().SceneRoot().Find("Marks/Other"), nullptr);
}

TEST_F(OverlaysTest, PressElsewhereOrUnderACoverLeavesThemAlone) {
    harness.TapAt({20, 20});
    EXPECT_EQ(Highlights(), 3);
    // Something that takes input lies over part of the overlay: the press is its own.
    AddBox(harness.App().SceneRoot(), "Cover", {100, 100}, {50, 50}).AddComponent<Container>();
    // The cover spans 100 to 150, so the tap at (120, 120) lies inside both boxes, and the overlay
    // must not react to it.
    harness.Frame();
    harness.TapAt({120, 120});
    EXPECT_EQ(Highlights(), 3);
}

TEST(ContainerTest, WatchesTheButtonOnlyWhileThePointerIsOverIt) {
    headless::Harness harness;
    engine::Node& square = AddBox(harness.App().SceneRoot(), "Square", {0, 0}, {50, 50});
    Container& container = square.AddComponent<Container>();
    // An arbitrary marker: the check at the end shows that presses leave the stored move alone.
    container.move.score = 7;
    harness.Frame();

    harness.App().PointerDown({25, 25});
    harness.Frame();
    EXPECT_TRUE(container.ButtonSeenDown());
    harness.App().PointerUp({25, 25});
    harness.Frame();
    EXPECT_FALSE(container.ButtonSeenDown());

    // The button is down here too, but outside the 50 by 50 square, so the container must not
    // report it.
    harness.App().PointerDown({200, 200});
    harness.Frame();
    EXPECT_FALSE(container.ButtonSeenDown());
    harness.App().PointerUp({200, 200});
    harness.Frame();
    EXPECT_EQ(container.move.score, 7);
    EXPECT_EQ(harness.App().SceneRoot().ChildCount(), 1u);
}

}  // namespace
}  // namespace chess_engine
