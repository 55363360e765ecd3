#pragma once

// The end of a match and the ways out of it: the final standings (or, in landscape, the whole
// table face up with the right captions), the winner's or loser's sound, the match recorded in
// the local statistics and the overall score reported; leaving, repeating the same game, and
// the SMS invitations.

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "match/MatchState.h"

#include <functional>

namespace vellomar {

class GameCom;
class PairSettlement;
class PlayerCom;
class Table;
struct Session;

class GameOver : public Component {
    Q_OBJECT
    WIDGET(Button, quitGameButton)
    WIDGET(Button, restartGameButton)
    WIDGET(Button, cardsButton)
    WIDGET(Button, cards2Button)
    WIDGET(Dialog, confirmLeave)
    WIDGET(Dialog, captionPanel)
    WIDGET(Label, captionText)
    WIDGET(Dialog, buttons)
    WIDGET(Dialog, turnWidget)
    /// The trigger "Leave": the screen's panels play their way out.
    Q_PROPERTY(bool leaving READ leaving NOTIFY leavingChanged)

public:
    static constexpr Seconds kStandingsAfter = 1s;
    static constexpr Seconds kLeaveAnimation = 1s;
    static constexpr Seconds kReloadAfterCopy = 2s;

    struct Services {
        Session& session;
        GameCom& games;
        PlayerCom* players; ///< null: the score is not reported
        MatchState& state;
        Table& table;
        PairSettlement& settlement;
    };
    struct Screen {
        std::function<void(const QString&)> banner;
        std::function<void()> winnerSound;
        std::function<void()> loserSound;
        std::function<void()> showRoster;
        std::function<void()> hideRoster;
        std::function<void()> rosterGameOver; ///< the roster shows the final scores
        std::function<void()> fireLeave; ///< the screen's own panels go with the leave
        std::function<void(const QString&)> tell; ///< a notice in front of the screen's panels
        std::function<bool()> portrait;
        std::function<void(const UserStats&)> saveStats;
        std::function<void()> clearPlayerData;
        std::function<DateTime()> now;
        /// Offers friend requests before leaving; calls its argument to go on. Unset: leave at once.
        std::function<void(std::function<void()> leave)> offerFriendRequests;
    };

    explicit GameOver(Scene& scene, Services services);
    void setScreen(Screen screen) { m_screen = std::move(screen); }
    void setConnectionWarning(Dialog* warning) { m_connectionWarning = warning; }

    /// Ends the match when the server's grid shows every card found.
    void checkForGameOver();
    [[nodiscard]] bool didWin() const;
    /// Lays the whole table face up for browsing (the landscape scene).
    void revealCards();

    /// The quit button: after the match leaves at once, before it asks first.
    Q_INVOKABLE void confirmExit();
    Q_INVOKABLE void closeConfirmExit();
    Q_INVOKABLE void confirmLeaveEarly();
    /// The leave flow: friend requests first, then leave the game and go to the main screen.
    Q_INVOKABLE void gotoMain();
    Q_INVOKABLE void runGoToMain();
    /// The creator copies the finished game and everyone starts again.
    Q_INVOKABLE void repeatSameGame();

    [[nodiscard]] bool leaving() const { return m_leavingShown; }

signals:
    void leavingChanged();

private:
    /// Closes the table's banner and buttons and fires "Leave".
    void playLeave();
    Task showStandings();
    Task leaveAndGo();
    Task repeat(Game finished);
    bool gameLeft(const std::string& answer, bool error);
    void recordMatch();

    Session& m_session;
    GameCom& m_games;
    PlayerCom* m_players;
    MatchState& m_state;
    Table& m_table;
    PairSettlement& m_settlement;
    Screen m_screen;
    QPointer<Dialog> m_connectionWarning;
    bool m_cardsRevealed = false;
    bool m_leaving = false;
    bool m_leavingShown = false;
    bool m_repeating = false;
    std::optional<Game> m_finished; ///< the game that the repeat copies
    bool m_leftFinished = false; ///< the server has taken this player's leave
};

} // namespace vellomar
