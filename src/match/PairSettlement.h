#pragma once

// Settles the two open cards of a turn on this device: a pair leaves the table (after the
// caption panel and the server's verdict when it has a picture), a miss turns back, and the
// local player's figures are counted. Each way ends by moving the turn cursor on.

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "match/MatchState.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace vellomar {

class MatchCaption;
class MatchPopupBox;
class Table;
class TurnLoop;
struct Session;

class PairSettlement : public Component {
    Q_OBJECT

public:
    static constexpr Seconds kPanelAfter = 1s; ///< the guesser sees the pair a moment first
    static constexpr Seconds kSettleAfterVerdict = 1s;
    static constexpr Seconds kPauseAfterPair = 2s;
    /// Match animation numbers: "Random" draws one from 0 up to but not including `kDrawnBelow`.
    static constexpr int kRandomAnimation = 13;
    static constexpr int kDrawnBelow = 12;

    struct Screen {
        std::function<void(const QString&)> banner;
        std::function<void()> checkForGameOver;
        std::function<void()> guessCorrectSound;
        std::function<void()> guessIncorrectSound;
        std::function<void()> bringPanelsToFront;
        /// The photo address of a loaded picture; empty when it is not loaded.
        std::function<QString(int pictureId)> picture;
        /// The game's pictures are loaded (none in a game without pictures).
        std::function<bool()> picturesLoaded;
        std::function<bool()> portrait;
    };

    PairSettlement(Scene& scene, Session& session, MatchState& state, Table& table, TurnLoop& turns,
        MatchCaption& caption, MatchPopupBox& popup);

    void setScreen(Screen screen) { m_screen = std::move(screen); }

    /// Called by the second card of a turn once it is back in its place.
    void compareCards();
    /// The verdict, from the caption panel; none for a pair without a caption.
    void afterCompare(std::optional<MatchResults> results, int points, bool matcher);
    /// A new turn: whatever of the old pair is still waiting is dropped.
    void cancel();

    /// The right caption of each face, by suit name and value ("HEART11").
    [[nodiscard]] const QHash<QString, QString>& correctCaptions() const { return m_correctCaptions; }
    /// Goes on from what an earlier screen of the same match knew.
    void setCorrectCaptions(QHash<QString, QString> captions) { m_correctCaptions = std::move(captions); }
    static QString captionKey(const CardData& cd);
    /// The extra points of a right caption for a pair of `points`.
    static int captionBonus(int points);

private:
    void afterCompare2(std::optional<MatchResults> results);
    Task afterCompare3(MatchResults results);
    Task closeCardDelayOnMatch();
    Task showMatchScreen(bool useDelay);
    void closeOpenCards();
    [[nodiscard]] int drawAnimation();

    Session& m_session;
    MatchState& m_state;
    Table& m_table;
    TurnLoop& m_turns;
    MatchCaption& m_caption;
    MatchPopupBox& m_popup;
    Screen m_screen;
    QHash<QString, QString> m_correctCaptions;
};

} // namespace vellomar
