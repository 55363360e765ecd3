// The roster's order, headers, colours and marks.

#include "match/PlayerList/Roster.h"

#include "match/PlayerList/RosterModel.h"
#include "session/Session.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

// Arguments run name, team, score, while the designated initialisers must keep PlayerData's member
// order. No id is set, so players made here share the default id and are told apart by name. The
// upload flag defaults to true, so a test passes it just where an unfinished upload matters.
PlayerData player(std::string name, int team, int score, bool uploaded = true)
{
    return PlayerData {.score = score, .name = std::move(name), .team = team, .uploaded = uploaded};
}

// A team count of 0 switches team play off as well, so one number decides both fields.
Game teamGame(int players, int teams)
{
    return Game {.player_count = players, .team = teams > 0, .team_count = teams};
}

/// The roster as text: headers as "[Team 2 10]", rows as "name score".
std::vector<std::string> shown(std::vector<PlayerData> players, const Game& game, bool waiting = false)
{
    // The sums have to exist before the rows are arranged, because arrangeRoster takes them as an
    // argument. The players are taken by value, so applyTeamScores works on this function's copy
    // and a caller's const list stays as it was.
    const std::vector<int> scores = applyTeamScores(players, game);
    std::vector<std::string> text;
    // The fourth argument asks for team headers; the candidate list's test passes false there. The
    // ready mark is joined to the score without a space, so a hidden score leaves "a !" for a
    // marked player and "b " with its trailing space for an unmarked one.
    for (const RosterLine& line : arrangeRoster(players, game, scores, true, waiting).lines)
        text.push_back(line.kind == RosterLine::Kind::TeamHeader
                ? "[" + line.name.toStdString() + " " + line.scoreText.toStdString() + "]"
                : line.name.toStdString() + " " + line.scoreText.toStdString() + line.readyMark.toStdString());
    return text;
}

// Team 2 sums 10 + 0 = 10 and team 1 sums 3 + 4 = 7, so team 2 stands first although its member d
// has the lowest score of all. Within team 1, c with 4 comes before a with 3.
TEST(Roster, TeamsStandByTheirSummedScoreAndMembersByTheirOwn)
{
    const std::vector<PlayerData> players {player("a", 1, 3), player("b", 2, 10), player("c", 1, 4), player("d", 2, 0)};
    EXPECT_EQ(shown(players, teamGame(4, 2)),
        (std::vector<std::string> {"[Team 2 10]", "b 10", "d 0", "[Team 1 7]", "c 4", "a 3"}));
}

TEST(Roster, WhileSeatsAreFreeEmptyTeamsShowTheirHeaders)
{
    // One player on four seats leaves seats free, so all four headers show. Teams 1 and 2 keep
    // their places by number above team 3 in spite of its 5 points, since an empty team has no
    // rank by score.
    EXPECT_EQ(shown({player("a", 3, 5)}, teamGame(4, 4)),
        (std::vector<std::string> {"[Team 1 0]", "[Team 2 0]", "[Team 3 5]", "a 5", "[Team 4 0]"}));
    // The unassigned group stands last, and its header appears because a has team 0. Team 1 is
    // empty but still listed, as one player in each of two groups leaves two of the four seats
    // free.
    EXPECT_EQ(shown({player("a", 0, 0), player("b", 2, 1)}, teamGame(4, 2)),
        (std::vector<std::string> {"[Team 1 0]", "[Team 2 1]", "b 1", "[Unassigned 0]", "a 0"}));
    // A team with players further down gets its header above them, not above a leading team.
    EXPECT_EQ(shown({player("a", 1, 1), player("b", 2, 5)}, teamGame(6, 2)),
        (std::vector<std::string> {"[Team 2 5]", "b 5", "[Team 1 1]", "a 1"}));
}

TEST(Roster, ATeamNumberOutOfRangeCountsForNoTeamAndDoesNotThrow)
{
    std::vector<PlayerData> players {player("a", 9, 5), player("b", 1, 2)};
    const Game game = teamGame(2, 2);
    const std::vector<int> scores = applyTeamScores(players, game);
    // The scores are indexed by team number, with slot 0 for the unassigned, so two teams give
    // three entries. Player a's 5 points for team 9 go nowhere: they would lie past the end of the
    // list, and they are not counted for the unassigned either.
    EXPECT_EQ(scores, (std::vector<int> {0, 2, 0}));
    const RosterView view = arrangeRoster(players, game, scores, true, false);
    EXPECT_FALSE(view.lines.empty());
}

TEST(Roster, TheStandingsNameTheWinnersAndEveryoneWhoSharesTheBestScore)
{
    // The label in what goes to SCOPED_TRACE, so a failure names its case. An expected text of ""
    // stands for no winner line at all, as with no players.
    struct Case {
        const char* what;
        std::vector<PlayerData> players;
        Game game;
        std::string winners;
    };
    const std::vector<Case> cases {
        {"one best player", {player("Ann", 0, 10), player("Bob", 0, 14), player("Cy", 0, 6)}, Game {}, "Bob wins!"},
        {"a tie", {player("Ann", 0, 10), player("Bob", 0, 14), player("Cy", 0, 14), player("Di", 0, 6)}, Game {},
            "Bob and Cy win!"},
        {"nobody scored", {player("Ann", 0, 0), player("Bob", 0, 0), player("Cy", 0, 0)}, Game {},
            "Ann, Bob and Cy win!"},
        // Team 1 sums 7, team 2 sums 10: the best player is in the losing team.
        {"teams by their sum", {player("a", 1, 7), player("b", 2, 5), player("c", 2, 5)}, teamGame(3, 2),
            "Team 2 wins!"},
        {"tied teams", {player("a", 1, 6), player("b", 2, 6), player("c", 3, 2)}, teamGame(3, 3),
            "Team 1 and Team 2 win!"},
        {"no players", {}, Game {}, ""},
    };
    // Each case is copied because the list is const while applyTeamScores needs players it can
    // work on. It has to run before winnersText, which is given the players and the game but not
    // the returned sums.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        applyTeamScores(c.players, c.game);
        EXPECT_EQ(winnersText(c.players, c.game).toStdString(), c.winners);
    }
}

// Both players carry a team number, yet the game leaves its team flag unset. That flag decides: no
// headers, and the neutral colour that teamColor also gives when team play is off.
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

// The same two players are shown twice. While the game waits, scores are blank and a, whose upload
// is unfinished, gets the mark; one such player is enough to make isOkToStartGame refuse. Once the
// wait is over the scores return and the mark goes, although a is still not uploaded.
TEST(Roster, BeforeTheStartScoresHideAndPlayersStillUploadingAreMarked)
{
    const std::vector<PlayerData> players {player("a", 0, 0, false), player("b", 0, 0, true)};
    EXPECT_EQ(shown(players, Game {.player_count = 2}, true), (std::vector<std::string> {"a !", "b "}));
    EXPECT_FALSE(isOkToStartGame(players));
    EXPECT_EQ(shown(players, Game {.player_count = 2}, false), (std::vector<std::string> {"a 0", "b 0"}));
}

// Four seats over two teams make two per team, so a and b fill team 1. Team 0 carries noFlash
// instead, and the empty team 2 has neither flag, which leaves it free to pulse.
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

// The game has teams and both players belong to one, so the headers are missing purely because the
// fourth argument is false.
TEST(Roster, TheCandidateListHasNoHeaders)
{
    std::vector<PlayerData> players {player("a", 1, 3), player("b", 2, 1)};
    const Game game = teamGame(2, 2);
    const RosterView view = arrangeRoster(players, game, applyTeamScores(players, game), false, false);
    EXPECT_EQ(view.lines.size(), 2U);
}

// Team numbers 1 and 5 have colours of their own. Number 6, number 0 and a call with team play off
// all fall back to the neutral colour, so a number beyond the palette is allowed.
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
    // The session is declared first and so outlives the model built on it. Its roster has to be
    // filled before refresh, which makes the rows that rowCount and tap work on.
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

TEST(Roster, TheHeadersPulseBetweenTheirLabelAndTheTapHint)
{
    TeamPulse pulse;
    // This first step leaves the label at 1 whatever its length: the next step of 0.5 s ends at
    // 0.5, and not at 0.4 as it would if these 0.1 s had counted.
    pulse.step(0.1F); // the label starts lit and begins to fade
    EXPECT_FALSE(pulse.tapDim);
    EXPECT_FLOAT_EQ(pulse.teamText, 1);
    pulse.step(0.5F);
    EXPECT_FLOAT_EQ(pulse.teamText, 0.5F) << "fades at 1 a second";
    EXPECT_FLOAT_EQ(pulse.scoreText, pulse.teamText);
    // Half the brightness is left and 0.6 s would take 0.6, so the label stops at 0 and the turn
    // passes to the tap hint. Nothing of the spare 0.1 s goes to the hint, as both are still dark.
    pulse.step(0.6F);
    EXPECT_TRUE(pulse.animTapText) << "the tap hint's turn";
    EXPECT_TRUE(pulse.tapDim);
    EXPECT_FLOAT_EQ(pulse.teamText + pulse.tapText, 0);
    pulse.step(0.25F);
    EXPECT_FLOAT_EQ(pulse.tapText, 0.5F) << "brightens at 2 a second";
    // At 2 a second 0.3 s would add 0.6 to the 0.5 already there; the value is held at 1 and
    // tapDim drops, which starts the hint's own fade.
    pulse.step(0.3F);
    EXPECT_FLOAT_EQ(pulse.tapText, 1);
    EXPECT_FALSE(pulse.tapDim);
    EXPECT_FLOAT_EQ(pulse.teamText, 0);
    pulse.step(1.1F);
    EXPECT_FALSE(pulse.animTapText) << "back to the label";
}

// Members are built in the order they are declared, so the session has to stand before the roster
// that is made from it. Four seats over two teams put two in each, and the user holds seat 1 in
// team 1.
struct RosterModelTest : ::testing::Test {
    Session session;
    RosterModel roster {session};
    int alerts = 0;

    RosterModelTest()
    {
        session.game = teamGame(4, 2);
        session.pld = PlayerListData {};
        session.pd = PlayerData {.id = 1, .name = "me", .team = 1};
        roster.alert = [this] { ++alerts; };
    }
    // Replaces the players and leaves the rest of the list data as it is. The model does not see
    // the change until refresh or refreshPlayersFromReconcile is called.
    void seat(std::vector<PlayerData> players) { session.pld->players = std::move(players); }
    /// The pulsing headers' labels.
    [[nodiscard]] std::vector<std::string> pulsing() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < roster.rowCount(); ++i)
            if (roster.data(roster.index(i), RosterModel::PulsingRole).toBool())
                names.push_back(roster.data(roster.index(i), RosterModel::NameRole).toString().toStdString());
        return names;
    }
    // The names of the rows that show the connection icon, in row order.
    [[nodiscard]] std::vector<std::string> silent() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < roster.rowCount(); ++i)
            if (roster.data(roster.index(i), RosterModel::ConnectionRole).toBool())
                names.push_back(roster.data(roster.index(i), RosterModel::NameRole).toString().toStdString());
        return names;
    }
};

TEST_F(RosterModelTest, OnlyTeamsTheUserMayStillJoinPulseUntilTheUserJoinsOne)
{
    PlayerData own = *session.pd;
    // Team 1 is the user's own, team 2 has both its seats taken by b and c, and d is unassigned,
    // so no header is left to pulse. Dropping c below frees one seat in team 2.
    seat({own, player("b", 2, 0), player("c", 2, 0), player("d", 0, 0)});
    roster.refresh();
    EXPECT_TRUE(pulsing().empty()) << "the own team, a full team and the unassigned never pulse";

    seat({own, player("b", 2, 0), player("d", 0, 0)});
    roster.refresh();
    EXPECT_EQ(pulsing(), (std::vector<std::string> {"Team 2"}));
    const float before = roster.pulse().teamText + roster.pulse().tapText;
    // Two steps are needed: as in TeamPulse's own test, the first leaves the label lit and the
    // second begins the fade, here to 0.7.
    roster.step(0.3F);
    roster.step(0.3F);
    EXPECT_NE(roster.pulse().teamText + roster.pulse().tapText, before);
    // The index is kept across stopPulsingTeams but not used after the next refresh, because a
    // model index is not meant to outlive a rebuilding of the rows.
    QModelIndex header;
    for (int i = 0; i < roster.rowCount() && !header.isValid(); ++i)
        if (roster.data(roster.index(i), RosterModel::PulsingRole).toBool())
            header = roster.index(i);
    EXPECT_FLOAT_EQ(roster.data(header, RosterModel::TeamAlphaRole).toFloat(), roster.pulse().teamText);

    // Stopping has to put the header back to its resting look, label at 1 and tap hint at 0;
    // otherwise it would freeze at whatever brightness the pulse had reached.
    roster.stopPulsingTeams();
    EXPECT_TRUE(pulsing().empty());
    EXPECT_FLOAT_EQ(roster.data(header, RosterModel::TeamAlphaRole).toFloat(), 1);
    EXPECT_FLOAT_EQ(roster.data(header, RosterModel::TapAlphaRole).toFloat(), 0);
    roster.refresh();
    EXPECT_TRUE(pulsing().empty()) << "not after a join either";
}

TEST_F(RosterModelTest, NoHeaderPulsesForAWatcherOrOnceTheGameHasStarted)
{
    // Team 2 has a free seat throughout, so both halves of the test would show a pulsing header if
    // not for the missing seat of a watcher, and later the cleared waitingForStart.
    seat({player("b", 2, 0)});
    session.pd.reset();
    roster.refresh();
    EXPECT_TRUE(pulsing().empty());
    session.pd = PlayerData {.id = 1, .team = 1};
    roster.waitingForStart = false;
    roster.refresh();
    EXPECT_TRUE(pulsing().empty()) << "teams are fixed once the game has started";
}

// The alert follows a rise in the player count since the last count: 0 to 1 and 1 to 2 sound, an
// unchanged count does not. The reconcile path stores the count 3 silently, so the refresh after
// it finds no rise.
TEST_F(RosterModelTest, AnArrivalPlaysTheAlertWhileTheGameWaitsForItsStart)
{
    seat({player("a", 1, 0)});
    roster.refresh();
    EXPECT_EQ(alerts, 1) << "the first redraw finds players";
    roster.refresh();
    EXPECT_EQ(alerts, 1);
    seat({player("a", 1, 0), player("b", 2, 0)});
    roster.refresh();
    EXPECT_EQ(alerts, 2);
    seat({player("a", 1, 0), player("b", 2, 0), player("c", 2, 0)});
    roster.refreshPlayersFromReconcile();
    roster.refresh();
    EXPECT_EQ(alerts, 2) << "a turn or grid answer counts the players without the alert";
    // Going back to one player first makes the last refresh a real rise from 1 to 2, so the
    // silence there comes from waitingForStart alone.
    seat({player("a", 1, 0)});
    roster.refresh();
    roster.waitingForStart = false;
    seat({player("a", 1, 0), player("b", 2, 0)});
    roster.refresh();
    EXPECT_EQ(alerts, 2) << "no alert once the game has started";
}

// A silence of exactly 10 s still counts as connected and 11 s as lost. An empty or unreadable
// time gives false, so a player with no known call shows no icon.
TEST(Roster, TheConnectionIconCountsTheWholeSpanSinceTheLastCall)
{
    const QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-30T12:00:00.000Z"), Qt::ISODateWithMs);
    const struct {
        const char* lastCall;
        bool lost;
    } cases[] = {
        {"2026-12-30T11:59:55.000Z", false},
        {"2026-12-30T11:59:50.000Z", false},
        {"2026-12-30T11:59:49.000Z", true},
        {"2026-12-30T11:58:55.000Z", true}, // 65 s: its seconds part alone would say 5
        {"2026-12-30T09:00:00.000Z", true},
        {"", false},
        {"yesterday", false},
    };
    for (const auto& c : cases) {
        PlayerData p;
        p.last_call_time = c.lastCall;
        EXPECT_EQ(connectionLost(p, now), c.lost) << c.lastCall;
    }
}

TEST_F(RosterModelTest, RowsShowTheConnectionIconFromTheThirdRedrawForUploadedPeople)
{
    session.game = Game {.player_count = 4};
    // The fixed clock makes gone 30 s silent and here 1 s. The computer and the uploading player
    // share gone's time, so what keeps the icon off them is the AI flag and the unfinished upload.
    roster.clock = [] { return QDateTime::fromString(QStringLiteral("2026-12-30T12:00:30Z"), Qt::ISODate); };
    PlayerData gone = player("gone", 0, 0);
    gone.last_call_time = "2026-12-30T12:00:00Z";
    PlayerData here = player("here", 0, 0);
    here.last_call_time = "2026-12-30T12:00:29Z";
    PlayerData computer = gone;
    computer.name = "computer";
    computer.ai_player = true;
    PlayerData uploading = player("uploading", 0, 0, false);
    uploading.last_call_time = gone.last_call_time;
    seat({gone, here, computer, uploading});
    roster.refresh();
    roster.refresh();
    EXPECT_TRUE(silent().empty()) << "the first two redraws have not seen the players call yet";
    roster.refresh();
    EXPECT_EQ(silent(), (std::vector<std::string> {"gone"}));
    roster.gameIsOver = true;
    roster.refresh();
    EXPECT_TRUE(silent().empty()) << "the final standings";
}

TEST_F(RosterModelTest, DeclinedInvitationsShowAsUnavailableUntilTheStart)
{
    seat({player("a", 1, 0)});
    session.pld->declined = {"Bea"};
    roster.refresh();
    // Declined names come after all players, so the last row is Bea's. She is missing from the
    // count, which stays at 1 of 4, and a tap on her row reaches neither callback.
    const int last = roster.rowCount() - 1;
    EXPECT_EQ(roster.data(roster.index(last), RosterModel::KindRole).toString().toStdString(), "declined");
    EXPECT_EQ(roster.data(roster.index(last), RosterModel::NameRole).toString().toStdString(), "Bea");
    EXPECT_EQ(roster.data(roster.index(last), RosterModel::MarkRole).toString().toStdString(), "unavailable");
    EXPECT_EQ(roster.countText().toStdString(), "1/4") << "nobody who declined counts";
    bool tapped = false;
    roster.playerClicked = [&](const PlayerData&) { tapped = true; };
    roster.teamClicked = [&](int) { tapped = true; };
    roster.tap(last);
    EXPECT_FALSE(tapped);
    roster.waitingForStart = false;
    roster.refresh();
    EXPECT_NE(
        roster.data(roster.index(roster.rowCount() - 1), RosterModel::KindRole).toString().toStdString(), "declined");
}

} // namespace
} // namespace vellomar
