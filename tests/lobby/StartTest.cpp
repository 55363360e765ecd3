/*
 * Drives the main screen's start against a fake server on simulated engine time, so no test waits
 * in real time. Each test first puts the server's users, the files on the device and the HTTP
 * faults in place, because start() reads them, then steps the engine and checks the session, the
 * files, the panels on show and the requests sent. The user file is tried first, then the back-up,
 * and with neither the name entry opens; an e-mail account goes through a login instead of a plain
 * lookup. The step lengths are part of the checks: a dialog that must come late is tested once
 * before its delay has passed and once after.
 */
#include "lobby/FallingCards.h"
#include "lobby/Invitations.h"
#include "lobby/MainScreenFixture.h"
#include "lobby/Showcase.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/cards/RotateCard.h"

namespace vellomar::testing {
namespace {

using StartUpTest = MainScreenFixture;

/// Waits on the main screen until its game buttons show; false after `limit`.
bool buttonsShowWithin(MainScreenFixture& f, MainScreen& main, Seconds limit)
{
    // The deadline is in engine time and counts from this call, not from the start of the scene,
    // so time already stepped does not use it up.
    const Seconds end = f.engine().time() + limit;
    // Visibility is tested before each step, so buttons that already show cost no time. The clock
    // test ends the loop at most about one frame past the limit.
    while (!main.gameButtons()->isVisible() && f.engine().time() < end)
        f.engine().step(Seconds(1.0 / 60));
    // Asked again rather than inferred from the clock, so buttons revealed by the very last frame
    // still count.
    return main.gameButtons()->isVisible();
}

TEST_F(StartUpTest, ADeviceUserTheServerKnowsIsAdoptedRegisteredAndSuggestedAnAccountOnce)
{
    // The copy on the phone gets a different name from the server's record, so the checks below
    // can tell which of the two won. Only the local copy is changed; the server still says "Ana".
    UserData stored = storedServerUser("Ana");
    stored.login_name = "Ana on this phone";
    userFile().saveUserData(stored);

    MainScreen& main = start();
    ASSERT_TRUE(buttonsShowWithin(*this, main, 8s));
    EXPECT_EQ(session().user->id, stored.id);
    EXPECT_EQ(session().user->login_name, "Ana") << "the server's record is adopted";
    EXPECT_EQ(http->sentTo("/device/"), 1) << "the device is registered";
    EXPECT_EQ(userFile().getUserData()->login_name, "Ana");
    ASSERT_TRUE(session().game) << "the last game, for quick start";
    EXPECT_EQ(session().game->creator, stored.id);
    EXPECT_FALSE(loginDialogShown());
    // The suggestion has its own delay after the buttons. The check just before this step proves
    // that it does not open together with them, and the one after it that it opens within 4
    // seconds.
    step(4s);
    EXPECT_TRUE(loginDialogShown()) << "the account suggestion";
    EXPECT_FALSE(session().suggestToCreateAccount);
    EXPECT_EQ(http->sentTo("/version/"), 1) << "once a visit";
}

TEST_F(StartUpTest, AnEmailAccountOnBothSidesLogsInAndThenChecksLinks)
{
    const UserData made = storedServerUser("Ben");
    UserData local = upgrade(made, "ben@example.org", "Secret-123");
    // The file must hold the password as typed, since that is what the start sends to log in and
    // what the session is expected to keep afterwards.
    local.password = "Secret-123";
    userFile().saveUserData(local);

    MainScreen& main = start();
    step(6s);
    EXPECT_EQ(http->sentTo("/login/"), 1);
    EXPECT_TRUE(main.gameButtons()->isVisible());
    EXPECT_TRUE(main.backdrop()->isVisible()) << "the screen is revealed after the login";
    EXPECT_EQ(session().user->password, "Secret-123") << "the typed password is kept, not the server's";
    EXPECT_EQ(main.loginButton()->text(), QStringLiteral("Ben"));
    EXPECT_TRUE(main.loginLogout()->text().isEmpty());
    EXPECT_FALSE(loginDialogShown());
    step(4s);
    EXPECT_GE(http->sentTo("/inbox/"), 1) << "the link check arms the invitation polling";
}

TEST_F(StartUpTest, AWrongStoredPasswordOpensTheLoginPanelAndKeepsTheFiles)
{
    const UserData made = storedServerUser("Cleo");
    UserData local = upgrade(made, "cleo@example.org", "Secret-123");
    // The server knows "Secret-123", so the stored login is refused although the e-mail address is
    // right.
    local.password = "Not-her-password-1";
    userFile().saveUserData(local);

    start();
    // Two steps of 3 seconds bracket the delay: the panel is still closed at 3 seconds and open by
    // 6. Merging them into one would lose the check that it waits.
    step(3s);
    EXPECT_FALSE(loginDialogShown()) << "the panel waits a moment after the answer";
    step(3s);
    EXPECT_TRUE(loginDialogShown());
    EXPECT_TRUE(userFile().getUserData());
}

TEST_F(StartUpTest, AnEmailOnlyOnTheServerShowsTheButtonsAndSuggestsAnAccount)
{
    const UserData made = storedServerUser("Dan");
    // The returned record is dropped on purpose: the user file keeps what storedServerUser wrote,
    // without an e-mail address, and only the server knows of the account. With no password on the
    // device there is nothing to log in with, hence the zero logins below.
    upgrade(made, "dan@example.org", "Secret-123");

    MainScreen& main = start();
    ASSERT_TRUE(buttonsShowWithin(*this, main, 4s)) << "the start's own reveal";
    step(5s);
    EXPECT_TRUE(loginDialogShown()) << "the account suggestion";
    EXPECT_TRUE(session().suggestToCreateAccount) << "on this path the flag stays";
    EXPECT_EQ(http->sentTo("/login/"), 0);
}

/// What the name entry looks like from the outside: the welcome, then the dialog.
void expectNameEntry(MainScreenFixture& f, MainScreen& main)
{
    // The two steps sample the sequence at 1.5 and 5.5 seconds: first the welcome, then the dialog
    // in its place. A caller goes on with 5.5 seconds already spent, and must not have stepped the
    // engine much beforehand or the welcome is missed.
    f.step(1.5s);
    EXPECT_TRUE(main.runningCreateName());
    EXPECT_TRUE(main.accounts()->welcomeText()->isVisible());
    f.step(4s);
    EXPECT_FALSE(main.accounts()->welcomeText()->isVisible());
    EXPECT_TRUE(main.accounts()->userNameSelModal()->isVisible());
    EXPECT_FALSE(main.gameButtons()->isVisible());
}

// The first run: cards tumble behind the welcome and the name entry and are gone with it; then a
// pointer hops down onto the first game's button until a match is played.
TEST_F(StartUpTest, CardsFallBehindTheNameEntryAndAPointerShowsTheWayToTheFirstGame)
{
    MainScreen& main = start();
    expectNameEntry(*this, main);
    auto* falling = qobject_cast<FallingCards*>(main.fallingCards);
    ASSERT_TRUE(falling);
    EXPECT_TRUE(falling->shown());
    int dropped = 0;
    // A card counts only if it is both marked as falling and moving down, which for cards is a
    // negative y velocity. The pointer further down is measured the other way round, with y
    // growing downwards.
    for (const CardFall* fall : falling->cards())
        dropped += fall->falling() && fall->velocity().y() < 0 ? 1 : 0;
    EXPECT_GE(dropped, FallingCards::kCount / 2) << "within two respawn times most cards are on their way down";

    // The terms and the name have to be set before savePlayerData, which reads them to finish the
    // name entry.
    main.accounts()->termsOfUseToggle()->setIsOn(true);
    main.accounts()->playerName()->setText(QStringLiteral("Ann"));
    main.accounts()->savePlayerData();
    ASSERT_TRUE(buttonsShowWithin(*this, main, 4s));
    step(0.1s);
    EXPECT_FALSE(falling->shown());
    EXPECT_TRUE(main.newPlayer());

    auto* pointer = qobject_cast<PointMovement*>(main.pointer);
    ASSERT_TRUE(pointer);
    // Both start beyond any real position, so the first frame replaces them. As y grows downwards
    // here, the highest point is the smallest y.
    float highest = 1e9F, lowest = -1e9F;
    // Sixty frames are one second, sampled frame by frame because a single longer step would miss
    // the turning points of the hop.
    for (int frame = 0; frame < 60; ++frame) {
        step(Seconds(1.0 / 60));
        highest = std::min(highest, pointer->transform()->position().y());
        lowest = std::max(lowest, pointer->transform()->position().y());
    }
    // A hop starts again on the first frame past its end, a little beyond 5.
    EXPECT_NEAR(highest, 5, 2.5) << "it hops between 5 and 30 units down";
    EXPECT_NEAR(lowest, 30, 0.5);

    // One entry in the history is enough, whatever its figures. newPlayer() is asked straight
    // away, without a step, so it has to follow the session directly.
    session().userStats = UserStats {.games = {GameStats {}}};
    EXPECT_FALSE(main.newPlayer()) << "after the first match the pointer goes";
}

TEST_F(StartUpTest, AUserTheServerHasNotFoundIsDroppedForTheNameEntry)
{
    UserData ghost;
    ghost.id = 4711;
    ghost.login_name = "Ghost";
    // The friend code makes this a finished user. Without one the start would go to the name entry
    // without a lookup, and the server's "not found" would never be tested.
    ghost.friend_code = "GHOST1";
    userFile().saveUserData(ghost);

    MainScreen& main = start();
    expectNameEntry(*this, main);
    EXPECT_FALSE(userFile().getUserData());
}

TEST_F(StartUpTest, AServerErrorOnTheLookupKeepsTheAccountAndAsksAgain)
{
    const UserData stored = storedServerUser("Eve");
    int failures = 2;
    http->fault = [&](const std::string& target) -> std::optional<HttpReply> {
        // "/user/" is six characters long, so searching from index 6 finds a slash only in longer
        // paths: "/user/12" is failed, "/user/12/games" is let through. Requests that are let
        // through do not use up a failure.
        if (target.starts_with("/user/") && failures > 0 && target.find('/', 6) == std::string::npos) {
            --failures;
            return HttpReply {.status = 500, .body = R"({"detail":"The store is busy."})"};
        }
        return std::nullopt;
    };

    MainScreen& main = start();
    // Long enough for both failed lookups, the waits between them and the third, which is
    // answered. The zero failures left show that the check really was repeated.
    step(8s);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(main.gameButtons()->isVisible());
    EXPECT_EQ(userFile().getUserData()->id, stored.id) << "the user file is never deleted";
    EXPECT_TRUE(userFile().getBackupData());
    EXPECT_FALSE(main.runningCreateName());
}

TEST_F(StartUpTest, ALateCheckOfTheStoredUserKeepsTheGameThePlayerHasJustNamed)
{
    storedServerUser("Una");
    int failures = 2;
    int lookups = 0;
    Seconds failedAt {};
    http->fault = [&](const std::string& target) -> std::optional<HttpReply> {
        if (!target.starts_with("/user/") || target.find('/', 6) != std::string::npos)
            return std::nullopt;
        // Counted before the failure test, so answered lookups are included. The comparison with
        // `before` further down relies on that.
        ++lookups;
        if (failures == 0)
            return std::nullopt;
        --failures;
        failedAt = engine().time();
        return HttpReply {.status = 500, .body = R"({"detail":"The store is busy."})"};
    };
    start();
    // The 10 second bound ends the loop if the lookups never come; the assertion after it then
    // reports that instead of the test hanging.
    while (failures > 0 && engine().time() < 10s)
        step(Seconds(1.0 / 60));
    ASSERT_EQ(failures, 0);
    // The check is asked again a few seconds after it failed; the player names a game first.
    while (engine().time() < failedAt + 2s)
        step(Seconds(1.0 / 60));
    // Taken just before the player acts, so that a later rise can only come from a check that ran
    // while the game was being named.
    const int before = lookups;
    MainScreen& main = *mainScreen();
    main.createButton()->click();
    main.newGame()->gameName()->setText(QStringLiteral("Named just now"));
    main.newGame()->createGameClick();
    step(2.5s);
    // An assertion, because without an answer inside these 2.5 seconds the late check would not
    // have met the new game and the checks below would prove nothing.
    ASSERT_GT(lookups, before) << "the check answered meanwhile";
    EXPECT_EQ(sceneName(), QStringLiteral("CreateGamePortrait"));
    ASSERT_TRUE(session().game);
    EXPECT_EQ(session().game->name, "Named just now");
}

TEST_F(StartUpTest, SigningInEndsTheRetriedCheckOfTheUserItReplaces)
{
    // The check of the stored device user fails until the player has signed in to another
    // account; a check left retrying would then adopt the old id under the new account's login.
    const UserData old = storedServerUser("Jon");
    // Kim is created on the server directly and not through storedServerUser, so the files on the
    // device still name Jon when the screen starts.
    const UserData other = upgrade(server.createUser("Kim", "token-Kim"), "kim@example.org", "Secret-123");
    bool failing = true;
    int lookups = 0;
    http->fault = [&](const std::string& target) -> std::optional<HttpReply> {
        // The whole target is compared, so only Jon's own lookup fails and Kim's requests are
        // answered normally.
        if (target != "/user/" + std::to_string(old.id))
            return std::nullopt;
        ++lookups;
        if (!failing)
            return std::nullopt;
        return HttpReply {.status = 500, .body = R"({"detail":"The store is busy."})"};
    };
    MainScreen& main = start();
    while (lookups == 0 && engine().time() < 10s)
        step(Seconds(1.0 / 60));
    ASSERT_GT(lookups, 0);

    main.accounts()->showLoginPanel();
    main.accounts()->sponsorUsername()->setText(QStringLiteral("kim@example.org"));
    main.accounts()->sponsorPassword()->setText(QStringLiteral("Secret-123"));
    main.accounts()->SponsorLogin();
    step(1s);
    ASSERT_EQ(session().user->id, other.id);
    // From here on a leftover check would succeed and could adopt Jon. If it went on failing, the
    // session and the files would look right even with the retry still running.
    failing = false;
    const int lookupsAtSignIn = lookups;
    const int logins = http->sentTo("/login/");
    // Well beyond the few seconds between retries, so a check that was still alive would show up
    // in the count.
    step(30s);
    EXPECT_EQ(lookups, lookupsAtSignIn) << "the old user is not checked again";
    EXPECT_EQ(http->sentTo("/login/"), logins) << "no second login";
    EXPECT_EQ(session().user->id, other.id);
    const std::optional<UserData> stored = userFile().getUserData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->id, other.id);
    EXPECT_EQ(stored->email, "kim@example.org");
    // The back-up has to change hands too: were it still Jon's, a start without the user file
    // would bring him back.
    EXPECT_EQ(userFile().getBackupData(), (BackupUser {other.id, "kim@example.org", "Secret-123"}));
}

TEST_F(StartUpTest, AUserNamedNotFoundIsStillAUser)
{
    // The login name reads like the answer for a missing user. A start that searched the reply for
    // that text would drop a real account and open the name entry.
    const UserData stored = storedServerUser("Not found.");
    MainScreen& main = start();
    ASSERT_TRUE(buttonsShowWithin(*this, main, 8s));
    EXPECT_EQ(session().user->id, stored.id);
    EXPECT_TRUE(userFile().getUserData());
    EXPECT_FALSE(main.runningCreateName());
}

TEST_F(StartUpTest, AUserWithoutAFriendCodeGoesToTheNameEntryWithoutTheBackUp)
{
    const UserData known = storedServerUser("Finn"); // writes the back-up too
    UserData unfinished = known;
    // The id stays valid and the server knows it, so the missing friend code alone decides the
    // path.
    unfinished.friend_code.clear();
    userFile().saveUserData(unfinished);

    MainScreen& main = start();
    expectNameEntry(*this, main);
    EXPECT_FALSE(userFile().getUserData()) << "the unfinished user file is deleted";
    EXPECT_EQ(http->sentTo("/user/"), 0) << "no lookup, not even of the back-up";
}

TEST_F(StartUpTest, TheBackUpOfADeviceUserIsLookedUpAndThenChecked)
{
    const UserData known = storedServerUser("Gus");
    // Clears the user file only. The assertion on the next line makes sure the back-up is still
    // there, since otherwise this would be a first run.
    userFile().clearUserData();
    ASSERT_TRUE(userFile().getBackupData());

    MainScreen& main = start();
    ASSERT_TRUE(buttonsShowWithin(*this, main, 8s));
    EXPECT_EQ(session().user->id, known.id);
    EXPECT_EQ(userFile().getUserData()->id, known.id) << "the adopted user is saved again";
}

TEST_F(StartUpTest, ABackUpTheServerHasNotFoundDropsBothFiles)
{
    UserData ghost;
    ghost.id = 4712;
    ghost.login_name = "Ghost";
    ghost.friend_code = "GHOST2";
    // Saving fills both files and clearing removes just the first, which leaves the unknown user
    // in the back-up alone.
    userFile().saveUserData(ghost);
    userFile().clearUserData();

    MainScreen& main = start();
    expectNameEntry(*this, main);
    EXPECT_FALSE(userFile().getUserData());
    EXPECT_FALSE(userFile().getBackupData());
}

TEST_F(StartUpTest, TheBackUpOfAnEmailAccountLogsInAndGetsAGameForQuickStart)
{
    const UserData made = storedServerUser("Hana");
    UserData local = upgrade(made, "hana@example.org", "Secret-123");
    local.password = "Secret-123";
    userFile().saveUserData(local);
    userFile().clearUserData();

    MainScreen& main = start();
    ASSERT_TRUE(buttonsShowWithin(*this, main, 8s));
    // Gives the login and the game for quick start time to arrive after the buttons before the
    // session is read.
    step(3s);
    EXPECT_EQ(session().user->id, made.id);
    EXPECT_EQ(session().user->email, "hana@example.org");
    ASSERT_TRUE(session().game);
    EXPECT_EQ(session().game->creator, made.id) << "the last game names the logged-in creator";
}

TEST_F(StartUpTest, LeavingTheLoginPanelOfAFailedBackUpLoginKeepsTheBackUpForTheNextStart)
{
    const UserData made = storedServerUser("Ivo");
    UserData local = upgrade(made, "ivo@example.org", "Secret-123");
    // This password goes into the back-up with the save below, and it is not the one the server
    // holds, so the login from the back-up must fail.
    local.password = "Forgotten-1";
    userFile().saveUserData(local);
    userFile().clearUserData();

    MainScreen& main = start();
    step(6s);
    ASSERT_TRUE(loginDialogShown());
    EXPECT_EQ(session().user->email, "ivo@example.org") << "only the back-up's e-mail and password";
    // The id of 0 marks a user who is not logged in. The back-up file does hold the real id, as
    // the comparison further down shows, but it is not taken into the session.
    EXPECT_EQ(session().user->id, 0);
    main.accounts()->closeLoginPanel();
    step(6s);
    EXPECT_FALSE(main.runningCreateName()) << "no name entry, whose save would replace the back-up";
    EXPECT_TRUE(main.gameButtons()->isVisible());
    EXPECT_FALSE(userFile().getUserData());
    EXPECT_EQ(userFile().getBackupData(), (BackupUser {made.id, "ivo@example.org", "Forgotten-1"}))
        << "the next start tries the e-mail login again";

    // The account button offers the login again.
    main.accounts()->advertiseButtonClick();
    EXPECT_TRUE(loginDialogShown());
}

TEST_F(StartUpTest, NoFilesAtAllAskForAName)
{
    MainScreen& main = start();
    expectNameEntry(*this, main);
    // Holds for the whole 5.5 seconds of the name entry: without a user, no request of any kind
    // goes out, not even the one for the version.
    EXPECT_TRUE(http->targets.empty());
}

TEST_F(StartUpTest, AReturnToTheScreenKeepsTheUserAndShowsTheButtonsForADeviceUser)
{
    MainScreen& main = returnAsDeviceUser("Ida");
    // The limit is 2 seconds here, against 8 for a first start with a stored user.
    ASSERT_TRUE(buttonsShowWithin(*this, main, 2s));
    EXPECT_TRUE(session().game) << "quick start has a game";
    EXPECT_FALSE(main.runningCreateName());
    EXPECT_EQ(session().user->login_name, "Ida");
}

TEST_F(StartUpTest, TheFirstStartBuildsTheBuiltInBacksOnceAndClearsOnlyTheGamesCache)
{
    // A lambda returning void, as a GoogleTest ASSERT needs. A failure inside it leaves only the
    // lambda, not the test. Opening for writing is enough to create an empty file.
    const auto touch = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    };
    touch(cache.filePath(QStringLiteral("old.bin")));
    ASSERT_TRUE(QDir(cache.path()).mkdir(QStringLiteral("camera")));
    touch(cache.filePath(QStringLiteral("camera/photo-1.jpg"))); // a shot of an earlier evening
    ASSERT_TRUE(QDir(cache.path()).mkdir(QStringLiteral("qmlcache")));
    touch(cache.filePath(QStringLiteral("qmlcache/Main.qmlc")));
    // A second folder outside the cache, to show that the clearing does not reach beyond its own
    // root.
    QTemporaryDir beside;
    touch(beside.filePath(QStringLiteral("theirs.txt")));

    start();
    EXPECT_FALSE(QFile::exists(cache.filePath(QStringLiteral("old.bin"))));
    EXPECT_FALSE(QFile::exists(cache.filePath(QStringLiteral("camera/photo-1.jpg"))));
    EXPECT_TRUE(QDir(cache.filePath(QStringLiteral("camera"))).exists()) << "folders stay";
    EXPECT_TRUE(QFile::exists(cache.filePath(QStringLiteral("qmlcache/Main.qmlc")))) << "other folders are not ours";
    EXPECT_TRUE(QFile::exists(beside.filePath(QStringLiteral("theirs.txt"))));

    ASSERT_EQ(session().cardStyles.size(), std::size_t(kBuiltInBackCount));
    EXPECT_EQ(session().cardStyles.begin()->first, -18);
    // The order matters as well as the keys: sorted upwards, -19 would come before -18, so this
    // pins the order in which the backs were added.
    EXPECT_EQ(std::next(session().cardStyles.begin())->first, -19);
    EXPECT_EQ(session().cardStyleSprites.size(), session().cardStyles.size());
    // An extra entry as a marker. If the second start rebuilt the maps, it would be lost, which
    // the sizes alone might not show.
    session().cardStyleSprites.insertOrAssign(7, QImage(4, 4, QImage::Format_ARGB32));
    engine().loadSceneNow(QStringLiteral("StartScreenPortrait"));
    step(0.1s);
    EXPECT_TRUE(session().cardStyleSprites.contains(7)) << "a second start leaves the maps";
    EXPECT_EQ(session().cardStyles.size(), std::size_t(kBuiltInBackCount));
}

TEST_F(StartUpTest, TheServerVersionLosesItsQuotesAndARefusalEndsTheRun)
{
    storedServerUser("Jo");
    MainScreen& main = start();
    step(6s);
    EXPECT_FALSE(main.serverVersion.isEmpty());
    EXPECT_FALSE(main.serverVersion.contains(QLatin1Char('"')));

    EXPECT_EQ(quits, 0);
    // Set only after the first start has had its version answered, so the refusal meets the second
    // visit, which asks again.
    http->fault = [](const std::string& target) -> std::optional<HttpReply> {
        if (target.find("/version") != std::string::npos)
            return HttpReply {.status = 500, .body = "down"};
        return std::nullopt;
    };
    engine().loadSceneNow(QStringLiteral("StartScreenPortrait"));
    step(2s);
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace vellomar::testing

namespace vellomar::testing {
namespace {

TEST_F(StartUpTest, AFirstRunNamesTheUserWhomThePushRegistrationMakesAServerUser)
{
    MainScreen& main = start();
    // Past the welcome, so the dialog is open and can be filled in.
    step(5s);
    Accounts& accounts = *main.accounts();
    ASSERT_TRUE(accounts.userNameSelModal()->isVisible());
    accounts.termsOfUseToggle()->setIsOn(true);
    accounts.playerName()->setText(QStringLiteral("Nora"));
    accounts.savePlayerData();
    // Covers the registration that gives the user an id and the delay before the account
    // suggestion.
    step(6s);
    ASSERT_TRUE(session().user);
    EXPECT_GT(session().user->id, 0) << "the push token made the server user";
    EXPECT_FALSE(session().user->friend_code.empty());
    EXPECT_EQ(userFile().getUserData()->id, session().user->id);
    ASSERT_TRUE(loginDialogShown()) << "the account suggestion, which the player may leave";
    accounts.closeLoginPanel();
    // Checked without a step: leaving the suggestion must not cost the player the buttons.
    EXPECT_TRUE(main.gameButtons()->isVisible());
    ASSERT_TRUE(session().game);
    EXPECT_EQ(session().game->creator, session().user->id);

    main.createButton()->click();
    EXPECT_TRUE(main.newGame()->createGamePanel()->isVisible());
    // The name is typed after the panel has opened and before createGameClick, which takes it from
    // the field.
    main.newGame()->gameName()->setText(QStringLiteral("First game"));
    main.newGame()->createGameClick();
    step(2.5s);
    EXPECT_EQ(sceneName(), QStringLiteral("CreateGamePortrait"));
    EXPECT_EQ(session().game->name, "First game");
}

} // namespace
} // namespace vellomar::testing
