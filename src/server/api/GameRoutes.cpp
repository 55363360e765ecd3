// Creating, joining, filling, dealing, starting, copying and leaving games; search.

#include "DataStructs/TextLimits.h"
#include "server/api/Routes.h"
#include "server/rules/Deal.h"
#include "server/rules/Match.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellomar::server {

namespace {

// The default 0 lies below the first valid team, 1, so joinTeam refuses it.
struct TeamBody {
    std::int32_t team = 0;
};
// Boost.Describe sees the members listed here and no others, so a new member has to be added to
// the list too.
BOOST_DESCRIBE_STRUCT(TeamBody, (), (team))

/// Names of computer players, in the order they take seats: one for every seat of the largest
/// game, so that no two computers at a table share a name.
constexpr const char* kComputerNames[] = {
    "Ada (CPU)",
    "Basil (CPU)",
    "Clio (CPU)",
    "Dario (CPU)",
    "Edda (CPU)",
    "Fenn (CPU)",
    "Gia (CPU)",
    "Hugo (CPU)",
    "Iris (CPU)",
    "Jonas (CPU)",
    "Kira (CPU)",
    "Lev (CPU)",
};
// Raising the player limit without adding names stops the build here.
static_assert(std::size(kComputerNames) >= std::size_t(rules::kLimits.maxPlayers));

/// The game as answers give it: the creator's location only to about a kilometre.
Game shown(const ServerGame& game)
{
    Game copy = game.game;
    // Counted afresh from the seats, so the answer is right even where the stored players_in lags
    // behind.
    copy.players_in = rules::seatedCount(game);
    // Two decimals of a degree are about 1.1 km of latitude: 52.5163 is shown as 52.52. The stored
    // game keeps the exact value, since this works on a copy.
    copy.x = static_cast<float>(std::round(copy.x * 100.0) / 100.0);
    copy.y = static_cast<float>(std::round(copy.y * 100.0) / 100.0);
    return copy;
}

// Great-circle distance by the haversine formula, arguments in degrees. One degree of latitude
// comes to 6371 * pi / 180, about 111.2 km.
double distanceKm(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double kEarthKm = 6371.0;
    const auto rad = [](double degrees) { return degrees * std::numbers::pi / 180.0; };
    const double dLat = rad(lat2 - lat1);
    const double dLon = rad(lon2 - lon1);
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(rad(lat1)) * std::cos(rad(lat2)) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // For points on opposite sides of the globe, rounding can lift the root just above 1, where
    // asin gives NaN; min prevents that.
    return 2 * kEarthKm * std::asin(std::min(1.0, std::sqrt(a)));
}

constexpr double kNearbyKm = 50.0;

// Whether a stranger may be shown this game in a search: it is still waiting, asks for no password
// and has a free seat.
bool joinable(const ServerGame& game)
{
    return game.phase == Phase::Waiting && !game.game.password_needed
        && rules::seatedCount(game) < game.game.player_count;
}

/// A game made from a client's settings: the server decides the id, state and dates.
Response makeGame(RouteContext& context, Game settings, ServerGame** made)
{
    // Checks come before any id is drawn or game stored, so a refusal leaves no trace and *made
    // stays as the caller set it.
    if (const auto problem = rules::settingsProblem(settings))
        return reply::malformed(*problem);
    const Account* creator = Routes::account(context, settings.creator);
    if (!creator)
        return reply::notFound();
    ServerGame game;
    game.game = settings;
    game.game.id = Routes::freshGameId(context);
    game.game.creator_name = creator->login_name;
    // A game left without a name is found and shown under its creator's.
    if (game.game.name.empty())
        game.game.name = clipText(creator->login_name, kTextLimits.gameName);
    // From here on, values the client sent for state and dates are overwritten, so a posted game
    // cannot claim to be started or to have matches.
    game.game.active = 1;
    game.game.current_turn = 0;
    game.game.players_in = 0;
    game.game.matches_made = 0;
    // Derived from team_count, so the two cannot contradict each other.
    game.game.team = settings.team_count > 0;
    game.game.start_date.clear();
    game.game.start_time.clear();
    game.game.time_of_last_move.clear();
    game.createdAt = context.now;
    game.touchedAt = context.now;
    // Read before the move on the next line, since the id is still needed as the key and for the
    // presence entry.
    const std::int32_t id = game.game.id;
    ServerGame& stored = Routes::games(context)[id] = std::move(game);
    // Starts the creator's silence clock now; a default value could make the sweep take the
    // creator for long gone.
    Routes::presence(context, id).creatorSeenAt = context.now;
    Routes::changed(context, stored);
    *made = &stored;
    return reply::record(shown(stored));
}

} // namespace

// The client's settings are checked and completed in makeGame; the pointer to the new game is of
// no use here.
Response Routes::createGame(RouteContext& context)
{
    const auto settings = body<Game>(context);
    if (!settings)
        return reply::malformed("The body is not a game.");
    ServerGame* made = nullptr;
    return makeGame(context, *settings, &made);
}

Game Routes::shownGame(const ServerGame& game)
{
    return shown(game);
}

Response Routes::createGameWithPictures(RouteContext& context)
{
    const auto request = body<GameAndPictures>(context);
    if (!request)
        return reply::malformed("The body is not a game with pictures.");
    ServerGame* made = nullptr;
    Response response = makeGame(context, request->game, &made);
    // makeGame sets the pointer on success alone, so null means that its response is the refusal
    // to pass on.
    if (!made)
        return response;
    Response stored = storePictures(context, *made, 0, request->pictures);
    // The game is already in the maps and marked when its pictures are refused. Everything must be
    // taken back, or the client would get an error while a game without pictures stayed open.
    if (stored.status != 200) {
        const std::int32_t id = made->game.id;
        games(context).erase(id);
        context.api.m_presence.erase(id);
        context.dirtyGames.erase(id);
        // The commit still runs after a refusal, so pictures queued before the bad one have to go
        // as well.
        context.changes.pictures.clear();
        return stored;
    }
    return reply::record(shown(*made));
}

// Gives a user the seat already held, or takes a new one while the room is waiting and not full.
// Because the seat is looked up first, a repeated join returns the same seat instead of adding a
// second.
Response Routes::joinGame(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    const auto join = body<JoinData>(context);
    if (!join)
        return reply::malformed("The body is not a join.");
    if (textLength(join->player_name) > kTextLimits.loginName)
        return reply::malformed("player_name is too long.");
    ServerGame& g = *found;
    if (g.phase == Phase::Closed)
        return reply::conflict("This waiting room is closed.");
    // Null for a guest and for an unknown user id; both go on as a new player without an account.
    const Account* user = account(context, join->user_id);

    // A seated user gets the same seat back.
    if (user)
        for (Seat& seat : g.seats) {
            // A removed seat is passed over, so its user counts as a newcomer and can get a new
            // seat if there is still room.
            if (seat.data.user != user->id || seat.removed)
                continue;
            if (seat.left) {
                // A seat given up before the start has no place in the match.
                if (seat.leftWaiting && g.phase != Phase::Waiting)
                    return reply::conflict("The game has started.");
                // While this user was away the place may have been taken, so coming back needs a
                // free seat like any join.
                if (g.phase == Phase::Waiting && rules::seatedCount(g) >= g.game.player_count)
                    return reply::conflict("The game is full.");
                seat.left = false;
                seat.leftWaiting = false;
                g.game.players_in = rules::seatedCount(g);
                changed(context, g);
            }
            // A seat that was not left is returned unchanged, without marking the game, even if
            // the match is running.
            return reply::record(seat.data);
        }
    if (g.phase != Phase::Waiting)
        return reply::conflict("The game has started.");
    if (rules::seatedCount(g) >= g.game.player_count)
        return reply::conflict("The game is full.");

    Seat seat;
    seat.data.id = freshPlayerId(context, g.game.id);
    seat.data.user = user ? user->id : 0;
    seat.data.game = g.game.id;
    // The name sent with the join wins, then the account's login name, then "Player".
    seat.data.name = !join->player_name.empty() ? join->player_name : user ? user->login_name : "Player";
    const bool isCreator = user && user->id == g.game.creator;
    // Each picture covers two cards: with 24 cards, 12 pictures are enough and the new player is
    // asked for none.
    const bool enoughPictures = std::ssize(g.pictures) >= g.game.card_count / 2;
    seat.data.pics_needed = enoughPictures ? 0 : rules::picturesNeeded(g.game, isCreator);
    seat.data.has_pictures = seat.data.pics_needed > 0;
    // A style id that is no longer known leaves the card back URL as it was, and the join still
    // succeeds.
    if (g.game.card_style > 0)
        if (const auto style = styles(context).find(g.game.card_style); style != styles(context).end())
            seat.data.card_back_url = styleUrl(context, style->second.token);
    // NaN and infinity are stored as 0, so later sums and comparisons see ordinary numbers.
    seat.latitude = std::isfinite(join->latitude) ? join->latitude : 0;
    seat.longitude = std::isfinite(join->longitude) ? join->longitude : 0;
    g.seats.push_back(seat);
    g.game.players_in = rules::seatedCount(g);
    if (isCreator)
        presence(context, g.game.id).creatorSeenAt = context.now;

    // The joined invitation goes, and all of them once the game is full.
    for (auto it = invites(context).begin(); it != invites(context).end();)
        if (it->second.game == g.game.id
            && (it->second.recipient == seat.data.user || g.game.players_in >= g.game.player_count)) {
            // The deletion is queued for the store along with the erase, or the invitation would
            // return with the next reload.
            context.changes.deletedInvites.push_back(it->first);
            it = invites(context).erase(it);
        } else {
            ++it;
        }
    changed(context, g);
    return reply::record(seat.data);
}

// Seats computer players until the room is full. A repeated call finds no free seat and changes
// nothing, and once the match has started the game is returned as it is.
Response Routes::fillWithAI(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    ServerGame& g = *found;
    std::int32_t difficulty = 5;
    if (const auto given = context.query.find("difficulty"); given != context.query.end()) {
        try {
            // stoi throws on text without a number and on a number too large for int; both give
            // the same 400 as a value outside 1 to 5.
            difficulty = std::stoi(given->second);
        } catch (const std::exception&) {
            return reply::malformed("difficulty must be 1 to 5.");
        }
    }
    if (difficulty < 1 || difficulty > 5)
        return reply::malformed("difficulty must be 1 to 5.");
    if (g.phase == Phase::Closed)
        return reply::conflict("This waiting room is closed.");
    if (g.phase != Phase::Waiting)
        return reply::record(shown(g));
    std::size_t nameIndex = 0;
    // With four places and one human seated, the loop adds three computers: Ada, Basil and Clio.
    while (rules::seatedCount(g) < g.game.player_count) {
        Seat seat;
        seat.data.id = freshPlayerId(context, g.game.id);
        seat.data.game = g.game.id;
        seat.data.ai_player = true;
        seat.data.difficulty = difficulty;
        seat.data.uploaded = true;
        // A name no seat of this game has yet.
        for (; nameIndex < std::size(kComputerNames); ++nameIndex)
            if (std::ranges::none_of(g.seats, [&](const Seat& s) { return s.data.name == kComputerNames[nameIndex]; }))
                break;
        seat.data.name = nameIndex < std::size(kComputerNames) ? kComputerNames[nameIndex] : "Computer";
        // The name just used is not tested again; the index only moves forward through the list.
        ++nameIndex;
        g.seats.push_back(seat);
        changed(context, g);
    }
    g.game.players_in = rules::seatedCount(g);
    // The game is marked only if a seat was added above, so a call that found the room full leaves
    // the invitations alone.
    if (context.dirtyGames.contains(g.game.id))
        dropInvitesOf(context, g.game.id, false);
    return reply::record(shown(g));
}

Response Routes::createGrid(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    if (found->phase == Phase::Closed)
        return reply::conflict("This waiting room is closed.");
    // Cards are dealt once. Later calls return the same grid, so all devices of a game lay out the
    // same cards.
    if (found->grid.empty()) {
        rules::dealIfNeeded(*found, context.rng);
        changed(context, *found);
    }
    return reply::list(found->grid);
}

Response Routes::startGame(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    // The start is decided by the rules. Repeat means that the match already runs: the caller gets
    // the game as on the first call, with nothing stored or dropped again.
    switch (rules::start(*found, presence(context, found->game.id), context.now, context.rng)) {
    case rules::Outcome::Done:
        changed(context, *found);
        dropInvitesOf(context, found->game.id, false);
        break;
    case rules::Outcome::Repeat:
        break;
    default:
        return reply::conflict("This game cannot start: it is closed or nobody has joined.");
    }
    return reply::record(shown(*found));
}

// Makes a new waiting room with the same settings and pictures and invites the other humans to it.
// Seats, cards and flips are not taken over.
Response Routes::copyGame(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    // Several players may ask for a rematch; they all get the one copy. Should it have been
    // deleted since, a new one is made.
    if (found->copiedTo != 0)
        if (const ServerGame* copy = game(context, found->copiedTo))
            return reply::record(shown(*copy));
    const Account* creator = account(context, found->game.creator);
    if (!creator)
        return reply::notFound();

    ServerGame copy;
    copy.game = found->game;
    copy.game.id = freshGameId(context);
    copy.game.active = 1;
    copy.game.current_turn = 0;
    copy.game.players_in = 0;
    copy.game.matches_made = 0;
    copy.game.creator_name = creator->login_name;
    copy.createdAt = context.now;
    copy.touchedAt = context.now;
    for (const PictureInfo& picture : found->pictures) {
        const auto bytes = store(context).picture(picture.token);
        // A picture whose bytes cannot be found is left out and the copy goes on without it.
        if (!bytes)
            continue;
        // The copy gets its own picture ids, tokens and bytes, so it does not depend on the rows
        // of the first game.
        PictureInfo info {freshPictureId(context), 0, picture.caption, context.rng.token()};
        copy.pictures.push_back(info);
        context.changes.pictures.push_back(StoredPicture {info.id, copy.game.id, info.token, *bytes});
    }
    found->copiedTo = copy.game.id;
    changed(context, *found);
    const std::int32_t id = copy.game.id;
    // Inserting into a std::map moves no other element, so found stays valid for the seat loop
    // below.
    ServerGame& stored = games(context)[id] = std::move(copy);
    presence(context, id).creatorSeenAt = context.now;
    changed(context, stored);

    // The other humans of the finished game are invited to the new one.
    for (const Seat& seat : found->seats) {
        // Computers, removed players, guests and deleted accounts get no invitation, nor does the
        // creator, who would be inviting himself.
        if (seat.data.ai_player || seat.removed || seat.data.user == 0 || seat.data.user == creator->id
            || !account(context, seat.data.user))
            continue;
        StoredInvite invite {freshInviteId(context), id, creator->id, seat.data.user};
        // Put into the map at once, so the next freshInviteId sees the id as taken.
        invites(context)[invite.id] = invite;
        context.changes.invites.push_back(invite);
    }
    return reply::record(shown(stored));
}

Response Routes::updateGame(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    const auto settings = body<Game>(context);
    if (!settings)
        return reply::malformed("The body is not a game.");
    if (const auto problem = rules::settingsProblem(*settings))
        return reply::malformed(*problem);
    if (found->phase != Phase::Waiting)
        return reply::conflict("Only a waiting room's settings can change.");
    // Equal is allowed: with three seated, a new count of 3 passes and 2 is refused.
    if (settings->player_count < rules::seatedCount(*found))
        return reply::conflict("More players have joined than the new count.");
    Game& g = found->game;
    // A full copy and not a reference, because it is compared with the new settings after they are
    // put together.
    const Game before = g;
    const Game& in = *settings;
    // A grid dealt for the old number or kind of cards no longer fits; once empty, createGrid
    // deals a new one.
    if (in.card_count != g.card_count || in.card_range != g.card_range || in.hearts != g.hearts || in.clubs != g.clubs
        || in.diamonds != g.diamonds || in.spades != g.spades)
        found->grid.clear();
    // Starts from the client's settings and puts back what it may not change, so a setting added
    // to Game later is editable unless it is restored here.
    Game next = in;
    // Identity and state stay the server's.
    next.id = before.id;
    next.creator = before.creator;
    next.creator_name = before.creator_name;
    if (next.name.empty())
        next.name = clipText(before.creator_name, kTextLimits.gameName);
    next.active = before.active;
    next.current_turn = before.current_turn;
    next.players_in = before.players_in;
    next.matches_made = before.matches_made;
    next.start_date = before.start_date;
    next.start_time = before.start_time;
    next.time_of_last_move = before.time_of_last_move;
    next.team = next.team_count > 0;
    // Sending the same settings again does not mark the game, so nothing is written and its idle
    // time runs on.
    if (!(next == before)) {
        g = next;
        changed(context, *found);
    }
    return reply::record(shown(*found));
}

Response Routes::deleteGame(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    // Without authentication, only a game that nobody plays in any more can go.
    const bool inUse = found->phase != Phase::Over && found->phase != Phase::Closed
        && std::ranges::any_of(
            found->seats, [](const Seat& seat) { return !seat.data.ai_player && !seat.left && !seat.removed; });
    if (inUse)
        return reply::conflict("Players are still in this game.");
    const std::int32_t id = found->game.id;
    dropInvitesOf(context, id, false);
    games(context).erase(id);
    context.api.m_presence.erase(id);
    // The game is already out of the map, so a mark left behind would have nothing to point to at
    // the commit.
    context.dirtyGames.erase(id);
    context.changes.deletedGames.push_back(id);
    return reply::ok();
}

namespace {
// Pauses or resumes a game for the holder of any seat in it. Asking for the state it already has
// succeeds without a write.
Response setPaused(RouteContext& context, bool paused)
{
    ServerGame* found = Routes::game(context, context.args[0]);
    if (!found || !rules::findSeat(*found, static_cast<std::int32_t>(context.args[1])))
        return reply::notFound();
    if (found->paused != paused) {
        found->paused = paused;
        Routes::changed(context, *found);
    }
    return reply::record(Routes::shownGame(*found));
}
} // namespace

Response Routes::pauseGame(RouteContext& context)
{
    return setPaused(context, true);
}
Response Routes::openGame(RouteContext& context)
{
    return setPaused(context, false);
}

Response Routes::leaveGame(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    // The body is read before the game is looked up, so a malformed one gets 400 even when the
    // game is gone.
    const auto who = body<JoinData>(context);
    if (!who)
        return reply::malformed("The body is not a join.");
    // Leaving never fails in play: an unknown game or seat has nothing left to do.
    if (!found)
        return reply::ok();
    ServerGame& g = *found;
    const auto seatId = static_cast<std::int32_t>(context.args[1]);
    Seat* seat = rules::findSeat(g, seatId);
    if (!seat)
        return reply::ok();
    // Time may already have ended a turn or changed the phase, so the match is brought up to date
    // before the phase decides between a kick and a leave.
    advance(context, g);
    const bool waiting = g.phase == Phase::Waiting;
    // Who asks tells a kick from a leave: the creator's user asking for another's seat, since
    // players rename and may share the creator's name. A body without a user, from an older
    // game, names the asker by the login name alone: then it has to be the creator's current one.
    const Account* creator = account(context, g.game.creator);
    const bool creatorAsks = who->user_id != 0 ? who->user_id == g.game.creator
                                               : creator && !who->player_name.empty()
            && who->player_name == creator->login_name && who->player_name != seat->data.name;
    // If user 7 created the game and asks for the seat of user 9, this is true; for 7's own seat
    // it is false, and the request is an ordinary leave.
    const bool byCreator = g.game.creator != 0 && creatorAsks && seat->data.user != g.game.creator;
    // The creator removes players from the waiting room only. A removal that reaches the server
    // after the start (it crossed the start on the way) leaves the player in the match, who would
    // otherwise play on with every turn passed over and never be told; the creator is told that
    // the removal did not happen.
    if (byCreator && !waiting && g.phase != Phase::Closed)
        return reply::conflict("The game has started: players can no longer be removed.");
    const bool kicked = waiting && byCreator;
    // Worked out before rules::leave changes the seat. A waiting room closes when its creator
    // goes, whereas a running match continues without him.
    const bool creatorLeaves = waiting && seat->data.user == g.game.creator && g.game.creator != 0;
    // Other outcomes changed nothing, so the game is not marked and the answer is still ok.
    if (rules::leave(g, presence(context, g.game.id), seatId, kicked, context.now) == rules::Outcome::Done) {
        if (creatorLeaves) {
            g.phase = Phase::Closed;
            g.game.active = 0;
            dropInvitesOf(context, g.game.id, false);
        }
        changed(context, g);
    }
    return reply::ok();
}

Response Routes::joinTeam(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    Seat* seat = rules::findSeat(*found, static_cast<std::int32_t>(context.args[1]));
    if (!seat || seat->removed)
        return reply::notFound();
    const auto wanted = body<TeamBody>(context);
    if (!wanted)
        return reply::malformed("The body is not a team.");
    // A reference, so the checks below read the live settings of the game.
    const Game& g = found->game;
    if (g.team_count <= 0 || wanted->team < 1 || wanted->team > g.team_count)
        return reply::malformed("No such team in this game.");
    // Tested before the phase, so repeating a choice that already took effect succeeds even after
    // the start.
    if (seat->data.team == wanted->team)
        return reply::ok();
    if (found->phase != Phase::Waiting)
        return reply::conflict("Teams are fixed once the game has started.");
    // Seats that no longer count, such as those of players who left, free their place in the team.
    const auto inTeam = std::ranges::count_if(found->seats,
        [&](const Seat& other) { return rules::seatCounts(*found, other) && other.data.team == wanted->team; });
    // The places are shared evenly: six players in two teams give three each, and the fourth to
    // choose a team gets 412.
    if (inTeam >= g.player_count / g.team_count)
        return reply::error(412, "That team is full.");
    seat->data.team = wanted->team;
    changed(context, *found);
    return reply::ok();
}

namespace {
constexpr std::size_t kMaxFound = 50;

std::string folded(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

// Finds joinable games whose name contains the text, ignoring case. An empty or absent text is
// contained in every name, so it lists all that pass the other tests.
Response Routes::searchGames(RouteContext& context)
{
    const std::string wanted = folded(context.query["search"]);
    std::vector<Game> found;
    for (const auto& [id, g] : games(context)) {
        // The map is ordered by id, so with more than 50 matches those with the lowest ids are
        // returned.
        if (found.size() >= kMaxFound)
            break;
        // Games limited by location stay out of the name search; nearbyGames does not look at that
        // setting.
        if (joinable(g) && !g.game.limit_by_location && folded(g.game.name).find(wanted) != std::string::npos)
            found.push_back(shown(g));
    }
    return reply::list(found);
}

Response Routes::nearbyGames(RouteContext& context)
{
    double lat = 0;
    double lon = 0;
    try {
        // y is the latitude and x the longitude. at throws when a parameter is absent and stod
        // when it is no number, and one catch answers both.
        lat = std::stod(context.query.at("y"));
        lon = std::stod(context.query.at("x"));
    } catch (const std::exception&) {
        return reply::malformed("y and x must be a latitude and a longitude.");
    }
    // stod accepts "nan" and "inf", which would otherwise pass into the distance and spoil the
    // sort.
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180)
        return reply::malformed("y and x must be a latitude and a longitude.");
    std::vector<std::pair<double, Game>> near;
    for (const auto& [id, g] : games(context)) {
        // Both coordinates at 0 mean that the game has no place.
        if (!joinable(g) || (g.game.x == 0 && g.game.y == 0))
            continue;
        // Measured from the rounded place that answers show: the exact one would show through
        // where the 50 km edge falls and through the order.
        Game visible = shown(g);
        const double km = distanceKm(lat, lon, visible.y, visible.x);
        if (km <= kNearbyKm)
            near.emplace_back(km, std::move(visible));
    }
    // Sorted by distance alone, through the projection, so Game needs no ordering of its own.
    std::ranges::sort(near, {}, &std::pair<double, Game>::first);
    std::vector<Game> found;
    // The limit is applied after the sort, so the 50 nearest are kept and not the first 50 by id.
    for (auto& [km, g] : near)
        if (found.size() < kMaxFound)
            found.push_back(std::move(g));
    return reply::list(found);
}

} // namespace vellomar::server
