// The account dialogs in the real window: each one shows, reads, and leads where its buttons
// say, with names and addresses of the longest kind.

#include "app/Application.h"
#include "app/Window.h"
#include "lobby/Accounts.h"
#include "lobby/InviteLinks.h"
#include "presentation/theme/Themes.h"
#include "support/AppWindowTest.h"

#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

/// The main screen around the dialogs: its own dialogs stay closed here.
struct PreviewHost final : AccountsHost, InviteLinksHost {
    Dialog menu;
    Dialog createGame;
    Dialog joinGame;
    bool signedIn = false;
    void loadPrevGameData() override { }
    void ShowScreen() override { }
    void setLoginButton() override { }
    [[nodiscard]] bool offersCreateAccount() const override { return !signedIn; }
    void showBackgroundAndCard() override { }
    void hideBackgroundAndCard() override { }
    void showCreateButton() override { }
    void CreateName() override { }
    void setSettingsUsername(const QString&) override { }
    void checkAgain() override { }
    void userReplaced() override { }
    Dialog& menuPanel() override { return menu; }
    Dialog& createGamePanel() override { return createGame; }
    Dialog& joinGamePanel() override { return joinGame; }
    Dialog* connectionWarning() override { return nullptr; }
    bool doneSendingFriendRequest(std::int64_t, bool) override { return true; }
    bool loadGameInfo(const std::string&, bool) override { return true; }
};

struct AccountDialogsTest : AppWindowTest {
    PreviewHost host;
    Accounts* accounts = nullptr;

    void SetUp() override
    {
        app = machine.makeApplication();
        app->engine().registerScene(QStringLiteral("AccountsPreview"), [this](Scene& scene) {
            auto& links = scene.add<InviteLinks>(
                app->session(), app->links(), app->server().friends, app->server().games, host);
            accounts = &scene.add<Accounts>(
                Accounts::Services {app->session(), app->server().players, app->server().sponsors,
                    app->files().userData, app->files().prevGame, links, QStringLiteral("open sesame")},
                host);
            scene.setView(QStringLiteral("qrc:/ui/qml/AccountsPreview.qml"), *accounts);
        });
    }
    WindowDriver show() { return AppWindowTest::show("AccountsPreview"); }
};

TEST_F(AccountDialogsTest, TheFirstRunWelcomeAndNameEntry)
{
    WarningGuard guard;
    WindowDriver driver = show();
    accounts->welcomeText()->show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Welcome to Vellomar"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("accounts-welcome.png"));
    accounts->welcomeText()->close();

    accounts->runningCreateName = true;
    accounts->userNameSelModal()->show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Your name"))) << names(driver);
    ASSERT_TRUE(driver.type(QStringLiteral("Your name"), QStringLiteral("A player whose name runs to forty chars!")));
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
    EXPECT_TRUE(accounts->termsOfUseToggle()->isOn());
    ASSERT_TRUE(driver.click(QStringLiteral("Let's play")));
    ASSERT_TRUE(driver.waitUntil([this] { return app->session().user.has_value(); }));
    EXPECT_EQ(app->session().user->login_name, "A player whose name runs to forty chars!");
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QStringLiteral("\n")).toStdString();
}

TEST_F(AccountDialogsTest, TheLoginDialogIsPlainlyOptional)
{
    WarningGuard guard;
    WindowDriver driver = show();
    accounts->showLoginPanel();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Not now"))) << names(driver);
    for (const char* name : {"Email", "Password", "Log in", "Create account", "Forgot your password?"})
        EXPECT_TRUE(driver.find(QString::fromLatin1(name))) << name;
    driver.settle(400);
    driver.save(QStringLiteral("accounts-login.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Not now")));
    ASSERT_TRUE(driver.waitUntil([this] { return !accounts->settingsPasswordPanel()->isVisible(); }));

    accounts->showLoginPanel();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create account")));
    ASSERT_TRUE(driver.type(QStringLiteral("Email"), QStringLiteral("someone.with.a.long.address@example.org")));
    ASSERT_TRUE(driver.click(QStringLiteral("Create account")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Email again"))) << names(driver);
    EXPECT_EQ(accounts->em1()->text(), QStringLiteral("someone.with.a.long.address@example.org"));
    driver.settle(400);
    driver.save(QStringLiteral("accounts-create.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Create")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("OK")));
    EXPECT_EQ(accounts->errorText()->text(), QStringLiteral("Please enter your email address again for confirmation."));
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

TEST_F(AccountDialogsTest, TheSignedInDialogThePasswordChangeAndTheAccessBox)
{
    WarningGuard guard;
    UserData user;
    user.id = 7;
    user.login_name = "A player whose name runs to forty chars!";
    user.email = "someone.with.a.rather.long.address@example.org";
    app->session().user = user;
    host.signedIn = true;
    WindowDriver driver = show();
    accounts->advertiseButtonClick();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Change password"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("accounts-signed-in.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Change password")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Old password"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("accounts-change-password.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));
    ASSERT_TRUE(driver.waitUntil([this] { return !accounts->changePasswordPanel()->isVisible(); }));

    accounts->openPassBox();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Access password"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("accounts-access-password.png"));
    ASSERT_TRUE(driver.type(QStringLiteral("Access password"), QStringLiteral("open sesame")));
    ASSERT_TRUE(driver.click(QStringLiteral("Enter")));
    ASSERT_TRUE(driver.waitUntil([this] { return !accounts->passBox()->isVisible(); }));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QStringLiteral("\n")).toStdString();
}

TEST_F(AccountDialogsTest, TheLoginDialogReadsInEveryTheme)
{
    WarningGuard guard;
    WindowDriver driver = show();
    accounts->showLoginPanel();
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
