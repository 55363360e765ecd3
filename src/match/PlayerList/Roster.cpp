/*
 * Turns a game's player list into what the roster panel shows. In a team game applyTeamScores
 * comes first: it writes the summed team_score into the players and sorts them, and both
 * winnersText and arrangeRoster build on that result. arrangeRoster walks the sorted list once,
 * slips in a header where the team changes, and takes the sums as a separate argument for the
 * header texts.
 */
#include "match/PlayerList/Roster.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace vellomar {

namespace {
constexpr std::array<std::array<int, 3>, 6> kTeamColors {{
    {219, 190, 147}, // unassigned, no teams, above 5
    {224, 119, 134},
    {137, 139, 196},
    {69, 187, 127},
    {235, 148, 77},
    {99, 177, 209},
}};

// Guards the vectors indexed by team number, which hold team_count + 1 entries, 0 being the
// unassigned. With a negative team_count nothing is in range, and the vectors still have one
// entry.
bool inRange(int team, const Game& game)
{
    return team >= 0 && team <= game.team_count;
}
} // namespace

QColor teamColor(int team, bool teamGame)
{
    const auto& rgb = kTeamColors.at(teamGame && team >= 1 && team <= 5 ? static_cast<std::size_t>(team) : 0);
    return {rgb[0], rgb[1], rgb[2]};
}

bool compareByTeamByScore(const PlayerData& p1, const PlayerData& p2)
{
    if (p1.team != p2.team)
        return p1.team < p2.team;
    return p1.score > p2.score;
}

bool compareByTeamScoreByTeamByScore(const PlayerData& p1, const PlayerData& p2)
{
    if (p1.team_score != p2.team_score)
        return p1.team_score > p2.team_score;
    // Teams with equal sums are kept apart by their number, so their members do not mix and each
    // stays one block under its header.
    return compareByTeamByScore(p1, p2);
}

std::vector<int> applyTeamScores(std::vector<PlayerData>& players, const Game& game)
{
    if (!game.team)
        return {};
    std::stable_sort(players.begin(), players.end(), compareByTeamByScore);
    // With two teams, scores of 5 and 4 in team 1 and 7 in team 2 give the sums {0, 9, 7}, so team
    // 1 goes on top. A player out of range keeps the team_score they came with.
    std::vector<int> teamScores(static_cast<std::size_t>(std::max(game.team_count, 0)) + 1, 0);
    for (const PlayerData& player : players)
        if (inRange(player.team, game))
            teamScores[static_cast<std::size_t>(player.team)] += player.score;
    for (PlayerData& player : players)
        if (inRange(player.team, game))
            player.team_score = teamScores[static_cast<std::size_t>(player.team)];
    std::stable_sort(players.begin(), players.end(), compareByTeamScoreByTeamByScore);
    return teamScores;
}

QString winnersText(const std::vector<PlayerData>& players, const Game& game)
{
    // Score by name, in the roster's order: a player, or a team as "Team 2".
    std::vector<std::pair<QString, int>> entries;
    for (const PlayerData& player : players) {
        if (!game.team) {
            entries.emplace_back(QString::fromStdString(player.name), player.score);
            continue;
        }
        if (player.team < 1 || player.team > game.team_count)
            continue;
        const QString team = QStringLiteral("Team ") + QString::number(player.team);
        if (std::ranges::none_of(entries, [&](const auto& entry) { return entry.first == team; }))
            entries.emplace_back(team, player.team_score);
    }
    if (entries.empty())
        return {};
    const int best = std::ranges::max(entries, {}, &std::pair<QString, int>::second).second;
    QStringList winners;
    for (const auto& [name, score] : entries)
        if (score == best)
            winners.push_back(name);
    if (winners.size() == 1)
        return winners.front() + QStringLiteral(" wins!");
    // At least two names are left here, so something remains to join: A, B and C give "A, B and C
    // win!".
    const QString last = winners.takeLast();
    return winners.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last + QStringLiteral(" win!");
}

RosterView arrangeRoster(const std::vector<PlayerData>& players, const Game& game, const std::vector<int>& teamScores,
    bool showTeams, bool waitingForStart)
{
    RosterView view;
    view.countText = QString::number(players.size()) + QLatin1Char('/') + QString::number(game.player_count);
    const bool teams = game.team && showTeams;

    std::vector<int> members(static_cast<std::size_t>(std::max(game.team_count, 0)) + 1, 0);
    for (const PlayerData& player : players)
        if (inRange(player.team, game))
            ++members[static_cast<std::size_t>(player.team)];
    const int seatsPerTeam = game.team_count > 0 ? game.player_count / game.team_count : 0;

    std::set<int> headed;
    auto addHeader = [&](int team) {
        headed.insert(team);
        RosterLine header;
        header.kind = RosterLine::Kind::TeamHeader;
        header.team = team;
        header.color = teamColor(team, true);
        header.noFlash = team <= 0;
        header.name = header.noFlash ? QStringLiteral("Unassigned") : QStringLiteral("Team ") + QString::number(team);
        const bool known = inRange(team, game) && static_cast<std::size_t>(team) < teamScores.size();
        header.scoreText = QString::number(known ? teamScores[static_cast<std::size_t>(team)] : 0);
        const int count = inRange(team, game) ? members[static_cast<std::size_t>(team)] : 0;
        // Without the count check an empty team would pass as full when the share is 0, as with 2
        // seats for 3 teams.
        header.teamFull = count > 0 && count == seatsPerTeam;
        view.lines.push_back(std::move(header));
    };

    std::optional<int> lastTeam;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerData& player = players[i];
        // Teams come by score, so lower numbers may still follow. With free seats and the first
        // player on team 3, empty teams 1 and 2 get headers ahead of it, while a team 1 with
        // members waits for its own rows.
        if (teams && player.team != lastTeam) {
            // While seats are free, teams that nobody has joined yet still show as empty headers.
            if (static_cast<int>(players.size()) != game.player_count)
                for (int team = 1; team < player.team && team <= game.team_count; ++team)
                    if (!headed.contains(team) && members[static_cast<std::size_t>(team)] == 0)
                        addHeader(team);
            if (!headed.contains(player.team))
                addHeader(player.team);
            lastTeam = player.team;
        }
        RosterLine row;
        row.kind = RosterLine::Kind::Player;
        row.team = player.team;
        row.color = teamColor(player.team, game.team);
        row.name = QString::fromStdString(player.name);
        row.scoreText = waitingForStart ? QString() : QString::number(player.score);
        row.readyMark = waitingForStart && !player.uploaded ? QStringLiteral("!") : QString();
        row.playerIndex = static_cast<int>(i);
        view.lines.push_back(std::move(row));
    }
    // Empty teams not yet shown close the list, even in a full game: with 3 teams and everyone in
    // team 1, headers 2 and 3 come last.
    if (teams)
        for (int team = 1; team <= game.team_count; ++team)
            if (!headed.contains(team))
                addHeader(team);
    return view;
}

bool connectionLost(const PlayerData& player, const QDateTime& now)
{
    // An invalid `now` gives no verdict, which RosterModel uses to switch the icons off. An
    // unreadable call time also ends in false, and a gap of exactly 10000 ms is not lost yet.
    if (player.last_call_time.empty() || !now.isValid())
        return false;
    const QDateTime lastCall = QDateTime::fromString(QString::fromStdString(player.last_call_time), Qt::ISODateWithMs);
    // The whole span counts, minutes and hours too: a player gone for a minute is gone.
    return lastCall.isValid() && lastCall.msecsTo(now) > kSilentConnectionMs;
}

void TeamPulse::step(float seconds)
{
    // One label moves at a time. From full, teamText falls to 0 in 1 s; then animTapText flips,
    // and tapText rises in 0.5 s and falls in 1 s before the label returns. The reference is bound
    // before the flip, so the other label starts moving on the next step.
    float& moving = animTapText ? tapText : teamText;
    moving += tapDim ? kRise * seconds : -kFall * seconds;
    if (moving >= 1) {
        moving = 1;
        tapDim = false;
        if (animTapText)
            teamText = 0;
        else
            tapText = 0;
    } else if (moving <= 0) {
        tapText = teamText = 0;
        tapDim = true;
        animTapText = !animTapText;
    }
    // The score goes with the team's label.
    scoreText = teamText;
}

bool isOkToStartGame(const std::vector<PlayerData>& players)
{
    // An empty list passes too, since all_of holds for no elements.
    return std::all_of(players.begin(), players.end(), [](const PlayerData& p) { return p.uploaded; });
}

} // namespace vellomar
