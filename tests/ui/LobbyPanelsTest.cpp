#include "app/Application.h"
#include "app/Window.h"
#include "lobby/AddressBook.h"
#include "lobby/ContactsList.h"
#include "platform/UrlOpener.h"
#include "presentation/theme/ThemeHandler.h"
#include "session/Session.h"
#include "support/AppWindowTest.h"

#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

/// An address book with the people a test gives it.
struct GivenBook final : AddressBook {
    std::vector<Entry> entries;
    bool missing = false;
    void read(Completion done) override
    {
        done(missing ? Status::Missing : Status::Authorized, missing ? nullptr : &entries);
    }
};

/// The lobby's panels in the real window.
struct LobbyPanelsTest : AppWindowTest {
    GivenBook book;
    RecordingUrlOpener opener;

    void SetUp() override
    {
        app = machine.makeApplication();
        app->engine().registerScene(QStringLiteral("StartScreenPortrait"), [](Scene&) {});
        UserData user;
        user.id = 3;
        user.login_name = "A player whose name runs to forty chars";
        user.friend_code = "FRIEND1";
        user.usershop.chip_count = 480;
        app->session().user = user;
        app->session().settingsUser = UserSettings {};
        Application* a = app.get();
        app->engine().registerScene(QStringLiteral("Contacts"), [a, this](Scene& scene) {
            scene.add<ThemeHandler>(a->session(), a->theme());
            auto& contacts
                = scene.add<ContactsList>(a->session(), book, opener, QStringLiteral("https://vellomar.example"));
            contacts.contactsPanel()->show();
            scene.setView(QStringLiteral("qrc:/ui/qml/LobbyContacts.qml"), contacts);
        });
    }
    void theme(int number) { app->session().settingsUser->theme = number; }
};

TEST_F(LobbyPanelsTest, TheContactsPanelListsAndPicksPeople)
{
    WarningGuard guard;
    book.entries = {{"Zoë", "Whitfield-Montgomery of the Long Name", {"+44 20 7946 0000"}}, {"amy", "Beta", {"1"}},
        {"Bob", "", {"2", "3"}}, {"", "Okafor", {"4"}}, {"Chiara", "Rossi", {"5"}}};
    theme(1);
    WindowDriver driver = show("Contacts");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Bob"))) << driver.names().join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(driver.click(QStringLiteral("Bob")));
    driver.settle(600);
    driver.save(QStringLiteral("lobby-contacts.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Send")));
    ASSERT_EQ(opener.opened.size(), 1U);
    EXPECT_TRUE(opener.opened[0].startsWith(QStringLiteral("sms:?body=Please%20join%20me")));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(LobbyPanelsTest, TheContactsPanelSaysWhenThereIsNoAddressBook)
{
    WarningGuard guard;
    book.missing = true;
    theme(2);
    WindowDriver driver = show("Contacts");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send")));
    driver.settle(600);
    driver.save(QStringLiteral("lobby-contacts-empty.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(LobbyPanelsTest, TheShopShowsItsListsPreviewsAndPurchase)
{
    WarningGuard guard;
    theme(0);
    WindowDriver driver = show("ShopScene");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Buy Free Chips")))
        << driver.names().join(QStringLiteral(", ")).toStdString();
    driver.settle(800);
    driver.save(QStringLiteral("lobby-shop-addons.png"));

    for (const auto& [list, shot, item] : {std::tuple {"Match Animations", "lobby-shop-matches.png", "Buy Tornado"},
             std::tuple {"Flip Animations", "lobby-shop-flips.png", "Buy Crumble"},
             std::tuple {"Themes", "lobby-shop-themes.png", "Buy Sci-Fi Theme"}}) {
        ASSERT_TRUE(driver.click(QStringLiteral("Choose a list")));
        ASSERT_TRUE(driver.waitFor(QString::fromLatin1(list)));
        driver.settle(300);
        ASSERT_TRUE(driver.click(QString::fromLatin1(list)));
        ASSERT_TRUE(driver.waitFor(QString::fromLatin1(item)));
        driver.settle(500);
        driver.save(QString::fromLatin1(shot));
    }
    ASSERT_TRUE(driver.click(QStringLiteral("Preview Cartoon Theme")));
    driver.settle(1200);
    driver.save(QStringLiteral("lobby-shop-theme-preview.png"));
    driver.settle(4500);
    ASSERT_TRUE(driver.click(QStringLiteral("Buy Sci-Fi Theme")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Cancel")));
    driver.settle(400);
    driver.save(QStringLiteral("lobby-shop-confirm.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));
    driver.settle(300);

    // A flip style turns the preview card in the window while the shop steps aside; the card
    // turns back and the shop returns, and the window showing the card then closes cleanly.
    ASSERT_TRUE(driver.click(QStringLiteral("Choose a list")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Flip Animations")));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Flip Animations")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Preview Crumble")));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Preview Crumble")));
    ASSERT_TRUE(driver.waitUntil([&] { return driver.find(QStringLiteral("Buy Crumble")) == nullptr; }));
    driver.settle(300);
    driver.save(QStringLiteral("lobby-shop-flip-preview.png"));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Buy Crumble"), 15000)) << "the shop comes back after the flip";
    ASSERT_TRUE(app->session().game);
    EXPECT_EQ(app->session().game->game_speed, 4);
    driver.settle(500);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vellomar::testing
