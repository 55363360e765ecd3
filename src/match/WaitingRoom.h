#pragma once

// The waiting room of the match screen: the start and ready polls, the creator's start (computer
// players, grid, start) and the preparation of the started game that every device runs (fresh
// game record, grid, roster, who begins). It hands the table a game ready to deal.

#include "DataStructs/Records.h"
#include "com/Requests.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <functional>

namespace vellomar {

class GameCom;
class PlayerListLoader;
struct Session;

class WaitingRoom : public Component {
    Q_OBJECT
    WIDGET(Button, startGameButton)
    WIDGET(Button, inviteToGameButton)
    WIDGET(Button, okListButton)
    WIDGET(Label, notReadyText)

public:
    static constexpr Seconds kFirstPoll = 5s;
    static constexpr Seconds kPollEvery = 3s;
    /// Seats that the creator leaves free are taken by computer players of this difficulty.
    static constexpr int kComputerDifficulty = 5;

    enum class Phase { Waiting, Starting, Started, Failed };
    Q_ENUM(Phase)

    WaitingRoom(Scene& scene, Session& session, GameCom& games, PlayerListLoader& loader);

    /// What the owning screen does at the waiting room's turning points.
    struct Screen {
        std::function<void(const QString&)> showError;
        std::function<void(const QString&)> showWarning;
        std::function<void()> hideRosterPanel;
        std::function<void()> closeModal; ///< the start's question or refusal, once the game has begun
        std::function<void()> rosterChanged; ///< redraw the roster from the session
        /// The game is starting on this device: the screen never sleeps from now on.
        std::function<void()> gameStarting;
        /// The game, grid and roster are fresh; `myTurn` when the local player begins.
        std::function<void(bool myTurn)> gameReady;
    };
    void setScreen(Screen screen) { m_screen = std::move(screen); }
    void setConnectionWarning(Dialog* warning) { m_connectionWarning = warning; }

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] bool gameIsStarted() const { return m_phase != Phase::Waiting; }

    /// The creator's start button.
    Q_INVOKABLE void startGame();
    /// The creator accepted to start with seats free.
    Q_INVOKABLE void acceptWarning();
    /// Every device comes here when the server reports the game started.
    void prepareGameStart();

    /// The first player of the roster whose turn order is `turn` (the last such); none without a roster.
    [[nodiscard]] std::optional<PlayerData> getCurrentPlayer(int turn) const;

protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

private:
    void askReady();
    /// Tells the server that this player has entered the match, until it is told.
    void sendReady();
    void runStartGame();
    /// A game or grid that the server refuses leaves the player nowhere: back to the main screen.
    void abandon(const char* what, const std::string& answer);
    /// The roster of the start, which says who begins.
    /// The started game and then its grid, each asked again until it comes or is refused.
    void readStartGame();
    void readStartGrid();
    void readStartRoster();
    /// The server writes speed 0 for the fastest; the match plays it as 4, after every game answer.
    static void mapSpeed(Game& game);

    Session& m_session;
    GameCom& m_games;
    PlayerListLoader& m_loader;
    Screen m_screen;
    QPointer<Dialog> m_connectionWarning;
    Phase m_phase = Phase::Waiting;
    /// The creator's start is on its way to the server: the start button stays away meanwhile.
    bool m_startSent = false;
    Seconds m_waitToStartDelay = kFirstPoll;
};

} // namespace vellomar
