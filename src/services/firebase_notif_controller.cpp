#include "services/firebase_notif_controller.h"

#include "engine/debug_prefix.h"
#include "engine/platform_services.h"
#include "engine/ports/push_messaging_service.h"

namespace services {

namespace {

void DebugLine(engine::Log& log, const std::string& line) {
    log.Write(engine::kDebugPrefix + line);
}

// A message's fields come from outside: a line break or other control character in them must not
// start a line of its own in the log.
std::string Printable(const std::string& text) {
    std::string shown = text;
    for (char& c : shown) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '?';
    }
    return shown;
}

}  // namespace

void FirebaseNotifController::InitFirebaseNotif(engine::PushMessagingService& push, engine::Log& log) {
    push.OnTokenReceived([&log](const std::string& token) { OnTokenRecieved(log, token); });
    push.OnMessageReceived([&log](const engine::PushMessage& message) { OnMessageReceived(log, message); });
}

void FirebaseNotifController::OnTokenRecieved(engine::Log& log, const std::string& /*token*/) {
    // The token identifies this installation to the push service; it stays out of the log.
    DebugLine(log, "Received a push registration token");
}

void FirebaseNotifController::OnMessageReceived(engine::Log& log, const engine::PushMessage& message) {
    DebugLine(log, "From: " + Printable(message.from));
    DebugLine(log, "Message ID: " + Printable(message.messageId));
}

}  // namespace services
