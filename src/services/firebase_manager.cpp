/*
 * Collects named events and forwards them to the platform's analytics service, holding back the
 * one- and two-string forms until the service reports itself available. Start asks for the check;
 * the answer passes through the mailbox to TakeReadinessAnswer, which Update and the string
 * overloads of FirebaseEvent call. OnReadinessAnswer then raises the ready flag, subscribes the
 * push listeners and replays the queue through the same overloads that serve new events. Those
 * overloads test the flag to choose between sending and queueing or dropping.
 */
#include "services/firebase_manager.h"

#include <utility>

#include "engine/app.h"
#include "engine/debug_prefix.h"
#include "engine/node.h"
#include "engine/ports/analytics_service.h"
#include "services/firebase_notif_controller.h"

namespace services {

namespace {

// Set by the constructor and cleared by the destructor of the same object. A manager built while
// another held this pointer does not take over later; one constructed after the clearing does.
FirebaseManager* gInstance = nullptr;

}  // namespace

FirebaseManager::FirebaseManager() {
    if (!gInstance) gInstance = this;
}

FirebaseManager::~FirebaseManager() {
    if (gInstance == this) gInstance = nullptr;
}

FirebaseManager* FirebaseManager::Instance() {
    return gInstance;
}

void FirebaseManager::Start() {
    // A copy that is going with its object (a second game manager tree), or one that is not the
    // instance, leaves the service to the instance: a second check would subscribe the push
    // listeners twice.
    if (gInstance != this || GetNode().IsDestroyed()) return;
    InitFirebaseSDK();
}

void FirebaseManager::Update(float /*frameTime*/) {
    TakeReadinessAnswer();
}

void FirebaseManager::DebugPrint(std::string_view line) const {
    GetApp().LogLine(engine::kDebugPrefix + std::string(line));
}

void FirebaseManager::InitFirebaseSDK() {
    // One check per manager, whatever its outcome: after an unavailable answer a repeated call
    // still returns here.
    if (checkAsked_) return;
    checkAsked_ = true;
    DebugPrint("Analytics: checking the service");
    std::shared_ptr<ReadinessMailbox> mailbox = mailbox_;
    GetApp().Services().analytics.CheckDependencies([mailbox](int status) { mailbox->Post(status); });
    // A service that answered at once (on this thread) is ready before the first event.
    TakeReadinessAnswer();
}

void FirebaseManager::TakeReadinessAnswer() {
    if (answered_) return;
    if (const auto status = mailbox_->Take()) {
        // Set before the handler runs, because the replay inside it calls the string overloads,
        // which call this method again and must return at its first test.
        answered_ = true;
        OnReadinessAnswer(*status);
    }
}

void FirebaseManager::OnReadinessAnswer(int status) {
    engine::PlatformServices& services = GetApp().Services();
    if (status != engine::AnalyticsService::kAvailable) {
        DebugPrint("Analytics: the service is not available (status " + std::to_string(status) +
                   "); events stay queued for this run");
        return;
    }
    isFirebaseReady_ = true;
    DebugPrint("Analytics: the service is ready");
    FirebaseNotifController::InitFirebaseNotif(services.push, services.log);
    // Taken out first: each replayed event is sent at once now that the flag is set.
    std::vector<services::FirebaseEvent> queued = std::move(eventList);
    eventList.clear();
    for (const auto& event : queued) FirebaseEvent(event);
}

void FirebaseManager::FirebaseEvent(const std::string& eventName, const std::string& eventValue) {
    // Taking the answer first keeps the order: with A and B queued and a good answer waiting, a
    // call for C sends A, B and then C.
    TakeReadinessAnswer();
    DebugPrint("FirebaseEvent: " + eventName + ", " + eventValue);
    engine::AnalyticsService& analytics = GetApp().Services().analytics;
    if (isFirebaseReady_) {
        if (USE_SELECT_CONTENT_EVENTS) {
            analytics.LogEvent(analytics.SelectContentEventName(), eventName, eventValue);
            DebugPrint("FirebaseEvent: sent as " + analytics.SelectContentEventName());
        } else {
            // "GDPR" with "Mostrar" goes out as "GDPR_Mostrar"; the branch above sends GDPR =
            // Mostrar as a parameter instead.
            analytics.LogEvent(eventName + "_" + eventValue);
            DebugPrint("FirebaseEvent: sent as " + eventName + "_" + eventValue);
        }
        return;
    }
    DebugPrint("FirebaseEvent: the analytics service is not ready yet");
    eventList.emplace_back(true, eventName, eventValue);
    DebugPrint("FirebaseEvent: queued (" + std::to_string(eventList.size()) + " waiting)");
}

void FirebaseManager::FirebaseEvent(const std::string& eventName) {
    TakeReadinessAnswer();
    DebugPrint("FirebaseEvent: " + eventName);
    if (isFirebaseReady_) {
        GetApp().Services().analytics.LogEvent(eventName);
        return;
    }
    eventList.emplace_back(false, eventName, "");
}

void FirebaseManager::FirebaseEvent(const std::string& s1, const std::string& eventName,
                                    const std::string& eventValue) {
    TakeReadinessAnswer();
    if (!isFirebaseReady_) {
        DebugPrint("FirebaseEvent: the analytics service is not ready; " + s1 + " is dropped");
        return;
    }
    GetApp().Services().analytics.LogEvent(s1, eventName, eventValue);
}

void FirebaseManager::FirebaseEvent(const services::FirebaseEvent& eventFB) {
    // The chosen overload tests readiness again, so an event passed here too early is queued, not
    // sent.
    if (eventFB.isSelectContent()) {
        FirebaseEvent(eventFB.GetStr1(), eventFB.GetStr2());
    } else {
        FirebaseEvent(eventFB.GetStr1());
    }
}

}  // namespace services
