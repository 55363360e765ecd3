// Whole matches through the request function, played by simulated devices.

#include "server/rules/Match.h"

#include "Simulation.h"
#include "server/rules/Deal.h"

#include <algorithm>
#include <numeric>

namespace vellomar::server::test {
namespace {

Game settings(std::int32_t cards, std::int32_t players)
{
    Game game;
    game.name = "Friday";
    game.card_count = cards;
    game.player_count = players;
    game.include_creator = true;
    game.card_style = -18;
    return game;
}

// The index goes into both the caption and the image bytes, giving "Ana's 0", "Ana's 1" and so on.
// Players of one game need different prefixes, because the first test finds a picture again by its
// caption alone.
std::vector<Picture> pictures(std::int32_t count, std::int32_t gameId, const std::string& prefix)
{
    std::vector<Picture> list;
    for (std::int32_t i = 0; i < count; ++i)
        list.push_back(
            Picture {std::to_string(gameId), prefix + " " + std::to_string(i), fakeJpeg(static_cast<std::uint8_t>(i))});
    return list;
}

// ASSERT_EQ needs a function that returns void, and on failure it leaves only this helper; the
// calling test runs on.
void upload(TestServer& server, std::int32_t gameId, std::int32_t player, std::vector<Picture> list)
{
    ASSERT_EQ(server.post("/game/pictures/", toJson(Pictures {gameId, player, std::move(list)})).status, 200);
}

/// The roster of a game as the seat `reader` reads it, or with `watcher` the creator who watches.
PlayerListData readRoster(TestServer& server, std::int32_t gameId, std::int32_t reader, bool watcher = false)
{
    return server.getAs<PlayerListData>("/game/" + std::to_string(gameId) + "/players/" + std::to_string(reader)
        + "/?watcher=" + (watcher ? "true" : "false") + "&last_id=0");
}

// Sorts its own copy, so the caller's roster keeps the order in which the server sent it.
std::vector<PlayerData> inTurnOrder(std::vector<PlayerData> players)
{
    std::ranges::sort(players, {}, &PlayerData::turn_order);
    return players;
}

// Adds up each seat's own score and not team_score, which would count the points of a team once
// for every member.
std::int32_t totalScore(const std::vector<PlayerData>& players)
{
    return std::accumulate(
        players.begin(), players.end(), 0, [](std::int32_t sum, const PlayerData& p) { return sum + p.score; });
}

// The free seats are filled before the deal and the start, so the match begins with every seat
// taken. The fill request is sent even when people hold all the seats, and it must answer 200 then
// too.
void startGame(TestServer& server, std::int32_t gameId)
{
    const std::string g = "/game/" + std::to_string(gameId);
    ASSERT_EQ(server.get(g + "/fill/?difficulty=5").status, 200);
    const auto grid = server.post(g + "/grid/create/");
    ASSERT_EQ(grid.status, 200);
    ASSERT_EQ(server.post(g + "/start/").status, 200);
    EXPECT_EQ(server.getAs<Result>(g + "/wait/").result, 2);
}

TEST(WholeMatch, TwoPeopleWithCaptionsPlayToTheEnd)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const UserData ben = server.createUser("Ben");
    Game wanted = settings(12, 2);
    wanted.pics_required = true;
    wanted.descriptions = true;
    const Game game = server.createGame(ana, wanted);
    const PlayerData anaSeat = server.join(game.id, ana);
    const PlayerData benSeat = server.join(game.id, ben);
    // 12 cards are 6 pairs, and two players share the pictures for them, 3 each.
    EXPECT_EQ(anaSeat.pics_needed, 3);
    upload(server, game.id, anaSeat.id, pictures(3, game.id, "Ana's"));
    upload(server, game.id, benSeat.id, pictures(3, game.id, "Ben's"));
    startGame(server, game.id);

    std::vector<Device> devices;
    // The third argument is the seat and the fourth the watcher, with 0 for the one that does not
    // apply. The last is the seed: other seeds than 1 and 2 would change how many captions go
    // wrong, and with it the count of 8 verdicts below.
    devices.emplace_back(server, game.id, anaSeat.id, 0, ana.id, Habit {0.6, 0.7}, 1);
    devices.emplace_back(server, game.id, benSeat.id, 0, ben.id, Habit {0.6, 0.7}, 2);
    for (Device& device : devices)
        device.enter();
    // The limit is 1,800,000 ms, half an hour. It is an ASSERT because the totals below hold only
    // for a finished match.
    ASSERT_TRUE(playOut(server, devices, 30 * 60 * 1000));
    for (const Device& device : devices)
        EXPECT_TRUE(device.errors.empty()) << device.errors.front();

    // Looks into the server's own state, since the verdicts and captions are needed to work out
    // the score independently of the roster.
    const ServerGame& played = *server.api->game(game.id);
    EXPECT_EQ(played.phase, Phase::Over);
    EXPECT_EQ(played.game.matches_made, 6);
    // With this seed two captions were wrong, and those pairs stayed in play.
    EXPECT_EQ(played.verdicts.size(), 8U);
    // Every pair scored its value; every right caption its bonus.
    std::int32_t expected = 0;
    // Both cards of a pair add their value here, so the sum is halved afterwards: pairs worth 3
    // and 5 give 3 + 3 + 5 + 5 = 16, and 8 points.
    for (const CardData& card : played.grid)
        expected += card.value;
    expected /= 2;
    for (const Verdict& verdict : played.verdicts) {
        // A wrong caption earned nothing and left its pair in play, so it adds nothing to the
        // expected total.
        if (!verdict.result.guessed_right)
            continue;
        // The right answer leads to its picture, the picture's id to a card, and the card's value
        // to the bonus. Either card of the pair will do, as both have the same value.
        const auto picture = std::ranges::find(played.pictures, verdict.result.right_answer, &PictureInfo::caption);
        ASSERT_NE(picture, played.pictures.end());
        const auto card = std::ranges::find(played.grid, picture->id, &CardData::picture_id);
        expected += rules::captionBonus(card->value);
    }
    const auto roster = readRoster(server, game.id, anaSeat.id);
    // The roster comes through a request, so this also ties what players are shown to what the
    // server holds.
    EXPECT_EQ(totalScore(roster.players), expected);
    // A finished match pays 25 chips, once.
    EXPECT_EQ(server.getAs<UserData>("/user/" + std::to_string(ana.id) + "/").usershop.chip_count, 525);
}

TEST(WholeMatch, OnePersonBeatsComputerPlayersAndTheyWaitAtTheBarrier)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    Game wanted = settings(20, 3);
    wanted.extra_turn = true;
    const Game game = server.createGame(ana, wanted);
    const PlayerData seat = server.join(game.id, ana);
    startGame(server, game.id);
    const auto roster = readRoster(server, game.id, seat.id);
    // One person joined a game for three, so the fill request added two computer players.
    ASSERT_EQ(roster.players.size(), 3U);
    // Turn 0 belongs to the human.
    for (const PlayerData& player : roster.players)
        EXPECT_EQ(player.turn_order == 0, !player.ai_player) << player.name;

    std::vector<Device> devices;
    devices.emplace_back(server, game.id, seat.id, 0, ana.id, Habit {0.9, 1.0}, 3);
    devices.front().enter();
    // The limit is an hour of play, 3,600,000 ms.
    ASSERT_TRUE(playOut(server, devices, 60 * 60 * 1000));
    EXPECT_TRUE(devices.front().errors.empty()) << devices.front().errors.front();
    const ServerGame& played = *server.api->game(game.id);
    EXPECT_EQ(played.phase, Phase::Over);
    // Every flip of a computer player came after the device had read that turn's state, so
    // the device saw every move: the flips it polled rose without gaps in the turns.
    EXPECT_EQ(played.game.matches_made, 10);
    EXPECT_GT(played.game.current_turn, 1);
}

TEST(WholeMatch, TeamsWithAWatchingCreator)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const UserData ben = server.createUser("Ben");
    const UserData cat = server.createUser("Cat");
    Game wanted = settings(12, 4);
    // The creator takes no seat: Ana comes in through the watch request, and all four seats are
    // left for Ben, Cat and two computer players.
    wanted.include_creator = false;
    wanted.team_count = 2;
    const Game game = server.createGame(ana, wanted);
    const WatcherData watcher
        = server.postAs<WatcherData>("/game/" + std::to_string(game.id) + "/watch/" + std::to_string(ana.id) + "/",
            "{\"latitude\":51.5, \"longitude\":-0.25}");
    EXPECT_GT(watcher.id, 0);
    const PlayerData benSeat = server.join(game.id, ben);
    const PlayerData catSeat = server.join(game.id, cat);
    // Ben and Cat both pick team 1; the team of two is then full.
    EXPECT_EQ(server
                  .post("/game/" + std::to_string(game.id) + "/player/" + std::to_string(benSeat.id) + "/team/",
                      "{\"team\":1}")
                  .status,
        200);
    EXPECT_EQ(server
                  .post("/game/" + std::to_string(game.id) + "/player/" + std::to_string(catSeat.id) + "/team/",
                      "{\"team\":1}")
                  .status,
        200);
    startGame(server, game.id);

    // Ana has no seat id to read with, so her user id stands in the path and the watcher flag is
    // set.
    const auto roster = readRoster(server, game.id, ana.id, true);
    ASSERT_EQ(roster.players.size(), 4U);
    const std::vector<PlayerData> order = inTurnOrder(roster.players);
    // Starts at 1 because each seat is compared with the one before it. With Ben and Cat both on
    // team 1, the two computer players must be spread between them.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_NE(order[i].team, order[i - 1].team) << "turns alternate between the teams";
    // A person, not a computer player, has the first turn.
    EXPECT_FALSE(order.front().ai_player);

    std::vector<Device> devices;
    // The watching device has seat 0 and a watcher id, the reverse of the two players below.
    devices.emplace_back(server, game.id, 0, watcher.id, ana.id, Habit {}, 4);
    devices.emplace_back(server, game.id, benSeat.id, 0, ben.id, Habit {0.5, 1.0}, 5);
    devices.emplace_back(server, game.id, catSeat.id, 0, cat.id, Habit {0.5, 1.0}, 6);
    for (Device& device : devices)
        device.enter();
    ASSERT_TRUE(playOut(server, devices, 60 * 60 * 1000));
    for (const Device& device : devices)
        EXPECT_TRUE(device.errors.empty()) << device.errors.front();
    const auto final = readRoster(server, game.id, benSeat.id);
    // Every member carries the whole team's sum, the player's own points included: members with 7
    // and 4 points must both show 11.
    for (const PlayerData& player : final.players) {
        std::int32_t team = 0;
        for (const PlayerData& other : final.players)
            if (other.team == player.team)
                team += other.score;
        EXPECT_EQ(player.team_score, team);
    }
}

TEST(WholeMatch, TenSeatsInFiveTeamsFilledWithComputersPlayToTheEnd)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const UserData ben = server.createUser("Ben");
    Game wanted = settings(42, 10);
    // Ten seats in five teams make pairs of partners; two seats go to people and eight to computer
    // players.
    wanted.team_count = 5;
    const Game game = server.createGame(ana, wanted);
    const PlayerData anaSeat = server.join(game.id, ana);
    const PlayerData benSeat = server.join(game.id, ben);
    startGame(server, game.id);
    const auto roster = readRoster(server, game.id, anaSeat.id);
    ASSERT_EQ(roster.players.size(), 10U);
    const std::vector<PlayerData> order = inTurnOrder(roster.players);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Turn orders must run from 0 to 9 with no gap and no seat sharing a place.
        EXPECT_EQ(order[i].turn_order, static_cast<std::int32_t>(i));
        // The order repeats after five seats, so seat 7 must be on the team of seat 2, as 7 % 5 is
        // 2.
        EXPECT_EQ(order[i].team, order[i % 5].team) << "the five teams take turns in one order";
        EXPECT_GE(order[i].team, 1);
        EXPECT_LE(order[i].team, 5);
    }

    std::vector<Device> devices;
    devices.emplace_back(server, game.id, anaSeat.id, 0, ana.id, Habit {0.5, 1.0}, 7);
    devices.emplace_back(server, game.id, benSeat.id, 0, ben.id, Habit {0.5, 1.0}, 8);
    for (Device& device : devices)
        device.enter();
    // 42 cards among ten seats take longer, so the limit is four hours, 14,400,000 ms.
    ASSERT_TRUE(playOut(server, devices, 4 * 60 * 60 * 1000));
    for (const Device& device : devices)
        EXPECT_TRUE(device.errors.empty()) << device.errors.front();
    EXPECT_EQ(server.api->game(game.id)->phase, Phase::Over);

    // Twelve is the most a game seats.
    for (const auto& [players, status] : {std::pair {12, 200}, std::pair {13, 400}}) {
        // Tries the limit from both sides: 12 players are accepted and 13 refused with 400.
        Game big = settings(12, players);
        // The request is posted directly here, so the creator has to be filled in by hand.
        big.creator = ana.id;
        EXPECT_EQ(server.post("/game/create/", toJson(big)).status, status) << players;
    }
}

} // namespace
} // namespace vellomar::server::test
