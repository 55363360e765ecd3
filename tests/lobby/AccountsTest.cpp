// The account dialogs against the real game server: the name entry, logins from the dialog,
// account creation, the password change and the forgotten password, and where each message
// of the error panel leads back to.

#include "AccountsFixture.h"

namespace vellomar::testing {
namespace {

// Fixture for the tests without an access password: nothing is passed to the LobbyTest
// constructor. It signs nobody in by itself, so a test that needs a user in the session puts one
// there first.
struct Accounts_ : LobbyTest {
    // Makes the user on the server and puts it straight into the session, past the dialogs. It
    // writes nothing to userFiles itself, so what a test later reads there was stored by the code
    // under test.
    void signInDeviceUser(const std::string& name = "Ann")
    {
        UserData user = server.createUser(name);
        session.user = user;
    }
};

TEST_F(Accounts_, TheNameEntryMakesALocalUserAndRevealsTheScreen)
{
    // The flag and the open dialog are set by hand because the test enters the first run in the
    // middle; the save has to undo both.
    accounts->runningCreateName = true;
    accounts->userNameSelModal()->show();
    accounts->termsOfUseToggle()->setIsOn(true); // ticked directly, not only through the terms link
    // The first word is one the name filter masks: its four letters become four asterisks, while
    // the space and "Ann" stay.
    accounts->playerName()->setText(QStringLiteral("Shit Ann"));
    accounts->savePlayerData();

    ASSERT_TRUE(session.user);
    // The user is a local one, so the id is 0. The masked name must be in the session and in the
    // stored user alike, or the next start would bring back another name than the one on the
    // screen.
    EXPECT_EQ(session.user->id, 0);
    EXPECT_EQ(session.user->login_name, "**** Ann");
    ASSERT_TRUE(userFiles.getUserData());
    EXPECT_EQ(userFiles.getUserData()->login_name, "**** Ann");
    EXPECT_FALSE(accounts->userNameSelModal()->isVisible());
    EXPECT_FALSE(accounts->runningCreateName);
    // The whole list is compared, so the order counts and a further call would fail the test as
    // well.
    EXPECT_EQ(host.calls, (std::vector<std::string> {"loadPrevGameData", "showCreateButton", "ShowScreen"}));

    // The account suggestion follows after 3 s, as a dialog that can be left.
    advance(3.1s);
    EXPECT_TRUE(accounts->settingsPasswordPanel()->isVisible());
    accounts->closeLoginPanel();
    EXPECT_FALSE(accounts->settingsPasswordPanel()->isVisible());
    advance(3.1s);
    // The list compared above holds no checkAgain, so the one call counted here came after the
    // name was saved, in the two waits or the closing between them.
    EXPECT_EQ(host.count("checkAgain"), 1);
}

TEST_F(Accounts_, ClosingAnErrorOfTheNameEntryReturnsToTheNameEntryOnly)
{
    struct Case {
        bool terms;
        const char* name;
        ErrorType type;
        const char* message;
    };
    // Both names have one letter, below the minimum of two, so the cases differ only in the
    // toggle: unticked, the terms are reported although the name is too short as well; ticked, the
    // length is.
    const Case cases[] = {
        {false, "A", ErrorType::Terms, "Please read our Terms of Use."}, // terms speak before the length
        {true, "A", ErrorType::General, "Please enter a username that is at least 2 characters."},
    };
    for (const Case& c : cases) {
        // The recorded calls start anew for each case, so the count of zero below speaks of this
        // round only.
        host.calls.clear();
        accounts->runningCreateName = true;
        accounts->userNameSelModal()->show();
        accounts->termsOfUseToggle()->setIsOn(c.terms);
        accounts->playerName()->setText(QString::fromLatin1(c.name));
        accounts->savePlayerData();
        EXPECT_EQ(accounts->errorType(), c.type);
        EXPECT_EQ(accounts->errorText()->text(), QString::fromLatin1(c.message));
        EXPECT_TRUE(accounts->errorPanel()->isVisible());
        EXPECT_FALSE(session.user);

        accounts->closeErrorPanel();
        EXPECT_FALSE(accounts->errorPanel()->isVisible());
        EXPECT_TRUE(accounts->userNameSelModal()->isVisible()) << c.message;
        // After a failed login the same closing calls showBackgroundAndCard once. During the name
        // entry it must not, since there is no user yet to play with.
        EXPECT_EQ(host.count("showBackgroundAndCard"), 0) << "the game buttons showed with no user";
    }
}

TEST_F(Accounts_, ErrorPanelTypesCloseAndBringBackTheirDialogs)
{
    struct Case {
        ErrorType type;
        Dialog* companion; // closed while the message shows, shown again after it
        bool backdrop; // closing also shows card and backdrop
    };
    // The first two companions belong to the host and the last two to the accounts. Only for the
    // host's dialogs does closing the message also bring back card and backdrop.
    const Case cases[] = {
        {ErrorType::CreateGame, &host.createGame, true},
        {ErrorType::JoinGame, &host.joinGame, true},
        {ErrorType::CreateAccount, accounts->createAccountPanel(), false},
        {ErrorType::ChangePassword, accounts->changePasswordPanel(), false},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        // The companion has to be open before the message is set, otherwise the check that
        // setErrorPanel closes it would pass without proving anything.
        c.companion->show();
        accounts->setErrorPanel(QStringLiteral("message"), c.type);
        EXPECT_FALSE(c.companion->isVisible());
        accounts->closeErrorPanel();
        EXPECT_TRUE(c.companion->isVisible());
        EXPECT_EQ(host.count("showBackgroundAndCard"), c.backdrop ? 1 : 0);
        // Closing resets the type to General, so the next message does not lead back to the dialog
        // of the last one.
        EXPECT_EQ(accounts->errorType(), ErrorType::General);
        // Closed by hand, because closeErrorPanel has just shown it again and the next case should
        // start without it.
        c.companion->close();
    }

    // A Notice leaves by itself, with no call of closeErrorPanel: it still shows after 2.4 s and
    // is gone after 2.4 + 0.2 = 2.6 s, so its time ends between the two.
    accounts->setErrorPanel(QStringLiteral("Thank you for the feedback!"), ErrorType::Notice);
    advance(2.4s);
    EXPECT_TRUE(accounts->errorPanel()->isVisible());
    advance(0.2s);
    EXPECT_FALSE(accounts->errorPanel()->isVisible());
}

TEST_F(Accounts_, ALoginFromTheDialogAdoptsTheAccountAndReadsAPendingLink)
{
    signInDeviceUser("Device Ann");
    // A session value that can be recognised: if the login kept the device user's session instead
    // of taking its own, the comparison further down would find this text.
    session.user->current_session = "held-session";
    const UserData account = emailAccount("Ann", "ann@example.com", "Secret12");
    Game waiting;
    waiting.name = "Friday";
    waiting.card_count = 12;
    waiting.player_count = 2;
    const Game invited = server.createGame(account, waiting);
    // The id of a game that exists on the server stands in the session as the pending link. The
    // login has to leave it there until the link is read.
    session.gameCode = invited.id;

    accounts->showLoginPanel();
    accounts->sponsorUsername()->setText(QStringLiteral("ann@example.com"));
    accounts->sponsorPassword()->setText(QStringLiteral("Secret12"));
    accounts->SponsorLogin();
    // Long enough for the login to be answered, yet short of the second after which the link is
    // read, so the checks below see the state between the two.
    advance(0.5s);

    ASSERT_TRUE(session.user);
    EXPECT_EQ(session.user->id, account.id);
    EXPECT_EQ(session.user->email, "ann@example.com");
    EXPECT_EQ(session.user->password, "Secret12");
    EXPECT_FALSE(session.user->current_session.empty());
    EXPECT_NE(session.user->current_session, "held-session"); // the login's own session
    EXPECT_EQ(userFiles.getUserData()->id, account.id);
    EXPECT_FALSE(host.menu.isVisible()) << "the menu was not open";
    EXPECT_EQ(host.count("showBackgroundAndCard"), 1) << "back on the screen";
    EXPECT_FALSE(accounts->settingsPasswordPanel()->isVisible());
    EXPECT_TRUE(accounts->sponsorPassword()->text().isEmpty());
    EXPECT_EQ(host.count("ShowScreen"), 1); // after the device was added
    // Adding the device is a request of its own that carries the adopted account's id, not that of
    // the device user who was signed in before.
    EXPECT_EQ(http.sentTo("/user/" + std::to_string(account.id) + "/device/"), 1);

    // One second later the link is read; the invitation panel gets the game four seconds on.
    advance(5.5s);
    // The link is read after 1 s and the panel filled 4 s later, 5 s in all, so the wait of 5.5 s
    // leaves half a second to spare. The assertion also guards the access to the first element
    // below.
    ASSERT_EQ(host.gameInfos.size(), 1U);
    EXPECT_EQ(fromJson<Game>(host.gameInfos[0]).name, "Friday");
    // Back to 0, the code is used up and the same link is not read a second time.
    EXPECT_EQ(session.gameCode, 0);
    EXPECT_FALSE(session.game) << "the held game stays as it was";
    EXPECT_EQ(host.count("checkAgain"), 1);
}

TEST_F(Accounts_, AFailedLoginShowsItsMessageAndStillStartsThePolling)
{
    signInDeviceUser();
    // The account really exists, so the wrong password alone causes the refusal. The returned user
    // is not put into the session, which goes on holding the device user.
    emailAccount("Bea", "bea@example.com", "Secret12");
    accounts->showLoginPanel();
    accounts->sponsorUsername()->setText(QStringLiteral("bea@example.com"));
    accounts->sponsorPassword()->setText(QStringLiteral("Wrong123"));
    accounts->SponsorLogin();
    advance(0.5s);

    EXPECT_FALSE(accounts->settingsPasswordPanel()->isVisible());
    EXPECT_EQ(accounts->errorType(), ErrorType::Login);
    EXPECT_EQ(accounts->errorText()->text(), QStringLiteral("The username or password you entered was incorrect."));
    // A refused login leaves the session's user in place; the name of the account that was tried
    // must not show up here.
    EXPECT_EQ(session.user->login_name, "Ann");

    accounts->closeErrorPanel();
    EXPECT_FALSE(host.menu.isVisible()) << "the menu was not open";
    EXPECT_EQ(host.count("showBackgroundAndCard"), 1) << "back on the screen";
    // Unlike the errors of the create and change dialogs, a login error does not bring its dialog
    // back: closing it leads to the screen.
    EXPECT_FALSE(accounts->settingsPasswordPanel()->isVisible());
    // With the 0.5 s above this makes 5 s since the login was sent. The one checkAgain shows that
    // a failure does not keep the polling from starting.
    advance(4.5s);
    EXPECT_EQ(host.count("checkAgain"), 1);
}

TEST_F(Accounts_, ANewAccountKeepsItsSessionAndTheLowerCasedAddress)
{
    signInDeviceUser();
    // Kept for the comparison below: creating an account upgrades the device user in place, so the
    // id stays the same while the address is added.
    const int id = session.user->id;
    // Left blank on purpose, so that the name found in it later can only have been filled in by
    // the account creation.
    session.settingsUser = UserSettings {};
    accounts->sponsorUsername()->setText(QStringLiteral("Ann@Example.com"));
    accounts->sponsorPassword()->setText(QStringLiteral("Secret12"));
    accounts->ShowCreateAccountPanel();
    // What was typed in the login dialog is carried over into the first field of each pair, so
    // only the two repeat fields are typed here.
    EXPECT_EQ(accounts->em1()->text(), QStringLiteral("Ann@Example.com"));
    EXPECT_EQ(accounts->pass1()->text(), QStringLiteral("Secret12"));
    accounts->em2()->setText(QStringLiteral("ann@example.COM"));
    accounts->pass2()->setText(QStringLiteral("Secret12"));
    accounts->createAccount();
    advance(0.5s);

    ASSERT_TRUE(session.user);
    EXPECT_EQ(session.user->id, id);
    EXPECT_EQ(session.user->email, "ann@example.com");
    EXPECT_FALSE(session.user->current_session.empty()) << "purchases need the session";
    EXPECT_EQ(userFiles.getUserData()->current_session, session.user->current_session);
    EXPECT_EQ(session.settingsUser->login_name, "Ann");
    EXPECT_FALSE(accounts->createAccountPanel()->isVisible());
    EXPECT_FALSE(host.menu.isVisible()) << "the menu was not open";
    EXPECT_EQ(host.count("showBackgroundAndCard"), 1) << "back on the screen";

    // The server matches the address in any letter case.
    LoginData login {.email = "ANN@example.com", .password = "Secret12"};
    // Sent straight to the server, past the dialog, so no lower-casing on the client's side can be
    // what makes the address match.
    EXPECT_EQ(server.post("/login/", toJson(login)).status, 200);

    // The same address again is refused with its message, and the dialog comes back.
    signInDeviceUser("Bea");
    accounts->ShowCreateAccountPanel();
    accounts->em1()->setText(QStringLiteral("ann@example.com"));
    accounts->em2()->setText(QStringLiteral("ann@example.com"));
    accounts->pass1()->setText(QStringLiteral("Secret12"));
    accounts->pass2()->setText(QStringLiteral("Secret12"));
    accounts->createAccount();
    advance(0.5s);
    EXPECT_EQ(accounts->errorText()->text(), QStringLiteral("The email you entered is already in use."));
    accounts->closeErrorPanel();
    EXPECT_TRUE(accounts->createAccountPanel()->isVisible());
    EXPECT_EQ(accounts->em1()->text(), QStringLiteral("ann@example.com")) << "typed texts stay";
}

TEST_F(Accounts_, APasswordChangeKeepsTheNewPassword)
{
    const UserData account = emailAccount("Ann", "ann@example.com", "Secret12");
    session.user = account;
    // Set explicitly, so the old value is known and the later check for the new password shows a
    // real change.
    session.user->password = "Secret12";
    accounts->ShowChangePasswordPanel();
    // Only the old password is wrong. The two new ones are equal and accepted later as they are,
    // so the refusal can have no other cause.
    accounts->opw1()->setText(QStringLiteral("Wrong123"));
    accounts->npw1()->setText(QStringLiteral("Better34"));
    accounts->npw2()->setText(QStringLiteral("Better34"));
    accounts->changePassword();
    advance(0.5s);
    EXPECT_EQ(accounts->errorText()->text(), QStringLiteral("The old password you entered is invalid."));
    accounts->closeErrorPanel();
    EXPECT_TRUE(accounts->changePasswordPanel()->isVisible());

    // Only the old password is typed again. The two new fields still hold "Better34" from the
    // refused attempt, and the change below succeeds with them, so the message must not have
    // emptied them.
    accounts->opw1()->setText(QStringLiteral("Secret12"));
    accounts->changePassword();
    advance(0.5s);
    EXPECT_FALSE(accounts->changePasswordPanel()->isVisible());
    EXPECT_EQ(session.user->password, "Better34");
    EXPECT_EQ(userFiles.getUserData()->password, "Better34");
    EXPECT_TRUE(accounts->opw1()->text().isEmpty());
    LoginData login {.email = "ann@example.com", .password = "Better34"};
    // The login proves that the server changed the password too, not just the session and the
    // stored user.
    EXPECT_EQ(server.post("/login/", toJson(login)).status, 200);
}

TEST_F(Accounts_, AServerFaultOrAnUnreadableAnswerIsNoRefusalOfTheLoginTheNewAccountOrThePassword)
{
    // A fault of the server or of a gateway, and a good status whose answer does not read, say
    // nothing of the password or the address: the message names no reason.
    struct Case {
        // A part of the request's target; requests that contain it get the reply below instead of
        // the server's.
        const char* path;
        HttpReply reply;
        // Fills in the dialog and sends the request, so one loop can drive three different
        // dialogs.
        std::function<void()> ask;
        ErrorType type;
    };
    const UserData account = emailAccount("Ann", "ann@example.com", "Secret12");
    // The address and password are the right ones, which the server would accept, so an error can
    // only stem from the replaced reply. Each of these functions fills its fields anew and so does
    // not depend on what the case before left in them.
    const auto login = [&] {
        accounts->sponsorUsername()->setText(QStringLiteral("ann@example.com"));
        accounts->sponsorPassword()->setText(QStringLiteral("Secret12"));
        accounts->SponsorLogin();
    };
    const auto create = [&] {
        // Signs in a fresh device user on each run, because creation upgrades the user of the
        // session and the login cases worked with another one.
        signInDeviceUser("Bea");
        accounts->ShowCreateAccountPanel();
        for (InputField* field : {accounts->em1(), accounts->em2()})
            field->setText(QStringLiteral("bea@example.com"));
        for (InputField* field : {accounts->pass1(), accounts->pass2()})
            field->setText(QStringLiteral("Secret12"));
        accounts->createAccount();
    };
    const auto change = [&] {
        // The create cases, which run before this one, leave Bea in the session, so the account
        // has to be put back first.
        session.user = account;
        accounts->ShowChangePasswordPanel();
        accounts->opw1()->setText(QStringLiteral("Secret12"));
        accounts->npw1()->setText(QStringLiteral("Better34"));
        accounts->npw2()->setText(QStringLiteral("Better34"));
        accounts->changePassword();
    };
    const HttpReply fault {.status = 500, .body = "broken"};
    // The status alone would pass for a success; only reading the body shows that this is no
    // answer of the game's server.
    const HttpReply portal {.status = 200, .body = "<html>Sign in to the hotel's network</html>"};
    const Case cases[] = {
        {"/login/", fault, login, ErrorType::Login},
        {"/login/", portal, login, ErrorType::Login},
        {"/upgrade/", {.status = 502, .body = "Bad gateway"}, create, ErrorType::CreateAccount},
        {"/upgrade/", portal, create, ErrorType::CreateAccount},
        {"/password/", fault, change, ErrorType::ChangePassword},
    };
    for (const Case& c : cases) {
        // Several cases share a path, so the body is added to tell them apart when one fails.
        SCOPED_TRACE(std::string(c.path) + " " + c.reply.body);
        // An empty result lets the request go on as usual, so only the request under test gets the
        // made-up reply. The function is replaced in each round and refers to that round's case.
        http.fault = [&c](const std::string& target) -> std::optional<HttpReply> {
            if (target.find(c.path) == std::string::npos)
                return std::nullopt;
            return c.reply;
        };
        c.ask();
        advance(0.5s);
        EXPECT_EQ(accounts->errorText()->text(), QStringLiteral("An unknown error occurred. Please try again later."));
        EXPECT_EQ(accounts->errorType(), c.type);
        accounts->closeErrorPanel();
    }
    // Asked of the server directly and not through http, where the last made-up reply is still
    // set. The old password is accepted, so the failed change altered nothing.
    EXPECT_EQ(
        server.post("/login/", toJson(LoginData {.email = "ann@example.com", .password = "Secret12"})).status, 200)
        << "the password stands";
}

TEST_F(Accounts_, TheForgottenPasswordSaysWhatTheServerAnswered)
{
    emailAccount("Ann", "ann@example.com", "Secret12");
    accounts->showForgotPasswordPanel();
    // Nothing has been typed as address. The message is checked without advancing the clock, so it
    // must come at once and not wait for an answer.
    accounts->forgotPassword();
    EXPECT_EQ(
        accounts->errorText()->text(), QStringLiteral("Please type the email that you've forgotten the password for."));
    accounts->closeErrorPanel();

    struct Case {
        std::int64_t status; // 0: the server's own answer
        const char* message;
        bool panelStays;
    };
    // 412 and 403 each have a message of their own, and 500 falls back to the general one. Only
    // the last row, the real answer, closes the panel.
    const Case cases[] = {
        {412, "No user was found for the email address you entered, please try again.", true},
        {403, "Please verify the account to reset the password.", true},
        {500, "An unknown error occurred. Please try again later.", true},
        {0, "Your password has been reset. Please check your email.", false},
    };
    for (const Case& c : cases) {
        http.fault = [&c](const std::string& target) -> std::optional<HttpReply> {
            if (c.status == 0 || target.find("password/reset") == std::string::npos)
                return std::nullopt;
            return HttpReply {.status = c.status, .body = "refused"};
        };
        accounts->forgotPassEmail()->setText(QStringLiteral("ann@example.com"));
        // Opened again in each round, so the check of its visibility does not depend on how the
        // round before left it.
        accounts->forgotPassPanel()->show();
        accounts->forgotPassword();
        advance(0.5s);
        EXPECT_EQ(accounts->errorText()->text(), QString::fromLatin1(c.message));
        // Checked while the message still shows: unlike the login dialog, this panel stays open
        // behind its error, ready for another try.
        EXPECT_EQ(accounts->forgotPassPanel()->isVisible(), c.panelStays) << c.status;
        accounts->closeErrorPanel();
    }
}

TEST_F(Accounts_, TheSignedInDialogNamesTheAccount)
{
    // With an address on the account and no account creation offered by the host, the button leads
    // to the panel with name and address instead of the login dialog.
    session.user = emailAccount("Ann", "ann@example.com", "Secret12");
    host.createAccountOffered = false;
    accounts->advertiseButtonClick();
    EXPECT_TRUE(accounts->loggedInAs()->isVisible());
    EXPECT_EQ(accounts->loggedInAsName()->text(), QStringLiteral("Logged in as Ann"));
    EXPECT_EQ(accounts->loggedInAsEmail()->text(), QStringLiteral("ann@example.com"));
    EXPECT_FALSE(accounts->settingsPasswordPanel()->isVisible());
}

TEST_F(Accounts_, ShowingTheLoginDialogMarksTheHeldGamePrivate)
{
    Game held;
    held.name = "Friday";
    // The game is put into the session only. Finding it in prevGame below proves that
    // showLoginPanel stored it, with the mark already set.
    session.game = held;
    accounts->showLoginPanel();
    EXPECT_TRUE(session.game->password_needed);
    ASSERT_TRUE(prevGame.getPrevGameData());
    EXPECT_TRUE(prevGame.getPrevGameData()->password_needed);
    EXPECT_TRUE(accounts->settingsPasswordPanel()->isVisible());
}

TEST_F(Accounts_, TheBackKeyLeavesTheTopmostDialogByItsOwnWay)
{
    // Three layers are opened on top of one another, and each back takes away one: the message,
    // then the account creation, then the login dialog. True means that the key was used up; the
    // fourth call finds nothing and returns false.
    accounts->showLoginPanel();
    accounts->ShowCreateAccountPanel();
    accounts->setErrorPanel(QStringLiteral("message"), ErrorType::CreateAccount);
    EXPECT_TRUE(accounts->back());
    EXPECT_FALSE(accounts->errorPanel()->isVisible());
    EXPECT_TRUE(accounts->createAccountPanel()->isVisible());
    EXPECT_TRUE(accounts->back());
    EXPECT_TRUE(accounts->settingsPasswordPanel()->isVisible());
    EXPECT_TRUE(accounts->back());
    EXPECT_FALSE(accounts->settingsPasswordPanel()->isVisible());
    EXPECT_FALSE(accounts->back()) << "nothing of the accounts is open";

    accounts->userNameSelModal()->show(); // the first run has no way around the name
    // False here although a dialog is open: the name entry does not take the key, and it must not
    // close either.
    EXPECT_FALSE(accounts->back());
    EXPECT_TRUE(accounts->userNameSelModal()->isVisible());
}

TEST_F(Accounts_, WithNoAccessPasswordThePassBoxNeverOpens)
{
    accounts->openPassBox();
    EXPECT_FALSE(accounts->passBox()->isVisible());
}

// The access password is handed over at construction, so these tests need a fixture of their own.
struct AccessPassword : LobbyTest {
    AccessPassword()
        : LobbyTest(QStringLiteral("open sesame"))
    {
    }
};

TEST_F(AccessPassword, TheBoxClosesOnTheRightPasswordOnly)
{
    accounts->openPassBox();
    ASSERT_TRUE(accounts->passBox()->isVisible());
    // The beginning of the right password, so a comparison that is content with a prefix would
    // fail here.
    accounts->password()->setText(QStringLiteral("open"));
    accounts->checkPassword();
    EXPECT_TRUE(accounts->passBox()->isVisible());
    accounts->password()->setText(QStringLiteral("open sesame"));
    accounts->checkPassword();
    EXPECT_FALSE(accounts->passBox()->isVisible());
}

} // namespace
} // namespace vellomar::testing
