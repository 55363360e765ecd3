/*
 * Checks the screen that shows the card-back designer's web page: the address it opens, its
 * spinner, the links it follows and the messages it takes from the page. The tests play the
 * browser's part by calling pageLoading, pageMessage and followNavigation themselves. openDesigner
 * signs in first, because the user's id is part of the address, and registers the screen to which
 * leaving returns.
 */
#include "lobby/CardManager.h"
#include "lobby/LobbyFixture.h"

#include <QUrlQuery>

namespace vellomar::testing {
namespace {

struct DesignerTest : LobbyFixture {
    // Collects each switch of the full screen in order, so a test can tell off-then-on from no
    // switch at all.
    std::vector<bool> fullScreen;

    CardManager& openDesigner(const QString& webSite, int userId = 4711)
    {
        signIn(userId);
        // An empty scene is enough: leaving the designer loads it by this name, and only the name
        // is checked.
        engine().registerScene(QStringLiteral("StartScreenPortrait"), [](Scene&) {});
        openScene("Designer", [this, webSite](Scene& scene) {
            scene.add<CardManager>(CardManager::Services {.session = session(),
                .webSite = webSite,
                .accessValue = QStringLiteral("K3Y0F40UPPERCASELETTERSANDDIGITS00000000"),
                .setFullScreen = [this](bool on) { fullScreen.push_back(on); }});
        });
        return find<CardManager>();
    }
    [[nodiscard]] QString sceneName() { return engine().activeScene()->name(); }
};

TEST_F(DesignerTest, OpensTheUsersDesignerPageWithASpinnerUntilItLoads)
{
    CardManager& designer = openDesigner(QStringLiteral("https://vellomar.example/"));
    // The site is given with a slash at its end, and the address still has just one before
    // "create-card-backs". The access value and the id 4711 from signIn end up in the query.
    EXPECT_EQ(designer.url().toString(),
        QStringLiteral("https://vellomar.example/create-card-backs/#/?type=1&session="
                       "K3Y0F40UPPERCASELETTERSANDDIGITS00000000&ID=4711"));
    EXPECT_TRUE(designer.shown());
    EXPECT_TRUE(designer.problem().isEmpty());
    EXPECT_EQ(designer.doneButton()->text(), QStringLiteral("Exit"));
    EXPECT_TRUE(designer.spinner()->isVisible()) << "from the start of the load";
    designer.pageLoading(false);
    EXPECT_FALSE(designer.spinner()->isVisible());
    designer.pageLoading(true); // the page goes on to another of its own
    EXPECT_TRUE(designer.spinner()->isVisible());
}

TEST_F(DesignerTest, SaysSoWhenNoWebSiteIsSet)
{
    // An empty site is no failure of the opening: the screen exists, but with an empty address, no
    // spinner and a text that tells the problem.
    CardManager& designer = openDesigner(QString());
    EXPECT_TRUE(designer.url().isEmpty());
    EXPECT_FALSE(designer.shown()) << "no browser is made";
    EXPECT_FALSE(designer.spinner()->isVisible());
    EXPECT_TRUE(designer.problem().contains(QStringLiteral("no web site is set")));
}

TEST_F(DesignerTest, ReadsThePagesMessages)
{
    CardManager& designer = openDesigner(QStringLiteral("https://vellomar.example"));
    struct Case {
        const char* address;
        // What pageMessage returns: whether the address was a message to the game. The numbers
        // further down are the state of uniEvent afterwards.
        bool forTheGame;
        std::vector<bool> fullScreen;
        int type, cardID, count;
        double price;
    };
    // The rows build on one another, as they all go to one designer. A message that reads replaces
    // all values, so the missing ones become 0, and an unknown key such as colour is ignored. Type
    // 3 switches the full screen off and on, but not when its text fails to read: "count=two"
    // leaves 12, 2 and 1.99 from the row before.
    const Case cases[] = {
        {"vellomar://message?type=3", true, {false, true}, 3, 0, 0, 0},
        {"vellomar://message?type=2", true, {}, 2, 0, 0, 0},
        {"vellomar://message?type=3&cardID=12&count=2&price=1.99&colour=red", true, {false, true}, 3, 12, 2, 1.99},
        // A text that does not read leaves the last message as it was.
        {"vellomar://message?type=3&count=two", true, {}, 3, 12, 2, 1.99},
        {"https://vellomar.example/create-card-backs/#/saved?type=3", false, {}, 3, 12, 2, 1.99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        fullScreen.clear();
        EXPECT_EQ(designer.pageMessage(QUrl(QString::fromLatin1(c.address))), c.forTheGame);
        EXPECT_EQ(fullScreen, c.fullScreen);
        EXPECT_EQ(designer.uniEvent().getType(), c.type);
        EXPECT_EQ(designer.uniEvent().getCardID(), c.cardID);
        EXPECT_EQ(designer.uniEvent().getCount(), c.count);
        EXPECT_DOUBLE_EQ(designer.uniEvent().getPrice(), c.price);
    }
}

TEST_F(DesignerTest, FollowsWebPagesOnlyAndReadsTheGamesMessages)
{
    CardManager& designer = openDesigner(QStringLiteral("https://vellomar.example"));
    // Only http, https, about and data are followed. The game's own scheme is recognised in any
    // letter case, since QUrl lower-cases schemes, and an empty address is refused.
    const std::pair<const char*, bool> navigations[] = {
        {"https://vellomar.example/create-card-backs/#/saved", true},
        {"http://127.0.0.1:8080/designer", true},
        {"about:blank", true},
        {"data:text/html,<p>frame</p>", true},
        {"vellomar://message?type=2", false}, // read, not followed
        {"VELLOMAR://message?type=2", false},
        {"mailto:ana@example.org", false},
        {"ssh://ana@example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"steam://run/1", false},
        {"", false},
    };
    for (const auto& [address, followed] : navigations)
        EXPECT_EQ(designer.followNavigation(QUrl(QString::fromLatin1(address))), followed) << address;
}

TEST_F(DesignerTest, ExitAndTheBackKeyReturnToTheMainScreen)
{
    // Each round opens a designer of its own, because the first way out has already left the
    // scene.
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "Exit");
        CardManager& designer = openDesigner(QStringLiteral("https://vellomar.example"));
        if (backKey)
            engine().input().queueKey(Input::Key::Back);
        else
            EXPECT_TRUE(designer.closeRequested()) << "the page may close";
        // The queued key is only read, and the new scene only loaded, when the engine takes a
        // step.
        step(0.1);
        EXPECT_EQ(sceneName(), QStringLiteral("StartScreenPortrait"));
    }
}

} // namespace
} // namespace vellomar::testing
