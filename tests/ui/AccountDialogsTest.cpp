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
