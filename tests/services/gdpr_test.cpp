// The privacy notice as a person meets it: who sees it at a start, in which language, what
// accepting does and keeps, and that the app beneath waits for the answer.
#include <gtest/gtest.h>

#include "app/game_manager.h"
#include "engine/preference_store.h"
#include "engine/rich_label.h"
#include "localization/language_code.h"
#include "services/gdpr_texts.h"
#include "services_fixture.h"

namespace {

using services_test::AppRun;
using services_test::NextStart;
using services_test::Options;

// A queued event reaches the service only after Answer with this status and then a frame or a
// further event; until then it stays in the manager's EventList.
constexpr int kAvailable = engine::AnalyticsService::kAvailable;

// Reads the flag from what the run has saved. An absent key gives nullopt, which the tests tell
// apart from any stored number; a value stored as another type than int makes std::get throw, and
// the test fails.
std::optional<int> SavedFlag(AppRun& run) {
    const auto saved = run.Saved();
    const auto it = saved.find(services::GDPR::kGdprShownKey);
    if (it == saved.end()) return std::nullopt;
    return std::get<int>(it->second);
}

TEST(GdprNotice, OnlyAnExactListedCountrySeesItAndOthersAreSettledForGood) {
    struct Case {
        const char* country;
        bool shown;
    };
    // The match is case-sensitive: "GB" sees the notice, while "gb" and "Gb" are settled like
    // "US".
    const Case cases[] = {
        {"GB", true},  {"AT", true},  {"ES", true},  {"gb", false},
        {"Gb", false}, {"CZ", false}, {"US", false}, {"", false},  // no country reported
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        auto first = std::make_unique<AppRun>(Options(c.country));
        first->Start();
        EXPECT_EQ(first->NoticeShown(), c.shown);
        EXPECT_EQ(first->CurtainShown(), c.shown);
        // The service has not answered yet, so the event for showing the notice is still in the
        // queue and can be counted there.
        EXPECT_EQ(first->Analytics().EventList().size(), c.shown ? 1u : 0u);
        if (c.shown) {
            // This tests for absence, so even a stored 0 would fail it.
            EXPECT_FALSE(SavedFlag(*first));  // nothing is settled until the user accepts
            continue;
        }
        EXPECT_EQ(SavedFlag(*first), 1);
        // The same installation later reports a listed country: still settled.
        AppRun later(NextStart(first, Options("GB")));
        // GB alone would bring the notice up, so only the flag saved by the first start can keep
        // it away.
        later.Start();
        EXPECT_FALSE(later.NoticeShown());
        EXPECT_TRUE(later.Analytics().EventList().empty());
    }
}

TEST(GdprNotice, ComesBackAtEveryStartUntilAcceptedWithOneShownEventEach) {
    auto first = std::make_unique<AppRun>(Options("FR"));
    first->Start();
    // The answer and one frame send the queued event, so it has already left when the scenes
    // change.
    first->h.Analytics().Answer(kAvailable);
    first->h.Frame();
    EXPECT_TRUE(first->NoticeShown());
    // Going through scenes in the same run neither shows it again nor reports it again.
    first->h.App().LoadScene(app::kSceneReversi);
    first->h.Advance(1.0);
    first->h.App().LoadScene(app::kSceneMenu);
    first->h.Advance(1.0);
    EXPECT_TRUE(first->NoticeShown());
    // Returning to the menu is where a second report would come from; the count would then be 2.
    EXPECT_EQ(first->GdprEvents("Mostrar"), 1);

    // Closed without accepting.
    AppRun second(NextStart(first, Options("FR")));
    second.Start();
    second.h.Analytics().Answer(kAvailable);
    second.h.Frame();
    EXPECT_TRUE(second.NoticeShown());
    EXPECT_EQ(second.GdprEvents("Mostrar"), 1);
    EXPECT_EQ(second.GdprEvents("Aceptar"), 0);
}

TEST(GdprNotice, AcceptingHidesItStoresTheAnswerBeforeTheEventAndItNeverComesBack) {
    auto run = std::make_unique<AppRun>(Options("IT"));
    run->Start();
    run->h.Analytics().Answer(kAvailable);
    run->h.Frame();
    // Stays empty if the event never goes out or if no flag is saved at that moment, and either
    // way the comparison with 1 fails.
    std::optional<int> flagWhenAccepted;
    // The service is ready before the tap, so the event goes out during it and the callback sees
    // the saved values as they are at that instant. Reading them only after the tap could not tell
    // which came first.
    run->h.Analytics().onEvent = [&](const services_test::Event& e) {
        if (e.value == "Aceptar") flagWhenAccepted = SavedFlag(*run);
    };
    ASSERT_TRUE(run->h.Tap(services_test::kAcceptPath));

    EXPECT_FALSE(run->NoticeShown());
    EXPECT_FALSE(run->CurtainShown());
    EXPECT_EQ(flagWhenAccepted, 1);  // already saved when the event went out
    EXPECT_EQ(run->GdprEvents("Aceptar"), 1);

    AppRun next(NextStart(run, Options("IT")));
    next.Start();
    EXPECT_FALSE(next.NoticeShown());
    EXPECT_TRUE(next.Analytics().EventList().empty());
}

TEST(GdprNotice, AcceptedBeforeTheServiceIsReadyBothEventsFollowInOrder) {
    AppRun run(Options("PT"));
    run.Start();
    // Accepting does not wait for the service: the flag is saved at once, while both events stay
    // queued until the answer.
    ASSERT_TRUE(run.h.Tap(services_test::kAcceptPath));
    EXPECT_EQ(SavedFlag(run), 1);
    EXPECT_TRUE(run.h.Analytics().events.empty());
    run.h.Analytics().Answer(kAvailable);
    run.h.Frame();
    const std::vector<services_test::Event> expected = {{"select_content", "GDPR", "Mostrar"},
                                                        {"select_content", "GDPR", "Aceptar"}};
    EXPECT_EQ(run.h.Analytics().events, expected);
}

TEST(GdprNotice, TextsFollowTheLanguageWhenShownAndEnglishStandsInForTheOthers) {
    using localization::LanguageCode;
    struct Case {
        const char* language;
        LanguageCode texts;
        // The caption is written out here instead of being taken from GdprTextsFor, so a wrong
        // entry in that table shows up too.
        const char* caption;
    };
    const Case cases[] = {
        {"EN", LanguageCode::EN, "Accept"},    {"ES", LanguageCode::ES, "Acepto"},
        {"FR", LanguageCode::FR, "J'accepte"}, {"PT", LanguageCode::PT, "Aceito"},
        {"IT", LanguageCode::IT, "Accetto"},   {"DE", LanguageCode::EN, "Accept"},
        {"RU", LanguageCode::EN, "Accept"},    {"ID", LanguageCode::EN, "Accept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The country stays DE, which is listed, so the notice opens in every case and only the
        // stored language can change its texts. With "ES" stored, the button reads "Acepto".
        headless::HarnessOptions options = Options("DE");
        options.preferences[app::GameManager::PP_language] = std::string(c.language);
        AppRun run(options);
        run.Start();
        const services::GdprTexts& texts = services::GdprTextsFor(c.texts);
        EXPECT_EQ(run.h.TextOf(services_test::kAcceptLabelPath), c.caption);
        // The label holds one marked-up string; parsing splits it into spans, so the visible text
        // and the link can be checked apart.
        const auto spans = engine::ParseRichText(run.h.TextOf(services_test::kTextPath));
        // The notice, then the link, and nothing after it.
        ASSERT_EQ(spans.size(), 2u);
        EXPECT_EQ(spans[0].text, texts.notice);
        EXPECT_TRUE(spans[0].link.empty());
        EXPECT_EQ(spans[1].text, texts.linkLabel);
        EXPECT_FALSE(spans[1].link.empty());
    }
}

TEST(GdprNotice, ALanguageChangeWhileItIsOpenLeavesItsTexts) {
    AppRun run(Options("ES"));
    run.Start();
    const std::string shown = run.h.TextOf(services_test::kTextPath);
    // If the open notice followed this change, its button would turn from "Accept" to "Acepto"
    // during the half second below.
    app::GameManager::Instance()->language_ = localization::LanguageCode::ES;
    run.h.Advance(0.5);
    EXPECT_EQ(run.h.TextOf(services_test::kTextPath), shown);
    EXPECT_EQ(run.h.TextOf(services_test::kAcceptLabelPath), "Accept");
}

TEST(GdprNotice, TheLinkAndThePolicyButtonOpenTheShippedPolicy) {
    AppRun run(Options("GB"));
    run.Start();
    auto& label = *run.h.Get(services_test::kTextPath).GetComponent<engine::RichLabel>();
    const std::string policy = run.h.App().Services().texts.AddressOf("PRIVACY.md");
    ASSERT_EQ(policy.rfind("file:///", 0), 0u);
    EXPECT_EQ(label.linkColor, services::GDPR::kLinkColor);

    // The link in the text and the button's method must each open the same address, hence two
    // equal entries in openedUrls.
    label.ActivateLink(0);
    run.Notice().OpenPrivacyPolicy();
    EXPECT_EQ(run.h.System().openedUrls, (std::vector<std::string>{policy, policy}));
}

TEST(GdprNotice, NothingBeneathAnOpenNoticeTakesATap) {
    AppRun run(Options("DE"));
    run.Start();
    // What the taps return is not checked; what counts is that a second later the settings are
    // closed and the menu scene is still current.
    run.h.Tap("Menu/Bar/Settings");
    run.h.Tap("Menu/Games/Reversi");
    run.h.Advance(1.0);
    EXPECT_FALSE(run.h.IsShown("GameManager/Settings"));
    EXPECT_EQ(run.h.App().CurrentSceneName(), app::kSceneMenu);
    EXPECT_TRUE(run.h.IsShown("Menu/Games"));

    // The same settings tap works once the notice is accepted, which shows that the notice held it
    // back before and not a wrong path.
    run.h.Tap(services_test::kAcceptPath);
    run.h.Tap("Menu/Bar/Settings");
    EXPECT_TRUE(run.h.IsShown("GameManager/Settings"));
}

}  // namespace
