/*
 * Takes a game on a test server from creation to its first turn before each test runs. begin()
 * sends the requests in the order a real table would and keeps the users, seats and dealt cards in
 * members that the helpers read afterwards. A helper either sends a request as a device would or
 * looks straight into the server's own state, which costs no request.
 */
#pragma once

// A started match of two people on 6 cards, for tests of single turns.

#include "ServerFixture.h"
#include "Simulation.h"

namespace vellomar::server::test {

class StartedMatch : public ::testing::Test {
protected:
    void SetUp() override { begin(Game {}); }

    // A count of 0 in `extra` falls back to 6 cards or 2 players, while the name and
    // include_creator are overwritten whatever `extra` holds. A second call makes new users and a
    // new game and points the members at those.
    void begin(Game extra)
    {
        Game game = extra;
        game.name = "Duel";
        game.card_count = game.card_count ? game.card_count : 6;
        game.player_count = game.player_count ? game.player_count : 2;
        game.include_creator = true;
        ana = server.createUser("Ana");
        ben = server.createUser("Ben");
        created = server.createGame(ana, game);
        anaSeat = server.join(created.id, ana);
        benSeat = server.join(created.id, ben);
        // Ana uploads one picture for each pair, so 6 cards need 3, and Ben sends none.
        if (game.pics_required) {
            std::vector<Picture> list;
            for (int i = 0; i < game.card_count / 2; ++i)
                list.push_back(Picture {"", "caption " + std::to_string(i), fakeJpeg(static_cast<std::uint8_t>(i))});
            EXPECT_EQ(server.post("/game/pictures/", toJson(Pictures {created.id, anaSeat.id, list})).status, 200);
        }
        EXPECT_EQ(server.post(path("/start/")).status, 200);
        ready(anaSeat.id);
        ready(benSeat.id);
        // Read once, after the start; later flips do not change match_found in this copy.
        grid = server.listOf<CardData>(path("/grid/"));
    }

    std::string path(const std::string& rest) const { return "/game/" + std::to_string(created.id) + rest; }

    // On failure ASSERT_EQ leaves only this helper, and the caller goes on.
    void ready(std::int32_t seat) { ASSERT_EQ(server.post("/player/" + std::to_string(seat) + "/ready/").status, 200); }

    Response roster(std::int32_t seat)
    {
        return server.get(path("/players/" + std::to_string(seat) + "/?watcher=false&last_id=0"));
    }

    TurnAnswer turnState(std::int32_t device)
    {
        return readTurnAnswer(server.get(path("/player/" + std::to_string(device) + "/turn/?watcher=False")).body);
    }

    // The caller names seat and turn, so a test can also send a flip out of turn.
    Response flip(std::int32_t seat, std::int32_t turn, int selection, const CardData& card)
    {
        return server.post(path("/player/" + std::to_string(seat) + "/turn/" + std::to_string(turn) + "/"),
            "{\"col\":" + std::to_string(card.col) + ", \"row\":" + std::to_string(card.row)
                + ", \"selection\": " + std::to_string(selection) + "}");
    }

    std::int32_t mover() { return server.api->game(created.id)->turn.mover; }
    std::int32_t other() { return mover() == anaSeat.id ? benSeat.id : anaSeat.id; }
    std::int32_t turn() { return server.api->game(created.id)->game.current_turn; }

    /// Two cards that are not a pair, and two that are.
    std::pair<CardData, CardData> miss() const
    {
        for (const CardData& a : grid)
            for (const CardData& b : grid)
                if (a.id != b.id && (a.value != b.value || a.suit != b.suit) && !a.match_found && !b.match_found)
                    return {a, b};
        // With no such cards left the answer is two default cards, not an error.
        return {};
    }
    std::pair<CardData, CardData> pair() const
    {
        for (const CardData& a : grid)
            for (const CardData& b : grid)
                if (a.id != b.id && a.value == b.value && a.suit == b.suit && !a.match_found)
                    return {a, b};
        return {};
    }

    /// Both devices poll their rosters, as they do every 5 s.
    void bothPoll()
    {
        roster(anaSeat.id);
        roster(benSeat.id);
    }

    TestServer server;
    UserData ana;
    UserData ben;
    Game created;
    PlayerData anaSeat;
    PlayerData benSeat;
    std::vector<CardData> grid;
};

} // namespace vellomar::server::test
