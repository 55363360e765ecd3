// The match screen in the real window: the roster over the waiting table, and a whole match
// played by clicks against the game server.

#include "app/Application.h"
#include "app/ScreenItems.h"
#include "app/Window.h"
#include "com/RequestFrame.h"
#include "match/GameOver.h"
#include "match/MatchCaption.h"
#include "match/PlayerList/FriendCandidates.h"
#include "match/PlayerList/KickPlayer.h"
#include "match/PlayerList/Messages.h"
#include "match/PlayerList/PlayerListLoader.h"
#include "match/PlayerList/PlayerTeamDropdown.h"
#include "match/PlayerList/RejoinGame.h"
#include "match/SmsInvites.h"
#include "match/VazaRezuScript.h"
#include "platform/Audio.h"
#include "platform/SecretStore.h"
#include "platform/desktop/WindowOrientation.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardStyles.h"
#include "presentation/cards/OpenCard.h"
#include "presentation/theme/Themes.h"
#include "server/ServerFixture.h"
#include "support/AppWindowTest.h"
#include "support/InProcessServer.h"
#include "ui/MatchWindowTest.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QRectF>
#include <QTemporaryDir>
#include <QtMath>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vellomar::testing {
namespace {

// A null screen ends the test before the picture is saved, and the message then lists what the
// window did show. The row looked up at the end is one of the players that the fixture puts in the
// session.
TEST_F(MatchWindowTest, TheRosterShowsTeamsAndScoresOverTheWaitingTable)
{
    WarningGuard guard;
    WindowDriver driver = open(true);
    VazaRezuScript* screen = rosterUnderWay(driver);
    ASSERT_TRUE(screen) << names(driver);
    driver.save(QStringLiteral("match-roster.png"));
    EXPECT_TRUE(driver.find(QStringLiteral("Player two")));
}

TEST_F(MatchWindowTest, TheRosterOfTenPlayersInFiveTeamsListsEveryTeam)
{
    WarningGuard guard;
    // The session is changed before the window opens, so that the roster is built from these ten
    // players and not from the fixture's own.
    Session& session = app->session();
    session.game->player_count = 10;
    session.game->team_count = 5;
    session.pld->players.clear();
    // The ten players get ids 11 to 20 and scores 0 to 27 in steps of 3. The remainder puts two in
    // each team: i = 0 and i = 5 both land in team 1, i = 4 and i = 9 in team 5. Summed by team
    // the scores run from 0 + 15 = 15 for team 1 to 12 + 27 = 39 for team 5, so team 1 is the one
    // expected at the bottom. The first four are people, the rest computer players.
    for (int i = 0; i < 10; ++i)
        session.pld->players.push_back(PlayerData {.id = 11 + i,
            .score = 3 * i,
            .name = "Player " + std::to_string(i + 1),
            .team = 1 + i % 5,
            .ai_player = i >= 4});
    WindowDriver driver = open(true);
    VazaRezuScript* screen = rosterUnderWay(driver);
    ASSERT_TRUE(screen) << names(driver);
    driver.save(QStringLiteral("match-roster-five-teams.png"));
    // Ten players in the list against a player_count of 10. With one player fewer in the session
    // the two halves of the text would differ.
    EXPECT_EQ(screen->roster()->countText().toStdString(), "10/10");
    for (const char* name : {"Team 5", "Player 10"})
        EXPECT_TRUE(driver.find(QString::fromLatin1(name))) << name;
    // The lowest team comes last, below the fold of a short window: the list is moved to its end.
    QQuickItem* list = driver.find(QStringLiteral("Team 5"));
    // Climbs from the header's item to the list view around it. The climb ends in null when no
    // list view encloses the item, which the assertion below reports before the list is used.
    while (list && !list->inherits("QQuickListView"))
        list = list->parentItem();
    ASSERT_TRUE(list);
    // The method belongs to the QML ListView and is called by name, because Qt has no public C++
    // class for that view. A list view creates items only for the rows near its visible part, so
    // the last team may have no item at all until the view has moved and the event loop has run.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    driver.settle(100);
    EXPECT_TRUE(driver.find(QStringLiteral("Team 1")));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// The table keeps its frame's shape as the window changes: upright 9:16, with bands above and
// below in a narrower window and at the sides in a wider one; sideways the turned frame, 16:9.
TEST_F(MatchWindowTest, TheTableKeepsItsFramesShapeWhenTheWindowChanges)
{
    // One window size to try, with the shape that the table has to keep in it.
    struct Case {
        QSize window;
        double frame; ///< width over height of the frame that the table keeps
    };
    // Each pass opens a window of its own and drops it at the end, so nothing of the portrait pass
    // is left over in the landscape one.
    for (const bool portrait : {true, false}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        WarningGuard guard;
        open(portrait);
        WindowDriver driver(window->quickWindow());
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Table")));
        // The dealt table, in view.
        auto* screen = app->engine().activeScene()->find<VazaRezuScript>();
        ASSERT_TRUE(screen);
        // The roster covers the table at first. It has to be up before it is hidden, or it could
        // still appear over the table afterwards.
        ASSERT_TRUE(driver.waitUntil([&] { return screen->playerListPanel()->isVisible(); }));
        screen->hidePlayerList();
        screen->newCardGame();
        driver.settle(3000);
        // The first size of each row has exactly the frame's shape, and the band check below
        // relies on that. The others depart from it in both directions: 540x1260 is narrower than
        // 9:16 and 900x960 wider, while 1260x540 is wider than 16:9 and 960x720 narrower.
        const std::vector<Case> cases = portrait
            ? std::vector<Case> {{{540, 960}, 9.0 / 16}, {{540, 1260}, 9.0 / 16}, {{900, 960}, 9.0 / 16}}
            : std::vector<Case> {{{960, 540}, 16.0 / 9}, {{1260, 540}, 16.0 / 9}, {{960, 720}, 16.0 / 9}};
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.window.width()).arg(c.window.height()).toStdString());
            window->quickWindow()->resize(c.window);
            // The window system may apply a resize later than the call, so the new size is awaited
            // before anything is measured. The pause after it lets the layout follow.
            ASSERT_TRUE(driver.waitUntil([&] { return window->quickWindow()->size() == c.window; }));
            driver.settle(400);
            QQuickItem* table = driver.find(QStringLiteral("Table"));
            ASSERT_TRUE(table);
            // The room that the table had before it kept a shape: the screen, less the bar.
            QQuickItem* room = table->parentItem()->parentItem();
            // Both rectangles are taken in scene coordinates, so that they can be compared
            // although the table and its room have different parents.
            const QRectF roomRect = room->mapRectToScene(QRectF(0, 0, room->width(), room->height()));
            const QRectF tableRect = table->mapRectToScene(QRectF(0, 0, table->width(), table->height()));
            // The window's shape relative to the frame's; 1 means that the table fills its room.
            // At 540x1260 it is 0.4286 / 0.5625 = 0.762, so the table takes the full width and
            // 76.2% of the height, with a band of 11.9% above and below. At 900x960 it is 0.9375 /
            // 0.5625 = 1.667, so the table takes the full height and 60% of the width, with 20%
            // free at each side.
            const double a = double(c.window.width()) / c.window.height() / c.frame;
            const QRectF expected = a < 1 ? QRectF(roomRect.x(), roomRect.y() + roomRect.height() * (1 - a) / 2,
                                        roomRect.width(), roomRect.height() * a)
                                          : QRectF(roomRect.x() + roomRect.width() * (1 - 1 / a) / 2, roomRect.y(),
                                              roomRect.width() / a, roomRect.height());
            // One unit of tolerance absorbs the rounding of positions and sizes in the layout.
            EXPECT_NEAR(tableRect.x(), expected.x(), 1.0);
            EXPECT_NEAR(tableRect.y(), expected.y(), 1.0);
            EXPECT_NEAR(tableRect.width(), expected.width(), 1.0);
            EXPECT_NEAR(tableRect.height(), expected.height(), 1.0);
            EXPECT_NEAR(roomRect.width(), c.window.width(), 1.0) << "the room spans the window";
            // Away from the frame's own shape a band must really be there. The margin of 10 is
            // well above the tolerance of 1, so a table that simply fills its room cannot pass.
            if (c.window != cases.front().window) {
                EXPECT_TRUE(
                    a < 1 ? tableRect.height() < roomRect.height() - 10 : tableRect.width() < roomRect.width() - 10)
                    << "no bands";
            }
            driver.save(QStringLiteral("match-frame-%1x%2.png").arg(c.window.width()).arg(c.window.height()));
        }
        EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
        // The window is closed here, before the next pass opens another on the same application.
        window.reset();
    }
}

// The waiting room's demo: a hand on a phone opens two real cards of the game, with the phone,
// the hand and the close-up all in view whichever way the window stands; the deal ends it.
TEST_F(MatchWindowTest, TheWaitingRoomPlaysItsDemoOnAPhoneUntilTheDeal)
{
    for (const bool portrait : {true, false}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        WarningGuard guard;
        WindowDriver driver = open(portrait);
        VazaRezuScript* screen = rosterShown(driver);
        ASSERT_TRUE(screen) << names(driver);
        CardGameSimulation* demo = screen->cardFall();
        // The roster lies over the table, and the demo would be hidden behind it in the saved
        // pictures.
        screen->hidePlayerList();
        const QString shape = portrait ? QStringLiteral("portrait") : QStringLiteral("landscape");
        // A fresh cycle: the hand comes in and presses the first card, which then comes up close.
        demo->triggerSimulation = true;
        driver.settle(100);
        ASSERT_TRUE(demo->isGoing());
        // An assertion and not an expectation, because the lines below take the first card by its
        // index.
        ASSERT_EQ(demo->cardObjects().size(), 2U);
        driver.settle(1000);
        EXPECT_TRUE(demo->hand()->shown());
        driver.save(QStringLiteral("match-demo-hand-%1.png").arg(shape));
        // The moment of the close-up depends on the demo's own timing, so it is awaited for up to
        // 8 seconds instead of being guessed with a fixed pause.
        ASSERT_TRUE(driver.waitUntil([&] { return demo->cardObjects().at(0).open->holdingCard(); }, 8000));
        driver.save(QStringLiteral("match-demo-close-up-%1.png").arg(shape));
        EXPECT_TRUE(demo->cardObjects().at(0).card->isFlipped());

        // The deal stops the demo where it stands: its cards, hand and phone go, and nothing of
        // the demo names a card any more.
        screen->newCardGame();
        driver.settle(300);
        EXPECT_FALSE(demo->isGoing());
        EXPECT_FALSE(demo->phone()->shown());
        EXPECT_FALSE(demo->hand()->shown());
        // The demo keeps its two card objects after the deal, so the pointers must still hold.
        // What has to change is that the cards are inactive and that their close-ups no longer
        // point back to a script.
        for (const DemoCard& made : demo->cardObjects()) {
            ASSERT_TRUE(made.card && made.open);
            EXPECT_FALSE(made.card->isActive());
            EXPECT_EQ(made.open->ppScript, nullptr);
        }
        // A first card left over from the demo would still name one of the cards just switched
        // off.
        EXPECT_FALSE(demo->turnState().firstCard);
        // The long pause lets the real deal go on after the demo has stopped, so that a late step
        // of the demo would still show up as a warning or in the picture.
        driver.settle(3500);
        driver.save(QStringLiteral("match-dealt-after-demo-%1.png").arg(shape));
        EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
        window.reset();
    }
}

/// Every panel of the people around the match, in both orientations, with names and lines that
/// look like markup: they must show as written.
class MatchPanelsInBothOrientations : public MatchWindowTest, public ::testing::WithParamInterface<bool> { };

// The panels are opened one after another on a single screen, and each is closed before the next,
// so that no picture shows two unrelated panels on top of each other. The parameter is true for
// portrait.
TEST_P(MatchPanelsInBothOrientations, ShowEveryNameAndLineAsWritten)
{
    WarningGuard guard;
    const bool portrait = GetParam();
    const QString suffix = portrait ? QStringLiteral("portrait") : QStringLiteral("landscape");
    Session& session = app->session();
    // The name is set before the window opens, so that the roster is already built with it. The
    // same player then sends a chat line, is the subject of the kick question and is the chosen
    // friend candidate.
    session.pld->players[2].name = "<b>Player</b> two";
    session.isCreator = false;
    WindowDriver driver = open(portrait);
    VazaRezuScript* screen = rosterShown(driver);
    ASSERT_TRUE(screen && screen->chat()) << names(driver);
    // The screen's dialogs wear the player's theme, by their tags.
    const Theme shown = themeByNumber(session.settingsUser ? session.settingsUser->theme : 0);
    // Each dialog is paired with the theme image expected behind it. The large panels use the
    // first popup background and the small questions the second, while the connection warning has
    // the modal panel to itself. A session without stored settings falls back to theme number 0.
    const std::pair<Dialog*, QString> dressed[] = {
        {screen->playerListPanel(), shown.popupPanelBackground},
        {screen->errorModal(), shown.popupPanelBackground2},
        {screen->connectionWarning(), shown.modalPanel},
        {screen->chat()->panel(), shown.popupPanelBackground},
        {screen->chat()->ptd()->panel(), shown.popupPanelBackground2},
        {screen->kickPlayer()->panel(), shown.popupPanelBackground2},
        {screen->rejoin()->panel(), shown.popupPanelBackground2},
        {screen->matchCaption()->panel(), shown.popupPanelBackground},
        {screen->popupBox()->popup(), shown.popupPanelBackground2},
    };
    for (const auto& [dialog, sprite] : dressed)
        EXPECT_EQ(dialog->sprite().toStdString(), sprite.toStdString());
    EXPECT_EQ(screen->gameOver()->confirmLeave()->sprite().toStdString(), shown.popupPanelBackground2.toStdString());
    EXPECT_EQ(screen->friendCandidates()->inviteToFriends()->sprite().toStdString(),
        shown.popupPanelBackground.toStdString());
    EXPECT_EQ(screen->sms()->sendSMSPanel()->sprite().toStdString(), shown.popupPanelBackground.toStdString());
    // The turn banner draws the theme's turn box behind its text.
    EXPECT_EQ(screen->playerTurnBox()->source().toStdString(), shown.playerTurnBox.toStdString());
    // The banner is found by the text that it shows at this moment. The item taken is two levels
    // above that text, so that it encloses the image drawn behind the text as well as the text
    // itself. Once it is found the walk goes no deeper.
    QQuickItem* banner = nullptr;
    screenItems::walk(window->quickWindow()->contentItem(), [&](QQuickItem* item) {
        if (screenItems::shown(item) && item->inherits("QQuickText")
            && item->property("text").toString() == screen->playerTurn()->text())
            banner = item->parentItem()->parentItem();
        return !banner;
    });
    ASSERT_TRUE(banner) << "no banner reads " << screen->playerTurn()->text().toStdString();
    EXPECT_TRUE(drawsImage(banner, shown.playerTurnBox));
    driver.settle(400);
    driver.save(QStringLiteral("match-waiting-%1.png").arg(suffix));
    EXPECT_TRUE(driver.find(QStringLiteral("<b>Player</b> two"))) << driver.names().join(", ").toStdString();
    screen->hidePlayerList();

    // The chat, with lines from others that look like markup.
    screen->gotMessages({
        {.id = 1, .player = session.pld->players[2], .message = "<img src=\"x.png\"> hello <i>all</i>"},
        {.id = 2, .player = session.pld->players[1], .message = "Good luck, everybody!"},
    });
    // The chat is still closed when the two lines arrive, so they count as unread. Opening the
    // chat has to clear this mark, which is checked further down.
    EXPECT_TRUE(screen->newMessagesNum()->isVisible());
    driver.settle(300);
    driver.save(QStringLiteral("match-new-message-%1.png").arg(suffix));
    screen->toggleChatScreen();
    // The line is only typed and not sent, so that the picture shows a filled input field under
    // the log.
    screen->chat()->textToSend()->setText(QStringLiteral("See you at the table"));
    driver.settle(900);
    driver.save(QStringLiteral("match-chat-%1.png").arg(suffix));
    EXPECT_TRUE(driver.find(QStringLiteral("<img src=\"x.png\"> hello <i>all</i>")))
        << driver.names().join(", ").toStdString();
    EXPECT_FALSE(screen->newMessagesNum()->isVisible());

    screen->showPlayerListDropdown();
    driver.settle(400);
    driver.save(QStringLiteral("match-recipients-%1.png").arg(suffix));
    EXPECT_TRUE(driver.find(QStringLiteral("All")));
    // The recipient list belongs to the chat, so it is closed before the chat itself goes.
    screen->closePlayerListDropdown();
    screen->hideMessagesScreen();

    // The creator's kick question.
    screen->kickPlayer()->init(session.pld->players[2], nullptr);
    screen->kickPlayer()->panel()->show();
    driver.settle(400);
    driver.save(QStringLiteral("match-kick-%1.png").arg(suffix));
    screen->kickPlayer()->cancel();

    // The seat offered again.
    screen->rejoin()->setUp();
    driver.settle(400);
    driver.save(QStringLiteral("match-rejoin-%1.png").arg(suffix));
    screen->rejoin()->panel()->close();

    // Friend requests on the way out.
    screen->friendCandidates()->candidates()->setPlayers({session.pld->players[0], session.pld->players[2]});
    // The index counts within the list just handed over and not within the session: 1 is the
    // second entry, session player 2, whose name looks like markup.
    screen->friendCandidates()->candidates()->tap(1);
    screen->friendCandidates()->inviteToFriends()->show();
    driver.settle(400);
    driver.save(QStringLiteral("match-friends-%1.png").arg(suffix));
    screen->friendCandidates()->inviteToFriends()->close();

    // The choice of text messages.
    screen->sms()->sendSMSPanel()->show();
    driver.settle(400);
    driver.save(QStringLiteral("match-sms-%1.png").arg(suffix));
    screen->sms()->sendSMSPanel()->close();
    driver.settle(300);
    // Checked last, so that a warning from any of the panels above fails the test.
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join("\n").toStdString();
}

// Bool() runs the test with false and with true, and the names make a failure show its
// orientation.
INSTANTIATE_TEST_SUITE_P(Match, MatchPanelsInBothOrientations, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Portrait" : "Landscape"; });

} // namespace
} // namespace vellomar::testing

namespace vellomar::testing {
namespace {

// Makes an upright picture of a single colour and returns it as JPEG bytes. The encoding happens
// in memory, and the bytes are copied out because the buffer ends with the function. The image
// format has no alpha channel, as JPEG has none either.
Bytes jpeg(QColor colour)
{
    QImage image(523, 841, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return Bytes(buffer.data().begin(), buffer.data().end());
}

/// A match played to its end, its pairs leaving the table with the animation of the parameter,
/// and the window closed at once after it, with the application and the server.
struct MatchPlayWindowTest : ::testing::TestWithParam<MatchAnimation> {
    // Held by pointer so that TearDown can end it at a chosen moment, after the application that
    // talks to it.
    std::unique_ptr<server::test::TestServer> server = std::make_unique<server::test::TestServer>();
    FakeMachine machine;
    std::unique_ptr<Application> app;
    std::unique_ptr<Window> window;
    // The right caption for each picture id, filled in SetUp and used by the test to answer
    // correctly.
    std::map<int, std::string> captionOf;
    QElapsedTimer serverClock;
    // Not owned: the application holds the client, so this pointer is good only as long as the
    // application lives.
    InProcessServer* network = nullptr;

    // Prepares the match on the server first, then the session and the window last, because the
    // scene starts from the session's game and seat.
    void SetUp() override
    {
        app = machine.makeApplication([this](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            auto made = std::make_unique<InProcessServer>(scheduler, *server);
            // The window plays in real time, and the server's clock with it.
            serverClock.start();
            // The elapsed milliseconds become seconds, so 1500 on the timer reads as 1.5 on the
            // server's clock.
            made->clock = [this] { return Seconds(double(serverClock.elapsed()) / 1000); };
            network = made.get();
            return made;
        });
        const UserData ann = server->createUser("Ann");
        Game settings;
        settings.name = "Friday night";
        // Six cards are three pairs, one for each of the three pictures posted below. The test's
        // three turns depend on this number.
        settings.card_count = 6;
        // With a single seat every turn is Ann's, so the test never waits for another player.
        settings.player_count = 1;
        settings.include_creator = true;
        settings.pics_required = true;
        settings.descriptions = true;
        settings.card_style = -20;
        settings.game_speed = 4;
        settings.match_animation = static_cast<int>(GetParam());
        const Game game = server->createGame(ann, settings);
        const PlayerData seat = server->join(game.id, ann);
        std::vector<Picture> list;
        for (const auto& [caption, colour] :
            std::vector<std::pair<std::string, QColor>> {{"sea", "#2a6fdb"}, {"sun", "#f5c542"}, {"tree", "#3fa34d"}})
            list.push_back(Picture {std::to_string(game.id), caption, jpeg(colour)});
        // Without the pictures there is no match to play, so a refused upload stops the set-up
        // here.
        ASSERT_EQ(server->post("/game/pictures/", toJson(Pictures {game.id, seat.id, list})).status, 200);
        // The server gives the pictures their ids, so the list is read back to learn which id
        // carries which caption.
        for (const PictureLink& link : server->listOf<PictureLink>("/game/" + std::to_string(game.id) + "/picture/0/"))
            captionOf[link.id] = link.description;

        // The session is filled by hand, in place of the screens where a player would sign in,
        // create the game and join it. The scene is then loaded directly.
        Session& session = app->session();
        session.user = ann;
        session.game = game;
        session.pd = seat;
        session.isCreator = true;
        window = std::make_unique<Window>(*app);
        window->quickWindow()->resize(540, 960);
        window->show();
        app->engine().loadSceneNow(QStringLiteral("VazaRezuPortrait"));
    }
    void TearDown() override
    {
        // The order matters: the window was built on the application and the application's client
        // on the server, so each goes before the thing it uses.
        window.reset();
        app.reset();
        server.reset();
    }

    /// Where `card` shows in the window: its centre seen through the table's camera.
    QPointF onScreen(WindowDriver& driver, const Card& card) const
    {
        QQuickItem* table = driver.find(QStringLiteral("Table"));
        const CardStage& stage = card.stage();
        // The card's offset from the camera. The formula below takes the camera as looking
        // straight along positive z without any turn, so d.z() is the depth and must not be zero.
        const QVector3D d = card.transform().position() - stage.cameraPosition();
        // Half the height that the camera sees at depth 1, as the field of view is measured
        // vertically. The width follows from the table's aspect.
        const auto halfHeight = static_cast<float>(std::tan(qDegreesToRadians(CardStage::kFieldOfView) / 2));
        const auto aspect = static_cast<float>(table->width() / table->height());
        // Dividing by the visible half width at the card's depth gives -1 at the left edge, 0 in
        // the middle and 1 at the right edge.
        const float x = d.x() / (d.z() * halfHeight * aspect);
        const float y = d.y() / (d.z() * halfHeight);
        // Maps -1..1 onto the table's size. A card straight ahead has x = y = 0 and lands in the
        // centre. The vertical axis is turned over because Qt Quick counts downwards: y = 1 gives
        // (1 - 1) / 2 = 0, the top edge.
        return table->mapToScene(QPointF((x + 1) / 2 * table->width(), (1 - y) / 2 * table->height()));
    }
};

// Plays as a player would, with clicks at the places where the cards are drawn. The script's state
// is read only to know when to go on and which cards match.
TEST_P(MatchPlayWindowTest, AMatchIsPlayedByClicksToItsEnd)
{
    WindowDriver driver(window->quickWindow());
    auto* screen = app->engine().activeScene()->find<VazaRezuScript>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Start Game"), 10000)) << driver.names().join(", ").toStdString();
    // The session gets its player list from the server, so it is awaited before the game is
    // started.
    ASSERT_TRUE(driver.waitUntil([&] { return app->session().pld.has_value(); }, 10000));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Start Game")));
    // Cards take clicks only when the script allows it, so the deal has to be over before the
    // first one.
    ASSERT_TRUE(driver.waitUntil([&] { return screen->canClickCard(); }, 20000));
    driver.save(QStringLiteral("match-table.png"));
    EXPECT_TRUE(driver.find(QStringLiteral("Table")));

    bool shownCaption = false;
    for (int turn = 0; turn < 3; ++turn) {
        // The list is built anew for each turn. Pairs already found leave the table, and their
        // entries may be null or inactive, so both kinds are passed over.
        std::vector<Card*> cards;
        for (const QPointer<Card>& card : screen->table().cardList())
            if (card && card->isActive())
                cards.push_back(card);
        ASSERT_FALSE(cards.empty());
        Card* first = cards.front();
        // The partner is another card with the same value. The first card has to be excluded,
        // since it would otherwise match itself.
        Card* second
            = *std::ranges::find_if(cards, [&](Card* c) { return c != first && c->cardValue == first->cardValue; });
        driver.clickAt(onScreen(driver, *first));
        // The second click waits until the first card is registered and has finished turning,
        // since a click during the turn might not count.
        ASSERT_TRUE(driver.waitUntil(
            [&] { return screen->state().cards.firstCard == first && !screen->state().cards.cardTransforming; }, 10000))
            << "the click turned the first card";
        driver.clickAt(onScreen(driver, *second));
        ASSERT_TRUE(driver.waitUntil([&] { return screen->matchCaption()->panel()->isVisible(); }, 15000));
        driver.settle(400);
        if (!shownCaption) {
            driver.save(QStringLiteral("match-caption.png"));
            shownCaption = true;
        }
        ASSERT_TRUE(driver.click(QStringLiteral("Choose a caption")));
        // at() throws for an unknown picture id, so a card whose picture was not uploaded fails
        // the test here instead of sending an empty caption.
        const QString right = QString::fromStdString(captionOf.at(first->cardData.picture_id));
        ASSERT_TRUE(driver.waitFor(right));
        ASSERT_TRUE(driver.click(right));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Send the caption")));
        ASSERT_TRUE(driver.click(QStringLiteral("Send the caption")));
        // The popup carries the verdict on the caption once the server has answered.
        ASSERT_TRUE(driver.waitUntil([&] { return screen->popupBox()->popup()->isVisible(); }, 10000));
        if (turn == 0) {
            driver.settle(300);
            driver.save(QStringLiteral("match-verdict.png"));
        }
        // After the first two pairs the table takes clicks again. After the third no card is left,
        // so only the end of the game can finish the wait.
        ASSERT_TRUE(driver.waitUntil([&] { return screen->canClickCard() || screen->state().gameIsOver; }, 20000));
    }
    ASSERT_TRUE(driver.waitUntil([&] { return screen->gameOver()->quitGameButton()->isVisible(); }, 5000));
    driver.settle(500);
    driver.save(QStringLiteral("match-game-over.png"));
    EXPECT_EQ(screen->playerTurn()->text().toStdString(), "Game Over");
    // One right caption in each of the three turns.
    EXPECT_EQ(screen->state().stats.captionsCorrect, 3);
    EXPECT_TRUE(driver.find(QStringLiteral("Leave the match")));
    EXPECT_TRUE(driver.find(QStringLiteral("Ann wins!"))) << "the standings say who won";
}

// A mesh that bursts (its material samples the view's textures), particles with the view's
// sprites, and the card's own burning sides.
INSTANTIATE_TEST_SUITE_P(Match, MatchPlayWindowTest,
    ::testing::Values(MatchAnimation::Confetti, MatchAnimation::Splode, MatchAnimation::BurnAway),
    [](const ::testing::TestParamInfo<MatchAnimation>& param) {
        // GoogleTest allows only letters, digits and underscores in these names, so spaces and
        // punctuation are taken out of the animation's name.
        QString name = matchAnimationName(static_cast<int>(param.param));
        name.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
        return name.toStdString();
    });

// The connection warning over the match, in one match's window: the animation plays no part.
struct MatchConnectionWindowTest : MatchPlayWindowTest { };

TEST_P(MatchConnectionWindowTest, TheMatchDrawsItsConnectionWarningWhileTheServerIsSlowAndDropsItWhenAnswersCome)
{
    WindowDriver driver(window->quickWindow());
    auto* screen = app->engine().activeScene()->find<VazaRezuScript>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Start Game"), 10000)) << driver.names().join(", ").toStdString();
    const QString warning = QStringLiteral("The game server is slow to answer. Trying again…");
    // The warning must be absent while answers still arrive, or finding it later would prove
    // nothing.
    EXPECT_FALSE(driver.find(warning));

    // From here on the answers are held back, so requests stay open as they would with a slow
    // server.
    network->hold = true;
    // The longest wait in milliseconds: up to one poll interval until the next request goes out,
    // then the time that a request may stay open before the warning, and 2 seconds to spare.
    // Dividing by 1ms turns the duration into a plain number.
    ASSERT_TRUE(driver.waitFor(warning, int((kConnectingTime + PlayerListLoader::kPollEvery + 2s) / 1ms)))
        << driver.names().join(", ").toStdString();
    EXPECT_TRUE(screen->connectionWarning()->isVisible());
    EXPECT_TRUE(driver.find(QStringLiteral("Connecting…")));
    driver.settle(400);
    driver.save(QStringLiteral("match-connecting.png"));

    // Holding is switched off before the held answers are let go, so that a request sent in reply
    // to one of them is not held in its turn.
    network->hold = false;
    network->releaseAll();
    EXPECT_TRUE(driver.waitUntil([&] { return !driver.find(warning); }, 3000)) << "gone once the answers came";
    EXPECT_FALSE(screen->connectionWarning()->isVisible());
    // The waiting room is still there beneath the warning and can be used again.
    EXPECT_TRUE(driver.find(QStringLiteral("Start Game")));
}

// The fixture takes its parameter from the one it extends, so a value has to be given, and a
// single one runs the test once.
INSTANTIATE_TEST_SUITE_P(Match, MatchConnectionWindowTest, ::testing::Values(MatchAnimation::Confetti));

} // namespace
} // namespace vellomar::testing
