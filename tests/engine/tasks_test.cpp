// Delayed tasks: timing on the manual clock, sequences, ownership.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app.h"
#include "platform/headless/harness.h"

namespace {

class Owner : public engine::Component {};

class TasksTest : public ::testing::Test {
  public:
    void SetUp() override {
        // The builder runs at each load of the scene, so owner points at the new component after
        // every Load("S") and must not be used once that component is gone.
        h.App().RegisterScene(
            "S", [this](engine::Node& root) { owner = &root.AddChild("Owner").AddComponent<Owner>(); });
        h.App().RegisterScene("Other", [](engine::Node&) {});
        h.Load("S");
    }
    // The members are public because the case table in TasksDieWithTheirOwner reaches them through
    // a plain TasksTest reference, which a derived test class may not do with protected members.
    headless::Harness h;
    Owner* owner = nullptr;
};

TEST_F(TasksTest, DelayRunsOnTheFirstFrameAtOrAfterItsTime) {
    double ranAt = -1.0;
    const double start = h.App().AppTime();
    owner->Delay(1.5f, [&] { ranAt = h.App().AppTime(); });
    h.Advance(1.45);
    EXPECT_LT(ranAt, 0.0);
    // The two advances add up to 1.52 s, just past the delay of 1.5 s. The first stops at 1.45 s,
    // where ranAt must still hold its negative start value.
    h.Advance(0.07);
    EXPECT_NEAR(ranAt - start, 1.5, headless::Harness::kFrameTime);
}

TEST_F(TasksTest, SequenceStepsKeepTheirSpacingWithoutDrift) {
    std::vector<double> times;
    std::vector<engine::TaskStep> steps;
    for (int i = 0; i < 6; ++i) steps.push_back({0.1f, [&] { times.push_back(h.App().AppTime()); }});
    const double start = h.App().AppTime();
    owner->RunSequence(std::move(steps));
    h.Advance(1.0);
    ASSERT_EQ(times.size(), 6u);
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Step i is due 0.1 * (i + 1) s after the start, so the last one, i = 5, at 0.6 s. The
        // tolerance stays at one frame for every step: if each delay were counted from the frame
        // in which the step before it ran, the lateness would add up.
        EXPECT_NEAR(times[i] - start, 0.1 * (i + 1), headless::Harness::kFrameTime) << "step " << i;
    }
}

TEST_F(TasksTest, TasksDieWithTheirOwner) {
    struct Case {
        const char* how;
        std::function<void(TasksTest&)> remove;
    };
    const Case cases[] = {
        {"object destroyed", [](TasksTest& t) { t.owner->GetNode().Destroy(); }},
        {"component removed", [](TasksTest& t) { t.owner->GetNode().RemoveComponent(*t.owner); }},
        {"scene loaded", [](TasksTest& t) { t.h.App().LoadScene("Other"); }},
    };
    for (const auto& c : cases) {
        // Each case destroys the owner or leaves the scene, so the next one needs a fresh load.
        h.Load("S");
        bool ran = false;
        owner->Delay(0.5f, [&] { ran = true; });
        c.remove(*this);
        h.Advance(1.0);
        EXPECT_FALSE(ran) << c.how;
        // The task must be gone from the list, not merely passed over when its time came.
        EXPECT_EQ(h.App().Tasks().PendingCount(), 0u) << c.how;
    }
}

TEST_F(TasksTest, AnObjectDestroyedDuringTheFrameItsTaskIsDueDoesNotRunIt) {
    // Updates run before tasks, so a component can destroy the owner in the very frame its
    // task falls due.
    class Killer : public engine::Component {
      public:
        engine::Node* victim = nullptr;
        double at = 0.0;

      protected:
        void Update(float) override {
            // The small slack absorbs rounding in the summed frame times. Without it the owner
            // could be destroyed one frame late, after its task had already run.
            if (!victim || GetApp().AppTime() < at - 1e-6) return;
            victim->Destroy();
            victim = nullptr;
        }
    };
    bool ran = false;
    const double due = h.App().AppTime() + 0.5;
    owner->Delay(0.5f, [&] { ran = true; });
    auto& killer = h.App().SceneRoot().AddChild("Killer").AddComponent<Killer>();
    killer.victim = &owner->GetNode();
    killer.at = due;
    h.Advance(1.0);
    EXPECT_FALSE(ran);
}

TEST_F(TasksTest, ATaskMayCancelAnotherThatIsDueInTheSameFrame) {
    bool secondRan = false;
    engine::TaskId second = engine::kNoTask;
    // The lambda captures second by reference because the id is assigned only on the next
    // statement. By the time the task runs, the variable holds the real id. The test relies on
    // tasks due together running in the order they were added.
    owner->Delay(0.2f, [&] { owner->CancelTask(second); });
    second = owner->Delay(0.2f, [&] { secondRan = true; });
    h.Advance(0.5);
    EXPECT_FALSE(secondRan);
}

// A search that starts and cancels a wait for every move it tries must not grow the list
// between two frames.
TEST_F(TasksTest, ACancelledTaskLeavesTheListAtOnce) {
    const std::size_t before = h.App().Tasks().PendingCount();
    for (int i = 0; i < 1000; ++i) owner->CancelTask(owner->Delay(0.5f, [] {}));
    // No frame has passed since the loop, so the cancelled tasks cannot have been cleared by a
    // later sweep.
    EXPECT_EQ(h.App().Tasks().PendingCount(), before);
    bool ran = false;
    engine::TaskId self = engine::kNoTask;
    self = owner->Delay(0.1f, [&] {
        owner->CancelTask(self);
        ran = true;
    });
    bool later = false;
    owner->Delay(0.2f, [&] { later = true; });
    h.Advance(0.3);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(later) << "a task that cancels itself while it runs leaves the others alone";
}

}  // namespace
