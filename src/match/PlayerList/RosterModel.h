#pragma once

// The roster panel's rows for QML: team headers and player rows of the current game, redrawn
// from the session's last roster answer. A list view that reuses its delegates is the row pool.

#include "DataStructs/Records.h"
#include "match/PlayerList/Roster.h"

#include <QAbstractListModel>

#include <functional>

namespace vellomar {

struct Session;

class RosterModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString countText READ countText NOTIFY countTextChanged)

public:
    enum Role { KindRole = Qt::UserRole + 1, NameRole, ScoreRole, MarkRole, ColorRole, TeamRole, SelectedRole };

    explicit RosterModel(Session& session, QObject* parent = nullptr);

    /// Redraws from the session's roster; nothing without one. `showTeams` off lists the
    /// friend-request candidates, where a tap only selects.
    void refresh();
    /// Shows `players` in place of the session's roster, for good: the friend-request
    /// candidates, which the roster poll must not replace.
    void setPlayers(std::vector<PlayerData> players);
    bool showTeams = true;
    /// Cleared when the game starts: scores show and the ready marks go.
    bool waitingForStart = true;

    [[nodiscard]] const QString& countText() const { return m_view.countText; }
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
    Session& m_session;
    std::vector<PlayerData> m_players;
    RosterView m_view;
    bool m_ownList = false;
};

} // namespace vellomar
