// The chat and the final standings of the match in the real window, reached as a player reaches
// them: a tap on a player in the roster, the recipient button, Escape and Close.

#include "match/GameOver.h"
#include "match/PlayerList/Messages.h"
#include "match/VazaRezuScript.h"
#include "ui/MatchWindowTest.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

/// What the chat's recipient button reads, "" when it is not on screen.
QString recipientButton(const WindowDriver& driver)
{
    QQuickItem* button = driver.find(QStringLiteral("Choose who reads it"));
    return button ? button->property("text").toString() : QString();
}

TEST_F(MatchWindowTest, TheChatWritesToWhomItsButtonNamesAndItsListOpensInFront)
{
    WarningGuard guard;
    app->session().isCreator = false;
    WindowDriver driver = open(true);
    VazaRezuScript* screen = rosterShown(driver);
    ASSERT_TRUE(screen && screen->chat()) << names(driver);
    Messages& chat = *screen->chat();
    Dialog& list = *chat.ptd()->panel();
    driver.settle(500);

    // A tap on a player in the roster opens the chat to that player.
    ASSERT_TRUE(driver.click(QStringLiteral("Player two"))) << names(driver);
    ASSERT_TRUE(driver.waitUntil([&] { return chat.panel()->isVisible(); }));
    driver.settle(400);
    EXPECT_EQ(chat.header()->text().toStdString(), "Message for Player two");
    EXPECT_TRUE(recipientButton(driver).startsWith(QStringLiteral("Player two")))
        << recipientButton(driver).toStdString();

    // The list opens in front of the chat, still naming the player chosen: a click on "All"
    // reaches the list and not the chat behind it.
    ASSERT_TRUE(driver.click(QStringLiteral("Choose who reads it")));
    ASSERT_TRUE(driver.waitUntil([&] { return list.isVisible(); }));
    driver.settle(400);
    driver.save(QStringLiteral("match-chat-recipients.png"));
    EXPECT_TRUE(recipientButton(driver).startsWith(QStringLiteral("Player two")))
        << "opening the list changes nobody: " << recipientButton(driver).toStdString();
    EXPECT_EQ(chat.player()->id, 13);
    ASSERT_TRUE(driver.click(QStringLiteral("All")));
    ASSERT_TRUE(driver.waitUntil([&] { return !list.isVisible(); })) << "the click reached the list";
    EXPECT_EQ(chat.player()->id, kAllPlayers);
    EXPECT_TRUE(recipientButton(driver).startsWith(QStringLiteral("All"))) << recipientButton(driver).toStdString();
    driver.settle(400);

    // Escape closes the list, then the chat.
    ASSERT_TRUE(driver.click(QStringLiteral("Choose who reads it")));
    ASSERT_TRUE(driver.waitUntil([&] { return list.isVisible(); }));
    driver.settle(300);
    driver.key(Qt::Key_Escape);
    ASSERT_TRUE(driver.waitUntil([&] { return !list.isVisible(); }));
    EXPECT_TRUE(chat.panel()->isVisible());
    driver.settle(300);
    driver.key(Qt::Key_Escape);
    ASSERT_TRUE(driver.waitUntil([&] { return !chat.panel()->isVisible(); }));
    driver.settle(400);

    // One press of Close closes the chat, whatever was opened in it before.
    screen->hidePlayerList();
    driver.settle(400);
    ASSERT_TRUE(driver.click(QStringLiteral("Chat"))) << names(driver);
    ASSERT_TRUE(driver.waitUntil([&] { return chat.panel()->isVisible(); }));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Choose who reads it")));
    ASSERT_TRUE(driver.waitUntil([&] { return list.isVisible(); }));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));
    ASSERT_TRUE(driver.waitUntil([&] { return !list.isVisible(); }));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));
    driver.settle(100);
    EXPECT_FALSE(chat.panel()->isVisible());
    EXPECT_FALSE(screen->isPanelUp) << "the table takes taps again";
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join("\n").toStdString();
}

TEST_F(MatchWindowTest, TheStandingsSayWhichTeamWon)
{
    WarningGuard guard;
    WindowDriver driver = open(true);
    VazaRezuScript* screen = rosterShown(driver);
    ASSERT_TRUE(screen) << names(driver);
    // Every pair found in a game under way: team 2 holds 32 + 14, team 1 18 + 9.
    screen->waitingRoom()->prepareGameStart(); // as when the server's turn says it has begun
    screen->hidePlayerList();
    screen->roster()->waitingForStart = false;
    for (CardData& card : app->session().grid->grid)
        card.match_found = true;
    screen->state().readyToPlay = true;
    screen->gameOver()->checkForGameOver();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Leave the match"))) << names(driver);
    driver.settle(500);
    EXPECT_TRUE(driver.find(QStringLiteral("Team 2 wins!"))) << names(driver);
    EXPECT_TRUE(driver.find(QStringLiteral("Final standings")));
    driver.save(QStringLiteral("match-standings-teams.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join("\n").toStdString();
}

} // namespace
} // namespace vellomar::testing
