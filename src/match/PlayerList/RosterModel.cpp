/*
 * Feeds the roster panel's list view from the session. Both refreshes end in redraw, which copies
 * the session's players, has applyTeamScores and arrangeRoster shape them into m_view, and then
 * marks pulses and connections. A line's playerIndex points into m_players, so m_view and
 * m_players are replaced together between beginResetModel and endResetModel. setPlayers switches
 * for good to a list of its own, after which both refreshes do nothing. step and stopPulsingTeams
 * touch only the pulse and report it through dataChanged.
 */
#include "match/PlayerList/RosterModel.h"

#include "match/Log.h"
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
    // Read before redraw, which overwrites the count. A roster growing from 2 to 3 alerts; growth
    // already drawn by refreshPlayersFromReconcile does not alert later, since that redraw updated
    // the count too.
    const std::size_t before = m_playerCountVar;
    redraw();
    if (waitingForStart && m_players.size() > before && alert)
        alert();
}

void RosterModel::refreshPlayersFromReconcile()
{
    if (m_ownList || !m_session.pld || !m_session.game)
        return;
    redraw();
}

void RosterModel::redraw()
{
    beginResetModel();
    m_players = m_session.pld->players;
    // A game without teams gets its order by score from here, as applyTeamScores returns early for
    // it.
    if (showTeams)
        std::stable_sort(m_players.begin(), m_players.end(),
            [](const PlayerData& a, const PlayerData& b) { return a.score > b.score; });
    const std::vector<int> teamScores = applyTeamScores(m_players, *m_session.game);
    m_view = arrangeRoster(m_players, *m_session.game, teamScores, showTeams, waitingForStart);
    m_winnerText = gameIsOver && showTeams ? winnersText(m_players, *m_session.game) : QString();
    markTeamsAndConnections();
    // Invitations that were turned down show who will not come.
    if (showTeams && waitingForStart)
        for (const std::string& name : m_session.pld->declined) {
            RosterLine line;
            line.kind = RosterLine::Kind::Declined;
            line.color = kSelectedRowColor;
            line.name = QString::fromStdString(name);
            line.readyMark = tr("unavailable");
            m_view.lines.push_back(std::move(line));
        }
    endResetModel();
    emit countTextChanged();
    m_playerCountVar = m_players.size();
    // Hands the flag on: the first redraw ends with m_secondRefresh set, the second with both
    // cleared, so icons can appear from the third on.
    m_secondRefresh = m_firstRefresh;
    m_firstRefresh = false;
}

void RosterModel::markTeamsAndConnections()
{
    const bool ignoreConnection = m_firstRefresh || m_secondRefresh || gameIsOver;
    // A default QDateTime is invalid, and connectionLost answers false for it, so no row gets an
    // icon and no separate case is needed.
    const QDateTime now = clock && !ignoreConnection ? clock() : QDateTime();
    const std::optional<PlayerData>& own = m_session.pd;
    for (RosterLine& line : m_view.lines) {
        if (line.kind == RosterLine::Kind::TeamHeader) {
            qCDebug(lcMatch) << "Team" << line.team << "full?" << (line.teamFull ? "True" : "False");
            // Teams are fixed once the game has started; a watcher has no player to move.
            line.pulsing = own && waitingForStart && !m_hasJoinedTeam && !line.noFlash && !line.teamFull
                && line.team != own->team;
            continue;
        }
        if (line.playerIndex < 0)
            continue;
        const PlayerData& player = m_players[static_cast<std::size_t>(line.playerIndex)];
        line.connectionLost = !player.ai_player && player.uploaded && connectionLost(player, now);
    }
}

void RosterModel::stopPulsingTeams()
{
    qCDebug(lcMatch) << "STOP PULSING TEAMS!!!!!!";
    // Nothing in this class sets this back, so later redraws mark no header either; the loop
    // clears those already shown without waiting for the next roster.
    m_hasJoinedTeam = true;
    for (int i = 0; i < rowCount(); ++i) {
        RosterLine& line = m_view.lines[static_cast<std::size_t>(i)];
        if (!line.pulsing)
            continue;
        line.pulsing = false;
        const QModelIndex changed = index(i);
        emit dataChanged(changed, changed, {PulsingRole, TapAlphaRole, TeamAlphaRole, ScoreAlphaRole});
    }
}

void RosterModel::step(float seconds)
{
    // The phase stands still while no header pulses, and the backward search below can count on
    // finding a line.
    const auto first = std::ranges::find_if(m_view.lines, &RosterLine::pulsing);
    if (first == m_view.lines.end())
        return;
    m_pulse.step(seconds);
    const auto last = std::find_if(m_view.lines.rbegin(), m_view.lines.rend(), [](const RosterLine& line) {
        return line.pulsing;
    }).base();
    emit dataChanged(index(static_cast<int>(first - m_view.lines.begin())),
        index(static_cast<int>(last - m_view.lines.begin()) - 1), {TapAlphaRole, TeamAlphaRole, ScoreAlphaRole});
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
    // Declined lines have playerIndex -1 and must not reach the lookup in m_players below.
    if (tapped.kind == RosterLine::Kind::Declined)
        return;
    if (tapped.kind == RosterLine::Kind::TeamHeader) {
        // "Unassigned" gathers the players of no team: there is no team to join.
        if (showTeams && teamClicked && tapped.team > 0)
            teamClicked(tapped.team);
        return;
    }
    PlayerData& player = m_players[static_cast<std::size_t>(tapped.playerIndex)];
    if (!showTeams) {
        // The selection lives in m_players, which redraw would overwrite with the session's copy.
        // A list given by setPlayers is not redrawn, so it keeps its selection.
        player.selected = !player.selected;
        const QModelIndex changed = index(line);
        emit dataChanged(changed, changed, {SelectedRole, ColorRole});
        return;
    }
    if (m_session.pd && m_session.pd->id == player.id)
        return;
    // The reference points into m_players, so a handler must not hold on to it past the next
    // redraw or setPlayers.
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
    // The index test comes first: headers and declined lines carry -1, which the cast would turn
    // into a huge index.
    const bool selected
        = line.playerIndex >= 0 && m_players[static_cast<std::size_t>(line.playerIndex)].selected && !showTeams;
    switch (role) {
    case KindRole:
        switch (line.kind) {
        case RosterLine::Kind::TeamHeader:
            return QStringLiteral("team");
        case RosterLine::Kind::Declined:
            return QStringLiteral("declined");
        case RosterLine::Kind::Player:
            return QStringLiteral("player");
        }
        return {};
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
    case ConnectionRole:
        return line.connectionLost;
    case PulsingRole:
        return line.pulsing;
    // A header that does not pulse shows its label and score and no hint.
    case TapAlphaRole:
        return line.pulsing ? m_pulse.tapText : 0.0F;
    case TeamAlphaRole:
        return line.pulsing ? m_pulse.teamText : 1.0F;
    case ScoreAlphaRole:
        return line.pulsing ? m_pulse.scoreText : 1.0F;
    default:
        return {};
    }
}

QHash<int, QByteArray> RosterModel::roleNames() const
{
    // QML delegates find the roles by these names at run time, so the compiler does not notice a
    // renamed one. A new role needs an entry here as well as a case in data().
    return {{KindRole, "kind"}, {NameRole, "name"}, {ScoreRole, "score"}, {MarkRole, "mark"}, {ColorRole, "rowColor"},
        {TeamRole, "team"}, {SelectedRole, "selected"}, {ConnectionRole, "connectionLost"}, {PulsingRole, "pulsing"},
        {TapAlphaRole, "tapAlpha"}, {TeamAlphaRole, "teamAlpha"}, {ScoreAlphaRole, "scoreAlpha"}};
}

} // namespace vellomar
