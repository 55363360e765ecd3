/*
 * Runs the main screen: it wires the collaborators together and decides when the background,
 * buttons, card and panels show. The constructor gives the collaborators callbacks into the
 * screen. onStart then loads the user or, with one already held, goes on to loadPrevGameData,
 * which puts a game into the session and starts the timed reveal in ShowButtons. The name entry
 * overrides that reveal through the runningCreateName flag, which is read after the waits. The
 * user, the game and the showcase card are shared with the collaborators through the session.
 */
#include "lobby/MainScreen.h"

#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "UtilsClasses/BadWordFilter.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Utils.h"
#include "com/AccountCom.h"
#include "lobby/GeoLocator.h"
#include "lobby/InviteLinks.h"
#include "lobby/Log.h"
#include "lobby/MobileNotifications.h"
#include "lobby/PanelHooks.h"
#include "lobby/StartUp.h"
#include "match/PlayerList/PlayerListLoader.h"
#include "platform/Camera.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/audio/UISounds.h"
#include "presentation/cards/RotateCard.h"
#include "presentation/theme/ThemeHandler.h"
#include "session/Session.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace vellomar {

/// The main screen as its collaborators from the accounts and the links see it.
class MainScreen::Hosts final : public AccountsHost, public InviteLinksHost {
public:
    // Handed to collaborators while the screen is still being built, so no collaborator's
    // constructor may call these methods: they reach into members such as m_newGame that may not
    // exist yet.
    explicit Hosts(MainScreen& main)
        : m(main)
    {
    }

    // The account dialogs
    void loadPrevGameData() override { m.loadPrevGameData(); }
    void ShowScreen() override { m.ShowScreen(); }
    void setLoginButton() override { m.setLoginButton(); }
    [[nodiscard]] bool offersCreateAccount() const override
    {
        // The text of m_loginLogout serves as state: it equals kCreateAnAccount from the
        // constructor on, until setLoginButton empties it for a user with an email.
        return m.m_loginLogout.text() == QLatin1String(kCreateAnAccount);
    }
    void showBackgroundAndCard() override { m.showBackgroundAndCard(); }
    void hideBackgroundAndCard() override { m.hideBackgroundAndCard(); }
    void showCreateButton() override
    {
        m.m_createButton.setVisible(true);
        m.m_services.theme.applyThemeToInactive(m.m_createButton);
    }
    void CreateName() override { m.CreateName(); }
    void setSettingsUsername(const QString& name) override { m.m_settings->settingsUsername()->setText(name); }
    void checkAgain() override { m.checkAgain(); }
    void userReplaced() override { m.m_startUp->endForReplacedUser(); }
    Dialog& menuPanel() override { return m.m_menuPanel; }
    Dialog& createGamePanel() override { return m.m_newGame->themeCreateGamePanel(); }
    Dialog& joinGamePanel() override { return m.m_joinGamePanel; }
    Dialog* connectionWarning() override { return &m.m_connectionWarning; }

    // The invitation links
    bool doneSendingFriendRequest(std::int64_t status, bool error) override
    {
        // A failure shows no message here; it goes with its status to friendRequestRefused when
        // that is set.
        if (!error)
            m.setErrorPanel(tr("Your friend request is on its way."), ErrorType::Notice);
        else if (m.friendRequestRefused)
            m.friendRequestRefused(status);
        return true;
    }
    bool loadGameInfo(const std::string& data, bool error, std::int64_t status) override
    {
        // A link to a game that the server no longer has would otherwise open nothing at all.
        if (error && (status == 404 || status == 410))
            m.setErrorPanel(tr("This game is no longer available."), ErrorType::Notice);
        // An error is passed on too, after the notice: a 404 gives both the message and this call.
        return m.m_invitations->loadLinkedGameInfo(data, error);
    }

private:
    static QString tr(const char* text) { return MainScreen::tr(text); }
    MainScreen& m;
};

/// The location helper as the new-game entry reads it.
class GeoLocation final : public LocationSource {
public:
    explicit GeoLocation(GeoLocator& locator)
        : m_locator(locator)
    {
    }
    [[nodiscard]] bool locationServicesOn() const override { return m_locator.locationServicesOn(); }
    [[nodiscard]] bool LocationOnNotRunning() const override { return m_locator.LocationOnNotRunning(); }
    [[nodiscard]] bool HasLastLoc() const override { return m_locator.HasLastLoc(); }
    LastLoc getLocationInfo() override { return m_locator.getLocationInfo(); }
    void restartShortened(std::function<bool(bool)> runWhenDone) override
    {
        // The task runs on the locator itself, and its result comes through runWhenDone rather
        // than from this call.
        m_locator.run(m_locator.startLocationSetup(true, std::move(runWhenDone)));
    }

private:
    GeoLocator& m_locator;
};

// The collaborators read m_services and not the parameter, which has been moved from by then.
// Members are initialised in the order of their declaration, so m_session and m_services must be
// declared ahead of everything that uses them here. Without a locator m_location stays null.
MainScreen::MainScreen(Scene& scene, Services services)
    : Component(scene)
    , m_session(services.session)
    , m_services(std::move(services))
    , m_hosts(std::make_unique<Hosts>(*this))
    , m_location(m_services.locator ? std::make_unique<GeoLocation>(*m_services.locator) : nullptr)
    , m_startUp(&scene.add<StartUp>(m_session, m_services.userData, m_services.players, m_services.sponsors,
          m_services.notifications, m_connectionWarning))
    , m_inviteLinks(
          &scene.add<InviteLinks>(m_session, m_services.links, m_services.friends, m_services.games, *m_hosts))
    , m_accounts(&scene.add<Accounts>(Accounts::Services {.session = m_session,
                                          .players = m_services.players,
                                          .sponsors = m_services.sponsors,
                                          .userFiles = m_services.userData,
                                          .prevGame = m_services.prevGame,
                                          .links = *m_inviteLinks,
                                          .accessPassword = m_services.accessPassword},
          *m_hosts))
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
    // Left untranslated on purpose of the comparison: offersCreateAccount and customCardBacks
    // compare this text with kCreateAnAccount itself, so a translated text would never match.
    m_loginLogout.setText(QString::fromLatin1(kCreateAnAccount));
    // Hidden until onStart or the accounts' showCreateButton shows it, and both then apply the
    // theme to it again.
    m_createButton.setVisible(false);
    m_backdrop.setVisible(false);
    // The theme restyles these by their tags.
    m_createButton.setTag(QStringLiteral("ReadyButton"));
    m_joinButton.setTag(QStringLiteral("SecondaryButton"));
    // The panels that open from the screen's buttons, and the prompts that ask one thing.
    for (Dialog* panel : {&m_menuPanel, &m_joinGamePanel, &m_friendsPanel, m_accounts->settingsPasswordPanel(),
             m_accounts->createAccountPanel(), m_accounts->changePasswordPanel(), m_accounts->forgotPassPanel(),
             m_newGame->createGamePanel(), m_newGame->createGamePanelScifi(), m_invitations->gameInvitePanel()})
        panel->setTag(QStringLiteral("PopupPanel"));
    for (Dialog* prompt : {&m_getChipsPanel, &m_customCardsNoAccountPanel, m_accounts->errorPanel(),
             m_accounts->passBox(), m_review->reviewCheckPanel(), m_review->negativeReviewPanel()})
        prompt->setTag(QStringLiteral("PopupPanel2"));
    m_connectionWarning.setTag(QStringLiteral("ModalPanel"));
    m_createButton.onClick([this] { m_newGame->createGameClicked(); });
    m_joinButton.onClick([this] { userJoinGameClick(); });
    m_loginButton.onClick([this] { accountButtonClick(); });

    // This is the default filter. The callbacks below look the member up at each use, so a filter
    // set later takes effect, and an empty one lets the text through unchanged.
    filter = [](const QString& text) { return replaceBadWords(text); };
    m_newGame->setLocation(m_location.get());
    m_startUp->setScreen({
        .CreateName = [this] { CreateName(); },
        .ShowScreen = [this] { ShowScreen(); },
        .loadPrevGameData = [this] { loadPrevGameData(); },
        .setBackground = [this](int theme) { setBackground(theme); },
        .advertiseButtonClick = [this] { m_accounts->advertiseButtonClick(); },
        .showLoginPanel = [this] { m_accounts->showLoginPanel(); },
        .deepLinkingCheck = [this] { deepLinkingCheck(); },
    });
    m_invitations->setScreen({
        .hideCard = [this] { set3DCardActive(false); },
        .closeBackground = [this] { m_background.close(); },
        .closeLoginPanel = [this] { m_accounts->settingsPasswordPanel()->close(); },
    });
    // The settings pass the error type as an int that the callback casts back, so the numbers they
    // use must be those of ErrorType. The review prompt's callback works the same way.
    m_settings->setScreen({
        .setBackground = [this](int theme) { setBackground(theme); },
        .showMain =
            [this] {
                m_menuPanel.close();
                set3DCardActive(true);
                showBackground();
            },
        .loadUserData = [this] { loadUserData(); },
        .setErrorPanel = [this](const QString& message, int type) { setErrorPanel(message, ErrorType(type)); },
        .removeFriendClick =
            [this] {
                if (removeFriend)
                    removeFriend();
            },
        .filter = [this](const QString& text) { return filter ? filter(text) : text; },
    });
    m_newGame->setScreen({
        .hideBackgroundAndCard = [this] { hideBackgroundAndCard(); },
        .closeBackground = [this] { m_background.close(); },
        .filter = [this](const QString& text) { return filter ? filter(text) : text; },
    });
    m_review->setScreen({
        .runningCreateName = [this] { return runningCreateName(); },
        .setErrorPanel = [this](const QString& message, int type) { setErrorPanel(message, ErrorType(type)); },
        .openStorePage = [this] { m_links->openStorePage(); },
    });
    m_links->setScreen({
        .openInBrowser = m_services.openInBrowser,
        // Read before it goes: the player leaves it with OK, back to the dialog it came from.
        .notice = [this](const QString& message) { setErrorPanel(message, ErrorType::Message); },
        .acceptTerms = [this] { m_accounts->termsOfUseToggle()->setIsOn(true); },
    });
}

// Defined here because the unique pointers to Hosts and GeoLocation need the complete types to
// delete them, and both types exist only in this source file.
MainScreen::~MainScreen() = default;

Showcase* MainScreen::showcase() const
{
    // Null when the session holds no card or one that is not a Showcase, so callers must test the
    // result.
    return qobject_cast<Showcase*>(m_session.threeDCardGlobal.data());
}

void MainScreen::setCovered(bool covered)
{
    // Only a change goes further, so covering a covered screen emits nothing. The state is also
    // kept for onStart, which gives it to the card again.
    if (covered == m_covered)
        return;
    m_covered = covered;
    if (Showcase* card = showcase())
        card->setCovered(covered);
    // The pointer's component is switched off for as long as the screen is covered; a pointer that
    // is unset or not a Component is passed over.
    if (auto* hop = qobject_cast<Component*>(pointer))
        hop->setEnabled(!covered);
    emit coveredChanged();
}

QObject* MainScreen::soundsObject() const
{
    return &m_services.sounds;
}

bool MainScreen::signedIn() const
{
    // A user can be held, and even have a server id, without being signed in: what counts is an
    // email address.
    return m_session.user && !m_session.user->email.empty();
}

QString MainScreen::userName() const
{
    return m_session.user ? QString::fromStdString(m_session.user->login_name) : QString();
}

bool MainScreen::newPlayer() const
{
    // Statistics not read yet count the same as statistics without games, so the answer can turn
    // from true to false when they arrive. ShowButtons emits accountChanged for that reason.
    // Without a user the answer is false.
    return m_session.user && (!m_session.userStats || m_session.userStats->games.empty());
}

void MainScreen::onCreate()
{
    sortByFirstName = true;
    m_services.loader.clearMatchScreen();
    // Only the id is cleared; the rest of the game stays, and ShowScreen later reads its creator
    // to decide whether the last game must be installed.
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
    // The access password, when one is set, is asked once a run: on the first visit.
    m_askAccess = m_session.fromLoadingScreen;
    // No inbox pass is wanted until checkAgain raises this flag, which the timer below does for a
    // returning user and the link check does after its own delay.
    m_invitations->allowToCheckForInvites = false;
    clearCache();
    m_session.pd.reset();
    if (Showcase* card = showcase()) {
        card->rotation().phoneMode = false;
        // The card outlives the screens: one left under a dialog left it still.
        card->setCovered(m_covered);
        card->setShown(true);
    }
    m_settings->reset();
    // Lowered before the user load, whose CreateName callback can raise it again. The test ahead
    // of loadPrevGameData depends on this order.
    m_accounts->runningCreateName = false;
    if (m_session.user) {
        // Back from another scene: the user is settled already.
        setLoginButton();
        invoke("checkAgain", kPollAfterReturn, [this] { checkAgain(); });
    } else {
        loadUserData();
    }
    m_createButton.setVisible(true);
    m_services.theme.applyThemeToInactive(m_createButton); // hidden at the theme's first pass
    m_services.sounds.setButtonThemeSound(m_session.user);
    // Every held user gets the last game, and with it the buttons: a device user that the
    // server does not know yet (id 0) as much as one it does.
    if (m_session.user && !runningCreateName())
        loadPrevGameData();
    // The sprites stay in the session, so a later visit that finds them skips the painting.
    if (m_session.cardStyleSprites.empty())
        buildCardStyles();
    if (m_services.push) {
        if (const int result = m_services.push->checkDependencies(); result == 0)
            qCDebug(lcLobby) << "Push messaging is available";
        else
            qCDebug(lcLobby) << "Push messaging is not available:" << result;
    }
    m_session.grid.reset();
}

void MainScreen::onPause(bool paused)
{
    // The game coming back from the task bar counts as an activation, as its start does.
    if (!paused)
        logEvent("Activate App");
}

void MainScreen::onDestroy()
{
    // The card outlives this screen, so it has to be hidden explicitly or it would still show in
    // the next scene.
    if (Showcase* card = showcase())
        card->setShown(false);
}

void MainScreen::clearCache() const
{
    // Only the game's own cache folder: files directly in it go, and the camera's shots, which
    // were cut into slot pictures when they were taken. Other folders (the renderer's) stay.
    const QString folder = m_services.cacheFolder;
    // An empty path must stop here, because a QDir made from one stands for the working directory,
    // and its files would be deleted below.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QDir cache(folder);
    // Each folder is listed without its subfolders, and a camera folder that does not exist gives
    // an empty list.
    for (const QDir& emptied : {cache, QDir(cache.filePath(QLatin1String(CameraSource::kCacheFolder)))}) {
        for (const QFileInfo& file : emptied.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            // A file that cannot be removed is logged and the loop goes on, so one file in use
            // does not keep the others.
            if (!QFile::remove(file.absoluteFilePath()))
                qCDebug(lcLobby) << "A cached file stays:" << file.fileName();
        }
    }
}

void MainScreen::buildCardStyles()
{
    // Built-in back i of the table is card back -18 - i; each sprite is its whole texture.
    for (const int id : builtInBackIds()) {
        // Only missing ids are painted, so a back already in the table keeps its picture.
        if (!m_session.cardStyles.contains(id))
            m_session.cardStyles.insertOrAssign(id, paintCardBack(id, CardArtLibrary::kCardSize / 3));
    }
    // This covers the whole table and not just the built-in ids, so other backs found in it get a
    // sprite as well.
    for (const auto& [id, texture] : m_session.cardStyles)
        if (!m_session.cardStyleSprites.contains(id))
            m_session.cardStyleSprites.insertOrAssign(id, texture);
}

void MainScreen::loadUserData()
{
    m_startUp->loadUserData();
    emit accountChanged();
}

// Leaves the session with a game in every case: the stored one, or a generic one when none is
// stored. A fresh game, or one whose creator is 0, gets the user as its creator if the user's id
// is above 0, and only then is it saved. For a device user with id 0, a fresh game therefore goes
// into the session unsaved and keeps its generic creator.
void MainScreen::installPrevGame()
{
    std::optional<Game> game = m_services.prevGame.getPrevGameData();
    // Noted before the generic game fills the optional, since the two cases cannot be told apart
    // afterwards.
    const bool fresh = !game;
    if (fresh)
        game = PrevGameDataLoader::makeGenericGameData("");
    if ((fresh || game->creator == 0) && m_session.user && m_session.user->id > 0) {
        game->creator = m_session.user->id;
        game->creator_name = m_session.user->login_name;
        // A failed save must not stop the start: it is logged, and the session still gets the game
        // below.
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
    // A check of the stored user that answers late must not put the last game back over the
    // one that the player has just named, joined or gone back to.
    if (m_newGame->leaving() || (leavingForGame && leavingForGame()))
        return;
    installPrevGame();
    run(ShowButtons());
}

void MainScreen::ShowScreen()
{
    if (m_services.push && m_session.user)
        m_services.push->init(*m_session.user);
    // After a back-up login the start had no server user to make the last game's creator.
    if (!m_session.game || m_session.game->creator == 0)
        installPrevGame();
    run(ShowScreenTask());
    emit accountChanged();
}

Task MainScreen::ShowScreenTask()
{
    // The backdrop and the card appear one frame after ShowScreen was called.
    co_await nextFrame();
    m_backdrop.setVisible(true);
    m_session.fromLoadingScreen = false;
    showSpinningCard();
    // Started alongside and not awaited, so the waits in ShowButtons do not add to the wait for
    // the login button below.
    run(ShowButtons());
    co_await wait(kLoginButtonAfter);
    setLoginButton();
}

// More than one reveal can be under way, since loadPrevGameData and ShowScreenTask each start one.
// Showing the panels may therefore be repeated, while the access question and the version request
// are each held to one time by a flag.
Task MainScreen::ShowButtons()
{
    co_await wait(kButtonsAfter);
    // A reveal that the name entry overtook waits for the name.
    if (runningCreateName())
        co_return;
    m_background.show();
    // The first reveal to see this flag clears it and waits longer. If ShowScreenTask cleared it
    // earlier, the extra wait is left out. The access question does not suffer from that, because
    // onStart copied the flag into m_askAccess.
    if (m_session.fromLoadingScreen) {
        m_session.fromLoadingScreen = false;
        co_await wait(kFirstButtonsAfter);
    }
    // Tested again because CreateName may have run during the wait. Going on would show the
    // buttons that it has just closed.
    if (runningCreateName())
        co_return;
    m_socialSettingsPanel.show();
    // The statistics are read by now: the view learns whether this is the first game.
    emit accountChanged();
    m_gameButtons.show();
    // The exchange lowers the flag in the same step, so another reveal does not open the password
    // box a second time.
    if (std::exchange(m_askAccess, false))
        m_accounts->openPassBox();
    if (m_versionAsked)
        co_return;
    // Set before the request is awaited, so a reveal that gets here while the answer is still out
    // sends no second one.
    m_versionAsked = true;
    const Callback got = [this](const std::string& d, bool e) { return gotServerVersion(d, e); };
    co_await m_services.versions.getVersion(got, &m_connectionWarning);
}

bool MainScreen::gotServerVersion(const std::string& data, bool error)
{
    // Without a version the game does not go on: it ends through quit when that function was
    // given, and serverVersion is left as it was.
    if (error) {
        qCWarning(lcLobby).noquote() << "The server gave no version:" << QString::fromStdString(data);
        if (m_services.quit)
            m_services.quit();
        return true;
    }
    // The quotation marks around the answer are dropped, so "1.2" with its quotes is kept as 1.2.
    serverVersion = QString::fromStdString(data).remove(QLatin1Char('"'));
    return true;
}

void MainScreen::setLoginButton()
{
    // Emitted before the test, so the view is told even when there is no account and the buttons
    // keep their text.
    emit accountChanged();
    if (!m_session.user || m_session.user->email.empty())
        return;
    m_loginButton.setText(QString::fromStdString(m_session.user->login_name));
    // The empty text tells offersCreateAccount and customCardBacks that there is an account.
    m_loginLogout.setText(QString());
}

void MainScreen::setBackground(int id)
{
    m_services.theme.ChangeTheme(id);
}

void MainScreen::CreateName()
{
    // Raised before anything is closed, so a ShowButtons task that is still waiting stops at its
    // next test instead of bringing the buttons back.
    m_accounts->runningCreateName = true;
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
    // The welcome text has the screen for kWelcomeFor and closes before the name dialog opens. The
    // runningCreateName flag stays up when this task ends, because the name is still to be
    // entered.
    co_await nextFrame();
    m_accounts->welcomeText()->show();
    co_await wait(kWelcomeFor);
    m_accounts->welcomeText()->close();
    m_accounts->userNameSelModal()->show();
}

void MainScreen::deepLinkingCheck()
{
    m_inviteLinks->deepLinkingCheck();
}

void MainScreen::checkAgain()
{
    m_invitations->checkAgain();
}

// Leaves the card alone; showBackgroundAndCard is the one that brings back both.
void MainScreen::showBackground()
{
    m_background.show();
    m_gameButtons.show();
}

// Panels that take over the screen call this when they open and showBackgroundAndCard when they
// close, as the menu, join and friends panels do. A new panel of that sort needs both calls, or
// the screen stays empty after it. The social and settings panel is not touched by either.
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
    // A missing card is passed over here, so callers can switch it without a test of their own.
    if (Showcase* card = showcase())
        card->setShown(active);
}

void MainScreen::showSpinningCard()
{
    set3DCardActive(true);
}

// Unlike userMenuClick, this leaves the background, the buttons and the card as they are.
void MainScreen::showMenuPanel()
{
    m_menuPanel.show();
}

void MainScreen::setErrorPanel(const QString& errorMessage, ErrorType myErrorType)
{
    m_accounts->setErrorPanel(errorMessage, myErrorType);
}

bool MainScreen::runningCreateName() const
{
    return m_accounts->runningCreateName;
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
    // The list is taken out of its location mode before the search by name starts. Without a list
    // only this step is skipped.
    if (gameSearchList)
        gameSearchList->setSearchByLocation(false);
    m_newGame->searchGamesNotNearMe();
    m_newGame->searchGames();
}

void MainScreen::userSocialClick()
{
    hideBackgroundAndCard();
    // Read at each opening, so a code that arrived since the last time is shown. Without a user
    // the label ends after its colon.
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
    // A held user is not enough: one with an empty email gets the message instead of the panel.
    if (m_session.user && !m_session.user->email.empty()) {
        m_getChipsPanel.show();
        return;
    }
    setErrorPanel(tr("To get more chips, please log into your account first (or create one). This will make sure "
                     "your chips are saved."),
        ErrorType::ChipsNoAccount);
}

void MainScreen::closeChipsPanel()
{
    m_getChipsPanel.close();
}

void MainScreen::customCardBacks()
{
    // Logged ahead of the account test, so the event is named even when the player only gets the
    // panel that asks for an account.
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
    // The account button and the start-up's advertise callback share this one path, so a change to
    // it affects both.
    m_accounts->advertiseButtonClick();
}

} // namespace vellomar
