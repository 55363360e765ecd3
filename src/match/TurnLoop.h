#pragma once

// The turn loop of the match screen. The server decides whose turn it is; this follows it. In
// the local player's turn it lets two cards be tapped and posts each flip; in every other turn it
// polls for the mover's flips and turns the same cards here. Whenever its picture of the turn may
// be stale it reads the whole turn state again and brings the table into line (the
// reconciliation). A new turn of the local player opens once the server says it may go.

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "match/MatchState.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>

#include <cstdint>
#include <functional>
#include <optional>

namespace vellomar {

class Card;
class Dialog;
class GameCom;
class Table;
struct Session;

class TurnLoop : public Component {
    Q_OBJECT

public:
    /// Pacing of the polls, in seconds.
    static constexpr Seconds kPollEvery = 3s; ///< flip polls in another player's turn
    static constexpr Seconds kSecondCardPoll = 1s; ///< the first poll after another's first card
    static constexpr Seconds kMayIGoEvery = 1s;
    static constexpr Seconds kOwnTurnWatch = 5s; ///< an own turn without a timer asks if it still is
    static constexpr Seconds kReadAgain = 2s; ///< while the server still reports a turn that ended here
    static constexpr Seconds kChatCloses = 0.5s;
    /// Flip answers in a row at one cursor before the turn state is read again.
    static constexpr int kRepeatLimit = 10;
    /// Poll seconds without an own turn after which the application quits.
    static constexpr double kIdleQuit = 1800;

    /// What the loop asks of the rest of the screen.
    struct Screen {
        std::function<void(const QString&)> banner;
        std::function<void()> yourTurnSound;
        /// A new turn came from the server: what belongs to the old one is dropped.
        std::function<void()> newTurn;
        std::function<void()> checkForGameOver;
        /// The turn state cannot be read: leave the match.
        std::function<void()> leave;
        std::function<bool()> chatVisible;
        std::function<void()> hideChat;
        std::function<void()> rosterChanged;
        std::function<bool()> gameIsStarted;
        std::function<void()> quit;
    };

    TurnLoop(Scene& scene, Session& session, GameCom& games, MatchState& state, Table& table);

    void setScreen(Screen screen) { m_screen = std::move(screen); }
    void setConnectionWarning(Dialog* warning) { m_connectionWarning = warning; }

    // What the cards ask, through the screen.
    [[nodiscard]] bool canClickCard() const;
    void flipCardCall(Card& card);
    void cardClicked();
    void firstCardShown();
    Task waitForCardToTurn();

    /// The table is dealt: taps may open and the turn goes to its player.
    void dealt();
    /// Moves the cursor to the next card of the turn; past the second it reads the turn state.
    void incTurn();
    void reconcileTurn();
    /// Hands the turn to `player`; none is another player's turn.
    void turnSwitched(const std::optional<PlayerData>& player);
    /// A touch at `point` of a view `size` pixels large; taken at the next frame.
    void touch(QPointF point, QSizeF size);
    /// The application was paused (true) or resumed.
    void pauseChanged(bool paused);

    /// The player whose turn it is as the last turn answer has it; 0 before one.
    [[nodiscard]] int whosTurn() const;
    /// The last roster player with `playerID`, or with turn order 0 for 0; none without one.
    [[nodiscard]] std::optional<PlayerData> getCurrentPlayer(int playerID) const;
    [[nodiscard]] bool currentPlayerIsMe() const;

    [[nodiscard]] const std::optional<TurnData>& turnData() const { return m_turnData; }
    [[nodiscard]] float timeLeft() const { return m_timeLeft; }
    [[nodiscard]] int currentTurnID() const { return m_currentTurnID; }

protected:
    void onUpdate() override;
    void onPause(bool paused) override;

private:
    void checkForTouch();
    void ownTurnFrame();
    void otherTurnFrame();
    void watchOwnTurn();
    [[nodiscard]] bool isRotatingFirstCard();
    void postFlip(QPointer<Card> card, int turn, int selection, int col, int row);
    void cardTurned(int turn, const std::string& answer, bool error);
    void playerTimedOut(bool byThisDevice);
    void sendSkip();
    bool gotTurnInfo(const std::string& answer, bool error);
    void applyRosterAndGrid(const std::string& answer);
    void gotGridInGame();
    void reconcileCard(const CardData& cd);
    void restoreRefusedCard();
    /// Reads this turn's first flip from the server: this device may not know it (a late entry,
    /// a refused first card) while the server already holds it.
    void readFirstCard(int turn);
    void takeFirstCard(int turn, const std::string& answer);
    /// Opens the taps of this device's own turn once nothing holds them closed.
    void openTaps();
    void checkForFriends();
    Task canIGoYet(int turn);
    Task iCanGoNow2(int turn);

    Session& m_session;
    GameCom& m_games;
    MatchState& m_state;
    Table& m_table;
    Screen m_screen;
    QPointer<Dialog> m_connectionWarning;

    std::optional<TurnData> m_turnData;
    int m_currentTurnID = 0;
    int m_currentTurnRepeat = -1;
    int m_currentCardSelectionRepeat = -1;
    int m_currentTurnRepeatCounter = 0;
    Seconds m_waitForCardToTurnDelay = kPollEvery;
    bool m_checkingForCardToTurn = false;
    double m_waitForMyTurnTotal = 0;
    float m_timeLeft = 0;
    int m_tmpTimeLeft = 0;
    bool m_currentPauseState = false;

    bool m_turnKnown = false; ///< a turn answer (or the deal of a fresh game) set the turn
    bool m_reconciling = false; ///< a turn state read is on its way
    bool m_reconcilePending = false; ///< asked for while a card moved, or while a read was out
    bool m_turnEnded = false; ///< this device finished the turn; the server must move on
    bool m_skipOwed = false; ///< this device's timer ended the turn; the skip goes with each read
    QPointer<Card> m_refusedFlip; ///< the server refused this card's flip
    bool m_firstCardUnknown = false; ///< the server may hold a first card of this turn unseen here

    struct Touch {
        QPointF point;
        QSizeF size;
    };
    std::vector<Touch> m_touches;
};

} // namespace vellomar
