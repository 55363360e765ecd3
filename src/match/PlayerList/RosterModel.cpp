#include "match/PlayerList/RosterModel.h"

#include "session/Session.h"

#include <algorithm>

namespace vellomar {

RosterModel::RosterModel(Session& session, QObject* parent)
    : QAbstractListModel(parent)
    , m_session(session)
{
}

void RosterModel::refresh()
{
    if (m_ownList || !m_session.pld || !m_session.game)
        return;
    beginResetModel();
    m_players = m_session.pld->players;
    if (showTeams)
        std::stable_sort(m_players.begin(), m_players.end(),
            [](const PlayerData& a, const PlayerData& b) { return a.score > b.score; });
    const std::vector<int> teamScores = applyTeamScores(m_players, *m_session.game);
    m_view = arrangeRoster(m_players, *m_session.game, teamScores, showTeams, waitingForStart);
    endResetModel();
    emit countTextChanged();
}

void RosterModel::setPlayers(std::vector<PlayerData> players)
{
    beginResetModel();
    m_ownList = true;
    showTeams = false;
    m_players = std::move(players);
    const Game game = m_session.game.value_or(Game {});
    m_view = arrangeRoster(m_players, game, {}, false, false);
    // A candidate is asked for friendship, not scored.
    for (RosterLine& line : m_view.lines) {
        line.scoreText.clear();
        line.readyMark.clear();
    }
    endResetModel();
    emit countTextChanged();
}

void RosterModel::tap(int line)
{
    if (line < 0 || line >= static_cast<int>(m_view.lines.size()))
        return;
    const RosterLine& tapped = m_view.lines[static_cast<std::size_t>(line)];
    if (tapped.kind == RosterLine::Kind::TeamHeader) {
        // "Unassigned" gathers the players of no team: there is no team to join.
        if (showTeams && teamClicked && tapped.team > 0)
            teamClicked(tapped.team);
        return;
    }
    PlayerData& player = m_players[static_cast<std::size_t>(tapped.playerIndex)];
    if (!showTeams) {
        player.selected = !player.selected;
        const QModelIndex changed = index(line);
        emit dataChanged(changed, changed, {SelectedRole, ColorRole});
        return;
    }
    if (m_session.pd && m_session.pd->id == player.id)
        return;
    if (playerClicked)
        playerClicked(player);
}

int RosterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_view.lines.size());
}

QVariant RosterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RosterLine& line = m_view.lines[static_cast<std::size_t>(index.row())];
    const bool selected
        = line.playerIndex >= 0 && m_players[static_cast<std::size_t>(line.playerIndex)].selected && !showTeams;
    switch (role) {
    case KindRole:
        return line.kind == RosterLine::Kind::TeamHeader ? QStringLiteral("team") : QStringLiteral("player");
    case NameRole:
        return line.name;
    case ScoreRole:
        return line.scoreText;
    case MarkRole:
        return line.readyMark;
    case ColorRole:
        return selected ? kSelectedRowColor : line.color;
    case TeamRole:
        return line.team;
    case SelectedRole:
        return selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> RosterModel::roleNames() const
{
    return {{KindRole, "kind"}, {NameRole, "name"}, {ScoreRole, "score"}, {MarkRole, "mark"}, {ColorRole, "rowColor"},
        {TeamRole, "team"}, {SelectedRole, "selected"}};
}

} // namespace vellomar
