/*
 * Answers requests from state held in memory and writes changes to the store before the reply goes
 * out. Api::handle takes the lock, sweeps when due, and lets dispatch match the target against
 * kRoutes and call the handler. Handlers edit games and accounts in place and mark them by id
 * through changed; handle then turns the marks into pointers and commits them together. If that
 * commit fails, reload rebuilds the memory from the store, which voids pointers taken earlier. The
 * Routes helpers at the end do the lookups, id draws, invite removal and session work.
 */
#include "server/api/Routes.h"
#include "server/rules/Match.h"

#include <algorithm>
#include <charconv>
#include <sodium.h>
#include <string_view>

namespace vellomar::server {

namespace reply {

Response json(std::string body, int status)
{
    return Response {status, std::move(body), "application/json"};
}

Response error(int status, const std::string& detail)
{
    rapidjson::StringBuffer buffer;
    json::Writer out(buffer);
    out.StartObject();
    out.Key("detail");
    // The writer escapes quotes and control characters, so a detail taken from an exception still
    // gives valid JSON.
    out.String(detail.data(), static_cast<rapidjson::SizeType>(detail.size()));
    out.EndObject();
    return json({buffer.GetString(), buffer.GetSize()}, status);
}

Response notFound()
{
    // 410 and not 404, for the reason given in dispatch: the client would go on repeating a 404.
    return error(410, "Not found.");
}
Response malformed(const std::string& detail)
{
    return error(400, detail);
}
Response conflict(const std::string& detail)
{
    return error(409, detail);
}
Response ok()
{
    return json("{}");
}

} // namespace reply

namespace {

using Handler = Response (*)(RouteContext&);

/// A route: its method and its path, where "#" stands for a whole number.
struct Route {
    const char* method;
    // "*" accepts any one segment but records nothing, so the handler finds no trace of it in
    // args.
    const char* path;
    Handler handler;
};

// Literal segments win over numbers, so /game/#/grid comes before /game/#/#.
const Route kRoutes[] = {
    {"GET", "version", &Routes::version},

    {"POST", "game/create", &Routes::createGame},
    {"POST", "game/create/watcher", &Routes::createGameWithPictures},
    {"GET", "game/search", &Routes::searchGames},
    {"GET", "game/nearby", &Routes::nearbyGames},
    {"POST", "game/pictures", &Routes::uploadPictures},
    {"POST", "game/picture", &Routes::uploadPicture},
    {"POST", "game/player/#/turn/#/description", &Routes::guess},
    {"POST", "game/#/join", &Routes::joinGame},
    {"GET", "game/#/fill", &Routes::fillWithAI},
    {"POST", "game/#/grid/create", &Routes::createGrid},
    {"GET", "game/#/grid", &Routes::getGrid},
    {"POST", "game/#/start", &Routes::startGame},
    {"POST", "game/#/copy", &Routes::copyGame},
    {"POST", "game/#/restartDiff", &Routes::copyGame},
    {"POST", "game/#/update", &Routes::updateGame},
    {"DELETE", "game/#", &Routes::deleteGame},
    {"POST", "game/#/player/#/close", &Routes::pauseGame},
    {"POST", "game/#/player/#/open", &Routes::openGame},
    {"POST", "game/#/remove/#", &Routes::leaveGame},
    {"POST", "game/#/player/#/team", &Routes::joinTeam},
    {"GET", "game/#/player/#/turn", &Routes::turnState},
    {"POST", "game/#/player/#/turn/#", &Routes::flip},
    {"GET", "game/#/turn/#/description", &Routes::verdict},
    {"GET", "game/#/turn/#/#/#", &Routes::flipPoll},
    {"GET", "game/#/picture/#", &Routes::pictureLinks},
    {"GET", "game/#/winner", &Routes::winner},
    {"GET", "game/#/wait", &Routes::waitForStart},
    {"GET", "game/#/ready", &Routes::waitForReady},
    {"GET", "game/#/players/#", &Routes::roster},
    {"POST", "game/#/watch/#", &Routes::watch},
    {"POST", "game/#/chat", &Routes::chat},
    {"POST", "game/#/teamchat", &Routes::teamChat},
    {"POST", "game/#/review", &Routes::review},
    {"GET", "game/#", &Routes::getGame},
    {"GET", "game/#/#", &Routes::mayIGo},

    {"POST", "player/#/ready", &Routes::playerReady},
    {"GET", "player/#", &Routes::getPlayer},

    {"GET", "media/picture/*", &Routes::servePicture},
    {"GET", "media/style/*", &Routes::serveStyle},
    {"POST", "picture/#/report", &Routes::reportPicture},
    {"GET", "style/#/all", &Routes::userStyles},
    {"POST", "style/save", &Routes::saveStyle},
    {"GET", "style/#", &Routes::styleLink},

    {"POST", "user/create", &Routes::createUser},
    {"POST", "user/upgrade", &Routes::upgrade},
    {"POST", "user/password/reset", &Routes::resetPassword},
    {"POST", "user/invite", &Routes::inviteToGame},
    {"GET", "user/#", &Routes::getUser},
    {"GET", "user/#/email", &Routes::getUser},
    {"POST", "user/#/update", &Routes::updateUser},
    {"POST", "user/#/device", &Routes::addDevice},
    {"POST", "user/#/login", &Routes::sessionLogin},
    {"POST", "user/#/score", &Routes::trackScore},
    {"POST", "user/#/password", &Routes::changePassword},
    {"POST", "user/#/micro", &Routes::buy},
    {"GET", "user/#/inbox", &Routes::inbox},
    {"POST", "login", &Routes::login},
    {"POST", "feedback/submit", &Routes::feedback},

    {"GET", "friend/user/#", &Routes::friends},
    {"GET", "friend/user/#/request", &Routes::pendingRequests},
    {"POST", "friend/request", &Routes::friendRequest},
    {"POST", "friend/request/other", &Routes::friendRequestOther},
    {"POST", "friend/request/multiple", &Routes::friendRequestMultiple},
    {"POST", "friend/unfriend", &Routes::unfriend},
    {"POST", "friend/#/process", &Routes::processRequest},
    {"POST", "invite/text", &Routes::textInvite},
    {"POST", "invite/#/decline", &Routes::declineInvite},
};

// Cuts a path at its slashes and drops empty pieces, so "/game//12/" gives "game" and "12", and an
// empty path gives an empty list. The pieces are views into the caller's text, which has to
// outlive them.
std::vector<std::string_view> split(std::string_view path)
{
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        if (!part.empty())
            parts.push_back(part);
        // The last piece has to end the loop here: npos + 1 wraps to 0, so remove_prefix would
        // remove nothing and the loop would not end.
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Parses a segment as a signed 32-bit whole number. Handlers later narrow the value to int32 for
// lookups, and the range test here is what makes that cast lossless.
std::optional<std::int64_t> number(std::string_view text)
{
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12a" parses as 12 and is
    // caught by the end pointer. An empty text fails through the error code.
    if (result.ec != std::errc {} || result.ptr != end || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return value;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 marks a character that is no hex digit; decode tests for it before it combines two
    // digits.
    return -1;
}

// Undoes the encoding of a query name or value: "a%20b+c" becomes "a b c". A broken escape is no
// error; its percent sign is copied as it stands, so "100%" stays "100%".
std::string decode(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() + 0 && hexValue(text[i + 1]) >= 0
            && hexValue(text[i + 2]) >= 0) {
            // The first digit is the high half of the byte: "%2F" gives 2 * 16 + 15 = 47, a slash.
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            // Skips the two digits; the loop's own step moves past the percent sign.
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Cuts at "&" and "=" first and decodes afterwards, so an encoded "&" inside a value does not
// split it. "a=1&b&c=x=y" gives a as "1", b as empty and c as "x=y". When a name repeats, the last
// value stays.
std::map<std::string, std::string> parseQuery(std::string_view query)
{
    std::map<std::string, std::string> values;
    while (!query.empty()) {
        const auto amp = query.find('&');
        const auto pair = query.substr(0, amp);
        const auto eq = pair.find('=');
        if (eq == std::string_view::npos)
            values[decode(pair)] = "";
        else
            values[decode(pair.substr(0, eq))] = decode(pair.substr(eq + 1));
        if (amp == std::string_view::npos)
            break;
        query.remove_prefix(amp + 1);
    }
    return values;
}

/// Matches one route; fills the numbers of the path.
bool matches(const Route& route, const std::vector<std::string_view>& parts, std::vector<std::int64_t>& args)
{
    // Both sides go through split, so a leading or doubled slash in the request makes no
    // difference to the match.
    const auto pattern = split(route.path);
    if (pattern.size() != parts.size())
        return false;
    // A route tried earlier may have stored numbers before it failed, and they must not reach this
    // route's handler.
    args.clear();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (pattern[i] == "*")
            continue;
        if (pattern[i] == "#") {
            const auto value = number(parts[i]);
            if (!value)
                return false;
            // Numbers are kept in path order: "game/12/remove/7" gives args[0] = 12 and args[1] =
            // 7, the positions handlers index by.
            args.push_back(*value);
        } else if (pattern[i] != parts[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

// The views point at string literals, so the table stays valid for the whole run.
std::vector<RoutePattern> routeTable()
{
    std::vector<RoutePattern> table;
    for (const Route& route : kRoutes)
        table.push_back({route.method, route.path});
    return table;
}

Api::Api(Store& store, Passwords& passwords, ApiConfig config, Millis now)
    : m_store(store)
    , m_passwords(passwords)
    , m_config(std::move(config))
{
    // An exception from the load leaves the constructor, so no Api exists without its state.
    reload(now);
}

// Replaces the state in memory with what the store holds, both at the start and after a failed
// commit. Pointers into the old maps dangle afterwards. m_loginFailures is not part of the
// snapshot and keeps its entries.
void Api::reload(Millis now)
{
    // Loaded before anything is cleared, so a load that throws leaves the present state whole.
    Snapshot snapshot = m_store.load();
    m_games.clear();
    m_presence.clear();
    m_accounts.clear();
    m_friendRequests.clear();
    m_invites.clear();
    m_styles.clear();
    m_seatGame.clear();
    m_pictureIds.clear();
    for (ServerGame& game : snapshot.games) {
        // Rows written before seats kept the leave apart from one in the match.
        if (game.phase == Phase::Waiting || game.phase == Phase::Closed)
            for (Seat& seat : game.seats)
                seat.leftWaiting = seat.leftWaiting || seat.left;
        Presence& presence = m_presence[game.game.id];
        // A server start counts as a poll from every device.
        for (const Seat& seat : game.seats)
            if (seat.entered)
                presence.polled(seat.data.id, now);
        for (const Watcher& watcher : game.watchers)
            presence.polled(watcher.id, now);
        // Gives a waiting room the full silent period again, or the next sweep could close it for
        // time in which the server was not running.
        presence.creatorSeenAt = now;
        presence.readTurn = game.game.current_turn;
        presence.firstFlipPolled = game.game.current_turn > 0 || !game.flips.empty();
        for (const Seat& seat : game.seats)
            m_seatGame[seat.data.id] = game.game.id;
        // Watchers share one id space with seats, so an id leads to its game whichever of the two
        // it belongs to.
        for (const Watcher& watcher : game.watchers)
            m_seatGame[watcher.id] = game.game.id;
        for (const PictureInfo& picture : game.pictures)
            m_pictureIds.insert(picture.id);
        // The game is moved last, since the loops above still read its seats, watchers and
        // pictures.
        m_games.emplace(game.game.id, std::move(game));
    }
    for (Account& account : snapshot.accounts)
        m_accounts.emplace(account.id, std::move(account));
    for (const FriendRequest& request : snapshot.friendRequests)
        m_friendRequests.emplace(request.id, request);
    for (const StoredInvite& invite : snapshot.invites)
        m_invites.emplace(invite.id, invite);
    for (const StyleInfo& style : snapshot.styles)
        m_styles.emplace(style.id, style);
    m_lastSweep = now;
}

// The map does not move its elements, so the pointer holds until the game is erased or the state
// reloaded. No lock is taken here, so the caller must not use the result while another thread is
// in handle or sweep.
const ServerGame* Api::game(std::int32_t id) const
{
    const auto found = m_games.find(id);
    return found == m_games.end() ? nullptr : &found->second;
}

const Account* Api::account(std::int32_t id) const
{
    const auto found = m_accounts.find(id);
    return found == m_accounts.end() ? nullptr : &found->second;
}

Response Api::handle(const Request& request, Millis now, Rng& rng)
{
    // A unique_lock and not a lock_guard, because the context carries it on to the handlers, which
    // can then release it around a slow password hash.
    std::unique_lock lock(m_lock);
    // At most about one sweep a minute comes from requests. It runs before the context exists, so
    // a reload inside it cannot invalidate anything a handler holds.
    if (now - m_lastSweep > 60'000)
        sweepLocked(now);
    RouteContext context {*this, request, now, rng, lock, {}, {}, {}, {}, {}};
    Response response;
    try {
        response = dispatch(context);
    } catch (const JsonError& error) {
        response = reply::malformed(error.what());
    }
    // Refusals pass through here as well, so a handler that moved a match on and then answered
    // with an error still has that progress stored. The marks are ids and not pointers: a game
    // erased during the request is simply not found.
    for (const std::int32_t id : context.dirtyGames)
        if (const auto found = m_games.find(id); found != m_games.end()) {
            // The sweep measures idleness from this time, and a request that changes nothing does
            // not move it.
            found->second.touchedAt = now;
            context.changes.games.push_back(&found->second);
        }
    for (const std::int32_t id : context.dirtyAccounts)
        if (const auto found = m_accounts.find(id); found != m_accounts.end())
            context.changes.accounts.push_back(&found->second);
    try {
        // The handler's response is returned only after this succeeds; on a failure it is dropped
        // for the 503 below.
        m_store.commit(context.changes);
    } catch (const std::exception&) {
        // What was not stored did not happen: go back to what the disk holds.
        reload(now);
        return reply::error(503, "The server could not store this; try again.");
    }
    return response;
}

// Tries the routes in table order and runs the first one that fits in both path and method.
Response Api::dispatch(RouteContext& context)
{
    const std::string_view target = context.request.target;
    const auto mark = target.find('?');
    const auto parts = split(target.substr(0, mark));
    if (mark != std::string_view::npos)
        context.query = parseQuery(target.substr(mark + 1));
    // A path match with the wrong method does not end the search. GET game/5 first meets the
    // DELETE entry for "game/#", sets this flag and goes on to the GET entry further down.
    bool pathKnown = false;
    for (const Route& route : kRoutes) {
        if (!matches(route, parts, context.args))
            continue;
        pathKnown = true;
        if (context.request.method == route.method)
            return route.handler(context);
    }
    // Never 404: the client repeats that for ever.
    if (pathKnown)
        return reply::error(405, "Method not allowed.");
    return reply::error(410, "No such route.");
}

// Entry for callers that do not hold the lock. handle already holds it and calls sweepLocked
// directly, since locking this mutex twice in one thread would be undefined.
void Api::sweep(Millis now)
{
    const std::lock_guard lock(m_lock);
    sweepLocked(now);
}

void Api::sweepLocked(Millis now)
{
    m_lastSweep = now;
    Changes changes;
    // Ids are collected first, because erasing from m_games inside the range loop would invalidate
    // its iterator.
    std::vector<std::int32_t> gone;
    for (auto& [id, game] : m_games) {
        Presence& presence = m_presence[id];
        // Age alone does not delete a game; nobody may be live in it either.
        if (now - game.touchedAt > kPace.untouched && !rules::anyLive(game, presence, now)) {
            gone.push_back(id);
            // Keeps a game that is about to be erased out of changes.games, where its pointer
            // would dangle by the time of the commit.
            continue;
        }
        if (game.phase == Phase::Waiting
            && now - std::max(presence.creatorSeenAt, game.touchedAt) > kPace.creatorSilent) {
            // touchedAt stays as it was, so closing a room does not postpone its later deletion.
            game.phase = Phase::Closed;
            game.game.active = 0;
            changes.games.push_back(&game);
        }
    }
    for (const std::int32_t id : gone) {
        // The seat ids of the game stay in m_seatGame, so they are not drawn again; gameOfSeat
        // then finds no game for them and returns null.
        m_games.erase(id);
        m_presence.erase(id);
        changes.deletedGames.push_back(id);
        for (auto it = m_invites.begin(); it != m_invites.end();)
            if (it->second.game == id) {
                changes.deletedInvites.push_back(it->first);
                it = m_invites.erase(it);
            } else {
                ++it;
            }
    }
    try {
        m_store.commit(changes);
    } catch (const std::exception&) {
        reload(now);
    }
}

// Shared helpers of the handlers.

ServerGame* Routes::game(RouteContext& context, std::int64_t id)
{
    // Ids from the path were limited to 32 bits by number, so the cast keeps their value.
    const auto found = context.api.m_games.find(static_cast<std::int32_t>(id));
    return found == context.api.m_games.end() ? nullptr : &found->second;
}

// Creates an empty entry when there is none, so calling it with the id of an erased game would
// bring a stray entry back.
Presence& Routes::presence(RouteContext& context, std::int32_t gameId)
{
    return context.api.m_presence[gameId];
}

Account* Routes::account(RouteContext& context, std::int64_t id)
{
    const auto found = context.api.m_accounts.find(static_cast<std::int32_t>(id));
    // Id 0 stands for no user, as in the seat of a guest, and does not name an account.
    return found == context.api.m_accounts.end() || id == 0 ? nullptr : &found->second;
}

namespace {
std::string lower(std::string text)
{
    // The parameter is unsigned char because tolower is undefined for negative values, which bytes
    // beyond ASCII can have as plain char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

Account* Routes::accountByEmail(RouteContext& context, const std::string& email)
{
    const std::string wanted = lower(email);
    // Without this test an empty address would match the first account that has none.
    if (wanted.empty())
        return nullptr;
    for (auto& [id, account] : context.api.m_accounts)
        if (lower(account.email) == wanted)
            return &account;
    return nullptr;
}

// Marks the game for the commit at the end of handle. A change that is not marked stays in memory
// and is lost with the next reload. The set makes repeated marks harmless.
void Routes::changed(RouteContext& context, const ServerGame& game)
{
    context.dirtyGames.insert(game.game.id);
}

void Routes::changed(RouteContext& context, const Account& account)
{
    context.dirtyAccounts.insert(account.id);
}

namespace {
/// A random id that `taken` (a map or a set keyed by id) does not hold.
template <class Taken> std::int32_t idNotIn(Rng& rng, const Taken& taken)
{
    std::int32_t id = rng.id();
    while (taken.contains(id))
        id = rng.id();
    return id;
}
} // namespace

// The id is not reserved: it counts as taken once the caller has put the game into the map, which
// must happen before another one is drawn.
std::int32_t Routes::freshGameId(RouteContext& context)
{
    return idNotIn(context.rng, context.api.m_games);
}

std::int32_t Routes::freshAccountId(RouteContext& context)
{
    return idNotIn(context.rng, context.api.m_accounts);
}

std::int32_t Routes::freshPlayerId(RouteContext& context, std::int32_t gameId)
{
    const std::int32_t id = idNotIn(context.rng, context.api.m_seatGame);
    // Reserves the id at once and records its game, which is what gameOfSeat reads. The entry
    // stays even when the seat is given up.
    context.api.m_seatGame[id] = gameId;
    return id;
}

std::int32_t Routes::freshPictureId(RouteContext& context)
{
    const std::int32_t id = idNotIn(context.rng, context.api.m_pictureIds);
    // Reserved at once, because copyGame draws several ids before any of those pictures is stored.
    context.api.m_pictureIds.insert(id);
    return id;
}

std::int32_t Routes::freshInviteId(RouteContext& context)
{
    // Not reserved, so the invite has to enter the map before the next draw, as the loop in
    // copyGame does.
    return idNotIn(context.rng, context.api.m_invites);
}

ServerGame* Routes::gameOfSeat(RouteContext& context, std::int32_t seatId)
{
    const auto found = context.api.m_seatGame.find(seatId);
    if (seatId == 0 || found == context.api.m_seatGame.end())
        return nullptr;
    return game(context, found->second);
}

// Lets the rules bring a match up to the present time and marks it if something moved. Comparing
// the phase before and after makes the award run on the step into Over and not on later calls.
void Routes::advance(RouteContext& context, ServerGame& game)
{
    const Phase before = game.phase;
    if (rules::advance(game, presence(context, game.game.id), context.now, context.rng))
        changed(context, game);
    if (before != Phase::Over && game.phase == Phase::Over)
        awardFinished(context, game);
}

/// Chips a user earns for a finished match, once per game.
void Routes::awardFinished(RouteContext& context, ServerGame& game)
{
    constexpr std::int32_t kChipsPerMatch = 25;
    for (const Seat& seat : game.seats) {
        if (seat.data.ai_player || !rules::seatCounts(game, seat))
            continue;
        Account* owner = account(context, seat.data.user);
        // The account's list of games doubles as the record of paid matches: a user found in it,
        // perhaps through a second seat, gets nothing more.
        if (!owner || std::ranges::find(owner->games, game.game.id) != owner->games.end())
            continue;
        owner->games.push_back(game.game.id);
        owner->chips += kChipsPerMatch;
        changed(context, *owner);
    }
    dropInvitesOf(context, game.game.id, false);
}

namespace {
std::string maskEmail(const std::string& email)
{
    const auto at = email.find('@');
    // With no "@", or nothing in front of it, no part of the address is shown.
    if (at == std::string::npos || at == 0)
        return "***";
    return email.substr(0, 1) + "***" + email.substr(at);
}
} // namespace

// Copies field by field, so password and session hashes stay behind and a field added to Account
// later stays private until it is named here.
UserData Routes::publicUser(const Account& account)
{
    UserData user;
    user.id = account.id;
    user.login_name = account.login_name;
    user.email = account.email.empty() ? std::string() : maskEmail(account.email);
    user.tier = account.tier;
    user.active = true;
    user.join_date = account.join_date;
    user.device_type = account.device_type;
    user.friend_code = account.friend_code;
    user.has_reviewed = account.has_reviewed;
    user.usershop = UserShop {account.shopId, account.id, account.chips};
    user.canCreate = true;
    return user;
}

namespace {
// Unsalted on purpose of lookup: the same session gives the same 64 hex digits each time, so
// sessionValid can compare texts.
std::string hashSession(const std::string& session)
{
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(
        digest, sizeof digest, reinterpret_cast<const unsigned char*>(session.data()), session.size(), nullptr, 0);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : digest) {
        // The high half comes first: byte 0xAF becomes "a", then "f".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 15]);
    }
    return text;
}
} // namespace

std::string Routes::newSession(RouteContext& context, Account& account)
{
    constexpr std::size_t kSessionsKept = 20;
    const std::string session = context.rng.token() + context.rng.token();
    // The account keeps the hash alone; the plain session exists in the return value and cannot be
    // read back later.
    account.sessionHashes.push_back(hashSession(session));
    // New hashes go to the back, so the front is the oldest: a 21st login ends the first session.
    if (account.sessionHashes.size() > kSessionsKept)
        account.sessionHashes.erase(account.sessionHashes.begin());
    changed(context, account);
    return session;
}

bool Routes::sessionValid(const Account& account, const std::string& session)
{
    if (session.empty())
        return false;
    const std::string hashed = hashSession(session);
    return std::ranges::find(account.sessionHashes, hashed) != account.sessionHashes.end();
}

std::string Routes::pictureUrl(const RouteContext& context, const std::string& token)
{
    return context.api.m_config.publicUrl + "/media/picture/" + token + ".jpg";
}

std::string Routes::styleUrl(const RouteContext& context, const std::string& token)
{
    return context.api.m_config.publicUrl + "/media/style/" + token + ".jpg";
}

// Deletes the invitations to a game from memory and from the store. With onlyIfClosed they stay as
// long as the game is waiting and has a free seat; a game that no longer exists loses them either
// way.
void Routes::dropInvitesOf(RouteContext& context, std::int32_t gameId, bool onlyIfClosed)
{
    ServerGame* found = game(context, gameId);
    if (onlyIfClosed && found && found->phase == Phase::Waiting
        && rules::seatedCount(*found) < found->game.player_count)
        return;
    auto& invites = context.api.m_invites;
    for (auto it = invites.begin(); it != invites.end();)
        if (it->second.game == gameId) {
            context.changes.deletedInvites.push_back(it->first);
            // erase returns the next element, so the iterator is advanced in the other branch
            // alone.
            it = invites.erase(it);
        } else {
            ++it;
        }
}

} // namespace vellomar::server
