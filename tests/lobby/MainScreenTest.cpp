/*
 * Drives the main screen in virtual time against the in-process server and checks what clicks and
 * polls do to the panels, the session, the user file and the server's records. Most tests begin
 * with signedIn(), which puts a server user into the file before the first scene loads; two others
 * load the screen's own scene directly. The location and invitation doubles are handed over by
 * pointer: a test sets their fields before a click and reads what they recorded afterwards.
 * Requests, polls and delayed changes advance through step(), so their results are checked after
 * enough time has been stepped.
 */
#include "PersistentData/Clock.h"
#include "PersistentData/PlayerDataLoader.h"
#include "lobby/Invitations.h"
#include "lobby/MainScreenFixture.h"
#include "lobby/MainSettings.h"
#include "lobby/NewGameEntry.h"
#include "lobby/PanelHooks.h"
#include "lobby/ReviewPrompt.h"
#include "lobby/WebLinks.h"
#include "presentation/theme/Theme.h"

namespace vellomar::testing {
namespace {

/// A location service with a fixed state.
struct FixedLocation final : LocationSource {
    bool on = false;
    bool running = false;
    std::optional<LastLoc> stored;
    LastLoc fix {0, 0};
    int restarts = 0;

    // The two flags give three states: on and running, on but not running, and off, where running
    // no longer matters.
    [[nodiscard]] bool locationServicesOn() const override { return on && running; }
    [[nodiscard]] bool LocationOnNotRunning() const override { return on && !running; }
    [[nodiscard]] bool HasLastLoc() const override { return stored.has_value(); }
    LastLoc getLocationInfo() override
    {
        // A fix of exactly 0, 0 counts as no reading. With stored at 51.5, 0.1 the call then
        // returns that; with nothing stored it returns a default LastLoc. One zero coordinate
        // alone is still a fix.
        if (fix.lat == 0 && fix.lon == 0)
            return stored.value_or(LastLoc {});
        return fix;
    }
    void restartShortened(std::function<bool(bool)> runWhenDone) override
    {
        // The callback gets false before this call returns, so a test sees the whole restart path
        // without stepping time. It must not be empty, because calling an empty std::function
        // throws.
        ++restarts;
        runWhenDone(false);
    }
};

struct InvitedPanel final : InvitationPanel {
    std::vector<std::pair<Game, int>> shown;
    bool full = false;
    // Calls are appended, not merged, so showing the same invitation again adds an entry. Tests
    // therefore read the last one.
    void displayInvitation(const Game& game, int inviteID, bool) override { shown.emplace_back(game, inviteID); }
    [[nodiscard]] bool fullyShown() const override { return full; }
    [[nodiscard]] bool joining() const override { return false; }
};

/// The main screen of a signed-in device user that the server knows.
class MainScreenTest : public MainScreenFixture {
protected:
    // A copy taken when the user is stored. Later changes on the server or in the session do not
    // reach it, so it serves for its id.
    UserData me;

    MainScreen& signedIn()
    {
        // The user has to be in the file before start(), because the start-up restores the session
        // from there. The six seconds after it let the start-up's requests and timers finish
        // before a test begins to count or click.
        me = storedServerUser("Kim");
        MainScreen& main = start();
        step(6s);
        return main;
    }
};

TEST_F(MainScreenTest, AnInvitationGoesToThePanelAndLeavesTheHeldGameAlone)
{
    MainScreen& main = signedIn();
    main.checkAgain();
    InvitedPanel panel;
    main.invitations()->setPanel(&panel);
    const UserData host = server.createUser("Host");
    Game settings = PrevGameDataLoader::makeGenericGameData("Friday pairs");
    settings.player_count = 2;
    const Game hosted = server.createGame(host, settings);
    // Three invitations to the same game leave several waiting at once. The panel's last entry and
    // the screen's inviteID must still name the same one.
    for (int i = 0; i < 3; ++i) {
        const auto sent = server.post("/user/invite/",
            "{\"game\":" + std::to_string(hosted.id) + ", \"sender\":" + std::to_string(host.id)
                + ", \"recipient\":" + std::to_string(me.id) + "}");
        ASSERT_EQ(sent.status, 200) << sent.body;
    }
    // This is a copy, because comparing the session's game with itself later would prove nothing.
    // The dereference needs a held game, which the start-up has provided by now.
    const Game held = *session().game;

    // The next test sees at least two inbox checks in 9.1 s, so eight seconds leave room for one
    // check and its answer.
    step(8s);
    ASSERT_FALSE(panel.shown.empty());
    EXPECT_EQ(panel.shown.back().first.id, hosted.id);
    EXPECT_EQ(panel.shown.back().first.name, "Friday pairs");
    EXPECT_EQ(main.invitations()->inviteID, panel.shown.back().second);
    EXPECT_TRUE(main.invitations()->gameInvitePanel()->isVisible());
    EXPECT_EQ(session().game->id, held.id) << "the held game is not the invitation's";
    EXPECT_EQ(session().game->name, held.name);
    // Showing an invitation does not stop the polling.
    EXPECT_TRUE(main.invitations()->pollerRunning());

    // Quick start from here begins a new game, whatever was held.
    session().game->id = hosted.id;
    // The id just set is not zero, so the 0 below has to come from this click. The game is reset
    // before the click returns, while the scene change needs a few frames.
    main.newGame()->userCreateGameClick();
    EXPECT_EQ(session().game->id, 0);
    EXPECT_TRUE(session().game->name.empty());
    EXPECT_TRUE(session().isCreator);
    step(0.2s);
    EXPECT_EQ(sceneName(), QStringLiteral("CreateGamePortrait"));
}

TEST_F(MainScreenTest, AnEmptyInboxChangesNothingAndOneCheckRunsAtATime)
{
    MainScreen& main = signedIn();
    main.checkAgain(); // as closing the suggested login panel does
    // Taking the count here leaves the start-up's own inbox requests out of the sum.
    const int before = http->sentTo("/inbox/");
    step(9.1s);
    const int passes = http->sentTo("/inbox/") - before;
    // A range is used because the passes need not line up with the start of the 9.1 s. Checks
    // running side by side would push the count towards and past the upper limit.
    EXPECT_GE(passes, 2);
    EXPECT_LE(passes, 4);
    EXPECT_FALSE(main.invitations()->gameInvitePanel()->isVisible());
    EXPECT_FALSE(main.invitations()->invitedGame());
    // 9.1 / 10 is 0.91, which int cuts to 0, so exactly one request is expected. Nothing is
    // subtracted here, so friend requests sent during the start-up would count too.
    EXPECT_EQ(http->sentTo("/friend/user/"), 1 + int(9.1 / 10)) << "one friend-request poller";
}

TEST_F(MainScreenTest, SettingsSaveTheThemeAndRefuseAShortName)
{
    MainScreen& main = signedIn();
    MainSettings& settings = *main.settings();
    settings.userOptionsClick();
    ASSERT_TRUE(settings.settingsPanel()->isVisible());
    EXPECT_EQ(settings.settingsUsername()->text(), QStringLiteral("Kim"));
    EXPECT_FALSE(settings.settingsChanged) << "filling the panel is no edit";

    // One character is below the minimum of two. The save stops there: the panel stays open for
    // another try and the session keeps the old name.
    settings.settingsUsername()->setText(QStringLiteral("K"));
    settings.saveSettings();
    EXPECT_TRUE(main.accounts()->errorPanel()->isVisible());
    EXPECT_EQ(
        main.accounts()->errorText()->text(), QStringLiteral("Please enter a username that is at least 2 characters."));
    EXPECT_TRUE(settings.settingsPanel()->isVisible());
    EXPECT_EQ(session().user->login_name, "Kim");
    main.accounts()->closeErrorPanel();

    settings.settingsUsername()->setText(QStringLiteral("Kim Lee"));
    // The toggles stand in theme order, so index 2 is the theme that the file later holds as
    // number 2. The cast gives null for anything but a Toggle.
    qobject_cast<Toggle*>(settings.settingsThemeToggles().at(2))->setIsOn(true);
    EXPECT_EQ(app->theme().current().name, QStringLiteral("wood")) << "a picked theme shows at once";
    settings.saveSettings();
    step(0.5s);
    EXPECT_TRUE(settings.settingsSaved);
    EXPECT_FALSE(settings.settingsPanel()->isVisible());
    EXPECT_EQ(userFile().getUserSettings().theme, 2);
    EXPECT_EQ(userFile().getUserSettings().login_name, "Kim Lee");
    // This asks the server afresh, so it proves that the update arrived and not just that the
    // session changed.
    EXPECT_EQ(server.getAs<UserData>("/user/" + std::to_string(me.id)).login_name, "Kim Lee");
}

TEST_F(MainScreenTest, DiscardingChangedSettingsRestoresTheSavedTheme)
{
    MainScreen& main = signedIn();
    MainSettings& settings = *main.settings();
    settings.userOptionsClick();
    qobject_cast<Toggle*>(settings.settingsThemeToggles().at(3))->setIsOn(true);
    settings.settingsSoundEffects()->setIsOn(!settings.settingsSoundEffects()->isOn());
    // Read after the flip, so this is the new value. The toggle writes to the session at once,
    // before anything is saved.
    const bool soundsNow = session().settingsUser->soundEffects;
    // With unsaved changes, closing swaps the settings panel for the question whether to save.
    settings.closeSettingsPanel();
    EXPECT_TRUE(settings.confirmPanel()->isVisible());
    EXPECT_FALSE(settings.settingsPanel()->isVisible());
    // Answering no puts the theme back, but leaves the sound option changed in the session. The
    // file keeps its old value because nothing was saved.
    settings.confirmNoClick();
    EXPECT_EQ(app->theme().current().name, QStringLiteral("stone"));
    EXPECT_EQ(session().settingsUser->soundEffects, soundsNow) << "kept in memory";
    EXPECT_NE(userFile().getUserSettings().soundEffects, soundsNow) << "but not in the file";
}

TEST_F(MainScreenTest, ADeviceUserWithoutServerIdSavesNothingAndRestoresAgain)
{
    MainScreen& main = returnAsDeviceUser("Lu");
    main.settings()->userOptionsClick();
    main.settings()->settingsUsername()->setText(QStringLiteral("Lu Two"));
    // With id 0 there is no server user to update, so the save writes nothing and starts the
    // restore again. This test stored no user, which is why the session ends up empty.
    main.settings()->saveSettings();
    step(0.5s);
    EXPECT_EQ(http->sentTo("/update/"), 0);
    EXPECT_NE(userFile().getUserSettings().login_name, "Lu Two");
    EXPECT_FALSE(session().user) << "the restore found no stored user";
}

TEST_F(MainScreenTest, TheCreateDialogPreparesTheGameFromTheLocation)
{
    struct Case {
        LastLoc fix;
        bool near;
        bool expectLimit;
    };
    // The limit is switched on in both cases. A fix of 40.5, -3.7 keeps it; 0, 0 with nothing
    // stored means that no location is known, and the game drops the limit.
    for (const Case& c : {Case {{40.5F, -3.7F}, true, true}, Case {{0, 0}, true, false}}) {
        SCOPED_TRACE(c.fix.lat);
        engine().loadSceneNow(QStringLiteral("StartScreenPortrait"));
        // The session outlives the scene change, so a user who is still there from the first pass
        // is used again.
        if (!session().user)
            session().user = storedServerUser("Mo");
        session().settingsUser = UserSettings {};
        MainScreen& main = *mainScreen();
        FixedLocation location;
        location.on = location.running = true;
        location.fix = c.fix;
        // Each pass loads the scene again, so the new screen has to be given its location before
        // the dialog opens.
        main.newGame()->setLocation(&location);
        main.filter
            = [](const QString& text) { return QString(text).replace(QStringLiteral("darn"), QStringLiteral("****")); };
        main.newGame()->createGameClicked();
        main.newGame()->gameName()->setText(QStringLiteral("A darn good game"));
        main.newGame()->limitByLocation()->setIsOn(c.near);
        main.newGame()->privateGame()->setIsOn(true);
        main.newGame()->createGameClick();
        // The checks at 1.5 s and 2.5 s lie on either side of the two-second delay, so a change
        // that comes too early fails as well as one that comes too late.
        step(1.5s);
        ASSERT_EQ(sceneName(), QStringLiteral("StartScreenPortrait")) << "the scene changes 2 s after the OK";
        EXPECT_EQ(main.newGame()->anims()->state(), QStringLiteral("Leave"));
        step(1s);
        EXPECT_EQ(sceneName(), QStringLiteral("CreateGamePortrait"));
        const Game& game = *session().game;
        EXPECT_EQ(game.name, "A **** good game");
        EXPECT_EQ(game.limit_by_location, c.expectLimit);
        // x holds the longitude and y the latitude: the first case gives x = -3.7 and y = 40.5.
        EXPECT_FLOAT_EQ(game.x, c.fix.lon);
        EXPECT_FLOAT_EQ(game.y, c.fix.lat);
        EXPECT_TRUE(game.password_needed);
        EXPECT_EQ(game.creator, session().user->id);
        EXPECT_TRUE(session().isCreator);
    }
}

TEST_F(MainScreenTest, ALocationServiceThatIsNotRunningIsRestartedBeforeTheSearch)
{
    MainScreen& main = signedIn();
    FixedLocation location;
    location.on = true;
    main.newGame()->setLocation(&location);
    EXPECT_EQ(main.newGame()->checkGPSOn(), NewGameEntry::NotRunning);
    main.userJoinGameClick();
    // The double reports false for the restart, and the search panel opens all the same.
    main.searchGamesNearMe();
    EXPECT_EQ(location.restarts, 1);
    EXPECT_TRUE(main.newGame()->searchGamesPanel()->isVisible());
    EXPECT_FALSE(main.joinGamePanel()->isVisible());
    main.newGame()->closeSearchGamesPanel();
    EXPECT_FALSE(main.newGame()->loadingPanel()->isVisible());
    EXPECT_TRUE(main.gameButtons()->isVisible());

    // With the service off, a stored location is enough to search with, so no restart is asked
    // for.
    location.on = false;
    location.stored = LastLoc {51.5F, 0.1F};
    EXPECT_EQ(main.newGame()->checkGPSOn(), NewGameEntry::StoredOnly);
    main.searchGamesNearMe();
    EXPECT_EQ(location.restarts, 1) << "a stored location opens the search at once";
    EXPECT_TRUE(main.newGame()->searchGamesPanel()->isVisible());
}

TEST_F(MainScreenTest, TheThirdFinishedGameAsksForAReviewOnce)
{
    MainScreen& main = signedIn();
    // The statistics must have been loaded by now, since the dereference needs them. The copy is
    // given exactly two finished games and written back, so the count does not depend on what the
    // server sent.
    UserStats stats = *session().userStats;
    GameStats finished;
    finished.dateTime = localNow();
    stats.games = {finished, finished};
    session().userStats = stats;
    // Two seconds are longer than the prompt's delay, so its absence shows that two games are too
    // few and not that it is still waiting.
    step(2s);
    EXPECT_FALSE(main.review()->reviewCheckPanel()->isVisible());
    session().userStats->games.push_back(finished);
    step(0.5s);
    EXPECT_FALSE(main.review()->reviewCheckPanel()->isVisible()) << "a moment later";
    step(1s);
    EXPECT_TRUE(main.review()->reviewCheckPanel()->isVisible());
    // The flag is stored as soon as the question appears, before any answer, so it is not asked
    // again even if the player ignores it.
    EXPECT_TRUE(userFile().getUserData()->has_reviewed);
    main.review()->writeReviewClick();
    main.review()->negativeReviewTyped()->setText(QString(1200, QLatin1Char('x')));
    main.review()->submitReview();
    step(0.5s);
    EXPECT_EQ(main.accounts()->errorText()->text(), QStringLiteral("Thank you for the feedback!"));
    step(3s);
    EXPECT_FALSE(main.accounts()->errorPanel()->isVisible()) << "the notice closes by itself";
    // A fourth game meets the stored flag, and the prompt stays away.
    session().userStats->games.push_back(finished);
    step(2s);
    EXPECT_FALSE(main.review()->reviewCheckPanel()->isVisible());
}

TEST_F(MainScreenTest, LinksWithoutAnAddressSaySo)
{
    MainScreen& main = signedIn();
    main.links()->showMainPage();
    EXPECT_TRUE(main.accounts()->errorPanel()->isVisible());
    EXPECT_EQ(main.accounts()->errorText()->text(), QStringLiteral("This page has no address set."));
    // Both parts bring a slash at the joint, and the result keeps one.
    EXPECT_EQ(WebLinks::join(QStringLiteral("https://docs.example.org/"), QStringLiteral("/assets/termsOfUse.pdf")),
        QStringLiteral("https://docs.example.org/assets/termsOfUse.pdf"));
}

TEST_F(MainScreenTest, ChipsAndCardBacksNeedAnEmailAccount)
{
    MainScreen& main = signedIn();
    // Kim has no e-mail address, so the click opens the error notice instead of the chips panel.
    // Closing that notice leads back to the menu.
    main.getChipsClicked();
    EXPECT_FALSE(main.getChipsPanel()->isVisible());
    EXPECT_EQ(main.accounts()->errorType(), ErrorType::ChipsNoAccount);
    main.accounts()->closeErrorPanel();
    EXPECT_TRUE(main.menuPanel()->isVisible());
    main.customCardBacks();
    EXPECT_TRUE(main.customCardsNoAccountPanel()->isVisible());
    EXPECT_EQ(sceneName(), QStringLiteral("StartScreenPortrait"));
}

} // namespace
} // namespace vellomar::testing
