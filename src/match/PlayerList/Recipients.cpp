/*
 * Builds the rows from which a chat line's recipient is picked. recipientList copies the roster
 * and may put "All" in front; arrangeRecipients then sorts that list by team and name and turns it
 * into headers and player rows. The rows carry positions in the sorted list instead of the players
 * themselves, so reordering the list afterwards makes them point at the wrong player.
 */
#include "match/PlayerList/Recipients.h"

#include <algorithm>
#include <array>
#include <set>

namespace vellomar {

namespace {
constexpr std::array<std::array<int, 3>, 6> kRecipientColors {{
    {255, 255, 255}, // any other team, and games without teams
    {229, 127, 127},
    {165, 255, 165},
    {255, 235, 4},
    {255, 163, 255},
    {0, 255, 255},
}};
} // namespace

PlayerData allPlayersOption()
{
    PlayerData all;
    all.id = kAllPlayers;
    all.user = -1;
    all.name = "All";
    all.team = -1;
    all.ai_player = false;
    all.has_pictures = true;
    all.uploaded = true;
    return all;
}

QColor recipientColor(int team, bool teamGame)
{
    // The bounds are checked before the cast: team -1 would become a huge index and make at()
    // throw. Team 3 in a team game takes {255, 235, 4}; team 6 takes entry 0.
    const auto& rgb = kRecipientColors.at(teamGame && team >= 1 && team <= 5 ? static_cast<std::size_t>(team) : 0);
    return {rgb[0], rgb[1], rgb[2]};
}

bool compareByTeamByName(const PlayerData& p1, const PlayerData& p2)
{
    if (p1.team != p2.team)
        return p1.team < p2.team;
    return p1.name < p2.name;
}

std::vector<PlayerData> recipientList(const std::vector<PlayerData>& roster)
{
    std::vector<PlayerData> list = roster;
    std::stable_sort(
        list.begin(), list.end(), [](const PlayerData& a, const PlayerData& b) { return a.name < b.name; });
    if (list.size() > 1)
        list.insert(list.begin(), allPlayersOption());
    return list;
}

std::vector<RecipientLine> arrangeRecipients(
    std::vector<PlayerData>& players, const Game& game, std::optional<int> myPlayerId)
{
    // The caller's list is sorted even when no lines follow. Sorting brings each team together, so
    // a change of team marks where a header may be due.
    std::stable_sort(players.begin(), players.end(), compareByTeamByName);
    std::vector<RecipientLine> lines;
    if (!myPlayerId)
        return lines;

    std::set<int> headed;
    auto addHeader = [&](int team) {
        headed.insert(team);
        lines.push_back({.kind = RecipientLine::Kind::TeamHeader,
            .team = team,
            .color = recipientColor(team, true),
            .name = QStringLiteral("Team ") + QString::number(team)});
    };
    int lastTeam = -1;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerData& player = players[i];
        // Skipped players still use up an index, so a line's position and its playerIndex can
        // differ. Reading myPlayerId relies on the early return above.
        if (player.ai_player || player.id == *myPlayerId)
            continue;
        if (game.team && player.team != lastTeam && player.id != kAllPlayers) {
            // While seats are free, the teams that nobody has joined yet can still be written to.
            if (static_cast<int>(players.size()) != game.player_count)
                for (int team = 1; team < player.team && team <= game.team_count; ++team)
                    if (!headed.contains(team))
                        addHeader(team);
            if (!headed.contains(player.team))
                addHeader(player.team);
            lastTeam = player.team;
        }
        lines.push_back({.kind = RecipientLine::Kind::Player,
            .team = player.team,
            .color = recipientColor(player.team, game.team),
            .name = QString::fromStdString(player.name),
            .playerIndex = static_cast<int>(i)});
    }
    return lines;
}

} // namespace vellomar
