// Invitation links: what a link's query records, and when the main screen acts on it.

#include "AccountsFixture.h"
#include "lobby/DeepLinking.h"

namespace vellomar::testing {
namespace {

TEST(ReadLink, TakesAFriendCodeOrAWholeGameId)
{
    struct Case {
        const char* url;
        LinkKind kind;
        const char* friendCode;
        int gameCode;
    };
    const Case cases[] = {
        {"vellomar://invite/?friend=ABCD2345", LinkKind::Friend, "ABCD2345", 0},
        {"https://vellomar.example/?game=731", LinkKind::Game, "", 731},
        {"vellomar://invite/?game=731&friend=ABCD2345", LinkKind::Friend, "ABCD2345", 0}, // a friend link only
        {"vellomar://invite/?game=seven", LinkKind::None, "", 0},
        {"vellomar://invite/?game=7.5", LinkKind::None, "", 0},
        {"vellomar://invite/?befriend=1", LinkKind::Friend, "", 0}, // mentions "friend", has no code
        {"vellomar://invite/", LinkKind::None, "", 0},
    };
    for (const Case& c : cases) {
        Session session;
        EXPECT_EQ(readLink(LinkActivation::fromUrl(QString::fromLatin1(c.url)), session), c.kind) << c.url;
        EXPECT_EQ(session.friendCode, QString::fromLatin1(c.friendCode)) << c.url;
        EXPECT_EQ(session.gameCode, c.gameCode) << c.url;
    }
}

TEST(InvitationBase, IsTheWebSiteOrTheGamesOwnScheme)
{
    EXPECT_EQ(invitationBase(QStringLiteral("https://vellomar.example")), QStringLiteral("https://vellomar.example"));
    EXPECT_EQ(invitationBase({}), QStringLiteral("vellomar://invite"));
    // What an invitation built on it carries comes back as the same invitation.
    Session session;
    readLink(LinkActivation::fromUrl(invitationBase({}) + QStringLiteral("/?game=512")), session);
    EXPECT_EQ(session.gameCode, 512);
}

TEST(LinkReceiver, KeepsALinkThatArrivesBeforeAnyHandler)
{
    DeepLinkReceiver receiver;
    receiver.activate(QStringLiteral("vellomar://invite/?game=9"));
    QStringList seen;
    const auto id = receiver.add([&seen](const LinkActivation& link) { seen.push_back(link.url); });
    EXPECT_EQ(seen, QStringList {QStringLiteral("vellomar://invite/?game=9")});
    receiver.activate(QStringLiteral("vellomar://invite/?game=10"));
    receiver.remove(id);
    receiver.activate(QStringLiteral("vellomar://invite/?game=11"));
    EXPECT_EQ(seen.size(), 2);
}

struct Links : LobbyTest {
    UserData signedIn() { return server.createUser("Ann"); }
};

TEST_F(Links, AGameLinkWaitsForAServerUserAndThenOpensTheInvitation)
{
    const UserData creator = server.createUser("Bea");
    Game settings;
    settings.name = "Friday";
    settings.card_count = 12;
    settings.player_count = 2;
    const Game invited = server.createGame(creator, settings);

    // The link arrives while the user exists only on this device.
    UserData local;
    local.login_name = "Ann";
    session.user = local;
    Game held;
    held.name = "my own";
    session.game = held;
    receiver.activate(QStringLiteral("vellomar://invite/?game=") + QString::number(invited.id));
    advance(6s);
    EXPECT_TRUE(host.gameInfos.empty());
    EXPECT_EQ(session.gameCode, invited.id) << "the invitation stays pending";
    EXPECT_TRUE(links->pending());

    session.user = signedIn(); // the push registration made the server user
    advance(3.9s);
    EXPECT_TRUE(host.gameInfos.empty()) << "the panel waits four seconds";
    advance(0.3s);
    ASSERT_EQ(host.gameInfos.size(), 1U);
    EXPECT_EQ(fromJson<Game>(host.gameInfos[0]).id, invited.id);
    EXPECT_TRUE(session.gameInviteFromSMS);
    EXPECT_EQ(session.game->name, "my own") << "the held game is left alone";
    EXPECT_FALSE(links->pending());
}

TEST_F(Links, AFriendLinkSendsOneFriendRequest)
{
    // The recorder of the first scene hears every link too; the main screen acts on it once.
    engine.persistentScene().add<DeepLinking>(session, receiver);
    advance(0.1s);
    engine.loadSceneNow("Main"); // the main screen comes back after the recorder
    advance(0.1s);
    const UserData other = server.createUser("Bea");
    session.user = signedIn();
    receiver.activate(QStringLiteral("vellomar://invite/?friend=") + QString::fromStdString(other.friend_code));
    EXPECT_TRUE(session.friendCode.isEmpty()) << "acted on at once";
    advance(4.3s);
    EXPECT_EQ(host.friendRequestStatuses, (std::vector<std::int64_t> {200}));
    EXPECT_EQ(http.sentTo("/friend"), 1);

    links->deepLinkingCheck(); // a second check finds no code left
    advance(5s);
    EXPECT_EQ(host.friendRequestStatuses.size(), 1U);
    EXPECT_EQ(host.count("checkAgain"), 1);
}

} // namespace
} // namespace vellomar::testing
