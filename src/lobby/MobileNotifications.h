#pragma once

// The device's push registration: its token is the user's `device_id` on the game server. A
// first-run user, known so far only on this device, gets its server account here.

#include "com/Requests.h"
#include "engine/Component.h"
#include "platform/Push.h"
#include "session/Session.h"

#include <QString>

#include <optional>
#include <string>

namespace vellomar {

class NotifCom;
class UserDataLoader;

/// Kept across scenes from the first one. Each token is judged against the signed-in user: a
/// user without a server id is created with it, one whose device id differs is updated. One
/// request runs at a time; a token that arrives meanwhile is judged when it ends, and an answer
/// for a user who is no longer the signed-in one is dropped.
class MobileNotifications : public Component {
    Q_OBJECT

public:
    static constexpr Seconds kRequestAfter = 1s;
    /// A failed create is tried again after this long, for as long as the user has no id.
    static constexpr Seconds kCreateRetryAfter = 30s;

    MobileNotifications(Scene& scene, Session& session, NotifCom& notif, UserDataLoader& userFiles, PushClient& push);

    /// Hands over the user that the main screen settled; subscribes to the push client once.
    void init(const UserData& user);
    bool ranInit = false;
    /// The user of the last `init`.
    std::optional<UserData> user;

    void OnTokenReceived(const QString& token);
    void OnMessageReceived(const QString& sender);

    [[nodiscard]] CreateUser makeCreateData(const QString& token) const;
    /// The completion call of both requests.
    bool userCreated(const std::string& res, bool error);

    /// Whether a request is on its way.
    [[nodiscard]] bool busy() const { return m_request.has_value(); }
    /// Whether push messaging runs here (0), else the client's failure code.
    [[nodiscard]] int checkDependencies() { return m_push.checkDependencies(); }

private:
    /// Who a request was made for: an answer for anyone else is stale.
    struct Request {
        bool create = false;
        int userId = 0;
        std::string email;
        QString token;
    };

    void judge(const QString& token);
    void finished(bool failed);
    Task createUser(QString token);
    Task updateUser(QString token);
    Task send(Request request);

    Session& m_session;
    NotifCom& m_notif;
    UserDataLoader& m_userFiles;
    PushClient& m_push;
    std::optional<Request> m_request;
    /// The newest token the client gave.
    std::optional<QString> m_token;
};

} // namespace vellomar
