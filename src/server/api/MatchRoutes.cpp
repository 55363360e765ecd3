// The waiting room and the match: polls, the roster, turns, flips, captions and chat.

#include "DataStructs/TextLimits.h"
#include "server/api/Routes.h"
#include "server/rules/Match.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

namespace vellomar::server {

namespace {

/// The turn state answer: the cursor, the roster and the grid in one object.
struct TurnAnswer {
    std::int32_t current_turn = 0;
    std::int32_t current_player = 0;
    std::vector<PlayerData> players;
    std::vector<CardData> grid;
};
// Boost.Describe knows only the members named here, so a field added to the struct must be added
// to this list too before code that walks the description can see it.
BOOST_DESCRIBE_STRUCT(TurnAnswer, (), (current_turn, current_player, players, grid))

struct FlipBody {
    // Column and row start at -1 so that a value nobody set cannot pass for column 0 or row 0.
    std::int32_t col = -1;
    std::int32_t row = -1;
    std::int32_t selection = 0;
};
BOOST_DESCRIBE_STRUCT(FlipBody, (), (col, row, selection))

constexpr std::size_t kMaxChatLines = 500;
// A device that is far behind catches up over several polls: 250 unread lines arrive as 100, 100
// and 50, provided it sends the last id it got as `last_id` each time.
constexpr std::size_t kMaxLinesPerAnswer = 100;

// True only for `watcher=true` in any letter case; a missing parameter or another value such as
// `1` counts as false. The roster poll uses this to decide whether the id in its path is a user's
// or a seat's.
bool watcherQuery(const RouteContext& context)
{
    const auto found = context.query.find("watcher");
    if (found == context.query.end())
        return false;
    std::string value = found->second;
    // The parameter is an unsigned char because `std::tolower` is undefined for negative values,
    // which a plain char above 127 may have.
    std::ranges::transform(value, value.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "true";
}

/// A finished match pays its chips; a change is stored.
void settled(RouteContext& context, ServerGame& g, Phase before)
{
    // Callers must read `before` ahead of the first call that can move the phase. Read later, it
    // would already be Over and the chips would go unpaid.
    Routes::changed(context, g);
    // Only the step into Over pays. A later request on the same finished match starts with
    // `before` equal to Over, so it does not pay again.
    if (before != Phase::Over && g.phase == Phase::Over)
        Routes::awardFinished(context, g);
}

/// `at` (milliseconds since 1970 UTC) as an ISO 8601 date-time text in UTC.
std::string isoUtc(Millis at)
{
    using namespace std::chrono;
    const sys_time<milliseconds> when {milliseconds {at}};
    // Splits the instant into whole days and the rest of the day. For example, 86461005 is one day
    // plus 61005 ms, which gives 1970-01-02T00:01:01.005Z.
    const sys_days day = floor<days>(when);
    const year_month_day date {day};
    const hh_mm_ss time {when - day};
    std::array<char, 32> text {};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
        static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
        static_cast<int>(time.subseconds().count()));
    return text.data();
}

/// Each player's last call to the server, so that the devices can show who has gone quiet;
/// empty for a player never heard from (a computer player).
void stampLastCalls(std::vector<PlayerData>& players, const Presence& seen)
{
    // A time of 0 or less means no poll is known, and the field keeps what the roster put there.
    for (PlayerData& player : players)
        if (const Millis at = seen.lastPollOf(player.id); at > 0)
            player.last_call_time = isoUtc(at);
}

// Builds the sender shown with a chat line. A seat gives its own data; any other id gets a record
// made up on the spot under the creator's name, which fits because `watch` admits nobody but the
// creator.
PlayerData senderOf(const ServerGame& g, std::int32_t from)
{
    if (const Seat* seat = rules::findSeat(g, from))
        return seat->data;
    PlayerData watcher;
    watcher.id = from;
    watcher.game = g.game.id;
    watcher.name = g.game.creator_name;
    if (const Watcher* found = rules::findWatcher(g, from))
        watcher.user = found->user;
    return watcher;
}

// Shared by `chat` and `teamChat`. A nonzero `toTeam` makes it a team line and `toPlayer` is then
// ignored; with `toTeam` 0, a `toPlayer` of -1 addresses everyone and another value one seat.
Response postLine(
    RouteContext& context, std::int32_t from, std::int32_t toPlayer, std::int32_t toTeam, const std::string& text)
{
    ServerGame* found = Routes::game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    ServerGame& g = *found;
    const Seat* seat = rules::findSeat(g, from);
    // A seat stays findable after its player left or was removed, so finding it is not enough:
    // both flags must be clear. A watcher has no seat and is looked up separately.
    const bool member = (seat && !seat->removed && !seat->left) || rules::findWatcher(g, from);
    if (!member)
        return reply::conflict("Only the game's players write in its chat.");
    if (text.empty() || textLength(text) > kTextLimits.chatLine)
        return reply::malformed("A chat line has 1 to " + std::to_string(kTextLimits.chatLine) + " characters.");
    if (toTeam == 0 && toPlayer != -1 && !rules::findSeat(g, toPlayer))
        return reply::malformed("No such recipient in this game.");
    // Teams are numbered from 1 to `team_count`; the lower bound also catches negative numbers.
    if (toTeam != 0 && (toTeam < 1 || toTeam > g.game.team_count))
        return reply::malformed("No such team in this game.");
    // Ids keep rising even when old lines are dropped, because the roster poll compares them with
    // `last_id`. Numbering by position in the list would break that once the first line is erased.
    g.chat.push_back(ChatLine {++g.lastChatId, from, toTeam != 0 ? 0 : toPlayer, toTeam, text});
    // One line is added per call, so removing the single oldest one is enough to return from 501
    // to 500.
    if (g.chat.size() > kMaxChatLines)
        g.chat.erase(g.chat.begin());
    Routes::changed(context, g);
    return reply::ok();
}

} // namespace

Response Routes::getGame(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    return reply::record(shownGame(*found));
}

Response Routes::getGrid(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    return reply::list(found->grid);
}

// Reports the phase as it stands and does not advance it. A closed room answers 1, just like one
// that is still waiting.
Response Routes::waitForStart(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    // 2 once the grid and the roster are final.
    const bool started = found->phase == Phase::Started || found->phase == Phase::Over;
    return reply::record(Result {started ? 2 : 1});
}

// A missing game answers 0 here, the same as a game that is not ready, where most other routes
// answer not found.
Response Routes::waitForReady(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::record(Result {0});
    const auto players = rules::roster(*found);
    // The empty check is needed because `all_of` is true for an empty roster, which would report a
    // game without players as ready.
    const bool ready = !players.empty() && std::ranges::all_of(players, &PlayerData::uploaded);
    return reply::record(Result {ready ? 1 : 0});
}

// The path carries a seat or watcher id, not a game id, so the game is looked up from it. An
// unknown id, a removed seat and a computer player all get a plain ok and change nothing.
Response Routes::playerReady(RouteContext& context)
{
    const auto seatId = static_cast<std::int32_t>(context.args[0]);
    ServerGame* g = Routes::gameOfSeat(context, seatId);
    if (!g)
        return reply::ok();
    // The id may be a watcher's: a creator who only watches enters as a device without a seat.
    const Seat* seat = rules::findSeat(*g, seatId);
    const bool watcher = !seat && rules::findWatcher(*g, seatId);
    if (!seat && !watcher)
        return reply::ok();
    if (seat && (seat->removed || seat->data.ai_player))
        return reply::ok();
    const Phase before = g->phase;
    // The device enters before `advance` runs, so the phase step works on a game that already
    // includes this arrival.
    rules::enter(*g, presence(context, g->game.id), seatId, context.now);
    // The creator may be present as a watcher or in a seat, and either one refreshes the time the
    // creator was last seen.
    if (watcher || seat->data.user == g->game.creator)
        presence(context, g->game.id).creatorSeenAt = context.now;
    advance(context, *g);
    settled(context, *g, before);
    return reply::ok();
}

Response Routes::watch(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    const Account* user = account(context, context.args[1]);
    if (!found || !user)
        return reply::notFound();
    ServerGame& g = *found;
    if (user->id != g.game.creator)
        return reply::conflict("Only the game's creator watches it.");
    // Calling again is harmless: the existing watcher is found and keeps its id, and only a first
    // call adds an entry and stores the game.
    const Watcher* watcher = rules::findWatcherByUser(g, user->id);
    if (!watcher) {
        g.watchers.push_back(Watcher {freshPlayerId(context, g.game.id), user->id});
        // Taken from the list after the push, so the pointer refers to the stored entry.
        watcher = &g.watchers.back();
        changed(context, g);
    }
    Presence& seen = presence(context, g.game.id);
    seen.polled(watcher->id, context.now);
    seen.creatorSeenAt = context.now;
    WatcherData answer {watcher->id, {}};
    // The address stays empty when the game has no card style or when its style is no longer in
    // the table.
    if (g.game.card_style > 0)
        if (const auto style = styles(context).find(g.game.card_style); style != styles(context).end())
            answer.url = styleUrl(context, style->second.token);
    return reply::record(answer);
}

Response Routes::roster(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    ServerGame& g = *found;
    const auto id = static_cast<std::int32_t>(context.args[1]);
    if (g.phase == Phase::Closed)
        return reply::error(410, "This waiting room is closed.");

    // Stays 0 when the caller is not a current player or watcher. Such a caller still gets the
    // roster, but no poll is recorded for it and it receives no chat.
    std::int32_t device = 0;
    const Seat* seat = nullptr;
    if (watcherQuery(context)) {
        if (const Watcher* watcher = rules::findWatcherByUser(g, id))
            device = watcher->id;
        else if (id != 0 && id == g.game.creator)
            presence(context, g.game.id).creatorSeenAt = context.now; // a creator about to watch
    } else if ((seat = rules::findSeat(g, id))) {
        // Told in every phase: a removal just before the start reaches its device after it.
        if (seat->removed)
            return reply::error(410, "You were removed from this game.");
        if (!seat->removed && !seat->left)
            device = seat->data.id;
    }
    Presence& seen = presence(context, g.game.id);
    if (device != 0) {
        seen.polled(device, context.now);
        // With `device` set, a null seat can only mean the watcher branch above, and a watcher is
        // the creator.
        if ((seat && seat->data.user == g.game.creator) || !seat)
            seen.creatorSeenAt = context.now;
    }
    const Phase before = g.phase;
    advance(context, g);
    // Polls come often, so the game is settled only if it is marked as changed.
    if (context.dirtyGames.contains(g.game.id))
        settled(context, g, before);

    PlayerListData answer;
    answer.players = rules::roster(g);
    stampLastCalls(answer.players, seen);
    answer.declined = g.declined;
    if (device != 0) {
        std::int64_t lastId = 0;
        if (const auto given = context.query.find("last_id"); given != context.query.end())
            try {
                lastId = std::stoll(given->second);
            } catch (const std::exception&) {
                return reply::malformed("last_id must be a whole number.");
            }
        // Team 0 stands for no team, so a watcher gets no team lines.
        const std::int32_t team = seat ? seat->data.team : 0;
        for (const ChatLine& line : g.chat) {
            // A device does not get its own lines back.
            if (line.id <= lastId || line.from == device)
                continue;
            // For player 7 in team 2, a line to team 2, to everyone (-1) or to player 7 passes;
            // one to team 1 or to player 9 does not.
            const bool forMe = line.toTeam != 0 ? (team != 0 && line.toTeam == team)
                                                : (line.toPlayer == -1 || line.toPlayer == device);
            if (!forMe)
                continue;
            answer.chat.push_back(ChatMessageIn {line.id, senderOf(g, line.from), line.message});
            // Lines are stored in rising id order, so stopping here leaves out the newest ones,
            // and the next poll picks them up by `last_id`.
            if (answer.chat.size() >= kMaxLinesPerAnswer)
                break;
        }
    }
    return reply::record(answer);
}

Response Routes::turnState(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    ServerGame& g = *found;
    const auto device = static_cast<std::int32_t>(context.args[1]);
    // Read once ahead of both `advance` calls, so a match that ends in either of them is paid.
    const Phase before = g.phase;
    advance(context, g);
    rules::readTurnState(g, presence(context, g.game.id), device);
    // Reading the state may settle a guess that will never come.
    advance(context, g);
    if (context.dirtyGames.contains(g.game.id))
        settled(context, g, before);
    TurnAnswer answer;
    answer.current_turn = g.game.current_turn;
    // 0 tells the devices that nobody is to move, before the start as well as after the end.
    answer.current_player = g.phase == Phase::Started ? g.turn.mover : 0;
    answer.players = rules::roster(g);
    stampLastCalls(answer.players, presence(context, g.game.id));
    answer.grid = g.grid;
    return reply::record(answer);
}

// Answers a bare true or false. A missing game answers true, so a device waiting at the barrier is
// let go instead of being held for a game that is gone.
Response Routes::mayIGo(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::json("true");
    ServerGame& g = *found;
    const Phase before = g.phase;
    advance(context, g);
    if (context.dirtyGames.contains(g.game.id))
        settled(context, g, before);
    const auto turn = static_cast<std::int32_t>(context.args[1]);
    return reply::json(rules::barrierOpen(g, presence(context, g.game.id), turn, context.now) ? "true" : "false");
}

Response Routes::flip(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    // Parsed before `advance`, so an unreadable body leaves the game untouched.
    const auto request = body<FlipBody>(context);
    if (!request)
        return reply::malformed("The body is not a flip.");
    ServerGame& g = *found;
    const Phase before = g.phase;
    advance(context, g);
    // The fields are filled by position: the two path numbers, then the selection, then column
    // before row.
    const rules::FlipRequest flip {static_cast<std::int32_t>(context.args[1]),
        static_cast<std::int32_t>(context.args[2]), request->selection, request->col, request->row};
    CardFlipData recorded;
    switch (rules::flip(g, presence(context, g.game.id), flip, context.now, &recorded)) {
    case rules::Outcome::Done:
        // A new flip is settled first and then answered like a repeated one, so a device that
        // sends its flip again gets the recorded card back.
        settled(context, g, before);
        [[fallthrough]];
    case rules::Outcome::Repeat:
        return reply::record(recorded);
    case rules::Outcome::Malformed:
        return reply::malformed("That flip is off the grid or not a first or second card.");
    case rules::Outcome::Refused:
        break;
    }
    // Even when the flip is refused, `advance` may have moved the game on, and that change still
    // has to be stored.
    if (context.dirtyGames.contains(g.game.id))
        settled(context, g, before);
    return reply::conflict("That card cannot be turned now.");
}

// Gives one of three answers: the flip once it is made, 417 when it can no longer come, or an
// empty text meaning ask again.
Response Routes::flipPoll(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    ServerGame& g = *found;
    const auto turn = static_cast<std::int32_t>(context.args[1]);
    const auto card = static_cast<std::int32_t>(context.args[2]);
    const auto skip = context.args[3];
    if ((card != 1 && card != 2) || (skip != 0 && skip != 1))
        return reply::malformed("Ask for card 1 or 2, with skip 0 or 1.");
    Presence& seen = presence(context, g.game.id);
    const Phase before = g.phase;
    if (turn == 0 && card == 1 && g.phase == Phase::Started)
        seen.firstFlipPolled = true;
    advance(context, g);
    // A skip is a request that `rules::skip` may turn down; the game counts as changed only if it
    // agrees.
    if (skip == 1 && rules::skip(g, seen, turn, context.now))
        changed(context, g);
    if (context.dirtyGames.contains(g.game.id))
        settled(context, g, before);
    // Looked up before the turn is tested, so a card turned in a past turn is still delivered.
    // With `current_turn` at 3, an unmade flip of turn 2 gets 417, while one of turn 3 gets the
    // empty text.
    if (const CardFlipData* made = rules::flipOf(g, turn, card))
        return reply::record(*made);
    if (turn < g.game.current_turn || g.phase == Phase::Over)
        return reply::error(417, "That card will not be turned: the turn is over.");
    return reply::json("");
}

Response Routes::guess(RouteContext& context)
{
    const auto seatId = static_cast<std::int32_t>(context.args[0]);
    ServerGame* g = Routes::gameOfSeat(context, seatId);
    if (!g)
        return reply::notFound();
    const auto request = body<PictureGuess>(context);
    if (!request)
        return reply::malformed("The body is not a guess.");
    const Phase before = g->phase;
    advance(context, *g);
    const auto turn = static_cast<std::int32_t>(context.args[1]);
    switch (rules::guess(*g, presence(context, g->game.id), seatId, turn, request->description, context.now)) {
    case rules::Outcome::Done:
        settled(context, *g, before);
        return reply::ok();
    case rules::Outcome::Repeat:
        return reply::ok();
    // Covers both malformed and refused guesses; the game may still have advanced, so it is
    // settled if marked as changed.
    default:
        if (context.dirtyGames.contains(g->game.id))
            settled(context, *g, before);
        return reply::conflict("No caption is awaited from this player in that turn.");
    }
}

Response Routes::verdict(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    const Phase before = found->phase;
    // Advancing first lets a verdict that this step produces go out in the same answer.
    advance(context, *found);
    if (context.dirtyGames.contains(found->game.id))
        settled(context, *found, before);
    if (const server::Verdict* made = rules::verdictOf(*found, static_cast<std::int32_t>(context.args[1])))
        return reply::record(made->result);
    return reply::conflict("No verdict yet.");
}

Response Routes::winner(RouteContext& context)
{
    ServerGame* found = game(context, context.args[0]);
    if (!found)
        return reply::notFound();
    return reply::list(rules::winners(*found));
}

Response Routes::chat(RouteContext& context)
{
    const auto line = body<ChatMessageOut>(context);
    if (!line)
        return reply::malformed("The body is not a chat line.");
    return postLine(context, line->player_id, line->recipient, 0, line->message);
}

Response Routes::teamChat(RouteContext& context)
{
    const auto line = body<TeamChatMessageOut>(context);
    if (!line)
        return reply::malformed("The body is not a team chat line.");
    // Refused here because `postLine` reads team 0 as not a team line and would treat this one as
    // a private line to player 0.
    if (line->team_id == 0)
        return reply::malformed("No such team in this game.");
    return postLine(context, line->player_id, 0, line->team_id, line->message);
}

} // namespace vellomar::server
