#pragma once

// The app on the headless harness with its real scenes, for the analytics manager and the privacy
// notice: the game manager's tree (with both) is built by whichever scene loads first.
//
//   services_test::AppRun run({.country = "GB"});
//   run.Start();                                  // the menu, as after the splash
//   run.h.Tap(services_test::kAcceptPath);

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes.h"
#include "platform/headless/harness.h"
#include "scene_registry.h"
#include "services/firebase_manager.h"
#include "services/gdpr.h"

namespace services_test {

inline constexpr const char* kPanelPath = "GameManager/GDPR";
inline constexpr const char* kCurtainPath = "GameManager/GDPR/Curtain";
inline constexpr const char* kWindowPath = "GameManager/GDPR/Window";
inline constexpr const char* kTextPath = "GameManager/GDPR/Window/Text";
inline constexpr const char* kAcceptPath = "GameManager/GDPR/Window/Accept";
inline constexpr const char* kAcceptLabelPath = "GameManager/GDPR/Window/Accept/Label";

using Event = headless::FakeAnalytics::Event;

inline headless::HarnessOptions Options(std::string country, std::string systemLanguage = "English") {
    headless::HarnessOptions options;
    options.country = std::move(country);
    options.systemLanguage = std::move(systemLanguage);
    return options;
}

struct AppRun {
    explicit AppRun(headless::HarnessOptions options = {}) : h(std::move(options)) {
        app::RegisterScenes(h.App());
    }

    // Opens the app in the menu.
    void Start() { h.Load(app::kSceneMenu); }

    services::FirebaseManager& Analytics() {
        services::FirebaseManager* manager = services::FirebaseManager::Instance();
        if (!manager) throw std::runtime_error("no analytics manager is running");
        return *manager;
    }
    services::GDPR& Notice() { return *h.Get("GameManager").GetComponent<services::GDPR>(); }
    bool NoticeShown() { return h.IsShown(kWindowPath); }
    bool CurtainShown() { return h.IsShown(kCurtainPath); }

    // The preferences as the last save left them: what the next start finds.
    std::map<std::string, engine::PreferenceStore::Value> Saved() { return h.Preferences().SavedValues(); }

    // How many "GDPR" events with `value` the service got, in either sending mode.
    int GdprEvents(const std::string& value) {
        int count = 0;
        for (const auto& e : h.Analytics().events) {
            if ((e.parameter == "GDPR" && e.value == value) || e.name == "GDPR_" + value) ++count;
        }
        return count;
    }

    headless::Harness h;
};

// The options of the next start of the same installation: what this run saved. The game manager
// is one per process, so the run ends here, before the next one starts.
inline headless::HarnessOptions NextStart(std::unique_ptr<AppRun>& run, headless::HarnessOptions options) {
    options.preferences = run->Saved();
    run.reset();
    return options;
}

}  // namespace services_test
