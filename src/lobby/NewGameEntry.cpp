/*
 * Turns the player's choices on the main screen into the session's game and a change of scene, and
 * steers the way into the game search. Creating a game and searching near the device both ask
 * checkGPSOn first: a location service that is enabled but stopped is restarted and the work goes
 * on in its callback, otherwise it goes on at once. The create path then closes the dialogs,
 * waits, fills `m_session.game` in a coroutine and leaves. The test path sends three requests in
 * turn, and the answers to the first two replace the session's game, so a later request works on
 * the newest copy.
 */
#include "lobby/NewGameEntry.h"

#include "DataStructs/TextLimits.h"
#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/StoreError.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Tiltable.h"
#include "UtilsClasses/Utils.h"
#include "com/GameCom.h"
#include "engine/Engine.h"
#include "lobby/Log.h"
#include "lobby/PanelHooks.h"
#include "session/Session.h"

#include <QPointer>

namespace vellomar {

namespace {
// Derives the flag from the count in a parsed server answer: a `team_count` of 2 gives true, 0
// gives false.
void withTeams(Game& game)
{
    game.team = game.team_count > 0;
}
} // namespace

NewGameEntry::NewGameEntry(
    Scene& scene, Session& session, PrevGameDataLoader& prevGame, GameCom& games, Dialog& connectionWarning)
    : Component(scene)
    , m_session(session)
    , m_prevGame(prevGame)
    , m_games(games)
    , m_connectionWarning(connectionWarning)
{
    // The widgets of both themes are set up alike, so it does not matter here which dialog the
    // theme will pick.
    for (InputField* name : {&m_gameName, &m_gameNameScifi}) {
        name->setCharacterLimit(static_cast<int>(kTextLimits.gameName));
        name->setPlaceholder(tr("Game name"));
    }
    for (Toggle* privacy : {&m_privateGame, &m_privateGameSciFi})
        privacy->setText(tr("Private game"));
    for (Toggle* near : {&m_limitByLocation, &m_limitByLocationSciFi})
        near->setText(tr("Players near me only"));
}

bool NewGameEntry::sciFi() const
{
    // Without user settings the answer is false, and the standard dialog and its fields are used.
    return m_session.settingsUser && m_session.settingsUser->theme == kSciFiTheme;
}

Dialog& NewGameEntry::themeCreateGamePanel()
{
    return sciFi() ? m_createGamePanelScifi : m_createGamePanel;
}

void NewGameEntry::userCreateGameClick()
{
    if (m_screen.hideBackgroundAndCard)
        m_screen.hideBackgroundAndCard();
    m_session.isCreator = true;
    if (m_session.game) {
        // A new game: whatever the held game was (an invitation, a game left), it is not on the
        // server yet.
        m_session.game->name.clear();
        m_session.game->id = 0;
    }
    Utils::goToScene(*this, QString(SceneNames::CreateGame));
}

void NewGameEntry::createGameClicked()
{
    themeCreateGamePanel().show();
}

// The tests run from best to worst, so a stored location counts only when the service is neither
// running nor merely stopped. With no location source set the answer is None.
int NewGameEntry::checkGPSOn() const
{
    if (!m_gl)
        return None;
    if (m_gl->locationServicesOn())
        return Running;
    if (m_gl->LocationOnNotRunning())
        return NotRunning;
    return m_gl->HasLastLoc() ? StoredOnly : None;
}

void NewGameEntry::createGameClick()
{
    // Once finishCreateGame has set this mark, further clicks are ignored.
    if (m_leaving)
        return;
    // The steps after the waits use this copy of the name and not the input field.
    m_gameNameText = sciFi() ? m_gameNameScifi.text() : m_gameName.text();
    if (checkGPSOn() == NotRunning) {
        m_loadingPanel.show();
        // The restart runs on the location helper, which outlives this screen: the answer may
        // come after the screen has gone.
        m_gl->restartShortened([self = QPointer(this)](bool) {
            if (!self)
                return false;
            self->m_loadingPanel.close();
            // Whether a fix was found makes no difference: the game is created anyway, and
            // getLocationInfo falls back to the stored location or (0, 0).
            self->finishCreateGame();
            return true;
        });
        return;
    }
    finishCreateGame();
}

void NewGameEntry::finishCreateGame()
{
    m_leaving = true;
    // The hook sees the typed name before it reaches the session's game; without a hook the name
    // stays as typed.
    if (m_screen.filter)
        m_gameNameText = m_screen.filter(m_gameNameText);
    for (Dialog* panel : {&m_createGamePanel, &m_createGamePanelWeb, &m_createGamePanelScifi})
        panel->close();
    if (m_screen.closeBackground)
        m_screen.closeBackground();
    run(finishCreateGame2());
}

// Starts from the player's previous game, so that options this dialog does not ask for carry over,
// and then overwrites the fields it does decide.
Task NewGameEntry::finishCreateGame2()
{
    co_await wait(kLeaveTime);
    m_session.game = m_prevGame.getPrevGameData();
    const LastLoc location = m_gl ? m_gl->getLocationInfo() : LastLoc {};
    // With no previous game a generic one is made and saved for the next time. The save comes
    // before the fields below are set, so the choices of privacy and location are not in it. A
    // failed save is only logged, and the session still gets its game.
    if (!m_session.game) {
        m_session.game = PrevGameDataLoader::makeGenericGameData(m_gameNameText.toStdString());
        try {
            m_prevGame.saveGameData(*m_session.game);
        } catch (const StoreError& failure) {
            qCWarning(lcLobby) << "The new game was not kept:" << failure.what();
        }
    }
    m_session.isCreator = true;
    // Refers into the session's optional, so it must not be used past the next co_await, during
    // which other code may replace the game.
    Game& game = *m_session.game;
    const bool sciFiPanel = sciFi();
    const bool near = (sciFiPanel ? m_limitByLocationSciFi : m_limitByLocation).isOn();
    // A location of (0, 0) means that none is known, and the limit is then dropped even with the
    // toggle on: (0, 0) gives false, (48, 11) gives true.
    game.limit_by_location = near && !(location.lat == 0 && location.lon == 0);
    game.creator = m_session.user ? m_session.user->id : 0;
    // `x` takes the longitude and `y` the latitude, the reverse of the usual spoken order.
    game.x = location.lon;
    game.y = location.lat;
    game.name = m_gameNameText.toStdString();
    game.password_needed = (sciFiPanel ? m_privateGameSciFi : m_privateGame).isOn();
    triggerLeave();
    // Gives the "Leave" animation its second before the scene is replaced; with the wait at the
    // top this makes two seconds.
    co_await wait(kLeaveTime);
    co_await Utils::goToScene(engine(), QString(SceneNames::CreateGame));
}

void NewGameEntry::triggerLeave()
{
    m_anims.setTrigger(QStringLiteral("Leave"));
}

void NewGameEntry::searchGames()
{
    Utils::goToScene(*this, QString(SceneNames::SearchGames));
}

// Acts on the list that findGamesNearMe was last given; before that there is none, and the event
// is just logged. The scene is not opened here.
void NewGameEntry::searchGamesNotNearMe()
{
    if (m_gsl)
        m_gsl->setSearchByLocation(false);
    logEvent("Search");
}

void NewGameEntry::findGamesNearMe(GameSearchList* gslClicked)
{
    logEvent("Search");
    m_gsl = gslClicked;
    if (checkGPSOn() == NotRunning) {
        // Set before the restart, so that the mode is in place when the callback opens the search.
        if (m_gsl)
            m_gsl->setSearchByLocation(true);
        m_loadingPanel.show();
        m_gl->restartShortened([self = QPointer(this)](bool) {
            if (!self)
                return false;
            // The loading dialog stays until the search's scene replaces this one.
            self->searchGames();
            return true;
        });
        return;
    }
    finishFindGamesNearMe();
}

void NewGameEntry::finishFindGamesNearMe()
{
    if (m_gsl)
        m_gsl->setSearchByLocation(true);
    searchGames();
}

void NewGameEntry::getPicsClick()
{
    Utils::goToScene(*this, QString(SceneNames::Images));
}

void NewGameEntry::test12Click()
{
    Utils::goToScene(*this, QStringLiteral("VazaRezuPortrait"));
}

void NewGameEntry::test24Click()
{
    std::optional<Game> game = m_prevGame.getPrevGameData();
    if (!game) {
        // A generic game takes its name from the player data, so with neither a previous game nor
        // that data the click does nothing.
        if (!m_session.pd)
            return;
        game = PrevGameDataLoader::makeGenericGameData(m_session.pd->name);
        try {
            m_prevGame.saveGameData(*game);
        } catch (const StoreError& failure) {
            qCWarning(lcLobby) << "The test game was not kept:" << failure.what();
        }
    }
    m_session.game = game;
    run(createAndStartGame(*game));
}

// `game` is taken by value because the coroutine can run on after test24Click and its local have
// gone.
Task NewGameEntry::createAndStartGame(Game game)
{
    game.creator_name = m_session.user ? m_session.user->login_name : std::string();
    m_session.game = game;
    // Each step runs to its end; a step that fails leaves the next to try with what there is.
    try {
        const Callback created = [this](const std::string& d, bool e) { return gameCreated(d, e); };
        co_await m_games.createGame(game, created, &m_connectionWarning);
    } catch (const std::exception& failure) {
        qCWarning(lcLobby) << "The test game was not created:" << failure.what();
    }
    try {
        const Callback filled = [this](const std::string& d, bool e) { return aiCreated(d, e); };
        // Reads the session's game again instead of `game`, since gameCreated may have replaced it
        // with the server's answer.
        co_await m_games.fillWithAI(*m_session.game, kComputerDifficulty, filled, &m_connectionWarning);
    } catch (const std::exception& failure) {
        qCWarning(lcLobby) << "The test game got no computer players:" << failure.what();
    }
    try {
        const Callback gridded = [this](const std::string& d, bool e) { return gridCreated(d, e); };
        co_await m_games.createGameGrid(*m_session.game, gridded, &m_connectionWarning);
    } catch (const std::exception& failure) {
        qCWarning(lcLobby) << "The test game got no grid:" << failure.what();
    }
    co_await Utils::goToScene(engine(), Tiltable::sceneWithTilt(QString(SceneNames::Match)));
}

// After an error, or an answer that does not parse, the session's game stays as it was and the
// next step uses that.
bool NewGameEntry::gameCreated(const std::string& data, bool error)
{
    if (error) {
        qCWarning(lcLobby).noquote() << "Create game error:" << QString::fromStdString(data);
        return true;
    }
    if (std::optional<Game> game = tryFromJson<Game>(data)) {
        withTeams(*game);
        m_session.game = *game;
    }
    return true;
}

bool NewGameEntry::aiCreated(const std::string& data, bool error)
{
    if (error) {
        qCWarning(lcLobby).noquote() << "Computer players error:" << QString::fromStdString(data);
        return true;
    }
    // An empty answer is not parsed at all and counts as no new game.
    if (std::optional<Game> game = data.empty() ? std::nullopt : tryFromJson<Game>(data)) {
        withTeams(*game);
        m_session.game = *game;
    }
    return true;
}

bool NewGameEntry::gridCreated(const std::string& data, bool error)
{
    if (error)
        qCWarning(lcLobby).noquote() << "Grid error:" << QString::fromStdString(data);
    // The test game's grid is not kept: the match reads its own.
    return true;
}

} // namespace vellomar
