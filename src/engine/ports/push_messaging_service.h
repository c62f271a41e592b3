/*
 * Abstract interface through which a push service hands text to the app: the caller registers one
 * callback for tokens and one for messages, each message carrying two strings.
 */
#pragma once

#include <functional>
#include <string>

namespace engine {

struct PushMessage {
    std::string from;
    std::string messageId;
};

// The push-messaging service's two notifications.
class PushMessagingService {
  public:
    using TokenListener = std::function<void(const std::string& token)>;
    using MessageListener = std::function<void(const PushMessage& message)>;

    virtual ~PushMessagingService() = default;
    virtual void OnTokenReceived(TokenListener listener) = 0;
    virtual void OnMessageReceived(MessageListener listener) = 0;
};

}  // namespace engine
