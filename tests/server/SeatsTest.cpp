// Who is in a game: leaving and being removed before the start, and devices entering the match.

#include "Simulation.h"

#include <algorithm>
#include <set>

namespace vellomar::server::test {
namespace {

class Seats : public ::testing::Test {
protected:
    void SetUp() override
    {
        ana = server.createUser("Ana");
        ben = server.createUser("Ben");
        cy = server.createUser("Cy");
    }

    Game open(std::int32_t players, bool creatorPlays = true)
    {
        Game settings;
        settings.name = "Open table";
        settings.card_count = 6;
        settings.player_count = players;
        settings.include_creator = creatorPlays;
        game = server.createGame(ana, settings);
        return game;
    }

    std::string path(const std::string& rest) const { return "/game/" + std::to_string(game.id) + rest; }

    /// The remove request as the game sends it; an older game sent the name alone.
    Response remove(const PlayerData& seat, const UserData& asking, const std::string& name, bool withUser = true)
    {
        return server.post(path("/remove/" + std::to_string(seat.id) + "/"),
            toJson(JoinData {.player_name = name, .user_id = withUser ? asking.id : 0}));
    }

    Response roster(const PlayerData& seat)
    {
        return server.get(path("/players/" + std::to_string(seat.id) + "/?watcher=false&last_id=0"));
    }

    /// Plays the match to its end: each mover turns a pair.
    void playToTheEnd()
    {
        for (int step = 0; step < 20 && server.api->game(game.id)->phase == Phase::Started; ++step) {
            const ServerGame& now = *server.api->game(game.id);
            const std::int32_t mover = now.turn.mover;
            const std::int32_t turn = now.game.current_turn;
            std::vector<CardData> pair;
            for (const CardData& a : now.grid)
                for (const CardData& b : now.grid)
                    if (pair.empty() && a.id != b.id && a.value == b.value && a.suit == b.suit && !a.match_found)
                        pair = {a, b};
            ASSERT_EQ(pair.size(), 2U);
            for (int selection = 1; selection <= 2; ++selection) {
                const CardData& card = pair[static_cast<std::size_t>(selection - 1)];
                ASSERT_EQ(server
                              .post(path("/player/" + std::to_string(mover) + "/turn/" + std::to_string(turn) + "/"),
                                  "{\"col\":" + std::to_string(card.col) + ",\"row\":" + std::to_string(card.row)
                                      + ",\"selection\":" + std::to_string(selection) + "}")
                              .status,
                    200);
            }
        }
        EXPECT_EQ(server.api->game(game.id)->phase, Phase::Over);
    }

    TestServer server;
    UserData ana;
    UserData ben;
    UserData cy;
    Game game;
};

TEST_F(Seats, ASeatLeftInTheWaitingRoomHasNoPartInTheMatch)
{
    open(3);
    const PlayerData anaSeat = server.join(game.id, ana);
    server.join(game.id, ben);
    const PlayerData cySeat = server.join(game.id, cy);
    ASSERT_EQ(remove(cySeat, cy, "Cy").status, 200);
    ASSERT_EQ(server.post(path("/start/")).status, 200);

    const auto seated = [&](const std::vector<PlayerData>& players) {
        return std::ranges::none_of(players, [&](const PlayerData& p) { return p.id == cySeat.id; })
            && players.size() == 2;
    };
    EXPECT_TRUE(seated(server.getAs<PlayerListData>(path("/players/0/?watcher=false&last_id=0")).players));
    EXPECT_TRUE(
        seated(readTurnAnswer(server.get(path("/player/" + std::to_string(anaSeat.id) + "/turn/?watcher=False")).body)
                   .players));
    EXPECT_EQ(server.getAs<Game>(path("/")).players_in, 2);
    EXPECT_EQ(server.post(path("/join/"), toJson(JoinData {.player_name = "Cy", .user_id = cy.id})).status, 409)
        << "the seat given up before the start does not come back in the match";

    const std::int32_t cyChips = server.api->account(cy.id)->chips;
    const std::int32_t benChips = server.api->account(ben.id)->chips;
    std::set<std::int32_t> movers;
    for (int step = 0; step < 3 && server.api->game(game.id)->phase == Phase::Started; ++step) {
        movers.insert(server.api->game(game.id)->turn.mover);
        playToTheEnd();
    }
    EXPECT_FALSE(movers.contains(cySeat.id));
    EXPECT_EQ(server.api->account(cy.id)->chips, cyChips) << "no chips for a match not played";
    EXPECT_GT(server.api->account(ben.id)->chips, benChips);
}

TEST_F(Seats, AKickIsToldFromALeaveByWhoAsksNotByName)
{
    struct Case {
        const char* what;
        const char* benName; ///< the name Ben joins with
        const char* creatorRename; ///< the creator's new login name, if any
        bool creatorAsks;
        bool kicked;
        bool withUser = true; ///< false: the body names the asker by login name only
    };
    const Case cases[] = {
        {"the creator kicks", "Ben", nullptr, true, true},
        {"the creator kicks a namesake", "Ana", nullptr, true, true},
        {"a namesake of the creator leaves", "Ana", nullptr, false, false},
        {"the renamed creator kicks", "Ben", "Anna", true, true},
        {"an older game: the renamed creator kicks by name", "Ben", "Anna", true, true, false},
        {"an older game: Ben leaves by name", "Ben", nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(2);
        const UserData creator = c.creatorRename
            ? server.postAs<UserData>("/user/" + std::to_string(ana.id) + "/update/",
                std::string("{\"login_name\":\"") + c.creatorRename + "\"}")
            : ana;
        const PlayerData benSeat
            = server.postAs<PlayerData>(path("/join/"), toJson(JoinData {.player_name = c.benName, .user_id = ben.id}));
        const UserData& asking = c.creatorAsks ? creator : ben;
        ASSERT_EQ(remove(benSeat, asking, c.creatorAsks ? creator.login_name : c.benName, c.withUser).status, 200);
        EXPECT_EQ(roster(benSeat).status, c.kicked ? 410 : 200);
        EXPECT_EQ(server.api->game(game.id)->seats.back().removed, c.kicked);
        EXPECT_EQ(server.api->game(game.id)->phase, Phase::Waiting) << "the creator has not left";
    }
}

TEST_F(Seats, AKickJustBeforeTheStartIsToldAfterIt)
{
    open(3);
    server.join(game.id, ana);
    const PlayerData benSeat = server.join(game.id, ben);
    server.join(game.id, cy);
    ASSERT_EQ(remove(benSeat, ana, "Ana").status, 200);
    ASSERT_EQ(server.post(path("/start/")).status, 200);
    EXPECT_EQ(roster(benSeat).status, 410);
}

TEST_F(Seats, AWatchingCreatorEntersTheMatchWithItsWatcherId)
{
    open(2, false);
    const PlayerData benSeat = server.join(game.id, ben);
    server.join(game.id, cy);
    ASSERT_EQ(server.post(path("/start/")).status, 200);
    const auto watcher = server.postAs<WatcherData>(path("/watch/" + std::to_string(ana.id) + "/"));
    server.now += 1'000;
    EXPECT_EQ(server.post("/player/" + std::to_string(watcher.id) + "/ready/").status, 200);
    EXPECT_EQ(server.api->game(game.id)->seats.size(), 2U) << "the watcher takes no seat";
    EXPECT_EQ(roster(benSeat).status, 200);
}

} // namespace
} // namespace vellomar::server::test
