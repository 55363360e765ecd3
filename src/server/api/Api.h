#pragma once

// The game server as one plain function: a request in, a response out. The clock and the
// random numbers come from the caller; every change is stored before the answer goes.

#include "server/rules/Presence.h"
#include "server/rules/Rng.h"
#include "server/rules/State.h"
#include "server/store/Store.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vellomar::server {

struct Request {
    std::string method;
    std::string target; ///< path and query, as sent
    std::string body;
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// Hashes and checks passwords; the binary uses Argon2id, tests a cheaper setting of it.
class Passwords {
public:
    virtual ~Passwords() = default;
    virtual std::string hash(const std::string& password) = 0;
    virtual bool verify(const std::string& hash, const std::string& password) = 0;
};

/// Sends a mail; false when it could not be handed over.
using Mailer = std::function<bool(const std::string& to, const std::string& subject, const std::string& text)>;

struct ApiConfig {
    std::string publicUrl; ///< where pictures are served from, without a trailing slash
    std::string designerKey; ///< the access value of the card-back designer page
    std::string version = "1.0.0";
    Mailer mailer; ///< empty when no sendmail program is set
    std::int64_t maxPictureBytes = 4 * 1024 * 1024;
};

struct RouteContext;

/// A route of the request function: its method and its path, where "#" stands for a whole
/// number and "*" for any one part.
struct RoutePattern {
    std::string_view method;
    std::string_view path;
};

/// Every route, in the order in which a request is matched against them.
std::vector<RoutePattern> routeTable();

class Api {
public:
    /// Reads the store; `now` counts as a roster poll from every device.
    Api(Store& store, Passwords& passwords, ApiConfig config, Millis now);

    /// Safe from several threads: one request at a time changes the state, and password hashes
    /// are computed outside that turn, so a slow hash holds up no other request.
    Response handle(const Request& request, Millis now, Rng& rng);

    /// Closes silent waiting rooms and deletes games untouched for a week. The binary calls it
    /// now and then; `handle` calls it too.
    void sweep(Millis now);

    /// Where pictures are served from, once the listening address is known.
    void setPublicUrl(std::string url) { m_config.publicUrl = std::move(url); }

    [[nodiscard]] const ServerGame* game(std::int32_t id) const;
    [[nodiscard]] const Account* account(std::int32_t id) const;

private:
    friend struct Routes;

    void reload(Millis now);
    void sweepLocked(Millis now);
    Response dispatch(RouteContext& context);

    Store& m_store;
    Passwords& m_passwords;
    ApiConfig m_config;

    std::map<std::int32_t, ServerGame> m_games;
    std::unordered_map<std::int32_t, Presence> m_presence;
    std::map<std::int32_t, Account> m_accounts;
    std::map<std::int32_t, FriendRequest> m_friendRequests;
    std::map<std::int32_t, StoredInvite> m_invites;
    std::map<std::int32_t, StyleInfo> m_styles;
    /// The game of every seat and watcher id ever given out; ids are never given twice.
    std::unordered_map<std::int32_t, std::int32_t> m_seatGame;
    /// Every picture id in use or given out since the start: the pictures table keys on it.
    std::unordered_set<std::int32_t> m_pictureIds;
    /// Failed logins by lower-case e-mail: count and the time until which more are refused.
    std::unordered_map<std::string, std::pair<int, Millis>> m_loginFailures;
    Millis m_lastSweep = 0;
    std::mutex m_lock;
};

} // namespace vellomar::server
