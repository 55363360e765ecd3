// The roster's order, headers, colours and marks.

#include "match/PlayerList/Roster.h"

#include "match/PlayerList/RosterModel.h"
#include "session/Session.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

PlayerData player(std::string name, int team, int score, bool uploaded = true)
{
    return PlayerData {.score = score, .name = std::move(name), .team = team, .uploaded = uploaded};
}

Game teamGame(int players, int teams)
{
    return Game {.player_count = players, .team = teams > 0, .team_count = teams};
}

/// The roster as text: headers as "[Team 2 10]", rows as "name score".
std::vector<std::string> shown(std::vector<PlayerData> players, const Game& game, bool waiting = false)
{
    const std::vector<int> scores = applyTeamScores(players, game);
    std::vector<std::string> text;
    for (const RosterLine& line : arrangeRoster(players, game, scores, true, waiting).lines)
        text.push_back(line.kind == RosterLine::Kind::TeamHeader
                ? "[" + line.name.toStdString() + " " + line.scoreText.toStdString() + "]"
                : line.name.toStdString() + " " + line.scoreText.toStdString() + line.readyMark.toStdString());
    return text;
}

TEST(Roster, TeamsStandByTheirSummedScoreAndMembersByTheirOwn)
{
    const std::vector<PlayerData> players {player("a", 1, 3), player("b", 2, 10), player("c", 1, 4), player("d", 2, 0)};
    EXPECT_EQ(shown(players, teamGame(4, 2)),
        (std::vector<std::string> {"[Team 2 10]", "b 10", "d 0", "[Team 1 7]", "c 4", "a 3"}));
}

TEST(Roster, WhileSeatsAreFreeEmptyTeamsShowTheirHeaders)
{
    EXPECT_EQ(shown({player("a", 3, 5)}, teamGame(4, 4)),
        (std::vector<std::string> {"[Team 1 0]", "[Team 2 0]", "[Team 3 5]", "a 5", "[Team 4 0]"}));
    EXPECT_EQ(shown({player("a", 0, 0), player("b", 2, 1)}, teamGame(4, 2)),
        (std::vector<std::string> {"[Team 1 0]", "[Team 2 1]", "b 1", "[Unassigned 0]", "a 0"}));
}

TEST(Roster, ATeamNumberOutOfRangeCountsForNoTeamAndDoesNotThrow)
{
    std::vector<PlayerData> players {player("a", 9, 5), player("b", 1, 2)};
    const Game game = teamGame(2, 2);
    const std::vector<int> scores = applyTeamScores(players, game);
    EXPECT_EQ(scores, (std::vector<int> {0, 2, 0}));
    const RosterView view = arrangeRoster(players, game, scores, true, false);
    EXPECT_FALSE(view.lines.empty());
}

TEST(Roster, AGameWithoutTeamsHasNoHeadersAndOneColour)
{
    std::vector<PlayerData> players {player("a", 1, 3), player("b", 2, 10)};
    const Game game {.player_count = 4};
    const RosterView view = arrangeRoster(players, game, applyTeamScores(players, game), true, false);
    ASSERT_EQ(view.lines.size(), 2U);
    for (const RosterLine& line : view.lines) {
        EXPECT_EQ(line.kind, RosterLine::Kind::Player);
        EXPECT_EQ(line.color, QColor(219, 190, 147));
    }
    EXPECT_EQ(view.countText.toStdString(), "2/4");
}

TEST(Roster, BeforeTheStartScoresHideAndPlayersStillUploadingAreMarked)
{
    const std::vector<PlayerData> players {player("a", 0, 0, false), player("b", 0, 0, true)};
    EXPECT_EQ(shown(players, Game {.player_count = 2}, true), (std::vector<std::string> {"a !", "b "}));
    EXPECT_FALSE(isOkToStartGame(players));
    EXPECT_EQ(shown(players, Game {.player_count = 2}, false), (std::vector<std::string> {"a 0", "b 0"}));
}

TEST(Roster, FullTeamsAndTheUnassignedHeaderNeverPulse)
{
    std::vector<PlayerData> players {player("a", 1, 0), player("b", 1, 0), player("c", 0, 0)};
    const Game game = teamGame(4, 2);
    const RosterView view = arrangeRoster(players, game, applyTeamScores(players, game), true, true);
    for (const RosterLine& line : view.lines) {
        if (line.kind != RosterLine::Kind::TeamHeader)
            continue;
        EXPECT_EQ(line.teamFull, line.team == 1) << line.name.toStdString();
        EXPECT_EQ(line.noFlash, line.team == 0) << line.name.toStdString();
    }
}

TEST(Roster, TheCandidateListHasNoHeaders)
{
    std::vector<PlayerData> players {player("a", 1, 3), player("b", 2, 1)};
    const Game game = teamGame(2, 2);
    const RosterView view = arrangeRoster(players, game, applyTeamScores(players, game), false, false);
    EXPECT_EQ(view.lines.size(), 2U);
}

TEST(Roster, TeamColours)
{
    EXPECT_EQ(teamColor(1, true), QColor(224, 119, 134));
    EXPECT_EQ(teamColor(5, true), QColor(99, 177, 209));
    EXPECT_EQ(teamColor(6, true), QColor(219, 190, 147));
    EXPECT_EQ(teamColor(0, true), QColor(219, 190, 147));
    EXPECT_EQ(teamColor(2, false), QColor(219, 190, 147));
}

TEST(Roster, ATapOnATeamHeaderJoinsThatTeamAndTheUnassignedHeaderJoinsNone)
{
    Session session;
    session.game = teamGame(4, 2);
    session.pld = PlayerListData {};
    session.pld->players = {player("a", 0, 0), player("b", 2, 1)};
    RosterModel roster(session);
    std::vector<int> joined;
    roster.teamClicked = [&](int team) { joined.push_back(team); };
    roster.refresh();
    for (int line = 0; line < roster.rowCount(); ++line)
        roster.tap(line);
    EXPECT_EQ(joined, (std::vector<int> {1, 2})) << "the rows: Team 1, Team 2, b, Unassigned, a";
}

} // namespace
} // namespace vellomar
