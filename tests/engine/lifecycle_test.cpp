// Scene tree lifecycle: start order, deferred removal, kept objects, scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "platform/headless/harness.h"

namespace {

// Records the calls it gets into a shared journal.
class Spy : public engine::Component {
  public:
    Spy(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    // Updates are counted instead of written to the journal, which keeps the expected journals
    // free of one entry per frame.
    int updates = 0;
    // Both hooks are optional and run after the call has been recorded. The checks before calling
    // them are needed because calling an empty std::function throws.
    std::function<void()> onStart;
    std::function<void()> onUpdate;

  protected:
    void Start() override {
        journal_.push_back("start " + name_);
        if (onStart) onStart();
    }
    void Update(float) override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { journal_.push_back("destroy " + name_); }

  private:
    std::vector<std::string>& journal_;
    std::string name_;
};

class LifecycleTest : public ::testing::Test {
  protected:
    // The journal outlives the harness: objects write to it as they are destroyed.
    std::vector<std::string> journal;
    // Members are destroyed in reverse order of declaration, so the harness has to stay below the
    // journal for the last "destroy" entries to have somewhere to go.
    headless::Harness h;
};

TEST_F(LifecycleTest, ChildrenStartBeforeTheirParentAndEarlierSiblingsFirst) {
    h.App().RegisterScene("S", [this](engine::Node& root) {
        auto& board = root.AddChild("Board");
        // The board's spy is added before the cells exist, yet the cells start first: the order
        // comes from the tree, not from when components were added.
        board.AddComponent<Spy>(journal, "board");
        board.AddChild("Cell0").AddComponent<Spy>(journal, "cell0");
        board.AddChild("Cell1").AddComponent<Spy>(journal, "cell1");
        root.AddChild("Controller").AddComponent<Spy>(journal, "controller");
    });
    h.Load("S");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"start cell0", "start cell1", "start board", "start controller"}));
}

TEST_F(LifecycleTest, HiddenObjectsStartWhenFirstShown) {
    Spy* panel = nullptr;
    h.App().RegisterScene("S", [&](engine::Node& root) {
        auto& node = root.AddChild("Panel");
        // Hidden while the scene is still being built, so no frame sees the panel shown before the
        // test shows it.
        node.SetActive(false);
        panel = &node.AddComponent<Spy>(journal, "panel");
    });
    h.Load("S");
    h.Advance(0.5);
    EXPECT_TRUE(journal.empty());
    h.Get("Panel").SetActive(true);
    h.Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"start panel"});
    // One frame gives both the start and the first update.
    EXPECT_EQ(panel->updates, 1);
}

TEST_F(LifecycleTest, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    int updatesOfB = 0;
    h.App().RegisterScene("S", [&](engine::Node& root) {
        auto& a = root.AddChild("A");
        auto& b = root.AddChild("B");
        auto& spyA = a.AddComponent<Spy>(journal, "a");
        b.AddComponent<Spy>(journal, "b").onUpdate = [&updatesOfB] { ++updatesOfB; };
        // A comes before B among the siblings, so it updates first and can destroy B ahead of B's
        // turn. The lambda holds references to both nodes, which works because removal waits until
        // the frame ends.
        spyA.onUpdate = [&b, &a] {
            b.Destroy();
            // A child added while the tree is walked takes part from the next frame.
            a.AddChild("Late");
        };
    });
    // Loading already runs the frame in which A updates, so the results can be checked without
    // another h.Frame().
    h.Load("S");
    // B was destroyed before its turn to update: a destroyed object gets no further calls.
    EXPECT_EQ(updatesOfB, 0);
    EXPECT_EQ(h.Find("B"), nullptr);
    EXPECT_NE(h.Find("A/Late"), nullptr);
    EXPECT_EQ(journal.back(), "destroy b");
}

TEST_F(LifecycleTest, SceneLoadKeepsMarkedObjectsAndDropsTheRest) {
    int kept = 0;
    h.App().RegisterScene("First", [&](engine::Node& root) {
        auto& manager = root.AddChild("Manager");
        // The manager marks itself from its own Start, so being kept has to work for an object
        // already in the running scene. The counter then shows that moving to the next scene does
        // not start it a second time.
        manager.AddComponent<Spy>(journal, "manager").onStart = [&manager, &kept] {
            manager.KeepAcrossScenes();
            ++kept;
        };
        root.AddChild("Board").AddComponent<Spy>(journal, "board");
    });
    h.App().RegisterScene("Second", [&](engine::Node& root) { root.AddChild("Menu"); });
    h.Load("First");
    h.App().LoadScene("Second");
    h.Frame();
    EXPECT_EQ(h.App().CurrentSceneName(), "Second");
    EXPECT_NE(h.App().PersistentRoot().Find("Manager"), nullptr);
    EXPECT_EQ(h.Find("Board"), nullptr);
    EXPECT_NE(h.Find("Menu"), nullptr);
    EXPECT_EQ(kept, 1);
    // The exact count also catches a board destroyed twice. The manager's count must be read here,
    // while the harness is alive, since tearing it down destroys kept objects too.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy board"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy manager"), 0);
}

TEST_F(LifecycleTest, UnknownSceneKeepsTheCurrentOneAndLogs) {
    h.App().RegisterScene("Menu", [](engine::Node& root) { root.AddChild("Title"); });
    h.Load("Menu");
    h.App().LoadScene("Scenes/Nowhere");
    h.Frame();
    EXPECT_EQ(h.App().CurrentSceneName(), "Menu");
    EXPECT_NE(h.Find("Title"), nullptr);
    // The failed load is reported through the log, with the requested name in it, while the old
    // scene and its objects carry on.
    EXPECT_TRUE(h.Log().Contains("Scenes/Nowhere"));
}

TEST_F(LifecycleTest, SceneLoadedListenersHearEveryLoadUntilTheirOwnerGoes) {
    std::vector<std::string> heard;
    h.App().RegisterScene("A", [&](engine::Node& root) {
        auto& listener = root.AddChild("Listener");
        auto& spy = listener.AddComponent<Spy>(journal, "listener");
        listener.KeepAcrossScenes();
        // The spy is passed as the owner, which ties the callback's life to that component:
        // destroying the Listener node ends it with no explicit removal.
        h.App().AddSceneLoadedListener(&spy, [&heard](const std::string& name) { heard.push_back(name); });
    });
    h.App().RegisterScene("B", [](engine::Node&) {});
    h.Load("A");
    h.App().LoadScene("B");
    h.Frame();
    h.App().PersistentRoot().Find("Listener")->Destroy();
    // Removal is deferred, so this frame lets the first listener go before "A" is loaded again. If
    // it were still registered, it would hear that load as well and the list would have a fourth
    // entry.
    h.Frame();
    h.App().LoadScene("A");
    h.Frame();
    // The second "A" registers a new listener, which hears its own load.
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B", "A"}));
}

}  // namespace
