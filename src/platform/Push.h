#pragma once

#include <QString>

#include <functional>

namespace vellomar {

/// The device's push-messaging client. Its registration token names this device to the game
/// server; it may be renewed, and every token (the first and each renewal) reaches the
/// subscriber on the main thread.
class PushClient {
public:
    struct Events {
        std::function<void(const QString& token)> tokenReceived;
        std::function<void(const QString& sender)> messageReceived;
    };

    virtual ~PushClient() = default;
    /// Whether push messaging can run here: 0 when it can, else the client's own failure code.
    [[nodiscard]] virtual int checkDependencies() = 0;
    /// Hands every later event to `events`; the current token follows the subscription.
    virtual void subscribe(Events events) = 0;
};

} // namespace vellomar
