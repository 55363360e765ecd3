// Single turns: flips, the barrier, skipping, time-outs, captions and repeats.

#include "MatchFixture.h"
#include "server/rules/Deal.h"

namespace vellomar::server::test {
namespace {

using TurnTest = StartedMatch;

// The first flip must leave the turn at 0. The second, of a card that does not match, must move it
// to 1 before its own answer is out, because turn() is read with no poll or clock step in between.
TEST_F(TurnTest, TheTurnNumberAdvancesInTheRequestThatEndsIt)
{
    // Kept in a variable because mover() names another seat once the second flip has ended the
    // turn.
    const std::int32_t first = mover();
    const auto [a, b] = miss();
    EXPECT_EQ(flip(first, 0, 1, a).status, 200);
    EXPECT_EQ(turn(), 0);
    const Response second = flip(first, 0, 2, b);
    ASSERT_EQ(second.status, 200);
    EXPECT_EQ(turn(), 1);
    EXPECT_NE(mover(), first);
    // The flips of the past turn stay readable, with rising ids.
    const auto one = fromJson<CardFlipData>(server.get(path("/turn/0/1/0/")).body);
    const auto two = fromJson<CardFlipData>(server.get(path("/turn/0/2/0/")).body);
    EXPECT_LT(one.id, two.id);
    EXPECT_EQ(two.col, b.col);
    EXPECT_EQ(two.value, b.value);
}

TEST_F(TurnTest, RefusedFlipsChangeNothing)
{
    // The test reads the mover once and sends all of turn 0's flips from it. After the pair is
    // found it asks mover() and turn() again, since both may have changed.
    const std::int32_t first = mover();
    const auto [a, b] = pair();
    struct Case {
        const char* what;
        std::int32_t seat;
        std::int32_t turn;
        int selection;
        CardData card;
        int status;
    };
    CardData offGrid = a;
    offGrid.col = 9;
    // Each row differs from a legal first flip in one respect. A request that is wrong in itself,
    // such as column 9 or selection 3, gets 400. One that merely clashes with the state of play
    // gets 409.
    const Case cases[] = {
        {"out of turn", other(), 0, 1, a, 409},
        {"a turn to come", first, 1, 1, a, 409},
        {"off the grid", first, 0, 1, offGrid, 400},
        {"a third card", first, 0, 3, a, 400},
        {"second before first", first, 0, 2, a, 409},
    };
    // The whole game is compared as JSON, so a refused flip that altered the grid, the seats or
    // the turn would show up without a check for each field.
    const std::string before = toJson(*server.api->game(created.id));
    for (const Case& c : cases)
        EXPECT_EQ(flip(c.seat, c.turn, c.selection, c.card).status, c.status) << c.what;
    EXPECT_EQ(toJson(*server.api->game(created.id)), before);

    ASSERT_EQ(flip(first, 0, 1, a).status, 200);
    EXPECT_EQ(flip(first, 0, 2, a).status, 409) << "the card already open";
    // An exact repeat is answered with the same flip and changes nothing.
    const std::string afterFirst = toJson(*server.api->game(created.id));
    // A device that lost the answer sends the same flip again, so seat, turn, selection and card
    // are all equal. With selection 2 instead, the same card is refused above.
    const Response repeat = flip(first, 0, 1, a);
    EXPECT_EQ(repeat.status, 200);
    EXPECT_EQ(toJson(*server.api->game(created.id)), afterFirst);
    ASSERT_EQ(flip(first, 0, 2, b).status, 200);
    // This repeat still names turn 0, which the flip before it has ended. It is recognised as
    // already done and not refused as being out of turn.
    EXPECT_EQ(flip(first, 0, 2, b).status, 200) << "a repeated second flip after the turn ended";
    // The pair (without a picture) is found; a flip on a found card is refused.
    EXPECT_EQ(flip(mover(), turn(), 1, a).status, 409);
}

// The path with a turn number asks whether that turn may begin. It answers false until both
// devices have read the state of the new turn, or until 45 s have passed.
TEST_F(TurnTest, MayIGoWaitsForEveryLiveDeviceForAtMost45Seconds)
{
    const auto [a, b] = miss();
    const std::int32_t first = mover();
    flip(first, 0, 1, a);
    flip(first, 0, 2, b);
    const std::int32_t next = mover();
    // Reading the state is what counts as having caught up. With the next mover alone the answer
    // stays false, and the former mover's read turns it to true.
    turnState(next);
    EXPECT_EQ(server.get(path("/1/")).body, "false");
    EXPECT_EQ(server.get(path("/0/")).body, "true") << "a past turn";
    turnState(first);
    EXPECT_EQ(server.get(path("/1/")).body, "true");

    // Next turn: the other device never reads the state; the cap opens the barrier.
    const auto [c, d] = miss();
    flip(next, 1, 1, c);
    flip(next, 1, 2, d);
    // With two seats the mover is now the first player again. This one read leaves the other
    // device as the one that holds the barrier shut.
    turnState(mover());
    // The clock stops one second short of the cap. Both devices then poll the roster, so what
    // opens the barrier at 44 + 1 = 45 s is the cap and not a device that has fallen silent.
    server.now += 44'000;
    bothPoll();
    EXPECT_EQ(server.get(path("/2/")).body, "false");
    server.now += 1'000;
    EXPECT_EQ(server.get(path("/2/")).body, "true");
}

TEST_F(TurnTest, ALiveMoverIsNeverSkippedAndAGoneOneLosesItsTurn)
{
    const std::int32_t first = mover();
    // 24 steps of 5 s make 120 s, four times the 30 s after which a silent mover is skipped.
    // Polling alone keeps the turn, even though no card is flipped.
    for (int i = 0; i < 24; ++i) { // two minutes of polls every 5 s
        server.now += 5'000;
        bothPoll();
    }
    EXPECT_EQ(mover(), first);
    EXPECT_EQ(turn(), 0);
    // The mover's polls stop; 30 s after its last one, the turn goes on.
    for (int i = 0; i < 5; ++i) {
        // Five steps bring the mover's silence to 25 s, still under the limit. The sixth step
        // below reaches 30 s, and the other device's poll finds the turn moved on.
        server.now += 5'000;
        roster(other());
    }
    EXPECT_EQ(turn(), 0);
    server.now += 5'000;
    roster(other());
    EXPECT_EQ(turn(), 1);
    EXPECT_NE(mover(), first);
    // A flip that was made stays readable after its turn. One that was never made gets 417, so a
    // device waiting for it can stop asking.
    EXPECT_EQ(server.get(path("/turn/0/1/0/")).status, 417) << "a card that will never come";
}

TEST_F(TurnTest, NobodyLiveMeansTheGameStandsStill)
{
    // Ten minutes without any poll is far beyond the 30 s limit, yet the turn stays at 0 because
    // no other live player is there to go on.
    server.now += 10 * 60'000;
    EXPECT_EQ(server.getAs<Game>(path("/")).current_turn, 0);
    // A server start counts as a poll from every device.
    server.restart();
    roster(other());
    // 20 s after the start is within the 30 s limit. Were the mover's last poll still dated from
    // before the ten minutes, the other device's poll would skip it here.
    server.now += 20'000;
    roster(other());
    EXPECT_EQ(turn(), 0);
}

TEST_F(TurnTest, TheSkipPollEndsOnlyTheTurnItNamesBeforeItsSecondCard)
{
    const std::int32_t first = mover();
    // The path holds the turn, the selection and a last part that is 1 for a poll that may skip
    // and 0 for a plain read. Turn 1 has not begun, so the answer is empty and turn 0 goes on.
    EXPECT_EQ(server.get(path("/turn/1/2/1/")).body, "") << "a turn to come is not skipped";
    EXPECT_EQ(turn(), 0);
    const auto [a, b] = miss();
    flip(first, 0, 1, a);
    EXPECT_EQ(server.get(path("/turn/0/2/1/")).status, 417);
    EXPECT_EQ(turn(), 1);
    // The poll names turn 0, which is already over. Without that check a device that asks twice
    // would also take turn 1 from the next player.
    EXPECT_EQ(server.get(path("/turn/0/2/1/")).status, 417) << "a repeat skips nothing more";
    EXPECT_EQ(turn(), 1);
}

TEST_F(TurnTest, EnteringAnewBetweenTheTwoFlipsLosesTheTurn)
{
    const std::int32_t first = mover();
    const auto [a, b] = miss();
    flip(first, 0, 1, a);
    // The mover reports ready again with one card open. By the other device's next poll the turn
    // has passed on, so b, a legal second card until then, is refused.
    ready(first);
    roster(other());
    EXPECT_EQ(turn(), 1);
    EXPECT_EQ(flip(first, 0, 2, b).status, 409);
}

TEST_F(TurnTest, ALeaversTurnsArePassedOver)
{
    // Both seats are read before the removal, since mover() and other() would give different
    // answers after it.
    const std::int32_t first = mover();
    const std::int32_t second = other();
    EXPECT_EQ(server.post(path("/remove/" + std::to_string(first) + "/"), "{\"player_name\":\"x\"}").status, 200);
    EXPECT_EQ(turn(), 1);
    EXPECT_EQ(mover(), second);
    const auto [a, b] = miss();
    flip(second, 1, 1, a);
    flip(second, 1, 2, b);
    // After a miss the turn would normally go to the other seat. That seat has left, so the same
    // player moves again.
    EXPECT_EQ(mover(), second);
    // The leaver stays listed, and leaving again is fine.
    EXPECT_EQ(fromJson<PlayerListData>(roster(second).body).players.size(), 2U);
    EXPECT_EQ(server.post(path("/remove/" + std::to_string(first) + "/"), "{}").status, 200);
}

TEST_F(TurnTest, ARemovalByTheCreatorThatArrivesAfterTheStartLeavesThePlayerIn)
{
    // Ana created the game; her removal of Ben was sent in the waiting room and came late. She is
    // told that it did not happen.
    const std::int32_t first = mover();
    // The body carries the creator's user id, which marks this as a removal by the creator. The
    // same path with a player's name in the body is that player leaving, which is accepted after
    // the start too.
    ASSERT_EQ(
        server.post(path("/remove/" + std::to_string(benSeat.id) + "/"), toJson(JoinData {.user_id = ana.id})).status,
        409);
    EXPECT_EQ(roster(benSeat.id).status, 200);
    EXPECT_EQ(turn(), 0);
    EXPECT_EQ(mover(), first);
    const auto [a, b] = miss();
    flip(first, 0, 1, a);
    flip(first, 0, 2, b);
    // Either seat may have been dealt the first turn, so the expected one is worked out from
    // first.
    EXPECT_EQ(mover(), first == anaSeat.id ? benSeat.id : anaSeat.id) << "Ben still has his turns";
    // Ben leaving himself still counts.
    ASSERT_EQ(
        server.post(path("/remove/" + std::to_string(benSeat.id) + "/"), "{\"player_name\":\"Ben\"}").status, 200);
    // This holds whoever was to move: Ben's turn passes to Ana, and a turn of her own stays hers.
    EXPECT_EQ(mover(), anaSeat.id);
}

TEST_F(TurnTest, TheRosterSaysWhenEachPlayerLastCalled)
{
    // 61'250 ms is 1 min 1.250 s, which gives 08:01:01.250. The further 5 s give Ben 08:01:06.250,
    // and his own poll already counts in the answer it gets.
    server.now = kStart + 61'250; // 2027-01-15T08:01:01.250Z
    roster(anaSeat.id);
    server.now += 5'000;
    const auto players = fromJson<PlayerListData>(roster(benSeat.id).body).players;
    ASSERT_EQ(players.size(), 2U);
    for (const PlayerData& p : players)
        EXPECT_EQ(p.last_call_time, p.id == anaSeat.id ? "2027-01-15T08:01:01.250Z" : "2027-01-15T08:01:06.250Z");
    EXPECT_EQ(turnState(anaSeat.id).players.at(0).last_call_time.empty(), false) << "the turn answer says it too";
}

class CaptionTest : public StartedMatch {
protected:
    void SetUp() override
    {
        // These settings replace the fixture's own game: found pairs can carry a picture, and the
        // finder has to name its caption.
        Game game;
        game.pics_required = true;
        game.descriptions = true;
        begin(game);
    }

    // Finds the caption through the picture id the card shares with its link. The result is empty
    // if no link has that id.
    std::string captionOf(const CardData& card)
    {
        for (const PictureLink& link : server.listOf<PictureLink>(path("/picture/0/")))
            if (link.id == card.picture_id)
                return link.description;
        return {};
    }

    Response guess(std::int32_t seat, std::int32_t turnId, const std::string& caption)
    {
        return server.post("/game/player/" + std::to_string(seat) + "/turn/" + std::to_string(turnId) + "/description/",
            toJson(PictureGuess {0, caption, 0}));
    }
};

TEST_F(CaptionTest, ARightCaptionScoresTheBonusAndAWrongOneLeavesThePair)
{
    const auto [a, b] = pair();
    std::int32_t first = mover();
    flip(first, 0, 1, a);
    flip(first, 0, 2, b);
    // With a picture on the pair, the second flip does not end the turn. Until the guess arrives,
    // asking for the verdict gives 409.
    EXPECT_EQ(turn(), 0) << "a pair with a picture ends the turn at the guess";
    EXPECT_EQ(server.get(path("/turn/0/description/")).status, 409);
    EXPECT_EQ(guess(other(), 0, captionOf(a)).status, 409) << "only the mover guesses";
    ASSERT_EQ(guess(first, 0, "not it").status, 200);
    const auto wrong = server.getAs<MatchResultsShort>(path("/turn/0/description/"));
    EXPECT_FALSE(wrong.guessed_right);
    EXPECT_EQ(wrong.guessed_description, "not it");
    EXPECT_EQ(wrong.right_answer, captionOf(a));
    EXPECT_EQ(turn(), 1);
    // Card ids start at 1 and follow the grid order, so card 1 is at index 0.
    EXPECT_FALSE(server.api->game(created.id)->grid[static_cast<std::size_t>(a.id - 1)].match_found);
    EXPECT_EQ(guess(first, 0, "not it").status, 200) << "a repeated guess";

    // Next turn: the right caption.
    const std::int32_t second = mover();
    turnState(anaSeat.id);
    turnState(benSeat.id);
    // The same two cards can be flipped again because the wrong guess put the pair back into play.
    flip(second, 1, 1, a);
    flip(second, 1, 2, b);
    ASSERT_EQ(guess(second, 1, captionOf(a)).status, 200);
    EXPECT_TRUE(server.getAs<MatchResultsShort>(path("/turn/1/description/")).guessed_right);
    const Seat* scorer = nullptr;
    for (const Seat& seat : server.api->game(created.id)->seats)
        if (seat.data.id == second)
            scorer = &seat;
    EXPECT_EQ(scorer->data.score, a.value + rules::captionBonus(a.value));
}

TEST_F(CaptionTest, AGuessThatWillNeverComeFindsThePairWithoutBonus)
{
    const auto [a, b] = pair();
    const std::int32_t first = mover();
    flip(first, 0, 1, a);
    flip(first, 0, 2, b);
    // One read of the state by the finder keeps the turn open. The second ends it without a guess:
    // the verdict counts as right, but the score is the pair's value with no bonus.
    turnState(first);
    EXPECT_EQ(turn(), 0);
    turnState(first);
    EXPECT_EQ(turn(), 1);
    const auto verdict = server.getAs<MatchResultsShort>(path("/turn/0/description/"));
    EXPECT_TRUE(verdict.guessed_right);
    for (const Seat& seat : server.api->game(created.id)->seats) {
        if (seat.data.id == first) {
            EXPECT_EQ(seat.data.score, a.value);
        }
    }
}

class CaptionWait : public StartedMatch {
protected:
    // Left empty so that no game starts here; the test begins one for each case with that case's
    // settings.
    void SetUp() override { }
};

TEST_F(CaptionWait, AFinderWhoIsThereButNeverAnswersLosesThePairOnceTheWaitIsOver)
{
    struct Case {
        const char* what;
        bool captions;
        std::int32_t turnTime;
        Millis wait;
    };
    // Without a turn time the wait is guessWait. With one it is pairShows plus the turn time in
    // milliseconds, so 30 s turns add 30'000.
    const Case cases[] = {
        {"captions, no turn time", true, 0, kPace.guessWait},
        {"captions, 10 s turns", true, 10, kPace.pairShows + 10'000},
        {"only the OK, no turn time", false, 0, kPace.guessWait},
        {"only the OK, 30 s turns", false, 30, kPace.pairShows + 30'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        game.pics_required = true;
        game.descriptions = c.captions;
        game.player_turn_time = c.turnTime;
        begin(game);
        const auto [a, b] = pair();
        const std::int32_t finder = mover();
        flip(finder, 0, 1, a);
        flip(finder, 0, 2, b);
        // Both devices stay: their roster polls keep coming, as a device at the panel sends them.
        const Millis flipped = server.now;
        // Polls every 5 s keep the finder live, so the wait is what ends the turn. The loop stops
        // less than 10 s before the poll at wait - 1, well under the 30 s of silence that would
        // skip a mover.
        for (Millis at = flipped; at + 5'000 < flipped + c.wait; at += 5'000) {
            server.now = at;
            bothPoll();
        }
        server.now = flipped + c.wait - 1;
        bothPoll();
        EXPECT_EQ(server.get(path("/turn/0/description/")).status, 409) << "still waiting";
        // No poll comes between the clock step and this read, so asking for the verdict is itself
        // enough to close the overdue guess.
        server.now = flipped + c.wait;
        const auto verdict = server.getAs<MatchResultsShort>(path("/turn/0/description/"));
        // A finder who is still there but does not answer loses the pair. One who has moved on, as
        // in the test above, keeps it without the bonus.
        EXPECT_FALSE(verdict.guessed_right);
        EXPECT_EQ(turn(), 1);
        const ServerGame& g = *server.api->game(created.id);
        for (const CardData& card : g.grid) {
            if (card.col == a.col && card.row == a.row) {
                EXPECT_FALSE(card.match_found) << "the pair stays in play";
            }
        }
        for (const Seat& seat : g.seats)
            EXPECT_EQ(seat.data.score, 0);
    }
}

} // namespace
} // namespace vellomar::server::test
