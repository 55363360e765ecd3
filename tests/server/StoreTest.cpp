// The store: what a restart reads back, and polls that write nothing.

#include "MatchFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace vellomar::server::test {
namespace {

using StoreTest = StartedMatch;

TEST_F(StoreTest, ARestartLosesNoAcknowledgedMove)
{
    const auto [a, b] = miss();
    const std::int32_t first = mover();
    ASSERT_EQ(flip(first, 0, 1, a).status, 200);
    server.post(path("/chat/"), toJson(ChatMessageOut {anaSeat.id, -1, "good luck"}));
    const std::string before = toJson(*server.api->game(created.id));
    const std::string user = toJson(*server.api->account(ana.id));
    server.restart();
    EXPECT_EQ(toJson(*server.api->game(created.id)), before);
    EXPECT_EQ(toJson(*server.api->account(ana.id)), user);
    // The match goes on where it stood.
    EXPECT_EQ(flip(first, 0, 2, b).status, 200);
    EXPECT_EQ(turn(), 1);
    EXPECT_EQ(fromJson<PlayerListData>(roster(benSeat.id).body).chat.size(), 1U);
}

TEST_F(StoreTest, APollThatChangesNothingWritesNothing)
{
    bothPoll();
    const std::int64_t writes = server.store->writes();
    for (int i = 0; i < 3; ++i) {
        server.now += 1'000;
        bothPoll();
        turnState(anaSeat.id);
        server.get(path("/turn/0/1/0/"));
        server.get(path("/0/"));
        server.get(path("/wait/"));
        server.get(path("/grid/"));
        server.get("/friend/user/" + std::to_string(ana.id) + "/request/");
        server.get("/user/" + std::to_string(ana.id) + "/inbox/");
    }
    EXPECT_EQ(server.store->writes(), writes);
    const auto [a, b] = miss();
    flip(mover(), 0, 1, a);
    EXPECT_EQ(server.store->writes(), writes + 1);
}

TEST(Store, TheSchemaIsVersionedAndANewerOneIsRefused)
{
    TestServer server;
    {
        SQLite::Database db(server.databasePath(), SQLite::OPEN_READWRITE);
        EXPECT_EQ(db.execAndGet("PRAGMA user_version").getInt(), Store::kSchemaVersion);
        EXPECT_EQ(db.execAndGet("PRAGMA journal_mode").getString(), "wal");
        db.exec("PRAGMA user_version = 99");
    }
    EXPECT_THROW(Store {server.databasePath()}, std::runtime_error);
}

TEST(Store, AFailedWriteChangesNothing)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    {
        // Another connection holds the write lock, so the next commit fails.
        SQLite::Database other(server.databasePath(), SQLite::OPEN_READWRITE);
        other.setBusyTimeout(0);
        other.exec("BEGIN IMMEDIATE");
        Game game;
        game.name = "Locked";
        game.card_count = 6;
        game.player_count = 2;
        game.creator = ana.id;
        const auto started = std::chrono::steady_clock::now();
        const Response refused = server.post("/game/create/", toJson(game));
        EXPECT_EQ(refused.status, 503);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
        other.exec("ROLLBACK");
    }
    EXPECT_TRUE(server.listOf<Game>("/game/search?search=").empty());
    EXPECT_NE(server.api->account(ana.id), nullptr);
}

} // namespace
} // namespace vellomar::server::test
