#pragma once

// The roster panel's rows for QML: team headers and player rows of the current game, redrawn
// from the session's last roster answer. A list view that reuses its delegates is the row pool.

#include "DataStructs/Records.h"
#include "match/PlayerList/Roster.h"

#include <QAbstractListModel>
#include <QDateTime>

#include <functional>

namespace vellomar {

struct Session;

class RosterModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString countText READ countText NOTIFY countTextChanged)
    /// Who won, once the game is over; empty before.
    Q_PROPERTY(QString winnerText READ winnerText NOTIFY countTextChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        NameRole,
        ScoreRole,
        MarkRole,
        ColorRole,
        TeamRole,
        SelectedRole,
        ConnectionRole,
        PulsingRole,
        TapAlphaRole,
        TeamAlphaRole,
        ScoreAlphaRole,
    };

    explicit RosterModel(Session& session, QObject* parent = nullptr);

    /// Redraws from the session's roster answer; nothing without one. While the game waits for
    /// its start, a roster that has grown plays `alert`. `showTeams` off lists the
    /// friend-request candidates, where a tap only selects.
    void refresh();
    /// Redraws after a grid or turn answer replaced the roster: nobody has arrived.
    void refreshPlayersFromReconcile();
    /// The user joined a team from this panel: no header invites a tap any more.
    void stopPulsingTeams();
    /// Moves the pulse of the headers that invite a tap on by a frame.
    void step(float seconds);
    /// Shows `players` in place of the session's roster, for good: the friend-request
    /// candidates, which the roster poll must not replace.
    void setPlayers(std::vector<PlayerData> players);
    bool showTeams = true;
    /// Cleared when the game starts: scores show, the ready marks go, and teams are fixed.
    bool waitingForStart = true;
    /// Set at game over: the final standings show no connection icons.
    bool gameIsOver = false;
    /// A player arrived in the waiting room.
    std::function<void()> alert;
    /// The time now, for the connection icons; unset shows none.
    std::function<QDateTime()> clock;
    [[nodiscard]] bool hasJoinedTeam() const { return m_hasJoinedTeam; }
    [[nodiscard]] const TeamPulse& pulse() const { return m_pulse; }

    [[nodiscard]] const QString& countText() const { return m_view.countText; }
    [[nodiscard]] const QString& winnerText() const { return m_winnerText; }
    [[nodiscard]] const std::vector<PlayerData>& players() const { return m_players; }
    [[nodiscard]] const RosterView& view() const { return m_view; }

    /// A tap on a line: a candidate row toggles its selection; any other row that is not the
    /// user's own goes to `playerClicked`; a header goes to `teamClicked`.
    Q_INVOKABLE void tap(int line);
    std::function<void(const PlayerData&)> playerClicked;
    std::function<void(int team)> teamClicked;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countTextChanged();

private:
    void redraw();
    void markTeamsAndConnections();

    Session& m_session;
    std::vector<PlayerData> m_players;
    RosterView m_view;
    QString m_winnerText;
    bool m_ownList = false;
    TeamPulse m_pulse;
    bool m_hasJoinedTeam = false;
    std::size_t m_playerCountVar = 0; ///< players listed at the last redraw
    // The first two redraws show no connection icons: the players' calls were not yet seen.
    bool m_firstRefresh = true;
    bool m_secondRefresh = false;
};

} // namespace vellomar
