// Friends, friend requests and game invitations.

#include "server/api/Routes.h"
#include "server/rules/Match.h"

#include <algorithm>

namespace vellomar::server {

namespace {

// The default is a refusal, so an answer object starts out as not accepted.
struct AcceptBody {
    bool accept = false;
};
BOOST_DESCRIBE_STRUCT(AcceptBody, (), (accept))

struct InviteBody {
    std::int32_t game = 0;
    std::int32_t sender = 0;
    std::int32_t recipient = 0;
};
BOOST_DESCRIBE_STRUCT(InviteBody, (), (game, sender, recipient))

bool areFriends(const Account& a, const Account& b)
{
    // Looks at one side only. That is enough while both lists agree, which befriend and unfriend
    // keep up by editing the two together.
    return std::ranges::find(a.friends, b.id) != a.friends.end();
}

// Walks all accounts and returns the first match, or null.
Account* byCode(RouteContext& context, const std::string& code)
{
    // Without this test an empty code would match an account whose own friend_code is empty.
    if (code.empty())
        return nullptr;
    for (auto& [id, account] : Routes::accounts(context))
        if (account.friend_code == code)
            return &account;
    return nullptr;
}

/// A pending request from `from` to `to`, made unless one is pending already.
void request(RouteContext& context, const Account& from, const Account& to)
{
    // Only an unanswered request in the same direction blocks a new one. A request from B to A
    // does not stop one from A to B, and after a refusal the same user may ask again.
    for (const auto& [id, pending] : Routes::friendRequests(context))
        if (!pending.processed && pending.friender == from.id && pending.friendee == to.id)
            return;
    FriendRequest made;
    // Draws until the id is free, since storing under a used id would replace another request.
    made.id = context.rng.id();
    while (Routes::friendRequests(context).contains(made.id))
        made.id = context.rng.id();
    made.friendee = to.id;
    made.friender = from.id;
    Routes::friendRequests(context)[made.id] = made;
    context.changes.friendRequests.push_back(made);
}

/// 406, 412 and 417 as the add-friend panel reads them.
Response requestChecked(RouteContext& context, Account* from, Account* to)
{
    // Both null tests must precede the comparisons, which read the accounts. An unknown sender is
    // "not found", while an unknown recipient has the panel's own status.
    if (!from)
        return reply::notFound();
    if (!to)
        return reply::error(412, "No user has that friend code.");
    if (to->id == from->id)
        return reply::error(417, "That is your own friend code.");
    if (areFriends(*from, *to))
        return reply::error(406, "You are friends already.");
    request(context, *from, *to);
    return reply::ok();
}

// Each side is tested separately, so no id is entered twice and a friendship held by only one side
// is completed.
void befriend(RouteContext& context, Account& a, Account& b)
{
    if (!areFriends(a, b))
        a.friends.push_back(b.id);
    if (!areFriends(b, a))
        b.friends.push_back(a.id);
    Routes::changed(context, a);
    Routes::changed(context, b);
}

// An invitation stands while its game exists, waits and has a free seat. With player_count 4 it is
// hidden at four seated players and shows again when one leaves, because nothing is deleted here.
bool invitationStands(RouteContext& context, const StoredInvite& invite)
{
    const ServerGame* g = Routes::game(context, invite.game);
    return g && g->phase == Phase::Waiting && rules::seatedCount(*g) < g->game.player_count;
}

} // namespace

Response Routes::friends(RouteContext& context)
{
    // An unknown account gets an empty list, not an error, and friends whose accounts no longer
    // exist are left out.
    const Account* found = account(context, context.args[0]);
    std::vector<Friend> list;
    if (found)
        for (const std::int32_t id : found->friends)
            if (const Account* other = account(context, id))
                list.push_back(Friend {other->id, {}, other->login_name, other->friend_code, {}});
    return reply::list(list);
}

Response Routes::friendRequest(RouteContext& context)
{
    const auto invite = body<FriendInvite>(context);
    if (!invite)
        return reply::malformed("The body is not a friend request.");
    return requestChecked(context, account(context, invite->sender), byCode(context, invite->friend_code));
}

Response Routes::friendRequestOther(RouteContext& context)
{
    const auto invite = body<FriendInviteOther>(context);
    if (!invite)
        return reply::malformed("The body is not a friend request.");
    return requestChecked(context, byCode(context, invite->my_code), byCode(context, invite->their_code));
}

Response Routes::friendRequestMultiple(RouteContext& context)
{
    const auto invite = body<FriendInviteMult>(context);
    if (!invite)
        return reply::malformed("The body is not a friend request.");
    const Account* from = account(context, invite->sender_id);
    if (!from)
        return reply::notFound();
    // Bounds the entries looked at, not the requests made: of 20 ids the last four are ignored,
    // and unsuitable ones among the first 16 use up their places.
    constexpr std::size_t kMaxAtOnce = 16;
    for (std::size_t i = 0; i < invite->id_list.size() && i < kMaxAtOnce; ++i) {
        // Unknown users, the sender and present friends are passed over in silence, so one
        // unsuitable id does not stop the rest of the list.
        const Account* to = account(context, invite->id_list[i]);
        if (to && to->id != from->id && !areFriends(*from, *to))
            request(context, *from, *to);
    }
    return reply::ok();
}

Response Routes::pendingRequests(RouteContext& context)
{
    const auto user = static_cast<std::int32_t>(context.args[0]);
    std::vector<FriendRequest> pending;
    // User 0 stands for nobody and gets an empty list. Otherwise only unanswered requests are
    // shown, and only if the asking account still exists.
    if (user != 0)
        for (const auto& [id, made] : friendRequests(context))
            if (!made.processed && made.friendee == user && account(context, made.friender))
                pending.push_back(made);
    return reply::list(pending);
}

Response Routes::processRequest(RouteContext& context)
{
    const auto found = friendRequests(context).find(static_cast<std::int32_t>(context.args[0]));
    if (found == friendRequests(context).end())
        return reply::notFound();
    const auto answer = body<AcceptBody>(context);
    if (!answer)
        return reply::malformed("The body is not an answer.");
    // A reference into the map, so the answer set below stays in the server's state.
    FriendRequest& made = found->second;
    // The first answer counts: accepting after a refusal is acknowledged but changes nothing.
    if (made.processed)
        return reply::ok();
    made.processed = true;
    made.accepted = answer->accept;
    // Copied after both fields are set, so the recorded request carries the answer.
    context.changes.friendRequests.push_back(made);
    Account* friender = account(context, made.friender);
    Account* friendee = account(context, made.friendee);
    // Either account may be gone by now; the request is then still marked as answered, but no
    // friendship is made.
    if (answer->accept && friender && friendee)
        befriend(context, *friender, *friendee);
    return reply::ok();
}

Response Routes::unfriend(RouteContext& context)
{
    const auto request = body<Unfriend>(context);
    if (!request)
        return reply::malformed("The body is not an unfriend.");
    Account* user = account(context, request->user);
    Account* enemy = account(context, request->enemy);
    if (!user || !enemy)
        return reply::notFound();
    // The sum makes both erasures run; with || a hit in the first list would leave the second
    // untouched. If neither list held the other user, nothing is marked as changed.
    if (std::erase(user->friends, enemy->id) + std::erase(enemy->friends, user->id) > 0) {
        changed(context, *user);
        changed(context, *enemy);
    }
    return reply::ok();
}

Response Routes::inviteToGame(RouteContext& context)
{
    const auto invite = body<InviteBody>(context);
    if (!invite)
        return reply::malformed("The body is not an invitation.");
    ServerGame* g = game(context, invite->game);
    const Account* sender = account(context, invite->sender);
    const Account* recipient = account(context, invite->recipient);
    if (!g || !sender || !recipient)
        return reply::notFound();
    // The creator may invite without holding a seat. Anyone else needs a seat in this game that
    // rules::seatCounts accepts.
    const bool member = sender->id == g->game.creator || std::ranges::any_of(g->seats, [&](const Seat& seat) {
        return seat.data.user == sender->id && rules::seatCounts(*g, seat);
    });
    if (!member)
        return reply::conflict("Only a game's players invite to it.");
    // Comes before the test for a full game, so a repeated invitation is acknowledged even after
    // the game has filled up. Who sent the first one does not matter.
    for (const auto& [id, made] : invites(context))
        if (made.game == g->game.id && made.recipient == recipient->id)
            return reply::ok();
    if (g->phase != Phase::Waiting || rules::seatedCount(*g) >= g->game.player_count)
        return reply::conflict("The game is full or has started.");
    StoredInvite made {freshInviteId(context), g->game.id, sender->id, recipient->id};
    invites(context)[made.id] = made;
    context.changes.invites.push_back(made);
    return reply::ok();
}

Response Routes::inbox(RouteContext& context)
{
    const auto user = static_cast<std::int32_t>(context.args[0]);
    std::vector<GameInvite> list;
    // Each invitation is tested again at reading time, since its game may have filled, started or
    // gone. That test also proves that the game exists, which the dereference below needs.
    if (user != 0)
        for (const auto& [id, made] : invites(context))
            if (made.recipient == user && invitationStands(context, made))
                list.push_back(GameInvite {made.id, shownGame(*game(context, made.game)), made.sender, made.recipient});
    return reply::list(list);
}

Response Routes::declineInvite(RouteContext& context)
{
    const auto found = invites(context).find(static_cast<std::int32_t>(context.args[0]));
    // Declining twice is the same as once.
    if (found == invites(context).end())
        return reply::ok();
    // A copy, because erasing the entry makes found invalid while the ids are still needed.
    const StoredInvite made = found->second;
    invites(context).erase(found);
    context.changes.deletedInvites.push_back(made.id);
    // The game or the recipient may be gone; the invitation is removed all the same, and only the
    // note in the game is left out.
    if (ServerGame* g = game(context, made.game))
        if (const Account* recipient = account(context, made.recipient)) {
            g->declined.push_back(recipient->login_name);
            changed(context, *g);
        }
    return reply::ok();
}

Response Routes::textInvite(RouteContext& context)
{
    if (!body<AcceptBody>(context))
        return reply::malformed("The body is not an answer.");
    return reply::ok();
}

} // namespace vellomar::server
