// The roster poll that runs on every screen while a game is current.

#include "match/PlayerList/PlayerListLoader.h"

#include "MatchFixture.h"
#include "UtilsClasses/SceneNames.h"

namespace vellomar::testing {
namespace {

// Runs the roster poll in virtual time and checks when it asks, for whom, and what an answer or a
// refusal does. The loader sits on the persistent scene and takes its game and seat from the
// shared session; answers fill session.pld, and chat lines go to the log that setMatchScreen()
// handed over. The last line received sets the `last_id` of the next request. Several tests hold
// replies back or replace them, so that an answer arrives after the session has moved on.
struct ChatLog final : MatchChat {
    std::vector<int> ids;
    // Appends over all calls, so a line delivered twice shows up as a repeated id.
    void gotMessages(const std::vector<ChatMessageIn>& messages) override
    {
        for (const ChatMessageIn& line : messages)
            ids.push_back(line.id);
    }
};

// Stands in the scene as the match screen that the loader is told about; it needs no behaviour of
// its own.
class Screen : public Component {
public:
    using Component::Component;
};

struct Loader : MatchTest {
    PlayerListLoader* loader = nullptr;
    QPointer<Screen> screen;
    ChatLog chat;
    QString shown = "Match";

    Loader()
    {
        engine.registerScene("Match", [this](Scene& scene) { screen = &scene.add<Screen>(); });
        // `shown` changes only here, so it still reads "Match" for as long as nobody has been sent
        // to the main screen.
        engine.registerScene(QString(SceneNames::StartScreen), [this](Scene&) { shown = SceneNames::StartScreen; });
        engine.loadSceneNow("Match");
        loader = &engine.persistentScene().add<PlayerListLoader>(session, games);
    }

    Game twoSeats()
    {
        Game settings = fridayGame(2);
        settings.card_style = -18;
        settings.game_speed = 4;
        return createAndJoin(settings);
    }

    // Posts to the server directly, past `http`, so chat lines never add to the requests the tests
    // count.
    void say(int gameId, const PlayerData& from, const std::string& text)
    {
        const ChatMessageOut line {.player_id = from.id, .recipient = -1, .message = text};
        ASSERT_EQ(server.post("/game/" + std::to_string(gameId) + "/chat/", toJson(line)).status, 200);
    }
};

TEST(RosterAsker, TheIdsFollowTheUsersPartInTheGame)
{
    struct Case {
        const char* what;
        bool user, creator, includeCreator, pd;
        int gameId;
        std::optional<std::pair<int, int>> ids; // player, watcher
    };
    // The watcher id is the user's id, 7, and the player id is the seat's, 40; the one not in use
    // is 0. A creator without a seat is still asked for, as 0 and 0, while a joiner without one is
    // not.
    const Case cases[] = {
        {"no user", false, true, true, true, 9, std::nullopt},
        {"game id 0", true, true, true, true, 0, std::nullopt},
        {"creator who plays", true, true, true, true, 9, std::pair {40, 0}},
        {"creator who plays, no player yet", true, true, true, false, 9, std::pair {0, 0}},
        {"creator who watches, even with a player", true, true, false, true, 9, std::pair {0, 7}},
        {"joiner", true, false, true, true, 9, std::pair {40, 0}},
        {"joiner without a player", true, false, true, false, 9, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new session for each case, so no user or seat is left over from the one before.
        Session session;
        if (c.user)
            session.user = UserData {.id = 7};
        session.game = Game {.id = c.gameId, .include_creator = c.includeCreator};
        session.isCreator = c.creator;
        if (c.pd)
            session.pd = PlayerData {.id = 40};
        const auto asked = rosterAsker(session);
        // Has to stop the test on a mismatch, because `c.ids` is dereferenced below.
        ASSERT_EQ(asked.has_value(), c.ids.has_value()) << c.what;
        if (asked) {
            EXPECT_EQ(asked->playerId, c.ids->first) << c.what;
            EXPECT_EQ(asked->watcherId, c.ids->second) << c.what;
        }
    }
}

TEST_F(Loader, PollsEveryFiveSecondsOnlyWhileAGameIsCurrent)
{
    const Game game = twoSeats();
    // Id 0 means that no game is current. Two polls would have fallen due in the twelve seconds.
    session.game->id = 0;
    advance(12s);
    EXPECT_EQ(http.sentTo("/players/"), 0);

    session.game = game;
    // The tenth beyond five seconds leaves frames for the answer to arrive after the request has
    // gone out.
    advance(5.1s);
    EXPECT_EQ(http.sentTo("/players/"), 1);
    ASSERT_TRUE(session.pld);
    EXPECT_EQ(session.pld->players.size(), 1U);
    advance(5s);
    EXPECT_EQ(http.sentTo("/players/"), 2);
    EXPECT_EQ(shown.toStdString(), "Match");
}

TEST_F(Loader, ChatLinesReachTheMatchScreenOnceAndTheNextPollAsksForNewerOnes)
{
    const Game game = twoSeats();
    const PlayerData bob = server.join(game.id, server.createUser("Bob"));
    loader->setMatchScreen(screen, &chat, nullptr);
    say(game.id, bob, "hello");
    say(game.id, bob, "ready?");
    advance(5.1s);
    EXPECT_EQ(chat.ids, (std::vector<int> {1, 2}));
    EXPECT_EQ(loader->lastMessageID, 2);
    // Nothing had been received when this request was made, so it asks from the beginning.
    EXPECT_TRUE(http.targets.back().ends_with("last_id=0"));

    say(game.id, bob, "go");
    advance(5s);
    EXPECT_TRUE(http.targets.back().ends_with("last_id=2"));
    EXPECT_EQ(chat.ids, (std::vector<int> {1, 2, 3}));

    // An answer that repeats lines already shown (one sent before the last arrived) adds none.
    loader->takeAnswer(game.id, PlayerListData {.chat = {{.id = 2}, {.id = 3}}});
    EXPECT_EQ(chat.ids, (std::vector<int> {1, 2, 3}));
    // The server's order stands: the last line, not the greatest id, is the newest received.
    loader->takeAnswer(game.id, PlayerListData {.chat = {{.id = 7}, {.id = 9}, {.id = 8}}});
    EXPECT_EQ(loader->lastMessageID, 8);

    // A turned device reloads the scene: the new screen's log starts empty and gets every line.
    ChatLog reloaded;
    loader->setMatchScreen(&engine.activeScene()->add<Screen>(), &reloaded, nullptr);
    loader->takeAnswer(game.id, PlayerListData {.chat = {{.id = 1}, {.id = 2}, {.id = 2}}});
    // A new screen clears the memory of what was shown, so 1 and 2 come through again; the second
    // 2 within the same answer is still dropped.
    EXPECT_EQ(reloaded.ids, (std::vector<int> {1, 2}));
}

TEST_F(Loader, WithoutAMatchScreenTheRosterIsKeptAndTheChatWaits)
{
    const Game game = twoSeats();
    const PlayerData bob = server.join(game.id, server.createUser("Bob"));
    say(game.id, bob, "hello");
    advance(5.1s);
    ASSERT_TRUE(session.pld);
    EXPECT_EQ(session.pld->players.size(), 2U);
    // Had the id moved on to 1, the next request would skip the line and the match screen would
    // never get it.
    EXPECT_EQ(loader->lastMessageID, 0) << "nobody has shown the line";
    loader->setMatchScreen(screen, &chat, nullptr);
    advance(5s);
    EXPECT_EQ(chat.ids, (std::vector<int> {1}));
}

TEST_F(Loader, ASlowServerHoldsOneTimedPollAtATime)
{
    twoSeats();
    http.hold = true;
    advance(31s);
    // Six polls fall due in 31 seconds, but the first is still unanswered and keeps the others
    // from going out.
    EXPECT_EQ(http.sentTo("/players/"), 1);
    http.release();
    advance(5s);
    EXPECT_EQ(http.sentTo("/players/"), 2);
}

TEST_F(Loader, AnAnswerThatOutlivesItsGameIsDropped)
{
    const Game first = twoSeats();
    http.hold = true;
    advance(5.1s);
    Game next = first;
    next.id = first.id + 100;
    session.game = next;
    // Emptied so that any roster found afterwards can only have come from the late answer.
    session.pld.reset();
    http.release();
    advance(0.1s);
    EXPECT_FALSE(session.pld) << "the first game's roster stands for the next";

    // Nor does an error answer for the old game send the user away.
    http.fault = [](const std::string&) { return HttpReply {.status = 500, .body = "gone"}; };
    // Back to the first game just long enough for a poll to go out for it; the session changes
    // again before the held reply is released.
    session.game = first;
    advance(5s);
    session.game = next;
    http.release();
    // Longer than the one-second delay before a return to the main screen, so a return set off by
    // the reply would show.
    advance(2s);
    EXPECT_EQ(shown.toStdString(), "Match");
}

TEST_F(Loader, TheServersRefusalReturnsToTheMainScreenAfterOneSecondAndAServerFaultPollsOn)
{
    twoSeats();
    HttpReply answer;
    // Captures `answer` by reference, so assigning to it changes the reply while the same fault
    // stays in place.
    http.fault = [&answer](const std::string& target) -> std::optional<HttpReply> {
        if (target.find("/players/") != std::string::npos)
            return answer;
        return std::nullopt;
    };
    for (const HttpReply& reply : kNoVerdicts) {
        SCOPED_TRACE(reply.body);
        answer = reply;
        const int polls = http.sentTo("/players/");
        advance(5.1s);
        advance(5.1s);
        EXPECT_EQ(http.sentTo("/players/"), polls + 2) << "the poll goes on";
        EXPECT_EQ(shown.toStdString(), "Match");
    }

    answer = {.status = 410, .body = "You were removed from this game."};
    advance(5.1s);
    // The refusal has arrived, but its one-second delay is not over yet.
    EXPECT_EQ(shown.toStdString(), "Match");
    advance(1.1s);
    EXPECT_EQ(shown.toStdString(), "StartScreenPortrait");
    // The loader outlives the scene and keeps polling.
    EXPECT_TRUE(loader && !loader->isDestroyed());
}

TEST_F(Loader, ARefusalOfASeatGivenUpSinceLeavesThePlayerSeatedAnewInTheMatch)
{
    twoSeats();
    const int given = session.pd->id;
    http.fault = [given](const std::string& target) -> std::optional<HttpReply> {
        // The closing slash keeps seat 4 from matching seat 40, so only requests for the old seat
        // are refused.
        if (target.find("/players/" + std::to_string(given) + "/") != std::string::npos)
            return HttpReply {.status = 410, .body = "You were removed from this game."};
        return std::nullopt;
    };
    // The refusal of the old seat comes back after the player has taken a new one.
    http.hold = true;
    advance(5.1s);
    ASSERT_EQ(http.held(), 1U);
    // Changed while the request is held: the refusal then speaks of a seat the session no longer
    // has.
    session.pd->id = given + 1000;
    // Holding ends before the release, so that later polls are answered without a release of their
    // own.
    http.hold = false;
    http.release();
    advance(2s);
    EXPECT_EQ(shown.toStdString(), "Match");

    // Heard while the old seat was held, the way out does not take the new seat along.
    session.pd->id = given;
    const int polls = http.sentTo("/players/");
    // Steps until the next poll for the old seat has just gone out, which leaves nearly all of the
    // one-second delay for the change of seat below.
    while (http.sentTo("/players/") == polls)
        advance(0.1s);
    advance(0.1s);
    session.pd->id = given + 1000;
    // Runs past the end of the delay. The seat still matched when the refusal came in, so a
    // comparison made only at that moment would send the player away.
    advance(2s);
    EXPECT_EQ(shown.toStdString(), "Match");
}

} // namespace
} // namespace vellomar::testing
