// Friends, friend requests and game invitations.

#include "ServerFixture.h"

namespace vellomar::server::test {
namespace {

TEST(Friends, RequestsAnswerWithTheStatusesThePanelReads)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const UserData ben = server.createUser("Ben");
    // Ana is the sender each time; only the friend code changes, so the status depends on the code
    // and on what went before.
    const auto request = [&](const std::string& code) {
        return server.post("/friend/request/", toJson(FriendInvite {ana.id, code})).status;
    };
    EXPECT_EQ(request("NOSUCHCO"), 412);
    // Her own code gets a status of its own, 417, apart from the 412 for a code that belongs to
    // nobody.
    EXPECT_EQ(request(ana.friend_code), 417);
    EXPECT_EQ(request(ben.friend_code), 200);
    EXPECT_EQ(request(ben.friend_code), 200) << "a repeat makes no second request";
    const auto pending = server.listOf<FriendRequest>("/friend/user/" + std::to_string(ben.id) + "/request/");
    ASSERT_EQ(pending.size(), 1U);
    EXPECT_EQ(pending.front().friender, ana.id);
    ASSERT_EQ(
        server.post("/friend/" + std::to_string(pending.front().id) + "/process/", "{\"accept\":true}").status, 200);
    // Accepting again answers 200 as well, and the list of exactly one friend below shows that it
    // adds no second friendship.
    EXPECT_EQ(
        server.post("/friend/" + std::to_string(pending.front().id) + "/process/", "{\"accept\":true}").status, 200);
    EXPECT_TRUE(server.listOf<FriendRequest>("/friend/user/" + std::to_string(ben.id) + "/request/").empty());
    const auto friends = server.listOf<Friend>("/friend/user/" + std::to_string(ana.id) + "/");
    ASSERT_EQ(friends.size(), 1U);
    EXPECT_EQ(friends.front().login_name, "Ben");
    // The code that answered 200 twice now answers 406, because the two are friends. The other
    // route names both sides by friend code, here with Ben first, and refuses in the same way.
    EXPECT_EQ(request(ben.friend_code), 406);
    EXPECT_EQ(
        server.post("/friend/request/other/", toJson(FriendInviteOther {ben.friend_code, ana.friend_code})).status,
        406);

    // Ana ends the friendship and Ben's list is read, which shows that the other side loses the
    // friend too.
    ASSERT_EQ(server.post("/friend/unfriend/", toJson(Unfriend {ana.id, ben.id})).status, 200);
    EXPECT_TRUE(server.listOf<Friend>("/friend/user/" + std::to_string(ben.id) + "/").empty());
}

TEST(Friends, InvitationsGoWhenJoinedDeclinedOrTheGameFills)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const UserData ben = server.createUser("Ben");
    const UserData cat = server.createUser("Cat");
    Game wanted;
    wanted.name = "Invite only";
    wanted.card_count = 6;
    wanted.player_count = 2;
    wanted.include_creator = true;
    wanted.password_needed = true;
    const Game game = server.createGame(ana, wanted);
    // Ana takes her seat before inviting, since a sender who is not a player is refused, as Cat is
    // further down. One of the two seats is then left.
    server.join(game.id, ana);
    const auto invite = [&](const UserData& to) {
        return server
            .post("/user/invite/",
                "{\"game\":" + std::to_string(game.id) + ", \"sender\":" + std::to_string(ana.id)
                    + ", \"recipient\":" + std::to_string(to.id) + "}")
            .status;
    };
    EXPECT_EQ(invite(ben), 200);
    EXPECT_EQ(invite(cat), 200);
    EXPECT_EQ(invite(ben), 200) << "an invitation already there";
    // Cat holds an invitation to this game herself, but that does not make her a player.
    EXPECT_EQ(server
                  .post("/user/invite/",
                      "{\"game\":" + std::to_string(game.id) + ", \"sender\":" + std::to_string(cat.id)
                          + ", \"recipient\":" + std::to_string(ben.id) + "}")
                  .status,
        409)
        << "only players invite";
    const auto forCat = server.listOf<GameInvite>("/user/" + std::to_string(cat.id) + "/inbox/");
    ASSERT_EQ(forCat.size(), 1U);
    EXPECT_EQ(forCat.front().game.name, "Invite only");
    ASSERT_EQ(server.post("/invite/" + std::to_string(forCat.front().id) + "/decline/").status, 200);
    // Declining twice answers 200 both times, and the roster below must list Cat once, not twice.
    EXPECT_EQ(server.post("/invite/" + std::to_string(forCat.front().id) + "/decline/").status, 200);
    const auto roster
        = server.getAs<PlayerListData>("/game/" + std::to_string(game.id) + "/players/0/?watcher=false&last_id=0");
    EXPECT_EQ(roster.declined, std::vector<std::string> {"Cat"});
    server.join(game.id, ben); // private games are joinable by id
    // Ben has not declined; his join alone empties the inbox.
    EXPECT_TRUE(server.listOf<GameInvite>("/user/" + std::to_string(ben.id) + "/inbox/").empty());
}

} // namespace
} // namespace vellomar::server::test
