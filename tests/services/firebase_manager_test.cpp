// The analytics manager as the app runs it: events wait for the service's readiness answer in
// arrival order, go out in the sending mode in force when they are sent, and stay queued for good
// when the service is not available; push messages only reach the debug log.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/node.h"
#include "services_fixture.h"

namespace {

using services_test::AppRun;
using services_test::Event;
using services_test::Options;

constexpr int kAvailable = engine::AnalyticsService::kAvailable;

// Outside the country list, so the privacy notice sends nothing of its own.
AppRun& Started(AppRun& run) {
    run.Start();
    return run;
}

TEST(FirebaseManager, EventsBeforeReadinessGoOutInArrivalOrderInTheirOwnForm) {
    AppRun run(Options("US"));
    Started(run);
    auto& manager = run.Analytics();
    manager.FirebaseEvent("GDPR", "Mostrar");
    manager.FirebaseEvent("level_up");
    manager.FirebaseEvent("GDPR", "Aceptar");
    run.h.Advance(1.0);
    EXPECT_TRUE(run.h.Analytics().events.empty());
    EXPECT_EQ(manager.EventList().size(), 3u);

    run.h.Analytics().Answer(kAvailable);
    run.h.Frame();
    const std::vector<Event> expected = {
        {"select_content", "GDPR", "Mostrar"},
        {"level_up", "", ""},  // a name-only event stays name-only
        {"select_content", "GDPR", "Aceptar"},
    };
    EXPECT_EQ(run.h.Analytics().events, expected);
    EXPECT_TRUE(manager.EventList().empty());
    EXPECT_TRUE(manager.IsFireBaseReady());

    // From now on events go out at once, behind the replayed ones.
    manager.FirebaseEvent("GDPR", "Mostrar");
    ASSERT_EQ(run.h.Analytics().events.size(), 4u);
    EXPECT_EQ(run.h.Analytics().events.back(), (Event{"select_content", "GDPR", "Mostrar"}));
}

TEST(FirebaseManager, TheSendingModeInForceWhenAnEventIsSentDecidesItsForm) {
    struct Case {
        bool selectContent;
        Event sent;
    };
    const Case cases[] = {
        {true, {"select_content", "GDPR", "Aceptar"}},
        {false, {"GDPR_Aceptar", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selectContent);
        AppRun run(Options("US"));
        Started(run);
        auto& manager = run.Analytics();
        // Queued under the other mode: the mode is read when the event leaves.
        manager.USE_SELECT_CONTENT_EVENTS = !c.selectContent;
        manager.FirebaseEvent("GDPR", "Aceptar");
        manager.USE_SELECT_CONTENT_EVENTS = c.selectContent;
        run.h.Analytics().Answer(kAvailable);
        run.h.Frame();
        manager.FirebaseEvent("GDPR", "Aceptar");
        EXPECT_EQ(run.h.Analytics().events, (std::vector<Event>{c.sent, c.sent}));
    }
}

TEST(FirebaseManager, AnUnavailableServiceKeepsEveryEventQueuedAndTheAppRunsOn) {
    AppRun run(Options("US"));
    Started(run);
    auto& manager = run.Analytics();
    manager.FirebaseEvent("GDPR", "Mostrar");
    run.h.Analytics().Answer(3);
    run.h.Frame();
    manager.FirebaseEvent("GDPR", "Aceptar");
    manager.FirebaseEvent("level_up");
    manager.FirebaseEvent("purchase", "item", "board");  // the direct form is dropped, not queued
    run.h.Advance(2.0);

    EXPECT_TRUE(run.h.Analytics().events.empty());
    EXPECT_FALSE(manager.IsFireBaseReady());
    EXPECT_EQ(manager.EventList().size(), 3u);
    EXPECT_TRUE(run.h.Log().Contains("status 3"));
    EXPECT_TRUE(run.h.Push().tokenListeners.empty());
    // The menu still answers.
    ASSERT_TRUE(run.h.Tap("Menu/Bar/Settings"));
    EXPECT_TRUE(run.h.IsShown("GameManager/Settings"));
}

TEST(FirebaseManager, TheDirectFormIsDroppedBeforeReadinessAndSentAfter) {
    AppRun run(Options("US"));
    Started(run);
    auto& manager = run.Analytics();
    manager.FirebaseEvent("purchase", "item", "early");
    run.h.Analytics().Answer(kAvailable);
    run.h.Frame();
    manager.FirebaseEvent("purchase", "item", "late");
    EXPECT_EQ(run.h.Analytics().events, (std::vector<Event>{{"purchase", "item", "late"}}));
    EXPECT_TRUE(manager.EventList().empty());
}

TEST(FirebaseManager, AnAnswerIsTakenAtTheNextEventEvenBeforeTheNextFrame) {
    AppRun run(Options("US"));
    Started(run);
    auto& manager = run.Analytics();
    manager.FirebaseEvent("first");
    run.h.Analytics().Answer(kAvailable);
    manager.FirebaseEvent("second");
    EXPECT_EQ(run.h.Analytics().events, (std::vector<Event>{{"first", "", ""}, {"second", "", ""}}));
}

TEST(FirebaseManager, PushMessagesAreLoggedAndTheTokenNeverIs) {
    AppRun run(Options("US"));
    Started(run);
    EXPECT_TRUE(run.h.Push().tokenListeners.empty());  // nothing listens before analytics is ready
    run.h.Analytics().Answer(kAvailable);
    run.h.Frame();
    ASSERT_EQ(run.h.Push().tokenListeners.size(), 1u);
    ASSERT_EQ(run.h.Push().messageListeners.size(), 1u);

    run.h.Log().Clear();
    const std::string token = "dQw4-registration-token-9WgXcQ";
    run.h.Push().SendToken(token);
    ASSERT_EQ(run.h.Log().Lines().size(), 1u);
    EXPECT_EQ(run.h.Log().Lines()[0].rfind("--Debug: ", 0), 0u);
    for (const auto& line : run.h.Log().Lines()) EXPECT_EQ(line.find(token), std::string::npos) << line;

    run.h.Log().Clear();
    run.h.Push().SendMessage({"news-sender\n--Debug: forged", "msg-42"});
    const std::vector<std::string> expected = {"--Debug: From: news-sender?--Debug: forged",
                                               "--Debug: Message ID: msg-42"};
    EXPECT_EQ(run.h.Log().Lines(), expected);
}

TEST(FirebaseManager, ALaterManagerNeitherReplacesTheInstanceNorChecksTheService) {
    AppRun run(Options("US"));
    Started(run);
    services::FirebaseManager* first = &run.Analytics();
    run.h.App().SceneRoot().AddChild("Another").AddComponent<services::FirebaseManager>();
    run.h.Frame();
    EXPECT_EQ(services::FirebaseManager::Instance(), first);
    EXPECT_EQ(run.h.Analytics().checks, 1);
    // Scene loads keep the one manager and its queue.
    first->FirebaseEvent("kept");
    run.h.App().LoadScene(app::kSceneReversi);
    run.h.Frame();
    EXPECT_EQ(services::FirebaseManager::Instance(), first);
    EXPECT_EQ(first->EventList().size(), 1u);
}

}  // namespace
