/*
 * Turns the session's last roster into rows and reports a tap to whoever set the callbacks. A
 * rebuild runs from recipientList() through arrangeRecipients() into the model, on opening and
 * then at intervals while the panel shows. m_hasSelectedPlayer ties the parts together: once a tap
 * or the default has set it, later rebuilds offer no default.
 */
#include "match/PlayerList/PlayerTeamDropdown.h"

#include "DataStructs/Json.h"
#include "match/Log.h"
#include "session/Session.h"

namespace vellomar {

void RecipientModel::reset(std::vector<PlayerData> players, std::vector<RecipientLine> lines)
{
    // Both vectors are replaced inside one reset, because a line's playerIndex points into the
    // players of the same rebuild.
    beginResetModel();
    m_players = std::move(players);
    m_lines = std::move(lines);
    endResetModel();
}

int RecipientModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant RecipientModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RecipientLine& line = m_lines[static_cast<std::size_t>(index.row())];
    switch (role) {
    case KindRole:
        return line.kind == RecipientLine::Kind::TeamHeader ? QStringLiteral("team") : QStringLiteral("player");
    case NameRole:
        return line.name;
    case ColorRole:
        return line.color;
    case TeamRole:
        return line.team;
    default:
        return {};
    }
}

QHash<int, QByteArray> RecipientModel::roleNames() const
{
    return {{KindRole, "kind"}, {NameRole, "name"}, {ColorRole, "rowColor"}, {TeamRole, "team"}};
}

PlayerTeamDropdown::PlayerTeamDropdown(Scene& scene, const Session& session)
    : Component(scene)
    , m_session(session)
{
    m_panel.setTag(QStringLiteral("PopupPanel2")); // the theme restyles it by its tag
}

void PlayerTeamDropdown::getPlayersFromServer()
{
    if (!m_session.pld || !m_session.game)
        return;
    std::vector<PlayerData> list = recipientList(m_session.pld->players);
    // The first entry is "All", so a list of two is the smallest with someone to write to.
    if (list.size() > 1 && !m_hasSelectedPlayer) {
        // "All" is the choice until the user makes one. The caption is the chat panel's to
        // write: it names whoever the next line goes to.
        m_hasSelectedPlayer = true;
        if (onDefaultChosen)
            onDefaultChosen(list.front());
    }
    const std::optional<int> me = m_session.pd ? std::optional<int>(m_session.pd->id) : std::nullopt;
    // The lines are arranged first, while the list is still whole; the next statement moves it
    // into the model.
    std::vector<RecipientLine> lines = arrangeRecipients(list, *m_session.game, me);
    m_model.reset(std::move(list), std::move(lines));
}

void PlayerTeamDropdown::tap(int line)
{
    const auto& lines = m_model.lines();
    // A rebuild can shorten the list, so the row from the view is checked against the lines held
    // now.
    if (line < 0 || line >= static_cast<int>(lines.size()))
        return;
    const RecipientLine& tapped = lines[static_cast<std::size_t>(line)];
    if (tapped.kind == RecipientLine::Kind::TeamHeader)
        teamClicked(tapped.team);
    else
        playerClicked(m_model.players()[static_cast<std::size_t>(tapped.playerIndex)]);
}

void PlayerTeamDropdown::playerClicked(const PlayerData& player)
{
    qCInfo(lcMatch) << "Player clicked:" << toJson(player).c_str();
    // A computer player cannot be chosen: the panel stays open and the recipient unchanged.
    if (player.ai_player)
        return;
    m_hasSelectedPlayer = true;
    m_panel.close();
    if (onPlayerChosen)
        onPlayerChosen(player);
}

void PlayerTeamDropdown::teamClicked(int team)
{
    qCInfo(lcMatch) << "Team Clicked:" << team;
    m_hasSelectedPlayer = true;
    m_panel.close();
    if (onTeamChosen)
        onTeamChosen(team);
}

void PlayerTeamDropdown::toggle()
{
    if (m_panel.isVisible()) {
        m_panel.close();
        return;
    }
    getPlayersFromServer();
    m_updateTime = kRebuildEvery;
    m_panel.show();
}

std::optional<PlayerData> PlayerTeamDropdown::listedPlayer(int id) const
{
    for (const PlayerData& player : m_model.players())
        if (player.id == id)
            return player;
    return std::nullopt;
}

void PlayerTeamDropdown::onUpdate()
{
    if (!m_panel.isVisible())
        return;
    m_updateTime -= deltaTime();
    if (m_updateTime > 0s)
        return;
    // Starts over instead of carrying the remainder: with 0.1 s left and a frame of 0.3 s, the
    // next rebuild is still 5 s away.
    m_updateTime = kRebuildEvery;
    getPlayersFromServer();
}

} // namespace vellomar
