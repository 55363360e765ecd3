// The account dialogs in the real window, reached from the main screen as a player reaches them:
// each one shows, reads, and leads where its buttons say, with names and addresses of the
// longest kind, against the game's own server.

#include "DataStructs/Json.h"
#include "app/Application.h"
#include "app/Settings.h"
#include "app/Window.h"
#include "lobby/Accounts.h"
#include "lobby/MainScreen.h"
#include "presentation/theme/Themes.h"
#include "support/AppWindowTest.h"
#include "support/InProcessServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace vellomar::testing {
namespace {

constexpr char kLongName[] = "A player whose name runs to forty chars!";

struct AccountDialogsTest : AppWindowTest {
    server::test::TestServer server;
    InProcessServer* http = nullptr;

    /// The game on the test's server; `user`, when given, is already settled on this device.
    void make(const QString& accessPassword = {})
    {
        machine.configure = [accessPassword](Settings& settings) { settings.accessPassword = accessPassword; };
        app = machine.makeApplication([this](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            auto client = std::make_unique<InProcessServer>(scheduler, server);
            http = client.get();
            return client;
        });
    }
    WindowDriver open(std::optional<UserData> user, const QString& accessPassword = {})
    {
        make(accessPassword);
        if (user)
            signIn(*user);
        return show("Loading");
    }
    /// A user of the server who has no e-mail account, on this device.
    UserData deviceUser() { return server.createUser(kLongName); }

    MainScreen& main() { return *app->engine().activeScene()->find<MainScreen>(); }
    Accounts& accounts() { return *main().accounts(); }
    /// The main screen as it is with no dialog: the game buttons, and no menu.
    [[nodiscard]] bool backOnTheScreen()
    {
        return main().gameButtons()->isVisible() && !main().menuPanel()->isVisible();
    }
};

TEST_F(AccountDialogsTest, TheFirstRunWelcomeAndNameEntry)
{
    WarningGuard guard;
    WindowDriver driver = open(std::nullopt);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Welcome to Vellomar"), 8000)) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("accounts-welcome.png"));

    ASSERT_TRUE(driver.waitFor(QStringLiteral("Your name"), 8000)) << names(driver);
    ASSERT_TRUE(driver.type(QStringLiteral("Your name"), QString::fromLatin1(kLongName)));
    driver.settle(400);
    driver.save(QStringLiteral("accounts-name-entry.png"));

    // Without the terms ticked, the message says so and leads back to the name entry.
    ASSERT_TRUE(driver.click(QStringLiteral("Let's play")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("OK"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("accounts-error.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("OK")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("I accept the Terms of Use")));
    driver.settle(400); // the message has eased out

    // The toggle ticks directly.
    ASSERT_TRUE(driver.click(QStringLiteral("I accept the Terms of Use")));
    EXPECT_TRUE(accounts().termsOfUseToggle()->isOn());
    ASSERT_TRUE(driver.click(QStringLiteral("Let's play")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    EXPECT_EQ(app->session().user->login_name, kLongName);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QStringLiteral("\n")).toStdString();
}

TEST_F(AccountDialogsTest, TheLoginDialogIsPlainlyOptional)
{
    WarningGuard guard;
    WindowDriver driver = open(deviceUser());
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Create an Account")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Not now"))) << names(driver);
    for (const char* name : {"Email", "Password", "Log in", "Create account", "Forgot your password?"})
        EXPECT_TRUE(driver.find(QString::fromLatin1(name))) << name;
    driver.settle(400);
    driver.save(QStringLiteral("accounts-login.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Not now")));
    ASSERT_TRUE(driver.waitUntil([this] { return backOnTheScreen(); })) << names(driver);

    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create an Account")));
    driver.settle(400);
    ASSERT_TRUE(driver.click(QStringLiteral("Create an Account")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create account")));
    ASSERT_TRUE(driver.type(QStringLiteral("Email"), QStringLiteral("someone.with.a.long.address@example.org")));
    ASSERT_TRUE(driver.click(QStringLiteral("Create account")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Email again"))) << names(driver);
    EXPECT_EQ(accounts().em1()->text(), QStringLiteral("someone.with.a.long.address@example.org"));
    driver.settle(400);
    driver.save(QStringLiteral("accounts-create.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Create")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("OK")));
    EXPECT_EQ(
        accounts().errorText()->text(), QStringLiteral("Please enter your email address again for confirmation."));
    driver.settle(300);
    driver.save(QStringLiteral("accounts-create-error.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("OK")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Email again")));
    driver.settle(400);
    ASSERT_TRUE(driver.click(QStringLiteral("Back")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Forgot your password?")));
    ASSERT_TRUE(driver.click(QStringLiteral("Forgot your password?")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("accounts-forgot.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QStringLiteral("\n")).toStdString();
}

// Whatever the account dialogs end with, the player is back on the screen they left: no menu
// comes back that was closed long before, over an empty backdrop.
TEST_F(AccountDialogsTest, TheAccountDialogsLeadBackToTheScreen)
{
    WindowDriver driver = open(deviceUser()); // the refused log-in is logged
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    // The menu was open and closed before.
    ASSERT_TRUE(driver.click(QStringLiteral("Menu")));
    ASSERT_TRUE(driver.click(QStringLiteral("Close the menu")));
    ASSERT_TRUE(driver.waitUntil([this] { return backOnTheScreen(); }));
    driver.settle(400);

    // A failed log-in: a wrong password for an account of the server.
    const UserData other = server.createUser("Ann");
    ASSERT_EQ(
        server.post("/user/upgrade/", toJson(UpgradeData {other.id, "ann@example.org", "Right-pass1"})).status, 200);
    ASSERT_TRUE(driver.click(QStringLiteral("Create an Account")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Log in"))) << names(driver);
    ASSERT_TRUE(driver.type(QStringLiteral("Email"), QStringLiteral("ann@example.org")));
    ASSERT_TRUE(driver.type(QStringLiteral("Password"), QStringLiteral("Wrong-pass1")));
    driver.key(Qt::Key_Return); // the password's Enter logs in, as the button does
    ASSERT_TRUE(driver.waitFor(QStringLiteral("OK"), 8000)) << names(driver);
    EXPECT_EQ(accounts().errorText()->text(), QStringLiteral("The username or password you entered was incorrect."));
    ASSERT_TRUE(driver.click(QStringLiteral("OK")));
    ASSERT_TRUE(driver.waitUntil([this] { return backOnTheScreen(); })) << names(driver);
    driver.settle(400);
    EXPECT_FALSE(main().menuPanel()->isVisible());

    // A new account: what the log-in dialog has typed is carried over.
    ASSERT_TRUE(driver.click(QStringLiteral("Create an Account")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create account"))) << names(driver);
    ASSERT_TRUE(driver.type(QStringLiteral("Email"), QStringLiteral("ruth@example.org")));
    ASSERT_TRUE(driver.type(QStringLiteral("Password"), QStringLiteral("Pairs-of-9")));
    ASSERT_TRUE(driver.click(QStringLiteral("Create account")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Email again"))) << names(driver);
    ASSERT_TRUE(driver.type(QStringLiteral("Email again"), QStringLiteral("ruth@example.org")));
    ASSERT_TRUE(driver.type(QStringLiteral("Password again"), QStringLiteral("Pairs-of-9")));
    ASSERT_TRUE(driver.click(QStringLiteral("Create")));
    ASSERT_TRUE(driver.waitUntil([this] { return app->session().user->email == "ruth@example.org"; }, 8000))
        << accounts().errorText()->text().toStdString();
    ASSERT_TRUE(driver.waitUntil([this] { return backOnTheScreen(); })) << names(driver);
    driver.settle(600);
    EXPECT_FALSE(main().menuPanel()->isVisible());
    EXPECT_FALSE(accounts().errorPanel()->isVisible());

    // Signed in now, the account button offers the password change; Cancel leads back too.
    ASSERT_TRUE(driver.click(QStringLiteral("Account")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Change password"))) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Change password")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Old password"))) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));
    ASSERT_TRUE(driver.waitUntil([this] { return backOnTheScreen(); })) << names(driver);
}

TEST_F(AccountDialogsTest, TheSignedInDialogThePasswordChangeAndTheAccessBox)
{
    WarningGuard guard;
    UserData user = deviceUser();
    user.login_name = kLongName;
    user.email = "someone.with.a.rather.long.address@example.org";
    WindowDriver driver = open(user, QStringLiteral("open sesame"));

    // The first visit of the run asks for the access password; only the right one lets the
    // player on.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Access password"), 8000)) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("accounts-access-password.png"));
    ASSERT_TRUE(driver.type(QStringLiteral("Access password"), QStringLiteral("open says me")));
    ASSERT_TRUE(driver.click(QStringLiteral("Enter")));
    driver.settle(300);
    EXPECT_TRUE(accounts().passBox()->isVisible());
    ASSERT_TRUE(driver.type(QStringLiteral("Access password"), QStringLiteral("open sesame")));
    ASSERT_TRUE(driver.click(QStringLiteral("Enter")));
    ASSERT_TRUE(driver.waitUntil([this] { return !accounts().passBox()->isVisible(); }));
    driver.settle(500);

    ASSERT_TRUE(driver.waitFor(QStringLiteral("Account")));
    ASSERT_TRUE(driver.click(QStringLiteral("Account")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Change password"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("accounts-signed-in.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Change password")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Old password"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("accounts-change-password.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));
    ASSERT_TRUE(driver.waitUntil([this] { return !accounts().changePasswordPanel()->isVisible(); }));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QStringLiteral("\n")).toStdString();
}

// A device whose user file is lost keeps its back-up while the server cannot look it up: the
// player is told that the server is slow rather than left with the turning card, and the start
// goes on once the server answers.
TEST_F(AccountDialogsTest, AServerErrorOnTheBackUpLookupSaysSoAndTheStartGoesOn)
{
    make(); // the failed lookups are logged
    const UserData known = server.createUser("Hal");
    app->files().userData.saveUserData(known);
    app->files().userData.clearUserData();
    ASSERT_TRUE(app->files().userData.getBackupData());
    const std::string lookup = "/user/" + std::to_string(known.id) + "/";
    bool down = true;
    http->fault = [&](const std::string& target) -> std::optional<HttpReply> {
        if (down && target == lookup)
            return HttpReply {.status = 503, .body = R"({"detail":"The store is busy."})"};
        return std::nullopt;
    };
    WindowDriver driver = show("Loading");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("The game server is slow to answer. Trying again…"), 12000))
        << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("start-backup-lookup-slow.png"));
    EXPECT_FALSE(driver.find(QStringLiteral("Your name"))) << "the account is not given up";

    down = false;
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 12000)) << names(driver);
    EXPECT_EQ(app->session().user->id, known.id);
}

// Each refusal that the game server gives to the account dialogs, asked from the dialog that a
// player asks it from: the message says why, and OK leads back to that dialog with the typing
// kept, or to the screen after a log-in.
TEST_F(AccountDialogsTest, EveryRefusalOfTheServerIsSaidOnTheDialogThatAskedIt)
{
    make(); // the refused log-ins are logged
    const UserData ann = server.createUser("Ann");
    ASSERT_EQ(
        server.post("/user/upgrade/", toJson(UpgradeData {ann.id, "ann@example.org", "Right-pass1"})).status, 200);
    const UserData bob = server.createUser("Bob");
    ASSERT_EQ(
        server.post("/user/upgrade/", toJson(UpgradeData {bob.id, "bob@example.org", "Right-pass2"})).status, 200);
    // Bob's mail cannot be delivered.
    server.config.mailer = [this](const std::string& to, const std::string&, const std::string& text) {
        if (to == "bob@example.org")
            return false;
        server.mails.emplace_back(to, text);
        return true;
    };
    server.restart(); // the server takes its mailer as it starts
    const UserData me = deviceUser();
    app->session().user = me;
    app->session().settingsUser = UserSettings {.login_name = me.login_name};
    app->session().userStats = UserStats {};
    WindowDriver driver = show("Loading");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    driver.settle(400);
    const auto answered = [&](const char* message) {
        EXPECT_TRUE(driver.waitFor(QStringLiteral("OK"), 8000)) << names(driver);
        EXPECT_EQ(accounts().errorText()->text().toStdString(), message);
        EXPECT_TRUE(driver.click(QStringLiteral("OK")));
        driver.settle(400);
    };
    // A dialog that opens takes the place of one that has eased out.
    const auto opened = [&](const char* name) {
        EXPECT_TRUE(driver.waitFor(QString::fromLatin1(name))) << names(driver);
        driver.settle(400);
    };

    // A new account for an address that has one.
    ASSERT_TRUE(driver.click(QStringLiteral("Create an Account")));
    opened("Create account");
    ASSERT_TRUE(driver.click(QStringLiteral("Create account")));
    opened("Email again");
    for (const char* field : {"Email", "Email again"})
        ASSERT_TRUE(driver.type(QString::fromLatin1(field), QStringLiteral("Ann@example.org")));
    for (const char* field : {"Password", "Password again"})
        ASSERT_TRUE(driver.type(QString::fromLatin1(field), QStringLiteral("Pairs-of-9")));
    ASSERT_TRUE(driver.click(QStringLiteral("Create")));
    answered("The email you entered is already in use.");
    opened("Email again"); // back to the new account, as typed
    EXPECT_EQ(accounts().em2()->text(), QStringLiteral("Ann@example.org"));
    EXPECT_TRUE(app->session().user->email.empty());
    ASSERT_TRUE(driver.click(QStringLiteral("Back")));

    // The forgotten password: an unknown address, a mail that cannot go, a good request and one
    // asked again at once. The dialog stays for each refusal.
    opened("Forgot your password?");
    ASSERT_TRUE(driver.click(QStringLiteral("Forgot your password?")));
    opened("Send");
    struct Ask {
        const char* email;
        const char* message;
    };
    const Ask asks[] = {
        {"nobody@example.org", "No user was found for the email address you entered, please try again."},
        {"bob@example.org", "An unknown error occurred. Please try again later."},
        {"ann@example.org", "Your password has been reset. Please check your email."},
    };
    for (const Ask& ask : asks) {
        SCOPED_TRACE(ask.email);
        opened("Send");
        ASSERT_TRUE(driver.type(QStringLiteral("Email"), QString::fromLatin1(ask.email)));
        ASSERT_TRUE(driver.click(QStringLiteral("Send")));
        answered(ask.message);
    }
    EXPECT_EQ(server.mails.size(), 1U);
    EXPECT_FALSE(accounts().forgotPassPanel()->isVisible()) << "a sent password closes the dialog";
    ASSERT_TRUE(driver.click(QStringLiteral("Create an Account")));
    opened("Forgot your password?");
    ASSERT_TRUE(driver.click(QStringLiteral("Forgot your password?")));
    opened("Send");
    ASSERT_TRUE(driver.type(QStringLiteral("Email"), QStringLiteral("ann@example.org")));
    ASSERT_TRUE(driver.click(QStringLiteral("Send")));
    answered("An unknown error occurred. Please try again later."); // a password went a moment ago
    EXPECT_TRUE(accounts().forgotPassPanel()->isVisible());
    ASSERT_TRUE(driver.click(QStringLiteral("Back")));

    // Wrong passwords, until the server holds the account back: then even the right password
    // is not called wrong.
    opened("Not now");
    ASSERT_TRUE(driver.type(QStringLiteral("Email"), QStringLiteral("bob@example.org")));
    for (int attempt = 0; attempt < 5; ++attempt) {
        SCOPED_TRACE(attempt);
        opened("Password");
        ASSERT_TRUE(driver.type(QStringLiteral("Password"), QStringLiteral("Wrong-pass2")));
        driver.key(Qt::Key_Return);
        answered("The username or password you entered was incorrect.");
        ASSERT_TRUE(driver.waitUntil([this] { return backOnTheScreen(); })) << names(driver);
        ASSERT_TRUE(driver.click(QStringLiteral("Create an Account")));
    }
    opened("Password");
    ASSERT_TRUE(driver.type(QStringLiteral("Password"), QStringLiteral("Right-pass2")));
    driver.key(Qt::Key_Return);
    answered("Too many tries. Please wait a while and try again.");
    EXPECT_TRUE(app->session().user->email.empty());
}

// The password change's refusals, from the dialog of a player signed in at the start: a wrong
// old password, and the right one once the server holds the account back.
TEST_F(AccountDialogsTest, APasswordChangeThatTheServerRefusesSaysWhy)
{
    make(); // the refused changes are logged
    UserData user = deviceUser();
    ASSERT_EQ(
        server.post("/user/upgrade/", toJson(UpgradeData {user.id, "ann@example.org", "Right-pass1"})).status, 200);
    user.email = "ann@example.org";
    user.password = "Right-pass1";
    app->session().user = user;
    app->session().settingsUser = UserSettings {.login_name = user.login_name};
    app->session().userStats = UserStats {};
    WindowDriver driver = show("Loading");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Account"), 8000)) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Account")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Change password"))) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Change password")));

    struct Try {
        const char* old;
        const char* message;
    };
    std::vector<Try> tries(5, {"Wrong-pass1", "The old password you entered is invalid."});
    tries.push_back({"Right-pass1", "Too many tries. Please wait a while and try again."});
    for (const Try& attempt : tries) {
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Old password"))) << names(driver);
        driver.settle(400);
        ASSERT_TRUE(driver.type(QStringLiteral("Old password"), QString::fromLatin1(attempt.old)));
        ASSERT_TRUE(driver.type(QStringLiteral("New password"), QStringLiteral("Better-pass3")));
        ASSERT_TRUE(driver.type(QStringLiteral("New password again"), QStringLiteral("Better-pass3")));
        ASSERT_TRUE(driver.click(QStringLiteral("Change")));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("OK"), 8000)) << names(driver);
        EXPECT_EQ(accounts().errorText()->text(), QString::fromLatin1(attempt.message)) << attempt.old;
        ASSERT_TRUE(driver.click(QStringLiteral("OK")));
        driver.settle(400);
        EXPECT_TRUE(accounts().changePasswordPanel()->isVisible()) << "back to the password change";
    }
    EXPECT_EQ(app->session().user->password, "Right-pass1");
}

TEST_F(AccountDialogsTest, TheLoginDialogReadsInEveryTheme)
{
    WarningGuard guard;
    WindowDriver driver = open(deviceUser());
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create an Account"), 8000)) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Create an Account")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Not now")));
    for (int number = 0; number < 4; ++number) {
        const Theme theme = themeByNumber(number);
        app->theme().setCurrent(theme);
        driver.settle(500);
        driver.save(QStringLiteral("accounts-login-%1.png").arg(theme.name));
    }
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QStringLiteral("\n")).toStdString();
}

} // namespace
} // namespace vellomar::testing
