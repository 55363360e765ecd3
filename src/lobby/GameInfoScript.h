#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "lobby/PanelHooks.h"

#include <QPointer>

namespace vellomar {

class GameCom;
class PictureCom;
class PlayerDataLoader;
class PrevGameDataLoader;
struct Session;

/// The panel that shows one game and acts on it: the game search's information panel (join),
/// the invitation panel (join, decline, later) and the in-progress panel (rejoin, leave). A join
/// or rejoin ends in the picture screen or the match.
class GameInfoScript : public Component, public InvitationPanel {
    Q_OBJECT
    WIDGET(Label, creator)
    WIDGET(Label, gameName)
    WIDGET(Label, cardCount)
    WIDGET(Label, playerCount)
    WIDGET(Widget, buttons)
    WIDGET(Dialog, errorPanel)
    WIDGET(Label, errorText)

public:
    static constexpr Seconds kErrorDelay {0.4};
    static constexpr Seconds kRejoinDelay {1};

    struct Services {
        Session& session;
        GameCom& games;
        PictureCom& pictures;
        PlayerDataLoader& playerData;
        PrevGameDataLoader& prevGame;
    };
    GameInfoScript(Scene& scene, Services services);

    /// The panel this one stands on: shown again, with the main screen's backdrop, when a
    /// decline or a later closes it. Set by whoever owns the panel.
    QPointer<Dialog> panel;
    /// The search's information and list dialogs, for a join from the search that fails.
    QPointer<Dialog> gameInfoPanel;
    QPointer<Dialog> gameListPanel;
    /// Brings the main screen's backdrop and game buttons back once the panel closes.
    std::function<void()> restoreBackground;
    /// Puts the invitation to game `id` away when the player answers it later; set by the
    /// invitations of the main screen.
    std::function<void(int id)> putAway;
    /// The screen's connection warning, which its view draws; set by the scene.
    QPointer<Dialog> connectionWarning;

    Game selectedGame;
    /// The user's player in the unfinished game on the in-progress panel; none for a game that
    /// the user only watches.
    std::optional<PlayerData> heldPlayer;
    /// The unfinished game has begun: a rejoin goes straight to the match.
    bool startedGame = false;
    /// The in-progress panel shows a game: Rejoin puts it into the session.
    bool inProgressShown = false;
    bool gameInvite = false;
    int inviteID = 0;

    Q_INVOKABLE void joinGame();
    Q_INVOKABLE void declineJoinGame();
    Q_INVOKABLE void laterJoinGame();
    Q_INVOKABLE void rejoinGame();
    Q_INVOKABLE void leaveGame();
    void displayGameInfo(const Game& game);
    void displayInvitation(const Game& game, int inviteID, bool fromSMS) override;
    /// Offers the user's unfinished game, with the user's player in it as the server has it now
    /// and whether the game has begun. Both reach the session only when Rejoin is pressed: until
    /// then the roster poll would make the user look present. Without a player the user is the
    /// game's creator who only watches it.
    void displayInProgress(const Game& game, std::optional<PlayerData> player, bool started);
    [[nodiscard]] bool fullyShown() const override { return panel && panel->isVisible(); }
    /// A join is under way: the panel keeps its game and hides its buttons until it ends.
    [[nodiscard]] bool joining() const override { return m_joining; }
    /// The panel's game is in the session (a join that came through, or Rejoin pressed) and the
    /// screen is on its way to it.
    [[nodiscard]] bool leaving() const { return m_leaving; }

    bool gameJoined(const std::string& res, bool error);
    bool gameLeft(const std::string& res, bool error);
    bool declined(const std::string& res, bool error);
    bool doneLoadingCardBack();
    void setErrorPanel(const QString& errorMessage);

    /// The scene a rejoin goes to, from the session's game and player.
    [[nodiscard]] QString rejoinScene();

signals:
    void closed();

private:
    Task joinBackendGame();
    Task leaveBackendGame();
    Task leaveToScreen();
    Task showError();
    void deactivateGame();
    void closePanel();

    Session& m_session;
    GameCom& m_games;
    PictureCom& m_pictures;
    PlayerDataLoader& m_playerData;
    PrevGameDataLoader& m_prevGame;
    std::optional<PlayerData> m_joined;
    bool m_joining = false;
    bool m_leaving = false;
};

} // namespace vellomar
