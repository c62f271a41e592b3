// The service's readiness answer arriving on a worker thread while the main thread keeps sending
// events: over many runs no event is lost, none is sent twice, and they leave in arrival order.
// This test also runs under ThreadSanitizer (.ci/run), which must find no data race.
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "engine/node.h"
#include "platform/headless/harness.h"
#include "services/firebase_manager.h"

namespace {

constexpr const char* kScene = "Test/Analytics";
constexpr int kRuns = 200;
constexpr int kEvents = 64;
// The main thread runs a frame after every few events, as a game sends them between frames.
constexpr int kEventsPerFrame = 4;

TEST(ReadinessRace, AnAnswerOnAWorkerThreadLosesAndDoublesNoEvent) {
    for (int run = 0; run < kRuns; ++run) {
        headless::Harness h;
        h.App().RegisterScene(kScene, [](engine::Node& root) {
            root.AddChild("Analytics").AddComponent<services::FirebaseManager>();
        });
        h.Load(kScene);
        services::FirebaseManager& manager = *services::FirebaseManager::Instance();

        std::latch go(2);
        std::thread service([&] {
            go.arrive_and_wait();
            h.Analytics().Answer(engine::AnalyticsService::kAvailable);
        });
        go.arrive_and_wait();
        for (int i = 0; i < kEvents; ++i) {
            // Half of them name-only, so both queued forms cross the answer.
            if (i % 2 == 0) {
                manager.FirebaseEvent("e", std::to_string(i));
            } else {
                manager.FirebaseEvent("e" + std::to_string(i));
            }
            if (i % kEventsPerFrame == 0) h.Frame();
        }
        service.join();
        h.Frame();

        const auto& events = h.Analytics().events;
        ASSERT_EQ(events.size(), static_cast<std::size_t>(kEvents)) << "run " << run;
        for (int i = 0; i < kEvents; ++i) {
            const auto& e = events[static_cast<std::size_t>(i)];
            if (i % 2 == 0) {
                ASSERT_EQ(e.value, std::to_string(i)) << "run " << run;
            } else {
                ASSERT_EQ(e.name, "e" + std::to_string(i)) << "run " << run;
            }
        }
        ASSERT_TRUE(manager.EventList().empty());
    }
}

}  // namespace
