// The match's rows in the theme that the player picked on the main screen, in the real window on
// the game's own server: Ann picks a theme in the settings (or none), joins a team game near her,
// and the roster's rows and headers, the chat's lines and recipients and the friend candidates
// wear the theme's row image and font; with no theme picked they keep the kit's own look.

#include "app/Application.h"
#include "app/ScreenItems.h"
#include "app/Window.h"
#include "match/PlayerList/FriendCandidates.h"
#include "match/PlayerList/Messages.h"
#include "match/PlayerList/PlayerTeamDropdown.h"
#include "match/VazaRezuScript.h"
#include "presentation/theme/Themes.h"
#include "server/ServerFixture.h"
#include "support/AppWindowTest.h"
#include "support/InProcessServer.h"

#include <QFont>
#include <QQuickItem>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace vellomar::testing {
namespace {

/// The theme picked in the settings, by its name there; none for a player who never picks one.
struct Pick {
    const char* name;
    std::optional<Theme> theme;
};

struct MatchRowLooksTest : AppWindowTest, ::testing::WithParamInterface<Pick> {
    server::test::TestServer server;
    UserData ann;

    void SetUp() override
    {
        ann = server.createUser("Ann");
        app = machine.makeApplication([this](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            return std::make_unique<InProcessServer>(scheduler, server);
        });
        signIn(ann);
        // Ruth's team game near Ann, with Bob in team 2; only Ruth sends pictures, so a join
        // leads straight to the match's waiting room.
        app->files().userData.saveLastLocData(LastLoc {40.5F, -3.7F});
        Game nearby;
        nearby.name = "Tapas and pairs";
        nearby.card_count = 12;
        nearby.player_count = 4;
        nearby.team_count = 2;
        nearby.only_creator_uploads = true;
        nearby.y = 40.5;
        nearby.x = -3.7;
        const Game game = server.createGame(server.createUser("Ruth"), nearby);
        const PlayerData bob = server.join(game.id, server.createUser("Bob"));
        server.post(
            "/game/" + std::to_string(game.id) + "/player/" + std::to_string(bob.id) + "/team", R"({"team":2})");
    }
    VazaRezuScript* match() { return app->engine().activeScene()->find<VazaRezuScript>(); }
};

/// The row of the list named `list` that shows a text reading `text`, and that text; nulls when
/// there is none.
std::pair<QQuickItem*, QQuickItem*> rowOf(QQuickItem* window, const QString& list, const QString& text)
{
    QQuickItem* found = nullptr;
    screenItems::walk(window, [&](QQuickItem* item) {
        if (found || !screenItems::shown(item))
            return false;
        if (!item->inherits("QQuickListView") || screenItems::accessibleName(item) != list)
            return true;
        screenItems::walk(item, [&](QQuickItem* inner) {
            if (screenItems::shown(inner) && inner->inherits("QQuickText")
                && inner->property("text").toString() == text)
                found = inner;
            return !found;
        });
        return false;
    });
    QQuickItem* row = found;
    // A row is a child of its list's content.
    while (row && row->parentItem() && row->parentItem()->parentItem()
        && !row->parentItem()->parentItem()->inherits("QQuickListView"))
        row = row->parentItem();
    return {row, found};
}

TEST_P(MatchRowLooksTest, TheRowsOfTheMatchWearTheRowLookOfTheThemePicked)
{
    WarningGuard guard;
    const Pick pick = GetParam();
    WindowDriver driver = showMainScreen();
    if (pick.theme) {
        ASSERT_TRUE(pickTheme(driver, pick.name)) << names(driver);
    }

    ASSERT_TRUE(driver.pick(QStringLiteral("Join Game"), QStringLiteral("Games Near Me"))) << names(driver);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Tapas and pairs"))) << names(driver);
    driver.settle(400);
    ASSERT_TRUE(driver.click(QStringLiteral("Tapas and pairs")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Join this Game?"))) << names(driver);
    driver.settle(400);
    ASSERT_TRUE(driver.click(QStringLiteral("Join")));
    ASSERT_TRUE(driver.waitUntil([&] { return match() && match()->playerListPanel()->isVisible(); }, 10000))
        << names(driver);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Bob"), 8000)) << names(driver);
    driver.settle(800);
    // The kit's own font, which the rows' texts keep while no theme is picked.
    const QString kitFont = stoneTheme().bodyFont;
    const QString suffix = pick.theme ? pick.theme->name : QStringLiteral("kit");
    driver.save(QStringLiteral("match-roster-rows-%1.png").arg(suffix));

    // What a row of each kind draws: the theme's row image and its font, or neither.
    const auto expectLook = [&](const QString& list, const QString& text) {
        const auto [row, label] = rowOf(window->quickWindow()->contentItem(), list, text);
        ASSERT_TRUE(row) << text.toStdString() << " is not in " << list.toStdString() << ": " << names(driver);
        for (const Theme& theme : {stoneTheme(), cartoonTheme(), sciFiTheme()}) {
            const bool picked = pick.theme && pick.theme->name == theme.name;
            EXPECT_EQ(drawsImage(row, theme.scrollItemBackground), picked) << theme.name.toStdString();
        }
        const QString font = label->property("font").value<QFont>().family();
        EXPECT_EQ(font.toStdString(), pick.theme ? pick.theme->textFont.toStdString() : kitFont.toStdString());
    };
    {
        SCOPED_TRACE("the roster");
        expectLook(QStringLiteral("Players"), QStringLiteral("Bob"));
        // The header that never pulses: a pulsing one's label fades out by turns.
        expectLook(QStringLiteral("Players"), QStringLiteral("Unassigned"));
    }

    // A tap on Bob opens the chat to him; a line sent stands in the log, and the recipient
    // button opens the list of players and teams.
    Messages& chat = *match()->chat();
    ASSERT_TRUE(driver.click(QStringLiteral("Bob"))) << names(driver);
    ASSERT_TRUE(driver.waitUntil([&] { return chat.panel()->isVisible(); }));
    driver.settle(400);
    ASSERT_TRUE(driver.type(QStringLiteral("Message"), QStringLiteral("Good luck, Bob")));
    ASSERT_TRUE(driver.click(QStringLiteral("Send")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Good luck, Bob"), 8000)) << names(driver);
    driver.settle(500);
    driver.save(QStringLiteral("match-chat-rows-%1.png").arg(suffix));
    {
        SCOPED_TRACE("the chat's log");
        expectLook(QStringLiteral("Messages"), QStringLiteral("Good luck, Bob"));
    }

    Dialog& recipients = *chat.ptd()->panel();
    ASSERT_TRUE(driver.click(QStringLiteral("Choose who reads it")));
    ASSERT_TRUE(driver.waitUntil([&] { return recipients.isVisible(); }));
    driver.settle(400);
    driver.save(QStringLiteral("match-recipient-rows-%1.png").arg(suffix));
    {
        SCOPED_TRACE("the chat's recipients");
        expectLook(QStringLiteral("Send to"), QStringLiteral("Bob"));
        // The small row's image carries its own tint, under the row's colour.
        QString drawn;
        screenItems::walk(
            rowOf(window->quickWindow()->contentItem(), QStringLiteral("Send to"), QStringLiteral("Bob")).first,
            [&](QQuickItem* item) {
                if (item->inherits("QQuickImage"))
                    drawn = item->property("source").toUrl().toString();
                return drawn.isEmpty();
            });
        EXPECT_EQ(drawn.contains(QStringLiteral("/tinted/dcffffe1/")), pick.theme.has_value()) << drawn.toStdString();
        expectLook(QStringLiteral("Send to"), QStringLiteral("Team 2"));
    }
    // The friend-request candidates on the way out of a match, Bob chosen: the second player
    // row, the chosen one in its grey. The list is filled as the end of a match fills it.
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));
    ASSERT_TRUE(driver.waitUntil([&] { return !recipients.isVisible(); }));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));
    ASSERT_TRUE(driver.waitUntil([&] { return !chat.panel()->isVisible(); }));
    match()->hidePlayerList();
    FriendCandidates& candidates = *match()->friendCandidates();
    candidates.candidates()->setPlayers(app->session().pld->players);
    const auto bob = std::ranges::find(app->session().pld->players, std::string("Bob"), &PlayerData::name);
    ASSERT_NE(bob, app->session().pld->players.end());
    candidates.candidates()->tap(static_cast<int>(bob - app->session().pld->players.begin()));
    candidates.inviteToFriends()->show();
    driver.settle(500);
    driver.save(QStringLiteral("match-candidate-rows-%1.png").arg(suffix));
    {
        SCOPED_TRACE("the friend candidates");
        expectLook(QStringLiteral("Players to befriend"), QStringLiteral("Ann"));
        expectLook(QStringLiteral("Players to befriend"), QStringLiteral("Bob"));
    }
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, MatchRowLooksTest,
    ::testing::Values(Pick {"Cartoon", cartoonTheme()}, Pick {"Sci-fi", sciFiTheme()}, Pick {"None", std::nullopt}),
    [](const ::testing::TestParamInfo<Pick>& param) {
        return std::string(param.param.name == std::string("Sci-fi") ? "SciFi" : param.param.name);
    });

} // namespace
} // namespace vellomar::testing
