// The dealt table at the smallest, a middling and the largest card count in both orientations,
// and the match's panels that ask or warn: every card in view, every panel on screen.

#include "UtilsClasses/PopupBox.h"
#include "match/GameOver.h"
#include "match/PairSettlement.h"
#include "match/Table.h"
#include "match/VazaRezuScript.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/RevealCard.h"
#include "ui/MatchWindowTest.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace vellomar::testing {
namespace {

// Drives the real match screen in a window and checks it by the names of controls, by the state of
// the match's objects and by pixels. What the scene is to show at first goes into the session
// before the window opens, since the scene is loaded from there. The helpers wait for the roster,
// clear it off the table and project table points to window points for the card count test. Where
// a test holds a WarningGuard, it ends by demanding that nothing was collected.
struct MatchTablesTest : MatchWindowTest {
    /// The table item, with its roster out of the way, once the waiting room has shown it.
    QQuickItem* tableWithoutRoster(WindowDriver& driver)
    {
        VazaRezuScript* match = rosterShown(driver);
        if (!match)
            return nullptr;
        match->hidePlayerList();
        return driver.find(QStringLiteral("Table"));
    }

    /// Where a point of the table shows in the window, through the table's camera.
    static QPointF shownAt(const QQuickItem& table, const CardStage& stage, QVector3D point)
    {
        // Half the height of the view at distance 1 from the camera; times a point's depth it is
        // half the height seen at that depth.
        const auto halfHeight = static_cast<float>(std::tan(qDegreesToRadians(CardStage::kFieldOfView) / 2));
        const auto aspect = static_cast<float>(table.width() / table.height());
        // The projection takes a camera that looks along z without any turn, so the plain offset
        // serves as sideways distance and depth. The point must lie in front of the camera: both
        // divisions below are by its depth.
        const QVector3D d = point - stage.cameraPosition();
        const float x = d.x() / (d.z() * halfHeight * aspect);
        const float y = d.y() / (d.z() * halfHeight);
        // Across the view x and y run from -1 to 1, and y is turned over because window rows count
        // downwards. A point straight ahead has x = y = 0 and lands in the middle; y = 1 lands on
        // row 0.
        return {(x + 1) / 2 * table.width(), (1 - y) / 2 * table.height()};
    }
};

// The parameter pairs a card count with the orientation, true for portrait.
class DealtTables : public MatchTablesTest, public ::testing::WithParamInterface<std::tuple<int, bool>> { };

TEST_P(DealtTables, ShowEveryCardWholeInsideTheTable)
{
    const int cards = std::get<0>(GetParam());
    const bool portrait = std::get<1>(GetParam());
    WarningGuard guard;
    // Replaces the 24 cards dealt in SetUp, count and grid together, and has to come before the
    // scene is loaded.
    deal(cards);
    WindowDriver driver = open(portrait);
    QQuickItem* table = tableWithoutRoster(driver);
    ASSERT_TRUE(table) << names(driver);
    VazaRezuScript* match = screen();
    match->newCardGame();
    // The deal: every card has flown to its place.
    ASSERT_TRUE(driver.waitUntil(
        [&] {
            const auto& laid = match->table().cardList();
            // The count is compared first because all_of is true for an empty list, which would
            // end the wait before a card is laid. The small tolerance absorbs float rounding at
            // the end of the flight.
            return static_cast<int>(laid.size()) == cards && std::ranges::all_of(laid, [](const QPointer<Card>& c) {
                return c && c->transform().position().distanceToPoint(c->originalLocation) < 0.01F;
            });
        },
        15000));
    driver.settle(600);
    const float halfWidth = match->table().cardWidth() / 2;
    const float halfHeight = match->table().cardHeight() / 2;
    // With a card size of zero both corners would fall on the card's centre, and the test would
    // pass without looking at any edge.
    ASSERT_GT(halfWidth, 0);
    for (const QPointer<Card>& card : match->table().cardList()) {
        // Two opposite corners are enough: both lie at the same depth, so the other two share
        // their x and y and cannot show further out.
        for (const QVector3D corner : {QVector3D(-halfWidth, -halfHeight, 0), QVector3D(halfWidth, halfHeight, 0)}) {
            const QPointF at = shownAt(*table, *match->stage(), card->originalLocation + corner);
            EXPECT_TRUE(at.x() >= 0 && at.x() <= table->width() && at.y() >= 0 && at.y() <= table->height())
                << "card " << card->label().toStdString() << " shows at " << at.x() << "," << at.y() << " of "
                << table->width() << " by " << table->height();
        }
    }
    driver.save(QStringLiteral("match-table-%1-%2.png").arg(cards).arg(portrait ? "portrait" : "landscape"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// Three counts by two orientations give six tests. The lambda names them, for instance 6Landscape
// or 56Portrait; GoogleTest wants these names unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Counts, DealtTables, ::testing::Combine(::testing::Values(6, 24, 56), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<int, bool>>& shot) {
        return std::to_string(std::get<0>(shot.param)) + (std::get<1>(shot.param) ? "Portrait" : "Landscape");
    });

// Each panel is called up directly on the match, awaited by the name of one of its buttons,
// pictured and closed before the next, so that no picture holds two of them.
TEST_F(MatchTablesTest, TheStartsErrorAndWarningTheLeaveQuestionAndAFullTeam)
{
    WarningGuard guard;
    WindowDriver driver = open(true);
    ASSERT_TRUE(tableWithoutRoster(driver)) << names(driver);
    VazaRezuScript* match = screen();

    match->showError(QStringLiteral("Not all players are ready yet"));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Not yet"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("match-not-ready.png"));
    // The roster is put away again after hideError, so that the next panel is also asked for with
    // the roster hidden.
    match->hideError();
    match->hidePlayerList();

    match->showWarning(
        QStringLiteral("Not all of the players have joined yet, are you sure you want to start the game?"));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Start now?"))) << names(driver);
    // No wait is needed here: the panel's other button has already been found.
    EXPECT_TRUE(driver.find(QStringLiteral("Wait")));
    driver.settle(400);
    driver.save(QStringLiteral("match-start-warning.png"));
    match->hideError();
    match->hidePlayerList();
    driver.settle(300);

    match->gameOver()->confirmExit();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Leave the match?"))) << names(driver);
    EXPECT_TRUE(driver.find(QStringLiteral("Stay")));
    driver.settle(400);
    driver.save(QStringLiteral("match-leave-confirm.png"));
    match->gameOver()->closeConfirmExit();
    driver.settle(300);

    match->teamIsFull();
    // This message is a PopupBox of the scene and not a panel reached through the match, hence the
    // search. It is checked for null before its text is read.
    auto* popup = app->engine().activeScene()->find<PopupBox>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->text()->text().toStdString(), "That team is full. Choose another one.");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("OK"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("match-team-full.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MatchTablesTest, TheLandscapeRevealShowsACardUpCloseWithItsCaption)
{
    WarningGuard guard;
    WindowDriver driver = open(false);
    ASSERT_TRUE(tableWithoutRoster(driver)) << names(driver);
    VazaRezuScript* match = screen();
    // The match is dealt and played to its end: every pair found.
    match->newCardGame();
    // The cards must have finished dealing before the grid is marked as played.
    ASSERT_TRUE(driver.waitUntil([&] { return match->state().readyToPlay; }, 15000));
    for (CardData& cd : app->session().grid->grid)
        cd.match_found = true;
    // The sixth card, index 5, belongs to the third pair: value 1 + 2 % 13 = 3 and suit 1 + 2 % 4
    // = 3. This is a reference into the session's grid, so the grid must not be replaced or
    // resized while it is used.
    const CardData& named = app->session().grid->grid.at(5);
    // The caption is filed under the key of the card's pair, and before the end of the match is
    // checked.
    match->settlement().setCorrectCaptions({{PairSettlement::captionKey(named), QStringLiteral("Sunflower at noon")}});
    match->gameOver()->checkForGameOver(); // held sideways, the table is laid face up
    EXPECT_EQ(match->playerTurn()->text().toStdString(), "Game Over");
    driver.settle(1500); // the roster has gone and the table is open again
    driver.save(QStringLiteral("match-reveal-landscape.png"));

    // Column comes before row in this call.
    Card* card = match->table().findCard(named.col, named.row);
    ASSERT_TRUE(card);
    RevealCard* reveal = match->table().revealOf(card);
    ASSERT_TRUE(reveal);
    reveal->onMouseDown();
    // Both conditions count: the card has to be enlarged and also at rest before its caption panel
    // is judged.
    ASSERT_TRUE(driver.waitUntil([&] { return reveal->enlarged() && !reveal->transforming(); }));
    EXPECT_TRUE(match->gameOver()->captionPanel()->isVisible());
    EXPECT_EQ(match->gameOver()->captionText()->text().toStdString(), "Sunflower at noon");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Caption"))) << names(driver);
    driver.settle(500);
    driver.save(QStringLiteral("match-reveal-caption-landscape.png"));

    // A second press sends the card back, and the caption panel has to go with it.
    reveal->onMouseDown();
    ASSERT_TRUE(driver.waitUntil([&] { return !reveal->enlarged() && !reveal->transforming(); }));
    EXPECT_FALSE(match->gameOver()->captionPanel()->isVisible());
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MatchTablesTest, TheWaitingRoomsRosterInvitesToJoinATeamAndShowsWhoIsAway)
{
    WarningGuard guard;
    Session& session = app->session();
    // Six places for the four players in the list leave two open.
    session.game->player_count = 6;
    // The player sits in team 2, so the invitation looked for below is the one for team 1.
    session.pd->team = 2;
    session.pld->players[0].uploaded = true;
    session.pld->players[2].uploaded = true;
    session.pld->players[2].last_call_time = "2020-01-01T00:00:00.000Z"; // long gone
    session.pld->players[3].ai_player = true;
    session.pld->players[3].uploaded = true;
    session.pld->declined = {"Bea"};
    WindowDriver driver = open(true);
    VazaRezuScript* match = rosterShown(driver);
    ASSERT_TRUE(match) << names(driver);
    // The first two redraws have not yet heard the players call.
    for (int redraw = 0; redraw < 3; ++redraw)
        match->roster()->refresh();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Connection lost"))) << names(driver);
    EXPECT_TRUE(driver.find(QStringLiteral("Team 1, Tap to join"))) << names(driver);
    EXPECT_TRUE(driver.find(QStringLiteral("Bea")));
    driver.settle(700); // part way through the pulse
    driver.save(QStringLiteral("match-roster-waiting.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MatchTablesTest, TheTableDoesNotLightUpWhileItsEffectsWarmUpUnseen)
{
    // As the table first shows, every effect plays once out of sight so that none stalls when it
    // first plays. Every frame of that looks like the settled table, no glare of sprites: seen
    // above and below the waiting room's roster, where only the table shows.
    deal(56);
    WindowDriver driver = open(true);
    QQuickWindow* quick = window->quickWindow();
    // Grabbing starts once the window is exposed, so that the frames cover the table's first show.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quick));
    std::vector<QImage> frames;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2500) {
        // Format_RGB32 stores a pixel as one 32-bit value, which is what lets the scan lines be
        // read as QRgb below.
        frames.push_back(quick->grabWindow().convertToFormat(QImage::Format_RGB32));
        // Waiting through qWait keeps the event loop running, without which the animations would
        // stand still between grabs.
        QTest::qWait(15);
    }
    driver.settle(1000);
    const QImage settled = driver.screenshot().convertToFormat(QImage::Format_RGB32);
    // Guards against a pass that rests on a handful of frames.
    ASSERT_GT(frames.size(), 10U);
    const int h = settled.height();
    // In a picture 960 rows high the bands are rows 48 to 95 and 768 to 843, 124 rows in all.
    const std::array bands {std::pair(h * 5 / 100, h * 10 / 100), std::pair(h * 80 / 100, h * 88 / 100)};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const QImage frame = frames[i].scaled(settled.size());
        // The share of the bands that is far brighter than when the table has settled.
        qsizetype lit = 0, all = 0;
        for (const auto& [top, bottom] : bands)
            for (int y = top; y < bottom; ++y) {
                const auto* now = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
                const auto* later = reinterpret_cast<const QRgb*>(settled.constScanLine(y));
                for (int x = 0; x < frame.width(); ++x, ++all)
                    lit += qGray(now[x]) - qGray(later[x]) > 80 ? 1 : 0;
            }
        // With bands of 124 rows by 540 pixels, 66960 in all, the limit is reached at 3348 lit
        // pixels.
        EXPECT_LT(double(lit) / double(all), 0.05) << "frame " << i << " of the first show";
    }
}

} // namespace
} // namespace vellomar::testing
