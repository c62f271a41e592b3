#pragma once

#include <string>

namespace engine {
class Log;
class PushMessagingService;
struct PushMessage;
}  // namespace engine

namespace services {

// Listens to the push-messaging service once analytics is ready. Push messages are only recorded
// in the debug log; the registration token is never written anywhere.
class FirebaseNotifController {
  public:
    // Subscribes the two handlers to `push`; their lines go to `log`, which must outlive `push`.
    static void InitFirebaseNotif(engine::PushMessagingService& push, engine::Log& log);

    static void OnTokenRecieved(engine::Log& log, const std::string& token);
    static void OnMessageReceived(engine::Log& log, const engine::PushMessage& message);
};

}  // namespace services
