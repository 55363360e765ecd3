/*
 * Sends the server a long run of requests, from well-formed moves to broken bytes, and after each
 * one checks the answer and all known games. build() has to come before the first step(): it plays
 * a few orderly games and leaves behind the requests, bodies, ids and words that later requests
 * are made from. step() moves the clock, lets next() compose a request and send() deliver it, then
 * hands over to check(). Every text that passes through send() is harvested, so the pools grow
 * with the run. check() compares each game with the copy kept from the step before, and restart()
 * compares the games before and after the server is brought up again.
 */
#include "RouteFuzz.h"

#include "server/rules/Deal.h"
#include "server/rules/Match.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <climits>

namespace vellomar::server::test {

namespace {

// Splits a path at its slashes, without the query: "/game/7/wait/?x=1" gives game, 7 and wait.
// Empty pieces are dropped, so leading, trailing and doubled slashes make no difference.
std::vector<std::string> parts(std::string_view path)
{
    std::vector<std::string> out;
    path = path.substr(0, path.find('?'));
    while (!path.empty()) {
        const auto slash = path.find('/');
        if (slash != 0)
            out.emplace_back(path.substr(0, slash));
        // The last piece had no slash after it; without this exit, npos + 1 would wrap to 0 and
        // the loop would never end.
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return out;
}

// The whole text must fit a 64-bit integer: "-1" and "00042" pass, while "", "7x" and
// "99999999999999999999" do not.
bool isNumber(const std::string& text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc {} && end == text.data() + text.size();
}

/// The route that a request of the world's building took.
std::optional<std::size_t> routeOf(const std::vector<RoutePattern>& routes, const FuzzRequest& request)
{
    const auto given = parts(request.target);
    // The first pattern that fits wins, so the order of the table counts.
    for (std::size_t i = 0; i < routes.size(); ++i) {
        const auto pattern = parts(routes[i].path);
        if (routes[i].method != request.method || pattern.size() != given.size())
            continue;
        bool same = true;
        // A "*" takes any piece, a "#" only a number, and anything else must be equal:
        // "/game/#/wait/" fits "/game/7/wait/" but not "/game/x/wait/".
        for (std::size_t k = 0; k < given.size() && same; ++k)
            same = pattern[k] == "*" || (pattern[k] == "#" ? isNumber(given[k]) : pattern[k] == given[k]);
        if (same)
            return i;
    }
    return std::nullopt;
}

// Iterative parsing keeps deep nesting off the call stack, which matters for the 20,000 brackets
// that junk() makes. Stopping when done accepts a body with more text after its first value.
constexpr unsigned kParse = rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag;

// Gives the direction in which a game may move. Closed and Started share rank 1, so checkGame()
// has to forbid the step from Closed to Started separately.
int rank(Phase phase)
{
    return phase == Phase::Waiting ? 0 : phase == Phase::Closed ? 1 : phase == Phase::Started ? 1 : 2;
}

} // namespace

// The fuzzer's own generator gets a seed derived from the server's but different, so the two do
// not start from the same number. One seed gives the same sequence again.
RouteFuzzer::RouteFuzzer(std::uint64_t seed)
    : m_server(seed)
    , m_random(seed ^ 0x5eedf00dULL)
    , m_routes(routeTable())
{
}

Response RouteFuzzer::send(const FuzzRequest& request)
{
    // Stored before sending, so that the request is still known when the call below throws.
    m_last = request;
    Response response = m_server.send(request.method, request.target, request.body);
    harvest(response.body);
    // Sent bodies are harvested as well, so ids and words made up here can come back in later
    // requests.
    harvest(request.body);
    return response;
}

// Sends a request of build() that must succeed, and records it only when it did. A failure is
// reported, but the building goes on with whatever came back.
Response RouteFuzzer::keep(const std::string& method, const std::string& target, const std::string& body)
{
    const FuzzRequest request {method, target, body};
    Response response = send(request);
    EXPECT_EQ(response.status, 200) << method << " " << target << " " << response.body;
    if (response.status == 200) {
        // Whole requests are kept for replay with shifted ids, and bodies also under the index of
        // their route, so that next() can pair a fresh path with a body of the right shape.
        m_built.push_back(request);
        if (const auto route = routeOf(m_routes, request); route && !body.empty())
            m_bodies[*route].push_back(body);
    }
    return response;
}

void RouteFuzzer::harvest(const std::string& text)
{
    rapidjson::Document document;
    document.Parse<kParse>(text.data(), text.size());
    // Broken text is normal here, as junk bodies pass through too; it simply yields nothing.
    if (document.HasParseError())
        return;
    // A stack of values still to visit, each with the key it stood under, takes the place of
    // recursion. Items of an array inherit the array's key, so the test for "picture" below also
    // holds for lists.
    std::vector<std::pair<const rapidjson::Value*, std::string>> open {{&document, ""}};
    while (!open.empty()) {
        // This is a copy, because pop_back() destroys the entry it was read from.
        const auto [value, key] = open.back();
        open.pop_back();
        if (value->IsObject()) {
            for (const auto& member : value->GetObject()) {
                // Built with its length, since a JSON name may contain a zero byte.
                std::string name(member.name.GetString(), member.name.GetStringLength());
                if (std::ranges::find(m_keys, name) == m_keys.end())
                    m_keys.push_back(name);
                open.emplace_back(&member.value, std::move(name));
            }
        } else if (value->IsArray()) {
            for (const auto& item : value->GetArray())
                open.emplace_back(&item, key);
        } else if (value->IsInt() && std::abs(value->GetInt()) > 64 && m_known.insert(value->GetInt()).second) {
            // Numbers from -64 to 64 do not get here, which keeps counts, rows, columns and the
            // like from crowding the pool. m_known lets each number in once.
            m_ids.push_back(value->GetInt());
            // A number that the server knows as a game when first seen joins the games that play()
            // draws from and check() goes through.
            if (m_server.api->game(value->GetInt()))
                m_games.insert(value->GetInt());
        } else if (value->IsString() && value->GetStringLength() > 0 && value->GetStringLength() < 200
            && key != "picture" && key != "detail") {
            std::string word(value->GetString(), value->GetStringLength());
            // A served address gives its token, the part after the last slash.
            if (word.starts_with("http"))
                word = parts(word).empty() ? word : parts(word).back();
            // 400 distinct words are enough; the limit also bounds the linear search for doubles.
            if (m_words.size() < 400 && std::ranges::find(m_words, word) == m_words.end())
                m_words.push_back(std::move(word));
        }
    }
}

// Takes the server through a normal evening, so that requests of many routes have a working
// example. Later requests use ids from earlier answers, so the order has to stay: people first,
// then friendships, then the games.
void RouteFuzzer::build()
{
    const auto user = [&](const std::string& name) {
        CreateUser made;
        made.login_name = name;
        made.device_type = PhoneType::ANDROID;
        made.device_id = "device-" + name;
        made.active = true;
        return fromJson<UserData>(keep("POST", "/user/create/", toJson(made)).body);
    };
    const UserData ana = user("Ana");
    const UserData ben = user("Ben");
    const UserData cy = user("Cy");
    const UserData dan = user("Ana"); // a namesake of the creator
    const std::string anaPath = "/user/" + std::to_string(ana.id);
    keep("POST", "/user/upgrade/", toJson(UpgradeData {ana.id, "ana@example.org", "secret-1"}));
    // Logs in with the first password, so it has to stand before the password change.
    keep("POST", "/login/", toJson(LoginData {"ana@example.org", "secret-1"}));
    keep("POST", anaPath + "/password/", toJson(PassChangeData {"ana@example.org", "secret-2", "secret-1"}));
    keep("POST", anaPath + "/update/", "{\"login_name\":\"Anna\"}");
    keep("POST", anaPath + "/score/", "{\"score\":12}");
    keep("GET", anaPath + "/inbox/");
    keep("POST", "/feedback/submit/", "{\"user\":" + std::to_string(ana.id) + ", \"message\":\"Lovely\"}");
    keep("POST", "/style/save/?ID=" + std::to_string(ana.id) + "&session=" + m_server.config.designerKey,
        toJson(CardStyle {"waves", fakeJpeg(9)}));
    keep("GET", "/style/" + std::to_string(ana.id) + "/all/");

    keep("POST", "/friend/request/", toJson(FriendInvite {ana.id, ben.friend_code}));
    // The id of the friendship request is not known from sending it; Ben's list provides it for
    // the answer.
    const auto asked
        = listFrom<FriendRequest>(keep("GET", "/friend/user/" + std::to_string(ben.id) + "/request/").body);
    if (!asked.empty())
        keep("POST", "/friend/" + std::to_string(asked.front().id) + "/process/", "{\"accept\":true}");
    keep("POST", "/friend/request/other/", toJson(FriendInviteOther {cy.friend_code, ana.friend_code}));
    keep("POST", "/friend/request/multiple/", toJson(FriendInviteMult {ana.id, {dan.id}}));
    keep("GET", "/friend/user/" + std::to_string(ana.id) + "/");

    // Opens a room of 6 cards with pictures and captions, always created by Ana. A team count of 0
    // also switches the team flag off.
    const auto open = [&](const std::string& name, std::int32_t players, bool creatorPlays, std::int32_t teams) {
        Game settings;
        settings.name = name;
        settings.card_count = 6;
        settings.player_count = players;
        settings.include_creator = creatorPlays;
        settings.pics_required = true;
        settings.descriptions = true;
        settings.team_count = teams;
        settings.team = teams > 0;
        settings.creator = ana.id;
        return fromJson<Game>(keep("POST", "/game/create/", toJson(settings)).body);
    };
    const auto join = [&](const Game& game, const UserData& who) {
        return fromJson<PlayerData>(keep("POST", "/game/" + std::to_string(game.id) + "/join/",
            toJson(JoinData {.player_name = who.login_name, .user_id = who.id}))
                                        .body);
    };
    // 6 cards are 3 pairs, hence 3 pictures. `first` shifts the image bytes, 10 to 12 in one room
    // and 20 to 22 in the next, so rooms do not share images; the captions are the same in each.
    const auto pictures = [&](const Game& game, const PlayerData& seat, std::uint8_t first) {
        std::vector<Picture> list;
        for (std::uint8_t i = 0; i < 3; ++i)
            list.push_back(Picture {"", "caption " + std::to_string(i), fakeJpeg(first + i)});
        keep("POST", "/game/pictures/", toJson(Pictures {game.id, seat.id, list}));
    };

    // The waiting room: Ana and Ben in, Dan invited.
    const Game waiting = open("Waiting room", 3, true, 0);
    const std::string w = "/game/" + std::to_string(waiting.id);
    const PlayerData anaSeat = join(waiting, ana);
    join(waiting, ben);
    pictures(waiting, anaSeat, 10);
    keep("POST", w + "/chat/", toJson(ChatMessageOut {anaSeat.id, -1, "Hello"}));
    keep("POST", "/user/invite/",
        "{\"game\":" + std::to_string(waiting.id) + ", \"sender\":" + std::to_string(ana.id)
            + ", \"recipient\":" + std::to_string(dan.id) + "}");
    keep("GET", w + "/players/" + std::to_string(anaSeat.id) + "/?watcher=false&last_id=0");
    keep("GET", w + "/wait/");

    // A fuller room that one player has left again.
    const Game fuller = open("Fuller room", 4, true, 0);
    join(fuller, ana);
    join(fuller, ben);
    const PlayerData cySeat = join(fuller, cy);
    // Cy asks for the removal of Cy's own seat, which is how a player leaves.
    keep("POST", "/game/" + std::to_string(fuller.id) + "/remove/" + std::to_string(cySeat.id) + "/",
        toJson(JoinData {.player_name = "Cy", .user_id = cy.id}));

    // A started match that its creator watches.
    const Game watched = open("Watched", 2, false, 0);
    const std::string s = "/game/" + std::to_string(watched.id);
    const PlayerData benSeat = join(watched, ben);
    join(watched, cy);
    pictures(watched, benSeat, 20);
    keep("POST", s + "/start/");
    const auto watcher = fromJson<WatcherData>(
        keep("POST", s + "/watch/" + std::to_string(ana.id) + "/", "{\"latitude\":51.5, \"longitude\":-0.25}").body);
    // The seats are read from the server's state, so each one is reported ready, whoever holds it.
    for (const Seat& seat : m_server.api->game(watched.id)->seats)
        keep("POST", "/player/" + std::to_string(seat.data.id) + "/ready/");
    keep("GET", s + "/grid/");
    keep("GET", s + "/picture/" + std::to_string(benSeat.id) + "/");
    keep("GET", s + "/player/" + std::to_string(watcher.id) + "/turn/?watcher=True");
    keep("GET", s + "/players/" + std::to_string(watcher.id) + "/?watcher=true&last_id=0");
    const ServerGame& started = *m_server.api->game(watched.id);
    // Turn and card are copied before the flip, because `started` refers to the live game. The two
    // reads after the flip must ask for the turn in which the card was turned.
    const std::int32_t turn = started.game.current_turn;
    const CardData card = started.grid.front();
    // The order of turns is the server's choice, so the mover is looked up and not assumed to be
    // Ben.
    keep("POST", s + "/player/" + std::to_string(started.turn.mover) + "/turn/" + std::to_string(turn) + "/",
        "{\"col\":" + std::to_string(card.col) + ", \"row\":" + std::to_string(card.row) + ", \"selection\": 1}");
    keep("GET", s + "/turn/" + std::to_string(turn) + "/1/0/");
    keep("GET", s + "/" + std::to_string(turn) + "/");
    keep("POST", s + "/chat/", toJson(ChatMessageOut {watcher.id, benSeat.id, "Good luck"}));

    // Teams, with computer players.
    const Game teams = open("Teams", 4, true, 2);
    const std::string t = "/game/" + std::to_string(teams.id);
    const PlayerData anaTeamSeat = join(teams, ana);
    // The team is chosen before the room is filled and started; the computer players then take the
    // three seats that are left.
    keep("POST", t + "/player/" + std::to_string(anaTeamSeat.id) + "/team/", "{\"team\":2}");
    pictures(teams, anaTeamSeat, 30);
    keep("GET", t + "/fill/?difficulty=2");
    keep("POST", t + "/start/");
    keep("POST", t + "/teamchat/", toJson(TeamChatMessageOut {anaTeamSeat.id, 2, "Us"}));
    keep("GET", "/game/search?search=Wait");
}

std::string RouteFuzzer::number()
{
    // The values sit at the borders of integer types: both ends of 32 bits, one past the upper
    // end, one too long even for 64 bits, and one with leading zeros, which JSON does not allow.
    static const std::vector<std::string> edges {
        "0", "-1", "1", "2", "3", "7", "2147483647", "-2147483648", "2147483648", "99999999999999999999", "00042"};
    // Three of four numbers are ones seen before, so that many requests reach a real object and
    // not just the check of the id.
    if (!m_ids.empty() && chance(0.75))
        return std::to_string(pick(m_ids));
    return pick(edges);
}

std::string RouteFuzzer::text()
{
    // The text with a zero byte is given its length, as it would otherwise end at that byte.
    // Quotes and the backslash test the escaping, and the long one the limits on length.
    static const std::vector<std::string> odd {"", " ", "x", "Ana", "Anna", "\xc3\xa9\xf0\x9f\x83\x8f", "a\"b\\c",
        std::string(300, 'w'), std::string("nul\0led", 7), "true", "HEART", "NONE", "../../etc"};
    if (!m_words.empty() && chance(0.6))
        return pick(m_words);
    return pick(odd);
}

std::string RouteFuzzer::fillPath(const std::string& pattern)
{
    std::string out;
    // Words go in unescaped, so one with slashes or a question mark changes the shape of the path:
    // "../../etc" turns one piece into three.
    for (const std::string& part : parts(pattern))
        out += "/" + (part == "#" ? number() : part == "*" ? text() : part);
    // One path in ten goes out without its final slash.
    return out + (chance(0.9) ? "/" : "");
}

std::string RouteFuzzer::shiftPath(const std::string& target)
{
    std::string out;
    // About half the numbers change and the fixed words stay, so "/game/1234/wait/" may become
    // "/game/-1/wait/" and still reach the same route.
    for (const std::string& part : parts(target))
        out += "/" + (isNumber(part) && chance(0.5) ? number() : part);
    out += "/";
    // parts() cuts the query off, so it is put back as it was.
    const auto mark = target.find('?');
    return mark == std::string::npos ? out : out + target.substr(mark);
}

std::string RouteFuzzer::query()
{
    static const std::vector<std::string> names {
        "watcher", "last_id", "difficulty", "search", "ID", "session", "lat", "lon", "distance"};
    std::string out = "?";
    // The limit is drawn again before every pass. The first pair always comes, a second follows in
    // two of three cases and a third after that in one of three, so there are one to three pairs.
    for (int i = 0; i < 1 + static_cast<int>(m_random() % 3); ++i) {
        static const std::vector<std::string> flags {"true", "True", "false", "False", "", "%ZZ", "%41+b"};
        // 40% numbers, 30% flags and 30% words. The flags include an escape that is malformed and
        // one that is valid.
        const std::string value = chance(0.4) ? number() : chance(0.5) ? pick(flags) : text();
        out += (i ? "&" : "") + pick(names) + "=" + value;
    }
    return out;
}

std::string RouteFuzzer::body(const std::string& valid)
{
    // One roll decides: below 0.35 the body stays as it is, up to 0.75 its members are shifted,
    // and the last quarter is junk.
    const double roll = std::uniform_real_distribution<double>(0, 1)(m_random);
    if (roll < 0.35)
        return valid;
    if (roll < 0.75) {
        // Shifted: the same members with other ids, texts and types in them.
        rapidjson::Document document;
        document.Parse<kParse>(valid.data(), valid.size());
        // Only an object has members to shift. An empty body fails to parse and so becomes junk
        // here as well.
        if (document.HasParseError() || !document.IsObject())
            return junk(valid);
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> out(buffer);
        out.StartObject();
        for (const auto& member : document.GetObject()) {
            // One member in ten is left out, which tests how missing fields are read.
            if (chance(0.1))
                continue;
            out.Key(member.name.GetString(), member.name.GetStringLength());
            if (member.value.IsNumber() && chance(0.5)) {
                const std::string n = number();
                // Written as raw digits, so that numbers too large for any integer type, or with
                // leading zeros, reach the server unchanged.
                out.RawValue(n.data(), n.size(), rapidjson::kNumberType);
            } else if (member.value.IsString() && chance(0.4)) {
                const std::string s = text();
                out.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
            } else if (chance(0.1)) {
                // A text where another type may be expected, though its content is a number.
                out.String("7");
            } else if (chance(0.05)) {
                out.Null();
            } else {
                member.value.Accept(out);
            }
        }
        // Adds a known key that this request may have no use for, or that it already has, which
        // makes a double member.
        if (!m_keys.empty() && chance(0.3)) {
            const std::string& key = pick(m_keys);
            out.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
            const std::string n = number();
            out.RawValue(n.data(), n.size(), rapidjson::kNumberType);
        }
        out.EndObject();
        return {buffer.GetString(), buffer.GetSize()};
    }
    return junk(valid);
}

// Breaks a body in one of eight ways. Some results are not JSON at all, others are valid JSON of
// the wrong shape.
std::string RouteFuzzer::junk(const std::string& valid)
{
    switch (m_random() % 8) {
    case 0: {
        std::string bytes(m_random() % 64, '\0');
        for (char& c : bytes)
            c = static_cast<char>(m_random());
        return bytes;
    }
    case 1:
        // The remainder is below the size, so at least the last byte is cut off; an empty body has
        // no size to divide by and stays empty.
        return valid.substr(0, valid.empty() ? 0 : m_random() % valid.size());
    case 2:
        // Tests the depth of nesting: a parser that calls itself for each bracket would need
        // 20,000 levels of stack.
        return std::string(20'000, '[') + std::string(20'000, ']');
    case 3:
        // The exponent is far beyond what a double can hold.
        return "{\"" + (m_keys.empty() ? std::string("id") : pick(m_keys)) + "\":1e999}";
    case 4:
        return valid + valid;
    case 5:
        return "[" + valid + "]";
    case 6:
        return m_random() % 2 ? "null" : "\"" + text() + "\"";
    default:
        // The same key twice, where readers may differ on which value counts.
        return "{\"a\":1,\"a\":" + number() + "}";
    }
}

/// A request of someone at a table, made carelessly: the mover turns any card, perhaps one
/// already found or the same one twice; captions are guessed right or wrong; players join, change
/// team, leave or are removed, and rooms are filled and started.
std::optional<FuzzRequest> RouteFuzzer::play()
{
    std::vector<const ServerGame*> games;
    // Only games that still exist and have a seat can be played; with none, next() makes another
    // kind of request.
    for (const std::int32_t id : m_games)
        if (const ServerGame* game = m_server.api->game(id); game && !game->seats.empty())
            games.push_back(game);
    if (games.empty())
        return std::nullopt;
    const ServerGame& game = *pick(games);
    const std::string g = "/game/" + std::to_string(game.game.id);
    const std::string turn = std::to_string(game.game.current_turn);
    const Seat& seat = pick(game.seats);
    const std::string seatId = std::to_string(seat.data.id);
    const std::string mover = std::to_string(game.turn.mover);
    // Three of the nine outcomes are turns of a card, so matches move on and some reach their end.
    switch (m_random() % 9) {
    case 0:
    case 1:
    case 2:
        // While a caption is awaited the move is a guess for the card turned first. firstCell is
        // an index into the grid and is negative when no card is turned.
        if (game.turn.awaitingGuess && game.turn.firstCell >= 0) {
            const CardData& card = game.grid[static_cast<std::size_t>(game.turn.firstCell)];
            const auto picture = std::ranges::find(game.pictures, card.picture_id, &PictureInfo::id);
            // In 60% of cases the right caption, otherwise that of a random picture, which may by
            // chance be the right one too.
            const std::string caption
                = picture != game.pictures.end() && chance(0.6) ? picture->caption : pick(game.pictures).caption;
            return FuzzRequest {"POST", "/game/player/" + mover + "/turn/" + turn + "/description/",
                toJson(PictureGuess {card.picture_id, caption, card.value})};
        }
        if (!game.grid.empty()) {
            const CardData& card = pick(game.grid);
            // One flip in ten comes from a random seat, often out of turn. The selection follows
            // the server's state: 1 with no card turned, otherwise 2.
            return FuzzRequest {"POST", g + "/player/" + (chance(0.9) ? mover : seatId) + "/turn/" + turn + "/",
                "{\"col\":" + std::to_string(card.col) + ", \"row\":" + std::to_string(card.row)
                    + ", \"selection\": " + (game.turn.firstCell < 0 ? "1" : "2") + "}"};
        }
        // Without a grid there is no card to turn, so the room is asked to start.
        return FuzzRequest {"POST", g + "/start/", ""};
    case 3:
        return FuzzRequest {"POST", "/player/" + seatId + "/ready/", ""};
    case 4:
        return FuzzRequest {
            "GET", g + "/turn/" + turn + "/" + (chance(0.5) ? "1" : "2") + "/" + (chance(0.3) ? "1" : "0") + "/", ""};
    case 5: {
        // Mostly the creator's device, which keeps its room open.
        const auto creator
            = std::ranges::find(game.seats, game.game.creator, [](const Seat& s) { return s.data.user; });
        const std::string asker
            = creator != game.seats.end() && chance(0.7) ? std::to_string(creator->data.id) : seatId;
        return FuzzRequest {"GET", g + "/players/" + asker + "/?watcher=false&last_id=0", ""};
    }
    case 6: {
        // Either the creator removes the seat or its own player leaves. One request in five names
        // user 0 instead.
        const std::int32_t asking = chance(0.5) ? game.game.creator : seat.data.user;
        return FuzzRequest {"POST", g + "/remove/" + seatId + "/",
            toJson(JoinData {.player_name = seat.data.name, .user_id = chance(0.8) ? asking : 0})};
    }
    case 7:
        return FuzzRequest {
            "POST", g + "/player/" + seatId + "/team/", "{\"team\":" + std::to_string(m_random() % 4) + "}"};
    default: {
        // Any harvested number may stand here, so the joiner is often no user at all.
        const std::int32_t user = pick(m_ids);
        return FuzzRequest {"POST", g + "/join/", toJson(JoinData {.player_name = "Joiner", .user_id = user})};
    }
    }
}

FuzzRequest RouteFuzzer::next()
{
    // These moves return at once and so skip the changes to path, method and body below. When
    // play() finds no game, the request is composed the other way.
    if (chance(0.35))
        if (auto played = play())
            return *played;
    static const std::vector<std::string> methods {"GET", "POST", "DELETE", "PUT"};
    FuzzRequest request;
    // Four in ten of the rest repeat a request of build() with shifted ids, a copy that leaves
    // m_built untouched. The others take a random route, so routes that build() did not visit get
    // their turn.
    if (chance(0.4)) {
        request = pick(m_built);
        request.target = shiftPath(request.target);
    } else {
        const std::size_t route = m_random() % m_routes.size();
        request.method = std::string(m_routes[route].method);
        request.target = fillPath(std::string(m_routes[route].path));
        const auto bodies = m_bodies.find(route);
        // A route with no known body gets that of some other request, usually of the wrong shape.
        request.body = bodies != m_bodies.end() ? pick(bodies->second) : pick(m_built).body;
    }
    if (chance(0.03))
        request.method = pick(methods);
    // A second question mark would only become part of the first query, so paths that have one are
    // left alone.
    if (chance(0.2) && request.target.find('?') == std::string::npos)
        request.target += query();
    request.body = body(request.body);
    return request;
}

std::optional<std::string> RouteFuzzer::step()
{
    // Mostly the pace of polling devices; now and then a long silence, which closes rooms.
    static const std::vector<Millis> steps {0, 0, 100, 500, 1'000, 2'500, 5'000, 5'000, 30'000};
    // An hour passes in 0.2% of steps and 200 s in about 2%; otherwise a step from the list, 4.9 s
    // on average. The clock never goes back.
    m_server.now += chance(0.002) ? 3'600'000 : chance(0.02) ? 200'000 : pick(steps);
    const FuzzRequest request = next();
    Response response;
    // An exception out of the server counts as a finding like any other and is returned as text.
    // Its request can still be read from m_last.
    try {
        response = send(request);
        ++m_statuses[response.status];
    } catch (const std::exception& error) {
        return std::string("threw: ") + error.what();
    }
    return check(request, response);
}

std::optional<std::string> RouteFuzzer::check(const FuzzRequest&, const Response& response)
{
    // Other statuses from 200 to 499 are accepted, as most requests here deserve a refusal; only
    // 404 is singled out below.
    if (response.status >= 500 || response.status < 200)
        return "answered " + std::to_string(response.status) + " " + response.body;
    if (response.status == 404)
        return "answered 404, which the game repeats for ever";
    // Seats and watchers of all games share one set, because a device is known by its id alone.
    std::set<std::int32_t> devices;
    std::map<std::int32_t, ServerGame> now;
    for (const std::int32_t id : m_games) {
        const ServerGame* game = m_server.api->game(id);
        if (!game)
            continue;
        const auto before = m_before.find(id);
        // The game has just left the waiting room. Whoever was gone in the last waiting copy never
        // played, and this is noted before checkGame(), whose counts rest on it through plays().
        if (before != m_before.end() && before->second.phase == Phase::Waiting && game->phase != Phase::Waiting) {
            std::set<std::int32_t>& out = m_outsiders[id];
            out.clear();
            for (const Seat& seat : before->second.seats)
                if (seat.left || seat.removed)
                    out.insert(seat.data.id);
        }
        // A game seen for the first time has no earlier copy and is checked only by itself.
        if (auto broken = checkGame(*game, before == m_before.end() ? nullptr : &before->second))
            return "game " + std::to_string(id) + ": " + *broken;
        for (const Seat& seat : game->seats)
            if (!devices.insert(seat.data.id).second)
                return "seat " + std::to_string(seat.data.id) + " is given twice";
        for (const Watcher& watcher : game->watchers)
            if (!devices.insert(watcher.id).second)
                return "watcher " + std::to_string(watcher.id) + " is given twice";
        // A full copy, as the live game changes with the next request.
        now.emplace(id, *game);
    }
    // Replaced only after the loop, which still reads the old copies. When a rule is broken the
    // old state stays.
    m_before = std::move(now);
    return std::nullopt;
}

/// Whether a seat is in the game, as the fuzzer saw it: in the room while it waits; in the match
/// when it was in the room as the match began (or came in later), even if it left since.
bool RouteFuzzer::plays(const ServerGame& game, const Seat& seat) const
{
    // A removed seat counts in no phase.
    if (seat.removed)
        return false;
    if (game.phase == Phase::Waiting || game.phase == Phase::Closed)
        return !seat.left;
    // A game that was never seen waiting has no entry, such as those started in build(); there
    // every seat that was not removed counts.
    const auto out = m_outsiders.find(game.game.id);
    return out == m_outsiders.end() || !out->second.contains(seat.data.id);
}

// Returns the first broken rule as text, or nothing. The first part looks at the game alone, the
// second at what one step changed.
std::optional<std::string> RouteFuzzer::checkGame(const ServerGame& game, const ServerGame* before)
{
    const auto seatCounts = [&](const ServerGame& of, const Seat& seat) { return plays(of, seat); };
    const auto playing = std::ranges::count_if(game.seats, [&](const Seat& seat) { return seatCounts(game, seat); });
    if (game.game.players_in != playing)
        return "players_in " + std::to_string(game.game.players_in) + " but " + std::to_string(playing) + " seats play";
    std::set<std::int32_t> users;
    // User 0 is exempt, so several seats may carry it.
    for (const Seat& seat : game.seats)
        if (seatCounts(game, seat) && seat.data.user != 0 && !users.insert(seat.data.user).second)
            return "user " + std::to_string(seat.data.user) + " holds two seats";
    if (game.phase == Phase::Started) {
        const Seat* mover = rules::findSeat(game, game.turn.mover);
        if (!mover || !seatCounts(game, *mover))
            return "the mover " + std::to_string(game.turn.mover) + " is no seat of the match";
    }
    // Counts the cards by value and suit. Exactly two must share each combination; an empty grid
    // passes, as nothing is counted.
    std::map<std::pair<std::int32_t, std::int32_t>, int> pairs;
    int found = 0;
    for (const CardData& card : game.grid) {
        ++pairs[{card.value, static_cast<std::int32_t>(card.suit)}];
        found += card.match_found ? 1 : 0;
    }
    if (std::ranges::any_of(pairs, [](const auto& entry) { return entry.second != 2; }))
        return "a card of the grid has no single partner";
    // `found` counts cards, so 3 matches must show 6 found cards.
    if (found != 2 * game.game.matches_made)
        return std::to_string(found) + " cards found for " + std::to_string(game.game.matches_made) + " matches";
    if (game.phase == Phase::Over && found != static_cast<int>(game.grid.size()))
        return "over with cards left";
    for (const Seat& seat : game.seats) {
        // Scores are compared only once the game has left the waiting room.
        if (!seatCounts(game, seat) || game.phase == Phase::Waiting)
            continue;
        // Worked out afresh from the members' scores. A seat with team 0 is a team of its own, so
        // its team score must equal its own score.
        std::int32_t team = 0;
        for (const Seat& other : game.seats)
            if (seatCounts(game, other) && (seat.data.team > 0 ? other.data.team == seat.data.team : &other == &seat))
                team += other.data.score;
        if (seat.data.team_score != team)
            return "seat " + std::to_string(seat.data.id) + " has a team score of "
                + std::to_string(seat.data.team_score) + ", its team " + std::to_string(team);
    }
    if (!before)
        return std::nullopt;

    // Closed to Started has equal ranks and needs the second test.
    if (rank(game.phase) < rank(before->phase) || (before->phase == Phase::Closed && game.phase == Phase::Started))
        return "went back from phase " + std::to_string(static_cast<int>(before->phase)) + " to "
            + std::to_string(static_cast<int>(game.phase));
    if (game.game.current_turn < before->game.current_turn)
        return "the turn went back";
    // Once dealt, the grid is fixed: only match_found may change, and only from false to true. An
    // empty grid before means that the deal may have come in this step.
    if (!before->grid.empty()) {
        if (game.grid.size() != before->grid.size())
            return "the grid was dealt again";
        for (std::size_t i = 0; i < game.grid.size(); ++i) {
            const CardData& a = game.grid[i];
            const CardData& b = before->grid[i];
            if (a.id != b.id || a.value != b.value || a.suit != b.suit || a.row != b.row || a.col != b.col
                || a.picture_id != b.picture_id)
                return "the grid was dealt again";
            if (b.match_found && !a.match_found)
                return "a found pair was lost";
        }
    }
    // Every point comes from a pair found in this request, with at most its caption bonus.
    std::int64_t gained = 0;
    std::int64_t least = 0;
    std::int64_t most = 0;
    for (const Seat& seat : game.seats) {
        // A seat that came in with this request has no earlier score and counts from 0.
        const Seat* was = rules::findSeat(*before, seat.data.id);
        const std::int32_t old = was ? was->data.score : 0;
        if (seat.data.score < old)
            return "seat " + std::to_string(seat.data.id) + " lost points";
        gained += seat.data.score - old;
    }
    // Only cards found since the last copy count. After a fresh deal the old grid is empty, so the
    // loop does not run and no points may have been won.
    for (std::size_t i = 0; i < game.grid.size() && i < before->grid.size(); ++i)
        if (game.grid[i].match_found && !before->grid[i].match_found) {
            least += game.grid[i].value;
            most += game.grid[i].value + rules::captionBonus(game.grid[i].value);
        }
    // Both cards of a pair were added, so the sums are halved: a pair worth 5 gives (5 + 5) / 2 =
    // 5 at least and 5 plus its bonus at most. With no pair found both are 0, and any gain is
    // reported.
    least /= 2;
    most /= 2;
    if (gained < least || gained > most)
        return "scores grew by " + std::to_string(gained) + " for pairs worth " + std::to_string(least) + " to "
            + std::to_string(most);
    return std::nullopt;
}

// Checks that every known game survives a restart unchanged. m_before is left alone, so the next
// step() also compares across the restart.
std::optional<std::string> RouteFuzzer::restart()
{
    // Kept as text and not as pointers, which refer to objects of the server as it was before the
    // restart. The comparison covers what toJson() writes.
    std::map<std::int32_t, std::string> stored;
    for (const std::int32_t id : m_games)
        if (const ServerGame* game = m_server.api->game(id))
            stored.emplace(id, toJson(*game));
    m_server.restart();
    for (const auto& [id, text] : stored) {
        const ServerGame* game = m_server.api->game(id);
        if (!game)
            return "game " + std::to_string(id) + " was not stored";
        if (toJson(*game) != text)
            return "game " + std::to_string(id) + " reads back otherwise: " + toJson(*game) + " for " + text;
    }
    return std::nullopt;
}

} // namespace vellomar::server::test
