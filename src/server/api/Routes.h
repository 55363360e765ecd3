/*
 * Gives the request handlers their shared ground: the context of one request, the builders of
 * replies, and access to the server's state. A handler reads its input from the path numbers, the
 * query or body<T>, looks up entries through the static accessors of Routes, and edits them in
 * place while the lock is held. It notes its edits in context.changes or through changed(), and
 * returns a Response made by the reply functions. Routes itself holds no data; the games,
 * accounts, requests, invitations and styles live in Api and are shared by all requests.
 */
#pragma once

// The handlers behind the request function, one family per file. Only Api.cpp and the
// handlers include this.

#include "DataStructs/Json.h"
#include "server/api/Api.h"

#include <set>

namespace vellomar::server {

/// One request on its way through a handler.
struct RouteContext {
    // The context refers to the Api, request, generator and lock without owning them, so it must
    // not outlive the call that made it.
    Api& api;
    const Request& request;
    Millis now;
    Rng& rng;
    std::unique_lock<std::mutex>& lock; ///< held while the handler reads or changes the state
    // Handlers read args[0] without a size check, so a route has to supply as many numbers as its
    // handler uses. Ids are kept 32 bits wide in the maps, and handlers narrow the value for
    // direct lookups.
    std::vector<std::int64_t> args; ///< the numbers of the path, in order
    // A name missing from the query has no entry, so handlers test for it before they read the
    // value.
    std::map<std::string, std::string> query; ///< decoded query values
    // Being a set, it holds a game once however often one request marks it.
    std::set<std::int32_t> dirtyGames;
    std::set<std::int32_t> dirtyAccounts;
    // Collects records beside the edits in memory: a new style, invitation or friend request goes
    // both into its map and in here.
    Changes changes;
};

namespace reply {
Response json(std::string body, int status = 200);
template <class T> Response record(const T& value, int status = 200)
{
    return json(toJson(value), status);
}
// Writes the whole vector as one JSON value. The text lives in the local buffer, so it is copied
// into the reply's string, with its length, before the buffer goes away.
template <class T> Response list(const std::vector<T>& values)
{
    rapidjson::StringBuffer buffer;
    json::Writer out(buffer);
    json::write(out, values);
    return json({buffer.GetString(), buffer.GetSize()});
}
// For refusals that need their own status, such as 403 for a wrong access value or 413 for a
// picture that is too large.
Response error(int status, const std::string& detail);
Response notFound(); ///< 410 {"detail":"Not found."}
// For input that cannot be read as expected, whether it is the body or a value of the query.
Response malformed(const std::string& detail);
// For a well-formed request that the present state rules out, such as inviting to a game that is
// full.
Response conflict(const std::string& detail);
// Also the answer when a repeated request had nothing left to do, so a client may send it again.
Response ok();
} // namespace reply

/// A body read as `T`, or nothing when it does not fit.
template <class T> std::optional<T> body(const RouteContext& context)
{
    // Parses the text anew on each call, so a handler calls it once and keeps the result. The
    // result must be tested before use.
    return tryFromJson<T>(context.request.body);
}

// The accessors return references into Api, not copies: a write through them changes the server's
// state at once. They are for use while context.lock is held.
struct Routes {
    // The server's state, for the handlers.
    static std::map<std::int32_t, ServerGame>& games(RouteContext& context) { return context.api.m_games; }
    // A std::map keeps its entries in place when others are added or erased, so a pointer to an
    // account holds until that account itself is erased.
    static std::map<std::int32_t, Account>& accounts(RouteContext& context) { return context.api.m_accounts; }
    static std::map<std::int32_t, FriendRequest>& friendRequests(RouteContext& context)
    {
        return context.api.m_friendRequests;
    }
    static std::map<std::int32_t, StoredInvite>& invites(RouteContext& context) { return context.api.m_invites; }
    static std::map<std::int32_t, StyleInfo>& styles(RouteContext& context) { return context.api.m_styles; }
    static std::unordered_map<std::string, std::pair<int, Millis>>& loginFailures(RouteContext& context)
    {
        return context.api.m_loginFailures;
    }
    // Read-only, unlike the state above, and so usable with a const context.
    static const ApiConfig& config(const RouteContext& context) { return context.api.m_config; }
    static Store& store(RouteContext& context) { return context.api.m_store; }
    static Passwords& passwords(RouteContext& context) { return context.api.m_passwords; }

    /// Runs `work` (a password hash, which reads no state) with the state's lock released.
    template <class Work> static auto outsideLock(RouteContext& context, Work&& work)
    {
        // Takes the lock again from its destructor, so the caller has it back both when work
        // returns and when it throws.
        struct Relock {
            std::unique_lock<std::mutex>& lock;
            ~Relock() { lock.lock(); }
        };
        // The lock must be held on entry, as unlocking a lock that is not held throws. Other
        // requests may change the state from here on, so entries looked up earlier need a new
        // look-up afterwards.
        context.lock.unlock();
        const Relock relock {context.lock};
        // The result is built before relock is destroyed, so the whole of work runs unlocked and
        // the caller receives the value with the lock held.
        return work();
    }

    // Helpers shared by the families.
    static ServerGame* game(RouteContext& context, std::int64_t id);
    static Presence& presence(RouteContext& context, std::int32_t gameId);
    // Takes the 64-bit number straight from a path or body. Null means that there is no such
    // account, and callers test for it.
    static Account* account(RouteContext& context, std::int64_t id);
    static Account* accountByEmail(RouteContext& context, const std::string& email);
    // Handlers call this after editing a game in place; the edit alone leaves no note in the
    // context.
    static void changed(RouteContext& context, const ServerGame& game);
    static void changed(RouteContext& context, const Account& account);
    static std::int32_t freshGameId(RouteContext& context);
    static std::int32_t freshAccountId(RouteContext& context);
    /// A seat or watcher id of `gameId`, unique across games.
    static std::int32_t freshPlayerId(RouteContext& context, std::int32_t gameId);
    /// A picture id that no stored picture has; taken at once.
    static std::int32_t freshPictureId(RouteContext& context);
    static std::int32_t freshInviteId(RouteContext& context);
    static ServerGame* gameOfSeat(RouteContext& context, std::int32_t seatId);
    /// Moves a game on to now before a request reads or changes it.
    static void advance(RouteContext& context, ServerGame& game);
    static UserData publicUser(const Account& account);
    static std::string newSession(RouteContext& context, Account& account);
    static bool sessionValid(const Account& account, const std::string& session);
    // The address carries the picture's token, not its id; servePicture takes the same token back
    // out of the path.
    static std::string pictureUrl(const RouteContext& context, const std::string& token);
    static std::string styleUrl(const RouteContext& context, const std::string& token);
    static void dropInvitesOf(RouteContext& context, std::int32_t gameId, bool onlyIfClosed);
    static void awardFinished(RouteContext& context, ServerGame& game);
    /// Stores uploaded pictures for a seat (0: the game's own); refuses what is not a JPEG.
    static Response storePictures(
        RouteContext& context, ServerGame& game, std::int32_t seat, const std::vector<Picture>& pictures);
    static Game shownGame(const ServerGame& game);

    // Game set-up.
    static Response createGame(RouteContext& context);
    static Response createGameWithPictures(RouteContext& context);
    static Response joinGame(RouteContext& context);
    static Response fillWithAI(RouteContext& context);
    static Response createGrid(RouteContext& context);
    static Response startGame(RouteContext& context);
    static Response copyGame(RouteContext& context);
    static Response updateGame(RouteContext& context);
    static Response deleteGame(RouteContext& context);
    static Response pauseGame(RouteContext& context);
    static Response openGame(RouteContext& context);
    static Response leaveGame(RouteContext& context);
    static Response joinTeam(RouteContext& context);
    static Response searchGames(RouteContext& context);
    static Response nearbyGames(RouteContext& context);

    // Waiting room and match.
    static Response getGame(RouteContext& context);
    static Response getGrid(RouteContext& context);
    static Response waitForStart(RouteContext& context);
    static Response waitForReady(RouteContext& context);
    static Response playerReady(RouteContext& context);
    static Response watch(RouteContext& context);
    static Response roster(RouteContext& context);
    static Response turnState(RouteContext& context);
    static Response mayIGo(RouteContext& context);
    static Response flip(RouteContext& context);
    static Response flipPoll(RouteContext& context);
    static Response guess(RouteContext& context);
    static Response verdict(RouteContext& context);
    static Response winner(RouteContext& context);
    static Response chat(RouteContext& context);
    static Response teamChat(RouteContext& context);

    // Pictures and card backs.
    static Response uploadPictures(RouteContext& context);
    static Response uploadPicture(RouteContext& context);
    static Response pictureLinks(RouteContext& context);
    static Response servePicture(RouteContext& context);
    static Response serveStyle(RouteContext& context);
    static Response reportPicture(RouteContext& context);
    static Response userStyles(RouteContext& context);
    static Response styleLink(RouteContext& context);
    static Response saveStyle(RouteContext& context);

    // Accounts.
    static Response version(RouteContext& context);
    static Response createUser(RouteContext& context);
    static Response getUser(RouteContext& context);
    static Response getPlayer(RouteContext& context);
    static Response updateUser(RouteContext& context);
    static Response addDevice(RouteContext& context);
    static Response upgrade(RouteContext& context);
    static Response login(RouteContext& context);
    static Response sessionLogin(RouteContext& context);
    static Response changePassword(RouteContext& context);
    static Response resetPassword(RouteContext& context);
    static Response trackScore(RouteContext& context);
    static Response buy(RouteContext& context);
    static Response feedback(RouteContext& context);
    static Response review(RouteContext& context);

    // Friends and invitations.
    static Response friends(RouteContext& context);
    // This and the next two differ in how they name the accounts: a sender id with a friend code,
    // two friend codes, or a sender id with a list of ids.
    static Response friendRequest(RouteContext& context);
    static Response friendRequestOther(RouteContext& context);
    static Response friendRequestMultiple(RouteContext& context);
    static Response pendingRequests(RouteContext& context);
    static Response processRequest(RouteContext& context);
    static Response unfriend(RouteContext& context);
    static Response inviteToGame(RouteContext& context);
    static Response inbox(RouteContext& context);
    static Response declineInvite(RouteContext& context);
    static Response textInvite(RouteContext& context);
};

} // namespace vellomar::server
