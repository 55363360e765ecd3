// The store: what a restart reads back, and polls that write nothing.

#include "MatchFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <deque>

namespace vellomar::server::test {
namespace {

using StoreTest = StartedMatch;

TEST_F(StoreTest, ARestartLosesNoAcknowledgedMove)
{
    const auto [a, b] = miss();
    const std::int32_t first = mover();
    // Only the first card of the turn is turned before the restart, so a half-played turn has to
    // be read back as well.
    ASSERT_EQ(flip(first, 0, 1, a).status, 200);
    server.post(path("/chat/"), toJson(ChatMessageOut {anaSeat.id, -1, "good luck"}));
    // Kept as JSON text, because restart destroys the Api that handed out the pointers. Comparing
    // the text covers every field that toJson writes.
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
    // The count is taken after one round of polls, so a write made by a first poll is not held
    // against the loop.
    const std::int64_t writes = server.store->writes();
    for (int i = 0; i < 3; ++i) {
        // Time moves by a second each round, so a poll that stored its own time would raise the
        // count.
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
    // One flip adds exactly one write. This also shows that the counter moves at all, without
    // which the equality above would prove little.
    EXPECT_EQ(server.store->writes(), writes + 1);
}

TEST(Store, TheSchemaIsVersionedAndANewerOneIsRefused)
{
    TestServer server;
    {
        // SQLite keeps user_version in the file for the application's use, and WAL mode is stored
        // there too, so a second connection can read both.
        SQLite::Database db(server.databasePath(), SQLite::OPEN_READWRITE);
        EXPECT_EQ(db.execAndGet("PRAGMA user_version").getInt(), Store::kSchemaVersion);
        EXPECT_EQ(db.execAndGet("PRAGMA journal_mode").getString(), "wal");
        // 99 stands for a schema newer than kSchemaVersion. The block closes this connection
        // before the next Store opens the file.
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
        // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would take it only at the
        // first write and leave the server free to commit. The zero timeout belongs to this
        // connection alone.
        other.exec("BEGIN IMMEDIATE");
        Game game;
        game.name = "Locked";
        game.card_count = 6;
        game.player_count = 2;
        game.creator = ana.id;
        // A wait for the lock would run in real time, which server.now does not show, so a steady
        // clock checks that the refusal comes within 30 seconds.
        const auto started = std::chrono::steady_clock::now();
        const Response refused = server.post("/game/create/", toJson(game));
        EXPECT_EQ(refused.status, 503);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
        other.exec("ROLLBACK");
    }
    EXPECT_TRUE(server.listOf<Game>("/game/search?search=").empty());
    EXPECT_NE(server.api->account(ana.id), nullptr);
}

/// A seeded source whose next draws can be set, to repeat an id that is already given out.
class ScriptedRng final : public Rng {
public:
    std::uint64_t next() override
    {
        // Scripted values are used up first, one per draw; then the seeded source takes over, so a
        // server that draws again after a repeat gets a new number.
        if (script.empty())
            return m_inner.next();
        const std::uint64_t value = script.front();
        script.pop_front();
        return value;
    }
    std::deque<std::uint64_t> script;

private:
    SeededRng m_inner {11};
};

TEST(Store, ARepeatedRandomIdTakesNoOtherGamesPictureOrInvitation)
{
    TestServer server;
    ScriptedRng rng;
    // A second Api on the same store, because TestServer::send passes the fixture's own rng and
    // this test needs the scripted one.
    Api api(*server.store, server.passwords, server.config, kStart);
    const auto send = [&](const std::string& method, const std::string& target, const std::string& body = {}) {
        const Response response = api.handle(Request {method, target, body}, kStart, rng);
        EXPECT_EQ(response.status, 200) << target << " " << response.body;
        return response.body;
    };
    const auto user = [&](const std::string& name) {
        return fromJson<UserData>(
            send("POST", "/user/create/", R"({"login_name":")" + name + R"(","device_id":")" + name + "\"}"));
    };
    const UserData ana = user("Ana");
    const UserData ben = user("Ben");
    const UserData cy = user("Cy");
    const auto open = [&] {
        Game settings;
        settings.name = "Pictures";
        settings.card_count = 6;
        settings.player_count = 2;
        settings.include_creator = true;
        settings.creator = ana.id;
        const Game game = fromJson<Game>(send("POST", "/game/create/", toJson(settings)));
        const auto seat = fromJson<PlayerData>(send("POST", "/game/" + std::to_string(game.id) + "/join/",
            toJson(JoinData {.player_name = "Ana", .user_id = ana.id})));
        return std::pair {game, seat};
    };
    const auto [first, firstSeat] = open();
    const auto [second, secondSeat] = open();
    const auto links = [&](const Game& game) {
        return listFrom<PictureLink>(send("GET", "/game/" + std::to_string(game.id) + "/picture/0/"));
    };
    const auto served = [&](const PictureLink& link) {
        // The link starts with publicUrl but the handler takes only the path, so that prefix, 17
        // characters here, is cut off. A failed fetch gives empty Bytes, which equals no fakeJpeg.
        const Response response
            = api.handle(Request {"GET", link.picture.substr(server.config.publicUrl.size()), {}}, kStart, rng);
        return response.status == 200 ? Bytes(response.body.begin(), response.body.end()) : Bytes {};
    };

    send("POST", "/game/pictures/", toJson(Pictures {first.id, firstSeat.id, {Picture {"", "first", fakeJpeg(1)}}}));
    const PictureLink firstLink = links(first).at(0);
    rng.script.push_back(static_cast<std::uint64_t>(firstLink.id)); // the next id drawn is the first's
    send("POST", "/game/pictures/", toJson(Pictures {second.id, secondSeat.id, {Picture {"", "second", fakeJpeg(2)}}}));
    const PictureLink secondLink = links(second).at(0);
    EXPECT_NE(secondLink.id, firstLink.id);
    // The first link is read again after the second upload, so a picture written over it would
    // show up as seed 2.
    EXPECT_EQ(served(links(first).at(0)), fakeJpeg(1));
    EXPECT_EQ(served(secondLink), fakeJpeg(2));

    const auto invite = [&](const Game& game, const UserData& to) {
        send("POST", "/user/invite/",
            "{\"game\":" + std::to_string(game.id) + ", \"sender\":" + std::to_string(ana.id)
                + ", \"recipient\":" + std::to_string(to.id) + "}");
        return listFrom<GameInvite>(send("GET", "/user/" + std::to_string(to.id) + "/inbox/"));
    };
    const GameInvite forBen = invite(first, ben).at(0);
    // The same trial for invitations: the number drawn next is the id of Ben's. Cy must get one
    // with another id, and Ben must keep his own, still for the first game.
    rng.script.push_back(static_cast<std::uint64_t>(forBen.id));
    const auto forCy = invite(second, cy);
    ASSERT_EQ(forCy.size(), 1U);
    EXPECT_NE(forCy.front().id, forBen.id);
    const auto stillForBen = listFrom<GameInvite>(send("GET", "/user/" + std::to_string(ben.id) + "/inbox/"));
    ASSERT_EQ(stillForBen.size(), 1U);
    EXPECT_EQ(stillForBen.front().game.id, first.id);
}

} // namespace
} // namespace vellomar::server::test
