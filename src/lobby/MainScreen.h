#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"
#include "lobby/Accounts.h"
#include "lobby/Invitations.h"
#include "lobby/MainSettings.h"
#include "lobby/NewGameEntry.h"
#include "lobby/ReviewPrompt.h"
#include "lobby/Showcase.h"
#include "lobby/WebLinks.h"

#include <QPointer>

#include <cstdint>
#include <functional>

namespace vellomar {

class FriendCom;
class GameCom;
class GameSearchList;
class LocationSource;
class DeepLinkReceiver;
class GameSounds;
class GeoLocator;
class InviteLinks;
class MobileNotifications;
class NotifCom;
class PlayerCom;
class PlayerListLoader;
class PrevGameDataLoader;
class SponsorCom;
class StartUp;
class ThemeHandler;
class UISounds;
class UserDataLoader;
class VersionCom;
struct Session;

/// The main screen, the hub of the game: it settles the user at start, reveals the game
/// buttons, and from there leads to a new game, the game search, the friends, the settings and
/// the shop, while it watches for invitations. Its jobs are done by collaborators it owns: the
/// start-up restore, the invitations, the settings, the new-game entry, the review prompt and
/// the web links.
class MainScreen : public Component {
    Q_OBJECT
    WIDGET(Widget, backdrop)
    WIDGET(Dialog, background)
    WIDGET(Dialog, gameButtons)
    WIDGET(Dialog, socialSettingsPanel)
    WIDGET(Button, createButton)
    WIDGET(Button, joinButton)
    WIDGET(Button, loginButton)
    WIDGET(Label, loginLogout)
    WIDGET(Dialog, connectionWarning)
    WIDGET(Dialog, menuPanel)
    WIDGET(Dialog, joinGamePanel)
    WIDGET(Dialog, friendsPanel)
    WIDGET(Label, myFriendCodeText)
    WIDGET(Dialog, getChipsPanel)
    WIDGET(Dialog, customCardsNoAccountPanel)
    Q_PROPERTY(vellomar::Showcase* showcase READ showcase CONSTANT)
    Q_PROPERTY(vellomar::Accounts* accounts READ accounts CONSTANT)
    Q_PROPERTY(vellomar::MainSettings* settings READ settings CONSTANT)
    Q_PROPERTY(vellomar::Invitations* invitations READ invitations CONSTANT)
    Q_PROPERTY(vellomar::NewGameEntry* newGame READ newGame CONSTANT)
    Q_PROPERTY(vellomar::ReviewPrompt* review READ review CONSTANT)
    Q_PROPERTY(vellomar::WebLinks* links READ links CONSTANT)
    Q_PROPERTY(QObject* sounds READ soundsObject CONSTANT)
    Q_PROPERTY(QObject* panels MEMBER panels CONSTANT)
    Q_PROPERTY(QObject* fallingCards MEMBER fallingCards CONSTANT)
    Q_PROPERTY(QObject* pointer MEMBER pointer CONSTANT)
    Q_PROPERTY(bool covered READ covered WRITE setCovered NOTIFY coveredChanged)
    Q_PROPERTY(bool newPlayer READ newPlayer NOTIFY accountChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY accountChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY accountChanged)

public:
    /// The text of `loginLogout` while no e-mail account is signed in.
    static constexpr const char* kCreateAnAccount = "Create an Account";
    static constexpr Seconds kPollAfterReturn {5};
    static constexpr Seconds kButtonsAfter {0.5};
    static constexpr Seconds kFirstButtonsAfter {2.5};
    static constexpr Seconds kLoginButtonAfter {0.1};
    static constexpr Seconds kWelcomeFor {3.5};
    static constexpr Seconds kNoticeFor {2.5};
    static constexpr Seconds kPollAfterDeepLinks {3};

    struct Services {
        Session& session;
        UserDataLoader& userData;
        PrevGameDataLoader& prevGame;
        PlayerCom& players;
        SponsorCom& sponsors;
        VersionCom& versions;
        NotifCom& notifications;
        GameCom& games;
        FriendCom& friends;
        PlayerListLoader& loader;
        UISounds& sounds;
        GameSounds& gameSounds;
        ThemeHandler& theme;
        /// Invitation links, the push registration and the location helper, kept across
        /// scenes; the last two may be missing.
        DeepLinkReceiver& links;
        MobileNotifications* push;
        GeoLocator* locator;
        /// The access password of the access-password box; empty: it never opens.
        QString accessPassword;
        /// The game's own cache folder, which every start empties of files.
        QString cacheFolder;
        WebAddresses web;
        std::function<void(const QUrl&)> openInBrowser;
        /// Ends the run: the server refused to give its version.
        std::function<void()> quit;
        QString appVersion;
    };

    MainScreen(Scene& scene, Services services);
    ~MainScreen() override;

    // Start-up, as the collaborators call it.
    void loadUserData();
    void loadPrevGameData();
    void ShowScreen();
    void CreateName();
    void setLoginButton();
    void setBackground(int id);
    void deepLinkingCheck();
    void checkAgain();

    // The view.
    void showBackground();
    void hideBackgroundAndCard();
    void showBackgroundAndCard();
    Q_INVOKABLE void set3DCardActive(bool active);
    void showSpinningCard();
    Q_INVOKABLE void showMenuPanel();

    /// The error panel's message (the account dialogs own the panel).
    void setErrorPanel(const QString& errorMessage, ErrorType myErrorType);

    // The buttons.
    Q_INVOKABLE void userMenuClick();
    Q_INVOKABLE void closeMenuPanel();
    Q_INVOKABLE void userJoinGameClick();
    Q_INVOKABLE void closeJoinGamePanel();
    Q_INVOKABLE void userSocialClick();
    Q_INVOKABLE void leaveFriendsPanel();
    Q_INVOKABLE void goToShop();
    Q_INVOKABLE void getChipsClicked();
    Q_INVOKABLE void closeChipsPanel();
    Q_INVOKABLE void customCardBacks();
    Q_INVOKABLE void closeNoAccountPanel();
    Q_INVOKABLE void statsPanelShowing();
    Q_INVOKABLE void searchGamesNearMe();
    Q_INVOKABLE void searchGamesByName();
    /// The account button: the login, or who is signed in.
    Q_INVOKABLE void accountButtonClick();

    bool gotServerVersion(const std::string& data, bool error);

    /// The bad-word filter of typed names; the game's own unless a test sets another.
    std::function<QString(const QString&)> filter;
    /// Says why the server refused the friend request of an invitation link, as the add-friend
    /// dialog says it of a typed code; set by the scene.
    std::function<void(std::int64_t status)> friendRequestRefused;
    /// Ends the friendship shown in the friends' information dialog, once the player confirms;
    /// set by the scene.
    std::function<void()> removeFriend;
    /// A panel has put the game it shows into the session and the screen is on its way to it
    /// (a join or a rejoin); set by the scene.
    std::function<bool()> leavingForGame;
    /// How the game search is to look once its scene opens; set by the scene.
    GameSearchList* gameSearchList = nullptr;
    /// The panels that open from this screen (`LobbyPanels`), for the view; set by the scene.
    QObject* panels = nullptr;
    /// The decorations the scene adds for the view: the cards that fall behind the name entry
    /// (`FallingCards`) and the pointer that hops over the first game's button (`PointMovement`).
    QObject* fallingCards = nullptr;
    QObject* pointer = nullptr;

    Showcase* showcase() const;
    /// A dialog lies over the screen (the view says so): the showcase card and the pointer hold
    /// still, so that the window draws nothing new behind the dialog.
    [[nodiscard]] bool covered() const { return m_covered; }
    void setCovered(bool covered);
    Accounts* accounts() { return m_accounts; }
    MainSettings* settings() { return m_settings; }
    Invitations* invitations() { return m_invitations; }
    NewGameEntry* newGame() { return m_newGame; }
    ReviewPrompt* review() { return m_review; }
    WebLinks* links() { return m_links; }
    [[nodiscard]] QObject* soundsObject() const;
    [[nodiscard]] bool signedIn() const;
    [[nodiscard]] QString userName() const;
    /// A user who has not played a match yet: the pointer shows the way to the first.
    [[nodiscard]] bool newPlayer() const;

    /// The first-run name entry is open (the account dialogs keep the flag).
    [[nodiscard]] bool runningCreateName() const;
    bool sortByFirstName = true;
    QString serverVersion;

signals:
    void accountChanged();
    void coveredChanged();

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onPause(bool paused) override;
    void onDestroy() override;

private:
    void clearCache() const;
    void buildCardStyles();
    void installPrevGame();
    Task ShowScreenTask();
    Task ShowButtons();
    Task CreateNameTask();

    class Hosts;

    Session& m_session;
    Services m_services;
    std::unique_ptr<Hosts> m_hosts;
    std::unique_ptr<LocationSource> m_location;
    StartUp* m_startUp;
    InviteLinks* m_inviteLinks;
    Accounts* m_accounts;
    Invitations* m_invitations;
    MainSettings* m_settings;
    NewGameEntry* m_newGame;
    ReviewPrompt* m_review;
    WebLinks* m_links;
    bool m_versionAsked = false; ///< once a visit
    bool m_askAccess = false; ///< the first visit of the run asks for the access password
    bool m_covered = false;
};

} // namespace vellomar
