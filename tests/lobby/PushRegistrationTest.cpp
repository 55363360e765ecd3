// The push registration against the real game server: the token makes or updates the server
// user, one request at a time, and an answer never replaces a user who signed in meanwhile.

#include "AccountsFixture.h"
#include "lobby/MobileNotifications.h"
#include "platform/desktop/LocalPush.h"

#include <QFileInfo>

namespace vellomar::testing {
namespace {

/// A push client whose tokens the test hands out.
struct FakePush final : PushClient {
    Events events;
    int subscriptions = 0;
    [[nodiscard]] int checkDependencies() override { return 0; }
    void subscribe(Events given) override
    {
        events = std::move(given);
        ++subscriptions;
    }
    void token(const char* value) { events.tokenReceived(QString::fromLatin1(value)); }
};

struct Push : LobbyTest {
    FakePush push;
    MobileNotifications* registration = nullptr;

    Push()
    {
        registration = &engine.persistentScene().add<MobileNotifications>(session, notif, userFiles, push);
        advance(0.1s);
    }

    /// The first-run user: a name and nothing else.
    void firstRunUser()
    {
        UserData local;
        local.login_name = "Ann";
        session.user = local;
        registration->init(local);
    }
};

TEST_F(Push, AFirstRunUserGetsItsServerAccountFromTheToken)
{
    Game held;
    session.game = held;
    firstRunUser();
    push.token("token-1");
    advance(0.9s);
    EXPECT_EQ(http.sentTo("/user/create/"), 0) << "the request waits a second";
    advance(0.3s);

    ASSERT_TRUE(session.user);
    EXPECT_GT(session.user->id, 0);
    EXPECT_FALSE(session.user->friend_code.empty());
    EXPECT_EQ(session.user->device_id, "token-1");
    EXPECT_FALSE(session.user->current_session.empty());
    EXPECT_EQ(session.game->creator, session.user->id);
    ASSERT_TRUE(userFiles.getUserData());
    EXPECT_EQ(userFiles.getUserData()->id, session.user->id);
    ASSERT_TRUE(userFiles.getBackupData());
    EXPECT_EQ(userFiles.getBackupData()->id, session.user->id);

    // The same token again asks for nothing.
    push.token("token-1");
    advance(2s);
    EXPECT_EQ(http.targets.size(), 1U);
}

TEST_F(Push, ASecondTokenDuringTheFirstCreateUpdatesTheOneAccount)
{
    firstRunUser();
    http.hold = true;
    push.token("token-1");
    advance(1.1s);
    push.token("token-2"); // the client renewed its token while the create is away
    advance(2s);
    EXPECT_EQ(http.held(), 1U) << "one request at a time";
    http.hold = false;
    http.release();
    advance(2s);

    EXPECT_EQ(http.sentTo("/user/create/"), 1);
    EXPECT_EQ(http.sentTo("/update/"), 1);
    EXPECT_EQ(session.user->device_id, "token-2");
    EXPECT_EQ(userFiles.getUserData()->device_id, "token-2");
}

TEST_F(Push, ALateAnswerLeavesAUserWhoSignedInMeanwhile)
{
    firstRunUser();
    http.hold = true;
    push.token("token-1");
    advance(1.1s);

    const UserData account = emailAccount("Bea", "bea@example.com", "Secret12");
    UserData signedIn = account;
    signedIn.password = "Secret12";
    signedIn.current_session = "bea-session";
    session.user = signedIn;

    http.hold = false;
    http.release();
    advance(0.2s);
    EXPECT_EQ(session.user->id, account.id);
    EXPECT_EQ(session.user->email, "bea@example.com");

    // The token is then judged against the user who signed in: this device is added to it,
    // and the session that purchases need stays.
    advance(1.5s);
    EXPECT_EQ(session.user->id, account.id);
    EXPECT_EQ(session.user->device_id, "token-1");
    EXPECT_EQ(session.user->email, "bea@example.com");
    EXPECT_EQ(session.user->password, "Secret12");
    EXPECT_EQ(session.user->current_session, "bea-session");
    EXPECT_EQ(userFiles.getUserData()->current_session, "bea-session");
}

TEST_F(Push, AFailedCreateIsTriedAgain)
{
    firstRunUser();
    int refusals = 1;
    http.fault = [&refusals](const std::string& target) -> std::optional<HttpReply> {
        if (target.find("/user/create/") == std::string::npos || refusals == 0)
            return std::nullopt;
        --refusals;
        return HttpReply {.status = 500, .body = "busy"};
    };
    push.token("token-1");
    advance(2s);
    EXPECT_EQ(session.user->id, 0) << "an error answer changes nothing";
    advance(MobileNotifications::kCreateRetryAfter + 1.5s);
    EXPECT_GT(session.user->id, 0);
    EXPECT_EQ(http.sentTo("/user/create/"), 2);
}

TEST_F(Push, AServerUserIsUpdatedOnlyWhenItsDeviceDiffers)
{
    UserData known = server.createUser("Cid", "old-token");
    known.device_id = "old-token"; // as this device keeps it
    known.current_session = "cid-session";
    known.email = "";
    session.user = known;
    // Cid holds a game that Dan created: an update makes nobody else its creator.
    Game joined;
    joined.creator = known.id + 1;
    session.game = joined;
    registration->init(known);
    registration->init(known); // a second hand-over subscribes nothing new
    EXPECT_EQ(push.subscriptions, 1);

    push.token("old-token");
    advance(2s);
    EXPECT_TRUE(http.targets.empty());

    push.token("new-token");
    advance(1.2s);
    ASSERT_EQ(http.sentTo("/user/" + std::to_string(known.id) + "/update/"), 1);
    EXPECT_EQ(session.user->device_id, "new-token");
    EXPECT_EQ(session.user->current_session, "cid-session") << "an answer without a session keeps the held one";
    EXPECT_EQ(session.game->creator, known.id + 1);
}

TEST_F(Push, TheCreateBodyCarriesNoAccountSecrets)
{
    UserData local;
    local.login_name = "Ann";
    local.email = "ann@example.com";
    local.password = "Secret12";
    session.user = local;
    const CreateUser body = registration->makeCreateData(QStringLiteral("tok"));
    EXPECT_EQ(body.login_name, "Ann");
    EXPECT_EQ(body.email, "");
    EXPECT_EQ(body.password, "");
    EXPECT_EQ(body.tier, 0);
    EXPECT_TRUE(body.active);
    EXPECT_EQ(body.device_type, PhoneType::ANDROID);
    EXPECT_EQ(body.device_id, "tok");
}

TEST(LocalPushToken, IsRandomKeptPerDataFolderAndHandedOverOnSubscription)
{
    QTemporaryDir first;
    QTemporaryDir second;
    QString handed;
    LocalPush push(first.path());
    push.subscribe({.tokenReceived = [&handed](const QString& token) { handed = token; }, .messageReceived = {}});
    ASSERT_EQ(handed.size(), 64);
    EXPECT_EQ(LocalPush(first.path()).token(), handed) << "the next run keeps the token";
    const QFileInfo kept(first.filePath(QString::fromLatin1(LocalPush::kFileName)));
    EXPECT_EQ(kept.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions {})
        << "others may not read the token";
    EXPECT_NE(LocalPush(second.path()).token(), handed);

    // A file that holds no token is replaced by a fresh one.
    QFile broken(second.filePath(QString::fromLatin1(LocalPush::kFileName)));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("../../etc/passwd\n");
    broken.close();
    const QString fresh = LocalPush(second.path()).token();
    EXPECT_EQ(fresh.size(), 64);
    EXPECT_EQ(LocalPush(second.path()).token(), fresh);
}

} // namespace
} // namespace vellomar::testing
