// Users: device accounts, e-mail accounts, passwords, score, shop, feedback, version.

#include "DataStructs/ShopItems.h"
#include "DataStructs/TextLimits.h"
#include "server/api/Routes.h"
#include "server/rules/Match.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace vellomar::server {

namespace {

struct ScoreBody {
    std::int32_t score = 0;
};
// Lists the members for Boost.Describe's reflection; a field added to the struct has to be added
// here too, or reflection does not see it. The same holds for the other bodies below.
BOOST_DESCRIBE_STRUCT(ScoreBody, (), (score))

struct EmailBody {
    std::string email;
};
BOOST_DESCRIBE_STRUCT(EmailBody, (), (email))

struct SessionBody {
    std::string session;
};
BOOST_DESCRIBE_STRUCT(SessionBody, (), (session))

struct FeedbackBody {
    std::int32_t user = 0;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(FeedbackBody, (), (user, message))

/// The fields that an update or a device registration may change.
struct DeviceBody {
    // An empty text or NONE means "leave as it is", so a request with this body cannot clear a
    // field.
    std::string login_name;
    PhoneType device_type = PhoneType::NONE;
    std::string device_id;
};
BOOST_DESCRIBE_STRUCT(DeviceBody, (), (login_name, device_type, device_id))

/// Limits of the server's own; those of what a person types are `kTextLimits`.
struct Limits {
    // Counted in bytes, unlike names and passwords, which are measured with textLength.
    std::size_t token = 4096;
    std::size_t passwordMin = 6;
    // The lock starts when the count reaches this number, so the fifth failure already brings it.
    int freeLoginTries = 5;
    // Times are in milliseconds: a first lock of 30 seconds, at most an hour, and a minute between
    // two reset mails.
    Millis lockBase = 30'000;
    Millis lockMax = 3'600'000;
    Millis resetGap = 60'000;
};
constexpr Limits kLimits;

std::string lower(std::string text)
{
    // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
    // may hold for non-ASCII bytes.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The calendar day in UTC of a time in milliseconds since 1970, as year-month-day: 86'400'000
// gives "1970-01-02". Rounding down makes the whole day map to one date.
std::string today(Millis now)
{
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(now)));
    const std::chrono::year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// Draws codes until one is free, comparing each with every account's. With 32 characters in 8
// places there are about 1.1 trillion codes, so a second draw is rare.
std::string freshFriendCode(RouteContext& context)
{
    // I, O, 0 and 1 are left out, as they are easily misread.
    static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    for (;;) {
        std::string code;
        // sizeof counts the closing zero as well: 33 - 2 = 31 is the index of the last character.
        for (int i = 0; i < 8; ++i)
            code.push_back(kAlphabet[context.rng.between(0, static_cast<std::int32_t>(sizeof kAlphabet) - 2)]);
        const bool used = std::ranges::any_of(
            Routes::accounts(context), [&](const auto& entry) { return entry.second.friend_code == code; });
        if (!used)
            return code;
    }
}

/// One address: a comma or semicolon would make the reset's "To:" line name further recipients.
bool plausibleEmail(const std::string& email)
{
    const auto at = email.find('@');
    return textLength(email) <= kTextLimits.email && at != std::string::npos && at > 0
        && email.find('.', at) != std::string::npos && email.find_first_of(" \t\r\n\"<>,;") == std::string::npos;
}

/// The user answer that also carries a new session and the account's own e-mail.
Response withSession(RouteContext& context, Account& account)
{
    UserData user = Routes::publicUser(account);
    // The session is made on the account passed in, so callers must hand over the stored account
    // and not a copy.
    user.current_session = Routes::newSession(context, account);
    user.email = account.email;
    return reply::record(user);
}

/// Refuses while an e-mail has failed too often; the lock grows with every further failure.
bool locked(RouteContext& context, const std::string& key)
{
    // Looks up without creating an entry, so asking about an unknown key leaves the table as it
    // was. The lock is over at the very moment `until` is reached.
    const auto found = Routes::loginFailures(context).find(key);
    return found != Routes::loginFailures(context).end() && context.now < found->second.second;
}

void failed(RouteContext& context, const std::string& key)
{
    // The first failure of a key creates its entry with both values at zero. The count outlives a
    // lock, so the next failure after it locks for longer; a successful login or password change
    // erases the entry.
    auto& [count, until] = Routes::loginFailures(context)[key];
    ++count;
    if (count >= kLimits.freeLoginTries) {
        // The fifth failure locks for 30 seconds, the sixth for 60, the eleventh for 32 minutes.
        // From the twelfth on, 30 seconds << 7 would be 64 minutes and lockMax cuts it to an hour.
        // The cap of 7 also keeps the shift from overflowing as the count grows.
        const int over = std::min(count - kLimits.freeLoginTries, 7);
        until = context.now + std::min(kLimits.lockMax, kLimits.lockBase << over);
    }
}

/// Checks a password against hashes, outside the state's lock.
bool anyHashMatches(RouteContext& context, const std::vector<std::string>& hashes, const std::string& password)
{
    // Verifying is slow by design, so other requests go on meanwhile. `hashes` and `password` must
    // therefore be the caller's own copies, not references into an account, which may be replaced
    // while the lock is open.
    Passwords& passwords = Routes::passwords(context);
    return Routes::outsideLock(context, [&] {
        return std::ranges::any_of(hashes, [&](const std::string& hash) { return passwords.verify(hash, password); });
    });
}

// While the lock is let go, a failed write of another request reads every account anew, so
// the helpers below find `account` again by its id afterwards (null when it is gone).

bool passwordMatches(RouteContext& context, Account*& account, const std::string& password)
{
    // Temporary passwords from resets count as well as the real one. The real hash goes to the
    // front and is tried first; an account without a password has an empty one, which is left out.
    std::vector<std::string> hashes = account->resetHashes;
    if (!account->passwordHash.empty())
        hashes.insert(hashes.begin(), account->passwordHash);
    // Taken before the lock is let go, since `account` may no longer be valid afterwards.
    const std::int32_t id = account->id;
    const bool matches = anyHashMatches(context, hashes, password);
    account = Routes::account(context, id);
    // True implies that `account` is not null. After false it may be null, so callers must test it
    // before use.
    return matches && account;
}

// Returns a hash even when the account has gone in the meantime; callers have to test `account`
// before they store it.
std::string hashed(RouteContext& context, Account*& account, const std::string& password)
{
    Passwords& passwords = Routes::passwords(context);
    const std::int32_t id = account->id;
    std::string hash = Routes::outsideLock(context, [&] { return passwords.hash(password); });
    account = Routes::account(context, id);
    return hash;
}

// Checks the whole body before it changes a field, so a refused request leaves the account
// untouched. The account is reported as changed only if a value really differs, which spares a
// write for repeats.
Response applyDevice(RouteContext& context, Account& account)
{
    const auto change = body<DeviceBody>(context);
    if (!change)
        return reply::malformed("The body is not a user.");
    if (textLength(change->login_name) > kTextLimits.loginName || change->device_id.size() > kLimits.token)
        return reply::malformed("The name or the device token is too long.");
    bool any = false;
    if (!change->login_name.empty() && change->login_name != account.login_name) {
        account.login_name = change->login_name;
        any = true;
    }
    if (!change->device_id.empty() && change->device_id != account.device_id) {
        account.device_id = change->device_id;
        any = true;
    }
    if (change->device_type != PhoneType::NONE && change->device_type != account.device_type) {
        account.device_type = change->device_type;
        any = true;
    }
    if (any)
        Routes::changed(context, account);
    return reply::record(Routes::publicUser(account));
}

} // namespace

Response Routes::version(RouteContext& context)
{
    return reply::record(config(context).version);
}

Response Routes::createUser(RouteContext& context)
{
    const auto request = body<CreateUser>(context);
    if (!request)
        return reply::malformed("The body is not a new user.");
    if (request->login_name.empty() || textLength(request->login_name) > kTextLimits.loginName)
        return reply::malformed("login_name must have 1 to " + std::to_string(kTextLimits.loginName) + " characters.");
    if (request->device_id.size() > kLimits.token)
        return reply::malformed("device_id is too long.");
    // The same device token gets its device account back.
    if (!request->device_id.empty())
        for (auto& [id, existing] : accounts(context))
            if (existing.email.empty() && existing.device_id == request->device_id)
                return withSession(context, existing);
    // A device whose account has since gained an e-mail is passed over by the search above, so it
    // gets a fresh account here.
    Account account;
    account.id = freshAccountId(context);
    account.login_name = request->login_name;
    account.device_type = request->device_type;
    account.device_id = request->device_id;
    account.join_date = today(context.now);
    account.friend_code = freshFriendCode(context);
    account.chips = kStartingChips;
    account.shopId = context.rng.id();
    // From here on `stored` is used, not the local copy: the session made below has to land in the
    // account that the server keeps.
    Account& stored = accounts(context)[account.id] = account;
    changed(context, stored);
    return withSession(context, stored);
}

Response Routes::getUser(RouteContext& context)
{
    const Account* found = account(context, context.args[0]);
    if (!found)
        return reply::notFound();
    return reply::record(publicUser(*found));
}

Response Routes::getPlayer(RouteContext& context)
{
    const Account* found = account(context, context.args[0]);
    if (!found)
        return reply::notFound();
    // The user's seat in its newest game that is still on.
    const ServerGame* newest = nullptr;
    const Seat* seat = nullptr;
    // By reference, because `newest` and `seat` keep pointing into the games after the loop.
    for (const auto& [id, g] : games(context)) {
        if (g.phase == Phase::Over || g.phase == Phase::Closed)
            continue;
        // Seats that were left or removed do not count. Of two games created at the same time the
        // one met first stays, as the comparison is strict.
        for (const Seat& candidate : g.seats)
            if (candidate.data.user == found->id && !candidate.left && !candidate.removed
                && (!newest || g.createdAt > newest->createdAt)) {
                newest = &g;
                seat = &candidate;
            }
    }
    if (!seat)
        return reply::notFound();
    return reply::record(seat->data);
}

Response Routes::updateUser(RouteContext& context)
{
    Account* found = account(context, context.args[0]);
    if (!found)
        return reply::notFound();
    return applyDevice(context, *found);
}

// Does the same as updateUser, so registering a device can change the login name too.
Response Routes::addDevice(RouteContext& context)
{
    Account* found = account(context, context.args[0]);
    if (!found)
        return reply::notFound();
    return applyDevice(context, *found);
}

Response Routes::upgrade(RouteContext& context)
{
    const auto request = body<UpgradeData>(context);
    if (!request)
        return reply::malformed("The body is not an upgrade.");
    Account* found = account(context, request->user);
    if (!found)
        return reply::notFound();
    if (!found->email.empty()) {
        // A repeat whose answer was lost gets its answer again.
        if (lower(found->email) == lower(request->email) && passwordMatches(context, found, request->password))
            return withSession(context, *found);
        // `found` may be null by now, after the password check, and is not used here.
        return reply::conflict("This account already has an e-mail.");
    }
    // The checks that need no hashing come first, so a request that is bound to fail does not cost
    // a slow hash.
    if (!plausibleEmail(request->email))
        return reply::malformed("That is not an e-mail address.");
    if (const std::size_t length = textLength(request->password);
        length < kLimits.passwordMin || length > kTextLimits.password)
        return reply::malformed("A password has 6 to " + std::to_string(kTextLimits.password) + " characters.");
    if (accountByEmail(context, request->email))
        return reply::conflict("That e-mail already has an account.");
    // The lock is open while this runs, which is why both the account and the e-mail are looked at
    // again below.
    std::string hash = hashed(context, found, request->password);
    if (!found)
        return reply::notFound();
    // Another request may have taken the account or the e-mail meanwhile.
    if (!found->email.empty() || accountByEmail(context, request->email))
        return reply::conflict("That e-mail already has an account.");
    found->email = request->email;
    found->passwordHash = std::move(hash);
    // Raises the tier to 1 but leaves a higher one alone.
    found->tier = std::max(found->tier, 1);
    changed(context, *found);
    return withSession(context, *found);
}

Response Routes::login(RouteContext& context)
{
    const auto request = body<LoginData>(context);
    if (!request)
        return reply::malformed("The body is not a login.");
    // Lower case, so that different spellings of one address share a count.
    const std::string key = lower(request->email);
    // Tested before the password, so during a lock even the right one is refused and no hash is
    // computed.
    if (locked(context, key))
        return reply::error(429, "Too many tries; wait a while.");
    Account* found = accountByEmail(context, request->email);
    // An unknown e-mail counts as a failure too and gets the same answer as a wrong password.
    if (!found || !passwordMatches(context, found, request->password)) {
        failed(context, key);
        return reply::error(403, "Wrong e-mail or password.");
    }
    loginFailures(context).erase(key);
    return withSession(context, *found);
}

Response Routes::sessionLogin(RouteContext& context)
{
    const Account* found = account(context, context.args[0]);
    if (!found)
        return reply::notFound();
    const auto request = body<SessionBody>(context);
    if (!request)
        return reply::malformed("The body is not a session.");
    // Confirms the session the caller already has; unlike login, it does not make a new one.
    if (!sessionValid(*found, request->session))
        return reply::error(403, "That session is not valid.");
    return reply::record(publicUser(*found));
}

Response Routes::changePassword(RouteContext& context)
{
    Account* found = account(context, context.args[0]);
    if (!found)
        return reply::notFound();
    const auto request = body<PassChangeData>(context);
    if (!request)
        return reply::malformed("The body is not a password change.");
    // The same form of key as in login, so wrong old passwords and failed logins add up to one
    // count.
    const std::string key = lower(found->email);
    if (found->email.empty() || lower(request->email) != key)
        return reply::error(403, "Wrong e-mail or password.");
    if (locked(context, key))
        return reply::error(429, "Too many tries; wait a while.");
    if (const std::size_t length = textLength(request->password);
        length < kLimits.passwordMin || length > kTextLimits.password)
        return reply::malformed("A password has 6 to " + std::to_string(kTextLimits.password) + " characters.");
    // Kept apart because passwordMatches may set `found` to null.
    const std::int32_t id = found->id;
    // A temporary password is accepted as the old one, which is how a reset is completed.
    if (!passwordMatches(context, found, request->old_password)) {
        // The change may be done already, its answer lost.
        const bool done = found && !found->passwordHash.empty()
            && anyHashMatches(context, {found->passwordHash}, request->password);
        // The second hash check opened the lock again, so the earlier pointer can't be relied on.
        found = account(context, id);
        // If the new password is already the stored one, the request is taken as a repeat: it
        // succeeds and is not counted as a failure.
        if (done && found)
            return reply::record(publicUser(*found));
        failed(context, key);
        return reply::error(403, "Wrong e-mail or password.");
    }
    loginFailures(context).erase(key);
    std::string hash = hashed(context, found, request->password);
    if (!found)
        return reply::notFound();
    found->passwordHash = std::move(hash);
    // The temporary passwords end with the change; otherwise they would go on opening the account.
    found->resetHashes.clear();
    changed(context, *found);
    return reply::record(publicUser(*found));
}

Response Routes::resetPassword(RouteContext& context)
{
    const auto request = body<EmailBody>(context);
    if (!request)
        return reply::malformed("The body is not an e-mail.");
    if (!config(context).mailer)
        return reply::error(503, "This server sends no mail.");
    Account* found = accountByEmail(context, request->email);
    if (!found)
        return reply::error(412, "No account has that e-mail.");
    // Shares the table with the login failures, but the prefix keeps the keys apart: waiting for
    // the next reset does not lock the login.
    const std::string key = "reset:" + lower(found->email);
    if (locked(context, key))
        return reply::error(429, "A temporary password was sent a moment ago.");
    // 12 characters, above the minimum length that a chosen password must have.
    const std::string temporary = context.rng.token().substr(0, 12);
    const std::string text = "Hello " + found->login_name + ",\n\nyour temporary Vellomar password is " + temporary
        + "\n\nYour old password stays valid too. Change the password in the game's settings.\n";
    const Mailer& mailer = config(context).mailer;
    // Address, text and id are copies, since the account may be replaced while the mail is being
    // sent.
    const std::string to = found->email;
    const std::int32_t id = found->id;
    // The mail goes out before anything is recorded. If sending fails, no temporary password is
    // stored and the user can try again at once.
    if (!outsideLock(context, [&] { return mailer(to, "Your Vellomar password", text); }))
        return reply::error(503, "The mail could not be sent; try again later.");
    // Only the time matters for resets; it is set on the first mail without any free tries.
    auto& [count, until] = loginFailures(context)[key];
    count += 1;
    until = context.now + kLimits.resetGap;
    found = account(context, id);
    std::string hash = found ? hashed(context, found, temporary) : std::string();
    // Covers both chances to lose the account: during the mail and during the hashing.
    if (!found)
        return reply::error(503, "The server could not store this; try again.");
    found->resetHashes.push_back(std::move(hash));
    // Keeps the three newest temporary passwords: a fourth reset drops the oldest, at the front.
    if (found->resetHashes.size() > 3)
        found->resetHashes.erase(found->resetHashes.begin());
    changed(context, *found);
    return reply::ok();
}

Response Routes::trackScore(RouteContext& context)
{
    Account* found = account(context, context.args[0]);
    if (!found)
        return reply::notFound();
    const auto request = body<ScoreBody>(context);
    if (!request)
        return reply::malformed("The body is not a score.");
    // Keeps the best score. A lower or equal one is answered with ok but changes nothing, so
    // repeats do no harm.
    if (request->score > found->score) {
        found->score = request->score;
        changed(context, *found);
    }
    return reply::ok();
}

Response Routes::buy(RouteContext& context)
{
    Account* found = account(context, context.args[0]);
    if (!found)
        return reply::notFound();
    const auto purchase = body<ShopPurchase>(context);
    if (!purchase)
        return reply::malformed("The body is not a purchase.");
    if (!sessionValid(*found, purchase->session))
        return reply::error(403, "Sign in again to shop.");
    const auto item = shopItem(purchase->purchase_num);
    if (!item)
        return reply::malformed("No such item.");
    // Reads the chips when called, so it shows the old balance in the refusal and the new one
    // after the purchase.
    const auto shop = [&] { return UserShop {found->shopId, found->id, found->chips}; };
    // NoAd counts as owned by everyone. The free chips are not put in the owned list; their own
    // flag makes them a gift that is given once.
    const bool owned = item->item == ItemID::NoAd
        || std::ranges::find(found->owned, purchase->purchase_num) != found->owned.end()
        || (item->item == ItemID::Chips && found->chipsBonusTaken);
    // A repeated purchase ends here with the current balance and is not charged twice.
    if (owned)
        return reply::record(shop(), 412);
    if (item->item == ItemID::Chips) {
        found->chipsBonusTaken = true;
        found->chips += kFreeChips;
    } else {
        // A balance equal to the cost is enough and leaves zero; the test keeps the chips from
        // going negative.
        if (found->chips < item->cost)
            return reply::error(417, "Not enough chips.");
        found->chips -= item->cost;
        found->owned.push_back(purchase->purchase_num);
    }
    changed(context, *found);
    return reply::record(shop());
}

Response Routes::feedback(RouteContext& context)
{
    const auto request = body<FeedbackBody>(context);
    if (!request)
        return reply::malformed("The body is not feedback.");
    Account* found = account(context, request->user);
    if (!found)
        return reply::notFound();
    // A message that is too long is shortened, not refused. It is queued in the request's changes,
    // not kept in the account.
    context.changes.feedback.emplace_back(found->id, clipText(request->message, kTextLimits.feedback));
    if (!found->has_reviewed) {
        found->has_reviewed = true;
        changed(context, *found);
    }
    return reply::ok();
}

// Sets the same flag as feedback, without a message; when it is already set, nothing is written.
Response Routes::review(RouteContext& context)
{
    Account* found = account(context, context.args[0]);
    if (!found)
        return reply::notFound();
    if (!found->has_reviewed) {
        found->has_reviewed = true;
        changed(context, *found);
    }
    return reply::ok();
}

} // namespace vellomar::server
