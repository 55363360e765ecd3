#include "lobby/MainScreen.h"

#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Utils.h"
#include "com/AccountCom.h"
#include "lobby/Log.h"
#include "lobby/StartUp.h"
#include "match/PlayerList/PlayerListLoader.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/audio/UISounds.h"
#include "presentation/cards/RotateCard.h"
#include "presentation/theme/ThemeHandler.h"
#include "session/Session.h"

#include <QDir>
#include <QFileInfo>

namespace vellomar {

namespace {
void logEvent(const char* name)
{
    qCDebug(lcLobby) << "Analytics event" << name;
}
} // namespace

MainScreen::MainScreen(Scene& scene, Services services)
    : Component(scene)
    , m_session(services.session)
    , m_services(std::move(services))
    , m_startUp(&scene.add<StartUp>(m_session, m_services.userData, m_services.players, m_services.sponsors,
          m_services.notifications, m_connectionWarning))
    , m_invitations(&scene.add<Invitations>(
          m_session, m_services.games, m_services.friends, m_services.gameSounds, m_connectionWarning))
    , m_settings(&scene.add<MainSettings>(
          m_session, m_services.userData, m_services.players, m_services.sounds, m_connectionWarning))
    , m_newGame(&scene.add<NewGameEntry>(m_session, m_services.prevGame, m_services.games, m_connectionWarning))
    , m_review(&scene.add<ReviewPrompt>(m_session, m_services.userData, m_services.games, m_connectionWarning))
    , m_links(&scene.add<WebLinks>(m_services.web))
{
    m_createButton.setText(tr("Create Game"));
    m_joinButton.setText(tr("Join Game"));
    m_loginButton.setText(tr(kCreateAnAccount));
    m_loginLogout.setText(QString::fromLatin1(kCreateAnAccount));
    m_createButton.setVisible(false);
    m_backdrop.setVisible(false);
    m_createButton.onClick([this] { m_newGame->createGameClicked(); });
    m_joinButton.onClick([this] { userJoinGameClick(); });
    m_loginButton.onClick([this] { accountButtonClick(); });

    m_startUp->setScreen({
        .CreateName = [this] { CreateName(); },
        .ShowScreen = [this] { ShowScreen(); },
        .loadPrevGameData = [this] { loadPrevGameData(); },
        .setBackground = [this](int theme) { setBackground(theme); },
        .advertiseButtonClick =
            [this] {
                if (advertiseButtonClick)
                    advertiseButtonClick();
            },
        .showLoginPanel =
            [this] {
                if (showLoginPanel)
                    showLoginPanel();
            },
        .deepLinkingCheck = [this] { deepLinkingCheck(); },
    });
    m_invitations->setScreen({
        .hideCard = [this] { set3DCardActive(false); },
        .closeBackground = [this] { m_background.close(); },
        .closeLoginPanel =
            [this] {
                if (closeLoginPanel)
                    closeLoginPanel();
            },
    });
    m_settings->setScreen({
        .setBackground = [this](int theme) { setBackground(theme); },
        .showMain =
            [this] {
                m_menuPanel.close();
                set3DCardActive(true);
                showBackground();
            },
        .loadUserData = [this] { loadUserData(); },
        .setErrorPanel = [this](const QString& message, int type) { setErrorPanel(message, type); },
        .removeFriendClick = {},
        .filter = [this](const QString& text) { return filter ? filter(text) : text; },
    });
    m_newGame->setScreen({
        .hideBackgroundAndCard = [this] { hideBackgroundAndCard(); },
        .closeBackground = [this] { m_background.close(); },
        .showBackground =
            [this] {
                set3DCardActive(true);
                showBackground();
            },
        .closeJoinGamePanel = [this] { m_joinGamePanel.close(); },
        .filter = [this](const QString& text) { return filter ? filter(text) : text; },
    });
    m_review->setScreen({
        .runningCreateName = [this] { return runningCreateName; },
        .setErrorPanel = [this](const QString& message, int type) { setErrorPanel(message, type); },
        .openStorePage = [this] { m_links->openStorePage(); },
    });
    m_links->setScreen({
        .openInBrowser = m_services.openInBrowser,
        .notice = [this](const QString& message) { setErrorPanel(message, Notice); },
        .acceptTerms = {},
    });
}

Showcase* MainScreen::showcase() const
{
    return qobject_cast<Showcase*>(m_session.threeDCardGlobal.data());
}

QObject* MainScreen::soundsObject() const
{
    return &m_services.sounds;
}

bool MainScreen::signedIn() const
{
    return m_session.user && !m_session.user->email.empty();
}

QString MainScreen::userName() const
{
    return m_session.user ? QString::fromStdString(m_session.user->login_name) : QString();
}

void MainScreen::onCreate()
{
    sortByFirstName = true;
    m_services.loader.clearMatchScreen();
    if (m_session.game)
        m_session.game->id = 0;
    m_session.appVersion = m_services.appVersion;
    logEvent("Activate App");
}

void MainScreen::onEnable()
{
    m_session.grid.reset();
}

void MainScreen::onStart()
{
    m_invitations->allowToCheckForInvites = false;
    clearCache();
    m_session.pd.reset();
    if (Showcase* card = showcase()) {
        card->rotation().phoneMode = false;
        card->setShown(true);
    }
    m_settings->reset();
    runningCreateName = false;
    m_errorType = Plain;
    if (m_session.user) {
        // Back from another scene: the user is settled already.
        setLoginButton();
        invoke("checkAgain", kPollAfterReturn, [this] { checkAgain(); });
    } else {
        loadUserData();
    }
    m_createButton.setVisible(true);
    m_services.sounds.setButtonThemeSound(m_session.user);
    // Every held user gets the last game, and with it the buttons: a device user that the
    // server does not know yet (id 0) as much as one it does.
    if (m_session.user && !runningCreateName)
        loadPrevGameData();
    if (m_session.cardStyleSprites.empty())
        buildCardStyles();
    qCDebug(lcLobby) << "Push messaging is available";
    m_session.grid.reset();
}

void MainScreen::onDestroy()
{
    if (Showcase* card = showcase())
        card->setShown(false);
}

void MainScreen::clearCache() const
{
    // Only the game's own cache folder: files directly in it go, its folders stay.
    const QString folder = m_services.cacheFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QDir cache(folder);
    for (const QFileInfo& file : cache.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!QFile::remove(file.absoluteFilePath()))
            qCDebug(lcLobby) << "A cached file stays:" << file.fileName();
    }
}

void MainScreen::buildCardStyles()
{
    // Built-in back i of the table is card back -18 - i; each sprite is its whole texture.
    for (const int id : builtInBackIds()) {
        if (!m_session.cardStyles.contains(id))
            m_session.cardStyles.insertOrAssign(id, paintCardBack(id, CardArtLibrary::kCardSize / 3));
    }
    for (const auto& [id, texture] : m_session.cardStyles)
        if (!m_session.cardStyleSprites.contains(id))
            m_session.cardStyleSprites.insertOrAssign(id, texture);
}

void MainScreen::loadUserData()
{
    m_startUp->loadUserData();
    emit accountChanged();
}

void MainScreen::installPrevGame()
{
    std::optional<Game> game = m_services.prevGame.getPrevGameData();
    const bool fresh = !game;
    if (fresh)
        game = PrevGameDataLoader::makeGenericGameData("");
    if ((fresh || game->creator == 0) && m_session.user && m_session.user->id > 0) {
        game->creator = m_session.user->id;
        game->creator_name = m_session.user->login_name;
        try {
            m_services.prevGame.saveGameData(*game);
        } catch (const StoreError& failure) {
            qCWarning(lcLobby) << "The last game was not kept:" << failure.what();
        }
    }
    m_session.game = game;
}

void MainScreen::loadPrevGameData()
{
    installPrevGame();
    run(ShowButtons());
}

void MainScreen::ShowScreen()
{
    if (runNotifSetup && m_session.user)
        runNotifSetup(*m_session.user);
    // After a back-up login the start had no server user to make the last game's creator.
    if (!m_session.game || m_session.game->creator == 0)
        installPrevGame();
    run(ShowScreenTask());
    emit accountChanged();
}

Task MainScreen::ShowScreenTask()
{
    co_await nextFrame();
    m_backdrop.setVisible(true);
    m_session.fromLoadingScreen = false;
    showSpinningCard();
    run(ShowButtons());
    co_await wait(kLoginButtonAfter);
    setLoginButton();
}

Task MainScreen::ShowButtons()
{
    co_await wait(kButtonsAfter);
    // A reveal that the name entry overtook waits for the name.
    if (runningCreateName)
        co_return;
    m_background.show();
    if (m_session.fromLoadingScreen) {
        m_session.fromLoadingScreen = false;
        co_await wait(kFirstButtonsAfter);
    }
    if (runningCreateName)
        co_return;
    m_socialSettingsPanel.show();
    m_gameButtons.show();
    if (m_versionAsked)
        co_return;
    m_versionAsked = true;
    const Callback got = [this](const std::string& d, bool e) { return gotServerVersion(d, e); };
    co_await m_services.versions.getVersion(got, &m_connectionWarning);
}

bool MainScreen::gotServerVersion(const std::string& data, bool error)
{
    if (error) {
        qCWarning(lcLobby).noquote() << "The server gave no version:" << QString::fromStdString(data);
        if (m_services.quit)
            m_services.quit();
        return true;
    }
    serverVersion = QString::fromStdString(data).remove(QLatin1Char('"'));
    return true;
}

void MainScreen::setLoginButton()
{
    emit accountChanged();
    if (!m_session.user || m_session.user->email.empty())
        return;
    m_loginButton.setText(QString::fromStdString(m_session.user->login_name));
    m_loginLogout.setText(QString());
}

void MainScreen::setBackground(int id)
{
    m_services.theme.ChangeTheme(id);
}

void MainScreen::CreateName()
{
    runningCreateName = true;
    // The name entry has the screen to itself: without a user the buttons lead nowhere.
    m_backdrop.setVisible(false);
    m_background.close();
    m_gameButtons.close();
    m_socialSettingsPanel.close();
    set3DCardActive(false);
    run(CreateNameTask());
}

Task MainScreen::CreateNameTask()
{
    co_await nextFrame();
    m_welcomeText.show();
    co_await wait(kWelcomeFor);
    m_welcomeText.close();
    m_userNameSelModal.show();
}

void MainScreen::deepLinkingCheck()
{
    if (checkForSMSFriendRequest)
        checkForSMSFriendRequest();
    if (checkForSMSGameInvite)
        checkForSMSGameInvite();
    invoke("checkAgain", kPollAfterDeepLinks, [this] { checkAgain(); });
}

void MainScreen::checkAgain()
{
    m_invitations->checkAgain();
}

void MainScreen::showBackground()
{
    m_background.show();
    m_gameButtons.show();
}

void MainScreen::hideBackgroundAndCard()
{
    m_background.close();
    m_gameButtons.close();
    set3DCardActive(false);
}

void MainScreen::showBackgroundAndCard()
{
    set3DCardActive(true);
    showBackground();
}

void MainScreen::set3DCardActive(bool active)
{
    if (Showcase* card = showcase())
        card->setShown(active);
}

void MainScreen::showSpinningCard()
{
    set3DCardActive(true);
}

void MainScreen::showMenuPanel()
{
    m_menuPanel.show();
}

void MainScreen::setErrorPanel(const QString& errorMessage, int myErrorType)
{
    m_errorType = myErrorType;
    switch (myErrorType) {
    case CreateGame:
        m_newGame->createGamePanel()->close();
        break;
    case JoinGame:
        m_joinGamePanel.close();
        break;
    case TermsOfUse:
        m_userNameSelModal.close();
        break;
    default:
        break;
    }
    m_errorText.setText(errorMessage);
    m_errorPanel.show();
    m_errorPanel.raise(100);
    if (myErrorType == Notice)
        run(autoCloseErrorPanel());
}

Task MainScreen::autoCloseErrorPanel()
{
    co_await wait(kNoticeFor);
    m_errorPanel.close();
}

void MainScreen::closeErrorPanel()
{
    m_errorPanel.close();
    switch (m_errorType) {
    case CreateGame:
        m_newGame->createGamePanel()->show();
        showBackgroundAndCard();
        break;
    case JoinGame:
        m_joinGamePanel.show();
        showBackgroundAndCard();
        break;
    case FailedLogin:
        hideBackgroundAndCard();
        m_menuPanel.show();
        break;
    case TermsOfUse:
        m_userNameSelModal.show();
        break;
    case NoAccountForChips:
        m_menuPanel.show();
        showBackgroundAndCard();
        break;
    case CreateAccount:
    case ChangePassword:
        break;
    default:
        // A message over the settings or another open dialog leaves that dialog as it is.
        if (!m_settings->settingsPanel()->isVisible())
            showBackgroundAndCard();
        break;
    }
    m_errorType = Plain;
}

void MainScreen::userMenuClick()
{
    hideBackgroundAndCard();
    m_menuPanel.show();
}

void MainScreen::closeMenuPanel()
{
    m_menuPanel.close();
    showBackgroundAndCard();
}

void MainScreen::userJoinGameClick()
{
    hideBackgroundAndCard();
    m_joinGamePanel.show();
}

void MainScreen::closeJoinGamePanel()
{
    m_joinGamePanel.close();
    showBackgroundAndCard();
}

void MainScreen::searchGamesNearMe()
{
    m_newGame->findGamesNearMe(gameSearchList);
}

void MainScreen::searchGamesByName()
{
    m_newGame->searchGamesNotNearMe();
    m_joinGamePanel.close();
    m_newGame->searchGamesPanel()->show();
}

void MainScreen::userSocialClick()
{
    hideBackgroundAndCard();
    const std::string code = m_session.user ? m_session.user->friend_code : std::string();
    m_myFriendCodeText.setText(tr("My Code: %1").arg(QString::fromStdString(code)));
    m_friendsPanel.show();
}

void MainScreen::leaveFriendsPanel()
{
    m_friendsPanel.close();
    showBackgroundAndCard();
}

void MainScreen::goToShop()
{
    Utils::goToScene(*this, QString(SceneNames::Shop));
}

void MainScreen::getChipsClicked()
{
    if (m_session.user && !m_session.user->email.empty()) {
        m_getChipsPanel.show();
        return;
    }
    setErrorPanel(tr("To get more chips, please log into your account first (or create one). This will make sure "
                     "your chips are saved."),
        NoAccountForChips);
}

void MainScreen::closeChipsPanel()
{
    m_getChipsPanel.close();
}

void MainScreen::customCardBacks()
{
    logEvent("Add to Cart");
    if (m_loginLogout.text() == QLatin1String(kCreateAnAccount)) {
        m_customCardsNoAccountPanel.show();
        return;
    }
    Utils::goToScene(*this, QString(SceneNames::WebView));
}

void MainScreen::closeNoAccountPanel()
{
    m_customCardsNoAccountPanel.close();
}

void MainScreen::statsPanelShowing()
{
    logEvent("Unlock Achievement");
}

void MainScreen::accountButtonClick()
{
    if (advertiseButtonClick)
        advertiseButtonClick();
}

} // namespace vellomar
