// Statuses, set-up, the roster and chat.

#include "DataStructs/TextLimits.h"
#include "MatchFixture.h"
#include "server/rules/Deal.h"

#include <set>

namespace vellomar::server::test {
namespace {

// The smallest set of valid settings the tests here start from. They change single fields, so what
// a test sets is what it is about.
Game simple(std::int32_t players)
{
    Game game;
    game.name = "Open table";
    game.card_count = 12;
    game.player_count = players;
    game.include_creator = true;
    return game;
}

// An unknown route and an unknown id both give 410 and not 404. Every error answer also carries a
// detail text in JSON.
TEST(Statuses, NeverNotFoundForARouteAndReasonsForEveryError)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const Game game = server.createGame(ana, simple(2));
    const std::string g = "/game/" + std::to_string(game.id);
    struct Case {
        const char* method;
        std::string target;
        std::string body;
        int status;
        // Null where the wording is left open; the loop then checks just that some detail is
        // there.
        const char* detail;
    };
    // The user path is tried with and without its last slash, and both must reach the same route:
    // a missed one would say "No such route." The flip gets 409 because the game has not started,
    // and PUT gets 405 because the path exists but not for that method.
    const Case cases[] = {
        {"GET", "/nothing/here/", "", 410, "No such route."},
        {"GET", "/game/123/", "", 410, "Not found."},
        {"GET", "/user/123/", "", 410, "Not found."},
        {"GET", "/user/123", "", 410, "Not found."},
        {"GET", "/style/5/", "", 410, "Not found."},
        {"GET", "/media/picture/abc.jpg", "", 410, "Not found."},
        {"POST", "/game/create/", "{\"card_count\":7}", 400, nullptr},
        {"POST", "/game/create/", "not json", 400, nullptr},
        {"POST", g + "/join/", "[1,2]", 400, nullptr},
        {"GET", g + "/fill/?difficulty=9", "", 400, nullptr},
        {"POST", g + "/player/1/turn/0/", "{\"col\":0, \"row\":0, \"selection\": 1}", 409, nullptr},
        {"PUT", g + "/", "", 405, nullptr},
    };
    for (const Case& c : cases) {
        const Response response = server.send(c.method, c.target, c.body);
        EXPECT_EQ(response.status, c.status) << c.method << " " << c.target;
        EXPECT_NE(response.body.find("\"detail\":\""), std::string::npos) << c.target;
        if (c.detail) {
            EXPECT_NE(response.body.find(c.detail), std::string::npos) << c.target << " " << response.body;
        }
    }
}

// Devices keep polling with id 0 before they have a user or a seat, and for a moment after they
// leave. Those polls must be answered with 200, since an error would reach a player who did
// nothing wrong.
TEST(Statuses, PollsGiveNoErrorForUserZeroPlayerZeroAndLeavers)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const Game game = server.createGame(ana, simple(2));
    const std::string g = "/game/" + std::to_string(game.id);
    const UserData ben = server.createUser("Ben");
    server.join(game.id, ana);
    const PlayerData seat = server.join(game.id, ben);
    // Ben leaves by himself here, so his later roster poll still gets 200. A player removed by the
    // creator gets 410 instead, as the roster tests below show.
    server.post(g + "/remove/" + std::to_string(seat.id) + "/", "{\"player_name\":\"Ben\"}");
    for (const std::string& target : {std::string("/version/"), std::string("/friend/user/0/"),
             std::string("/friend/user/0/request/"), std::string("/user/0/inbox/"), g + "/ready/", g + "/0/",
             g + "/player/0/turn/?watcher=False", g + "/players/0/?watcher=false&last_id=0",
             g + "/players/" + std::to_string(seat.id) + "/?watcher=false&last_id=0"})
        EXPECT_EQ(server.get(target).status, 200) << target;
    // Removing player 0, who has no seat, is accepted and does nothing to the seats.
    EXPECT_EQ(server.post(g + "/remove/0/", "{}").status, 200);
    EXPECT_EQ(server.post("/invite/text/", "{\"accept\": true}").status, 200);
}

TEST(SettingUp, CreateTakesOnlyWhatAClientMayChoose)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    Game wanted = simple(3);
    // The id, the turn and the creator's name are the server's to set. It must replace these
    // values with its own and not refuse the request.
    wanted.id = 99;
    wanted.current_turn = 7;
    wanted.creator_name = "Mallory";
    wanted.x = 13.404954F;
    wanted.y = 52.520008F;
    const Game game = server.createGame(ana, wanted);
    EXPECT_NE(game.id, 99);
    EXPECT_GT(game.id, 0);
    EXPECT_EQ(game.current_turn, 0);
    EXPECT_EQ(game.creator_name, "Ana");
    // The two checks work together: the place must have changed, but by less than 0.01 degrees.
    // 13.404954 given out as 13.40 is off by about 0.005 and passes both.
    EXPECT_NE(game.x, wanted.x) << "the creator's place is never given out exactly";
    EXPECT_NEAR(game.x, wanted.x, 0.01);

    struct Bad {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(Game&);
    };
    const Bad bad[] = {
        {"card count", [](Game& g) { g.card_count = 10; }},
        {"players", [](Game& g) { g.player_count = 0; }},
        {"teams that do not divide",
            [](Game& g) {
                // Both fields are needed: the base game's 2 players would divide evenly into 2
                // teams, while 3 players leave one over.
                g.player_count = 3;
                g.team_count = 2;
            }},
        {"turn time", [](Game& g) { g.player_turn_time = 15; }},
        {"flip style", [](Game& g) { g.card_flip = 10; }},
        {"a name too long", [](Game& g) { g.name = std::string(kTextLimits.gameName + 1, 'n'); }},
    };
    for (const Bad& b : bad) {
        // A new valid game for each row keeps one spoilt field from carrying over to the next. The
        // creator is set by hand because the request is posted directly, and a missing creator
        // could be refused for its own sake.
        Game spoilt = simple(2);
        spoilt.creator = ana.id;
        b.spoil(spoilt);
        EXPECT_EQ(server.post("/game/create/", toJson(spoilt)).status, 400) << b.what;
    }
}

TEST(SettingUp, JoiningFullStartedAndPrivateGames)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const UserData ben = server.createUser("Ben");
    const UserData cat = server.createUser("Cat");
    Game wanted = simple(2);
    wanted.password_needed = true;
    const Game game = server.createGame(ana, wanted);
    const std::string g = "/game/" + std::to_string(game.id);
    const PlayerData anaSeat = server.join(game.id, ana);
    const PlayerData benSeat = server.join(game.id, ben);
    // Ben has just taken the last seat, so this also shows that the seated user is looked up
    // before the room is checked for being full.
    EXPECT_EQ(server.join(game.id, ben).id, benSeat.id) << "a seated user gets the same seat back";
    JoinData late;
    late.user_id = cat.id;
    late.player_name = "Cat";
    EXPECT_EQ(server.post(g + "/join/", toJson(late)).status, 409) << "full";
    EXPECT_TRUE(server.listOf<Game>("/game/search?search=open").empty()) << "private games are not listed";
    server.post(g + "/start/");
    EXPECT_EQ(server.post(g + "/join/", toJson(late)).status, 409) << "started";
    // The same holds after the start: a player who comes back gets the old seat, while a newcomer
    // is refused.
    EXPECT_EQ(server.join(game.id, ana).id, anaSeat.id);
}

TEST(SettingUp, SearchListsPublicWaitingGamesWithAFreeSeat)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    Game near = simple(2);
    near.name = "Berlin evening";
    // x is the longitude and y the latitude.
    near.x = 13.40F;
    near.y = 52.52F;
    near.limit_by_location = true;
    server.createGame(ana, near);
    Game far = simple(2);
    far.name = "Paris evening";
    far.x = 2.35F;
    far.y = 48.86F;
    server.createGame(ana, far);
    // Both names contain the word, and the case of the letters does not matter. Berlin is left out
    // because it is limited by location.
    const auto byText = server.listOf<Game>("/game/search?search=EVENING");
    ASSERT_EQ(byText.size(), 1U) << "location-limited games are found only nearby";
    EXPECT_EQ(byText.front().name, "Paris evening");
    // The asker is a few kilometres from the Berlin game and hundreds from the Paris one, which is
    // not limited by location either.
    const auto nearby = server.listOf<Game>("/game/nearby?y=52.5&x=13.3");
    ASSERT_EQ(nearby.size(), 1U);
    EXPECT_EQ(nearby.front().name, "Berlin evening");
    // The escapes stand for a space, an ampersand and a hash. They belong to the searched text and
    // must not cut the query short.
    EXPECT_EQ(server.get("/game/search?search=a%20b%26c%23").status, 200);
}

TEST(SettingUp, NearbyTellsNothingFinerThanTheRoundedPlace)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    // Two creators 330 m apart in one rounded place; the asker is 49.9 km from the first, exactly,
    // and 50.2 km from the second.
    for (const float latitude : {48.001F, 48.004F}) {
        Game game = simple(2);
        game.x = 11.0F;
        game.y = latitude;
        game.limit_by_location = true;
        server.createGame(ana, game);
    }
    // At about 111.2 km to a degree, 47.5516 is 49.97 km from 48.001 but 50.3 km from 48.004.
    // Measured from the exact places, a 50 km limit would list one game and not the other, and so
    // give away where each creator is. Measured from 48.0, both are 49.9 km away, so both are
    // listed.
    for (const std::string asker : {"47.55224", "47.5516", "47.5537"}) {
        const auto nearby = server.listOf<Game>("/game/nearby?y=" + asker + "&x=11.0");
        EXPECT_EQ(nearby.size(), 2U) << "asked from " << asker;
        for (const Game& game : nearby)
            EXPECT_FLOAT_EQ(game.y, 48.0F);
    }
}

TEST(SettingUp, TheDealFollowsTheGridShapeWithOnePicturePerPair)
{
    // A fixed seed makes the deal the same on each run, so a failure can be repeated.
    SeededRng rng(3);
    for (const rules::GridShape& shape : rules::kGridShapes) {
        Game game = simple(2);
        game.card_count = shape.cards;
        // There are fewer pictures than pairs, so the deal also has to leave pairs without one.
        const std::vector<std::int32_t> pictures {11, 12, 13};
        const auto cards = rules::deal(game, pictures, rng);
        ASSERT_EQ(std::ssize(cards), shape.cards);
        std::map<std::pair<int, int>, std::vector<CardData>> pairs;
        for (std::int32_t i = 0; i < std::ssize(cards); ++i) {
            const CardData& card = cards[static_cast<std::size_t>(i)];
            // Cards lie row by row. In a grid 4 columns wide, card 5 is in row 5 / 4 = 1 and
            // column 5 % 4 = 1.
            EXPECT_EQ(card.row, i / shape.cols);
            EXPECT_EQ(card.col, i % shape.cols);
            EXPECT_GE(card.value, 2);
            EXPECT_LE(card.value, 14);
            EXPECT_NE(card.suit, Suit::NONE);
            // Cards are grouped by value and suit together, the face that makes two cards a pair.
            pairs[{card.value, static_cast<int>(card.suit)}].push_back(card);
        }
        // Half as many faces as cards, with exactly two cards under each, means that no face is
        // used for two pairs. Otherwise a player could open two cards that look alike but come
        // from different pairs.
        ASSERT_EQ(std::ssize(pairs), shape.cards / 2) << "each pair has its own face";
        int withPicture = 0;
        for (const auto& [face, twins] : pairs) {
            ASSERT_EQ(twins.size(), 2U);
            EXPECT_EQ(twins[0].picture_id, twins[1].picture_id);
            // Adds 1 for a pair with a picture and 0 for one without, since picture id 0 means
            // none. The total must be the 3 pictures handed in.
            withPicture += twins[0].picture_id != 0;
        }
        EXPECT_EQ(withPicture, 3);
    }
}

TEST(SettingUp, StartFillsTeamsEvenlyAndACopyInvitesTheOthers)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const UserData ben = server.createUser("Ben");
    Game wanted = simple(6);
    wanted.team_count = 3;
    wanted.pics_required = true;
    const Game game = server.createGame(ana, wanted);
    const std::string g = "/game/" + std::to_string(game.id);
    const PlayerData anaSeat = server.join(game.id, ana);
    server.join(game.id, ben);
    server.post("/game/pictures/", toJson(Pictures {game.id, anaSeat.id, {Picture {"", "sea", fakeJpeg(1)}}}));
    // The game needs pictures from its players, so it is not ready while one seated person has
    // sent none.
    EXPECT_EQ(server.get(g + "/ready/").body, "{\"result\":0}") << "Ben has not uploaded";
    const Game filled = server.getAs<Game>(g + "/fill/?difficulty=3");
    // Ana and Ben hold two of the six seats, so four computers are added. The repeat finds no free
    // seat and leaves the count at six.
    EXPECT_EQ(filled.players_in, 6);
    EXPECT_EQ(server.getAs<Game>(g + "/fill/?difficulty=3").players_in, 6) << "a repeat adds nobody";
    EXPECT_EQ(server.getAs<Result>(g + "/wait/").result, 1);
    server.post(g + "/start/");
    std::map<int, int> perTeam;
    // The map starts a missing team at 0, so a team number outside 1 to 3 would add an entry and
    // fail the comparison. Nobody chose a team, and 6 players in 3 teams must come out as 2 in
    // each.
    for (const PlayerData& player : server.getAs<PlayerListData>(g + "/players/0/?watcher=false&last_id=0").players)
        perTeam[player.team] += 1;
    EXPECT_EQ(perTeam, (std::map<int, int> {{1, 2}, {2, 2}, {3, 2}}));

    const Game copy = server.postAs<Game>(g + "/copy/");
    EXPECT_NE(copy.id, game.id);
    // A second request for a copy returns the first copy. Without this, two devices asking at the
    // same time would end up in different games.
    EXPECT_EQ(server.postAs<Game>(g + "/copy/").id, copy.id) << "a repeated copy";
    EXPECT_EQ(copy.team_count, 3);
    EXPECT_EQ(server.listOf<PictureLink>("/game/" + std::to_string(copy.id) + "/picture/0/").size(), 1U);
    // Ben, who played in the first game, gets a single invitation even though the copy was asked
    // for twice. Ana is the creator and gets none.
    const auto invites = server.listOf<GameInvite>("/user/" + std::to_string(ben.id) + "/inbox/");
    ASSERT_EQ(invites.size(), 1U);
    EXPECT_EQ(invites.front().game.id, copy.id);
    EXPECT_TRUE(server.listOf<GameInvite>("/user/" + std::to_string(ana.id) + "/inbox/").empty());
}

TEST(SettingUp, ComputersInEverySeatOfTheLargestGameHaveNamesOfTheirOwn)
{
    // The roster and the chat's recipients tell players apart by name.
    TestServer server;
    const UserData ana = server.createUser("Ana");
    Game wanted = simple(rules::kLimits.maxPlayers);
    // With the creator seated, one name would be hers and the largest number of computers would
    // not be tried.
    wanted.include_creator = false; // Ana only watches: every seat is a computer's
    const Game game = server.createGame(ana, wanted);
    const std::string g = "/game/" + std::to_string(game.id);
    ASSERT_EQ(server.getAs<Game>(g + "/fill/?difficulty=2").players_in, wanted.player_count);
    std::set<std::string> names;
    for (const PlayerData& player : server.getAs<PlayerListData>(g + "/players/0/?watcher=false&last_id=0").players) {
        EXPECT_TRUE(player.ai_player);
        // The set drops repeated names, so it matches the player count only if all of them differ.
        names.insert(player.name);
    }
    EXPECT_EQ(names.size(), std::size_t(wanted.player_count));
}

TEST(SettingUp, PicturesMustBeJpegAndAreServedAtUnguessableAddresses)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    Game wanted = simple(2);
    wanted.pics_required = true;
    const Game game = server.createGame(ana, wanted);
    const PlayerData seat = server.join(game.id, ana);
    // The size is harmless here, so the 400 is for the content.
    Picture png {"", "not a jpeg", Bytes {0x89, 'P', 'N', 'G'}};
    EXPECT_EQ(server.post("/game/pictures/", toJson(Pictures {game.id, seat.id, {png}})).status, 400);
    Picture big {"", "too big", fakeJpeg(1)};
    // This starts as a valid JPEG and grows to one byte over the limit. The answer must be 413 for
    // its size and not the 400 for wrong content.
    big.picture.resize(static_cast<std::size_t>(server.config.maxPictureBytes) + 1);
    EXPECT_EQ(server.post("/game/pictures/", toJson(Pictures {game.id, seat.id, {big}})).status, 413);
    const Pictures upload {game.id, seat.id, {Picture {"", "sea", fakeJpeg(2)}}};
    ASSERT_EQ(server.post("/game/pictures/", toJson(upload)).status, 200);
    // A device that missed the answer sends its pictures again. The single link below shows that
    // they are not stored twice.
    ASSERT_EQ(server.post("/game/pictures/", toJson(upload)).status, 200) << "a repeat adds nothing";
    const auto links
        = server.listOf<PictureLink>("/game/" + std::to_string(game.id) + "/picture/" + std::to_string(seat.id) + "/");
    ASSERT_EQ(links.size(), 1U);
    // A search from the back that may match at position 0 alone is a test for the start of the
    // text.
    EXPECT_EQ(links.front().picture.rfind("https://game.test/media/picture/", 0), 0U);
    // At least 32 characters must follow the fixed part, so that an address cannot be found by
    // trying ids in turn.
    EXPECT_GE(links.front().picture.size(), std::string("https://game.test/media/picture/").size() + 32);
    // The link is a full address, but the test server takes a path, so the host is cut off first.
    const Response image = server.get(links.front().picture.substr(std::string("https://game.test").size()));
    EXPECT_EQ(image.status, 200);
    EXPECT_EQ(image.contentType, "image/jpeg");
    EXPECT_EQ(Bytes(image.body.begin(), image.body.end()), fakeJpeg(2));
}

using RosterTest = StartedMatch;

// Chat travels with the roster poll. Each poll brings the messages meant for that player with an
// id above last_id, the oldest first.
TEST_F(RosterTest, ChatReachesOnlyItsRecipientsInOrder)
{
    const std::string to = path("/chat/");
    ASSERT_EQ(server.post(to, toJson(ChatMessageOut {anaSeat.id, -1, "hello all"})).status, 200);
    ASSERT_EQ(server.post(to, toJson(ChatMessageOut {anaSeat.id, benSeat.id, "hi Ben"})).status, 200);
    ASSERT_EQ(server.post(to, toJson(ChatMessageOut {benSeat.id, anaSeat.id, "hi Ana"})).status, 200);
    // A sender without a seat in the game is refused with 409, and an empty text with 400. Neither
    // may turn up in the lists read below.
    EXPECT_EQ(server.post(to, toJson(ChatMessageOut {12345, -1, "stranger"})).status, 409);
    EXPECT_EQ(server.post(to, toJson(ChatMessageOut {anaSeat.id, -1, ""})).status, 400);
    const auto forBen = fromJson<PlayerListData>(roster(benSeat.id).body).chat;
    // Ben gets the message to all and the one to him. His own to Ana is not sent back to him.
    ASSERT_EQ(forBen.size(), 2U);
    EXPECT_EQ(forBen[0].message, "hello all");
    EXPECT_EQ(forBen[1].message, "hi Ben");
    EXPECT_EQ(forBen[1].player.name, "Ana");
    const auto forAna = fromJson<PlayerListData>(roster(anaSeat.id).body).chat;
    // Ana likewise does not see her own two messages, not even the one to all.
    ASSERT_EQ(forAna.size(), 1U);
    EXPECT_EQ(forAna[0].message, "hi Ana");
    // last_id is now the id of Ben's newest message, so nothing is left to send. A device that
    // passes on the last id it saw gets no message twice.
    const auto later = fromJson<PlayerListData>(server
                                                    .get(path("/players/" + std::to_string(benSeat.id)
                                                        + "/?watcher=false&last_id=" + std::to_string(forBen[1].id)))
                                                    .body);
    EXPECT_TRUE(later.chat.empty());
    // Strangers and player 0 see the roster but no chat.
    const auto stranger = fromJson<PlayerListData>(roster(0).body);
    EXPECT_EQ(stranger.players.size(), 2U);
    EXPECT_TRUE(stranger.chat.empty());
}

TEST(Roster, RemovedPlayersAndClosedRoomsAreTold)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const UserData ben = server.createUser("Ben");
    const Game game = server.createGame(ana, simple(3));
    const std::string g = "/game/" + std::to_string(game.id);
    const PlayerData anaSeat = server.join(game.id, ana);
    const PlayerData benSeat = server.join(game.id, ben);
    // Kept because the same poll is sent before and after Ben's seat is gone; his device goes on
    // using its old seat id.
    const std::string benPolls = g + "/players/" + std::to_string(benSeat.id) + "/?watcher=false&last_id=0";
    // Ana kicks Ben: the creator's user asks.
    ASSERT_EQ(
        server.post(g + "/remove/" + std::to_string(benSeat.id) + "/", toJson(JoinData {.user_id = ana.id})).status,
        200);
    // Ben's device learns of the removal from its own poll: 410 tells it that the seat is gone.
    EXPECT_EQ(server.get(benPolls).status, 410);
    // In the waiting room a removed player disappears from the roster. After the start a leaver
    // stays listed, as the turn tests check.
    EXPECT_EQ(server.getAs<PlayerListData>(g + "/players/" + std::to_string(anaSeat.id) + "/?watcher=false&last_id=0")
                  .players.size(),
        1U);
    // A watcher's poll before it watches is fine.
    EXPECT_EQ(server.get(g + "/players/" + std::to_string(ana.id) + "/?watcher=true&last_id=0").status, 200);
    // The creator leaves: the room closes for everyone.
    server.post(g + "/remove/" + std::to_string(anaSeat.id) + "/", "{\"player_name\":\"Ana\"}");
    // Ana's own seat gets 410 as well, because the room itself is closed. For the same reason Ben
    // cannot come back in, although seats would be free.
    EXPECT_EQ(server.get(g + "/players/" + std::to_string(anaSeat.id) + "/?watcher=false&last_id=0").status, 410);
    EXPECT_EQ(server.post(g + "/join/", toJson(JoinData {0, 0, "Ben", 0, 0, ben.id})).status, 409);
}

TEST(Roster, ASilentCreatorClosesTheWaitingRoom)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const UserData ben = server.createUser("Ben");
    const Game game = server.createGame(ana, simple(3));
    const std::string g = "/game/" + std::to_string(game.id);
    // Ben takes a seat and Ana does not poll at all, so the creator's silence runs from the start
    // of the game.
    const PlayerData benSeat = server.join(game.id, ben);
    const std::string benPolls = g + "/players/" + std::to_string(benSeat.id) + "/?watcher=false&last_id=0";
    // 55 polls at 5 s reach 275 s, and the room must still be open at each of them. The next ten
    // reach 325 s, so the limit lies between the two. Ben's steady polls must not put it off.
    for (int i = 0; i < 55; ++i) {
        server.now += 5'000;
        EXPECT_EQ(server.get(benPolls).status, 200);
    }
    for (int i = 0; i < 10; ++i) {
        server.now += 5'000;
        server.get(benPolls);
    }
    EXPECT_EQ(server.get(benPolls).status, 410);
}

TEST(Roster, ATeamOfItsSizeIsFull)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const UserData ben = server.createUser("Ben");
    const UserData cat = server.createUser("Cat");
    Game wanted = simple(4);
    wanted.team_count = 2;
    const Game game = server.createGame(ana, wanted);
    const std::string g = "/game/" + std::to_string(game.id);
    // Asks for a team on behalf of a seat and gives back just the status, since the checks below
    // differ in nothing else.
    const auto team = [&](const PlayerData& seat, int number) {
        return server
            .post(g + "/player/" + std::to_string(seat.id) + "/team/", "{\"team\":" + std::to_string(number) + "}")
            .status;
    };
    const PlayerData a = server.join(game.id, ana);
    const PlayerData b = server.join(game.id, ben);
    const PlayerData c = server.join(game.id, cat);
    EXPECT_EQ(team(a, 1), 200);
    EXPECT_EQ(team(b, 1), 200);
    // Four players in two teams make two to a team, and a and b have filled team 1. A full team
    // gives 412, while a team number that does not exist gives 400 below.
    EXPECT_EQ(team(c, 1), 412);
    // The player's own place must not count against the request. Otherwise a repeat would find the
    // team full and be refused.
    EXPECT_EQ(team(b, 1), 200) << "a repeat";
    EXPECT_EQ(team(c, 3), 400);
}

} // namespace
} // namespace vellomar::server::test

namespace vellomar::server::test {
namespace {

TEST(Sweep, AGameUntouchedForAWeekIsDeletedWithItsPictures)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    Game wanted = simple(2);
    wanted.pics_required = true;
    const Game game = server.createGame(ana, wanted);
    const PlayerData seat = server.join(game.id, ana);
    server.post("/game/pictures/", toJson(Pictures {game.id, seat.id, {Picture {"", "sea", fakeJpeg(4)}}}));
    // The address is read while the game exists, because its list of pictures goes with it.
    const std::string address
        = server.listOf<PictureLink>("/game/" + std::to_string(game.id) + "/picture/0/").front().picture;
    // The read after six days must not count as touching the game. Two more days make eight since
    // the last change but two since that read, and the game has to be gone.
    server.now += 6LL * 24 * 3600 * 1000;
    EXPECT_EQ(server.get("/game/" + std::to_string(game.id) + "/").status, 200);
    server.now += 2LL * 24 * 3600 * 1000;
    EXPECT_EQ(server.get("/game/" + std::to_string(game.id) + "/").status, 410);
    // The picture has an address of its own outside the game's path, so its removal is checked
    // separately.
    EXPECT_EQ(server.get(address.substr(std::string("https://game.test").size())).status, 410);
    // The restart shows that the deletion reached what the server keeps between runs, and that the
    // game does not come back when it loads.
    server.restart();
    EXPECT_EQ(server.get("/game/" + std::to_string(game.id) + "/").status, 410);
}

} // namespace
} // namespace vellomar::server::test
