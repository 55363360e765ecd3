#pragma once

#include "DataStructs/Records.h"
#include "com/Requests.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

namespace vellomar {

class GameCom;
class GameSearchList;
class LocationSource;
class PrevGameDataLoader;
struct Session;

/// Where the main screen starts a new game or looks for games: the quick start, the create-game
/// dialog (name, privacy, players near me), the entry to the game search by name or near the
/// device, the test game against computer players and the two direct jumps.
class NewGameEntry : public Component {
    Q_OBJECT
    WIDGET(Dialog, createGamePanel)
    WIDGET(InputField, gameName)
    WIDGET(Toggle, privateGame)
    WIDGET(Toggle, limitByLocation)
    // The sci-fi theme's own create-game dialog, with fields of its own
    WIDGET(Dialog, createGamePanelScifi)
    WIDGET(InputField, gameNameScifi)
    WIDGET(Toggle, privateGameSciFi)
    WIDGET(Toggle, limitByLocationSciFi)
    /// A create-game dialog of the web build; this build only ever closes it.
    WIDGET(Dialog, createGamePanelWeb)
    WIDGET(Dialog, loadingPanel)
    WIDGET(Animator, anims)

public:
    static constexpr Seconds kLeaveTime {1};
    static constexpr int kComputerDifficulty = 5;
    /// The colour theme that has a create-game dialog of its own.
    static constexpr int kSciFiTheme = 3;

    /// How far the device location can be had (`checkGPSOn`).
    enum LocationStatus { Running = 1, NotRunning = 2, StoredOnly = 3, None = 4 };

    struct Screen {
        std::function<void()> hideBackgroundAndCard;
        std::function<void()> closeBackground;
        std::function<QString(const QString&)> filter;
    };

    NewGameEntry(
        Scene& scene, Session& session, PrevGameDataLoader& prevGame, GameCom& games, Dialog& connectionWarning);
    void setScreen(Screen screen) { m_screen = std::move(screen); }
    void setLocation(LocationSource* location) { m_gl = location; }

    Q_INVOKABLE void userCreateGameClick();
    Q_INVOKABLE void createGameClicked();
    Q_INVOKABLE void createGameClick();
    /// Opens the game search's scene.
    Q_INVOKABLE void searchGames();
    /// The text search and the search near the device set the search's mode (`gslClicked`, may
    /// be null) before `searchGames` opens it.
    void searchGamesNotNearMe();
    void findGamesNearMe(GameSearchList* gslClicked);
    void getPicsClick();
    void test12Click();
    void test24Click();

    [[nodiscard]] int checkGPSOn() const;
    /// The create-game dialog of the colour theme in the settings.
    [[nodiscard]] Dialog& themeCreateGamePanel();
    [[nodiscard]] const QString& gameNameText() const { return m_gameNameText; }
    /// The player has named a new game and is on the way to its options.
    [[nodiscard]] bool leaving() const { return m_leaving; }

private:
    [[nodiscard]] bool sciFi() const;
    void finishCreateGame();
    Task finishCreateGame2();
    void finishFindGamesNearMe();
    void triggerLeave();
    Task createAndStartGame(Game game);
    bool gameCreated(const std::string& data, bool error);
    bool aiCreated(const std::string& data, bool error);
    bool gridCreated(const std::string& data, bool error);

    Session& m_session;
    PrevGameDataLoader& m_prevGame;
    GameCom& m_games;
    Dialog& m_connectionWarning;
    Screen m_screen;
    LocationSource* m_gl = nullptr;
    GameSearchList* m_gsl = nullptr;
    QString m_gameNameText;
    bool m_leaving = false;
};

} // namespace vellomar
