#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "services/firebase_event.h"
#include "services/readiness_mailbox.h"

namespace services {

// The one entry point for analytics events. It asks the analytics service whether it is ready
// when it starts, keeps every event that comes before the answer in arrival order, and sends them
// once the service is ready; from then on events go out at once.
//
// The service may answer on another thread. The answer only goes into a mailbox; the manager
// takes it on the main thread, at the next frame or at the next event call, whichever comes first.
// So the ready flag and the queue are only ever touched by the main thread: an event is either
// queued before the replay or sent after it, never lost and never sent twice.
//
// The first manager made becomes the instance; a later one is not used and checks nothing.
class FirebaseManager : public engine::Component {
  public:
    FirebaseManager();
    ~FirebaseManager() override;

    // The running manager, or nullptr when there is none.
    static FirebaseManager* Instance();

    // Sending mode of name-and-value events: the service's standard select-content event with one
    // parameter (true), or an event named "NAME_VALUE" (false). Applied when an event is sent.
    bool USE_SELECT_CONTENT_EVENTS = true;

    // Asks the service to check its dependencies; the answer switches the manager to ready.
    void InitFirebaseSDK();
    // A name-and-value event; queued while the service is not ready.
    void FirebaseEvent(const std::string& eventName, const std::string& eventValue);
    // A name-only event; queued while the service is not ready.
    void FirebaseEvent(const std::string& eventName);
    // An event named `s1` with the parameter eventName = eventValue; dropped (not queued) while the
    // service is not ready.
    void FirebaseEvent(const std::string& s1, const std::string& eventName, const std::string& eventValue);
    // Sends a queued event through the form it was made with.
    void FirebaseEvent(const services::FirebaseEvent& eventFB);

    bool IsFireBaseReady() const { return isFirebaseReady_; }
    // The events waiting for the service, in arrival order.
    const std::vector<services::FirebaseEvent>& EventList() const { return eventList; }

    // Busy only while an answer waits to be taken, so idle frames can be skipped otherwise.
    bool Animating() const override { return mailbox_->Waiting(); }

  protected:
    void Start() override;
    void Update(float frameTime) override;

  private:
    // Handles the service's answer when it has come (main thread).
    void TakeReadinessAnswer();
    void OnReadinessAnswer(int status);
    void DebugPrint(std::string_view line) const;

    bool isFirebaseReady_ = false;
    std::vector<services::FirebaseEvent> eventList;
    // Shared with the answer callback, which may outlive the manager on a service's thread.
    std::shared_ptr<ReadinessMailbox> mailbox_ = std::make_shared<ReadinessMailbox>();
    bool checkAsked_ = false;
    bool answered_ = false;
};

}  // namespace services
