// The location step of joining a game, and the friend-request poll.

#include "ComFixture.h"

namespace vellomar::testing {
namespace {

// Gives the session a user with id 5 and a name, which the request body is expected to carry.
struct JoinGame : ComTest {
    Calls calls;
    JoinGame()
    {
        session.user = UserData {};
        session.user->id = 5;
        session.user->login_name = "Ann";
    }
    // Parses the body of the i-th request sent, counted from 0, so repetitions can be compared
    // with the first attempt.
    JoinData sent(std::size_t i = 0) const { return fromJson<JoinData>(http.at(i).request.body); }
};

TEST_F(JoinGame, WithoutPermissionTheServiceIsNotStarted)
{
    // A fix is on offer although the service is disabled, so the zeros below prove that it was not
    // used.
    location.fix = {51.5F, -0.25F};
    screen->run(games.joinGame(12, calls.callback(), &warning));
    ASSERT_EQ(http.count(), 1U);
    EXPECT_EQ(location.starts, 0);
    EXPECT_EQ(sent().latitude, 0);
    EXPECT_EQ(sent().longitude, 0);
    EXPECT_EQ(sent().user_id, 5);
}

TEST_F(JoinGame, AReadyServiceGivesItsFixAndIsStopped)
{
    // The fake reports Running as soon as it is started, so the request is out before the engine
    // makes a single step.
    location.enabled = true;
    location.fix = {51.5F, -0.25F};
    screen->run(games.joinGame(12, calls.callback(), &warning));
    ASSERT_EQ(http.count(), 1U);
    EXPECT_EQ(sent().latitude, 51.5F);
    EXPECT_EQ(sent().longitude, -0.25F);
    EXPECT_EQ(location.stops, 1);
}

TEST_F(JoinGame, AServiceThatNeverGetsReadyGivesNoPositionAfterTwentySeconds)
{
    location.enabled = true;
    location.afterStart = LocationService::Status::Initializing;
    location.fix = {51.5F, -0.25F};
    screen->run(games.joinGame(12, calls.callback(), &warning));
    // 19.9 s are 1194 frames and the next 0.2 s are 12 more, which puts the twenty-second limit
    // between the two checks.
    advance(19.9s);
    EXPECT_EQ(http.count(), 0U);
    advance(0.2s);
    ASSERT_EQ(http.count(), 1U);
    EXPECT_EQ(sent().latitude, 0);
    EXPECT_EQ(location.stops, 1);
    EXPECT_FALSE(log.mentions("ConnectionWarning")) << "the budget starts after the location step";
}

TEST_F(JoinGame, ARepetitionRunsTheLocationStepAgain)
{
    location.enabled = true;
    screen->run(games.joinGame(12, calls.callback(), &warning));
    http.answer(404);
    // Name and fix change between the attempts, so the second body shows that both are read anew
    // and not kept from the first.
    session.user->login_name = "Ann B";
    location.fix = {10, 20};
    advance(2.6s);
    ASSERT_EQ(http.count(), 2U);
    EXPECT_EQ(location.starts, 2);
    EXPECT_EQ(sent(1).latitude, 10);
    EXPECT_EQ(sent(1).player_name, "Ann B");
}

TEST_F(JoinGame, ClosingTheScreenDuringTheLocationStepStopsTheService)
{
    location.enabled = true;
    location.afterStart = LocationService::Status::Initializing;
    screen->run(games.joinGame(12, calls.callback(), &warning));
    advance(3s);
    // The service is still initializing after 3 s, so the one stop counted here can only come from
    // ending the task.
    closeScreen();
    EXPECT_EQ(location.stops, 1);
    EXPECT_EQ(http.count(), 0U);
}

struct FriendPoll : ComTest {
    std::vector<int> handed;
    FriendPoll()
    {
        session.user = UserData {};
        session.user->id = 5;
    }
    void poll()
    {
        screen->run(friends.checkForRequests(
            [this](const FriendRequest& request) {
                handed.push_back(request.id);
                return true;
            },
            &warning));
    }
};

TEST_F(FriendPoll, HandsOverTheFirstPendingRequestInEveryPass)
{
    // The first request goes out as soon as the poll starts; it can be answered without stepping
    // the engine.
    poll();
    http.answer(200, "[]");
    frames(2);
    EXPECT_TRUE(handed.empty());
    advance(9.9s);
    EXPECT_EQ(http.count(), 1U);
    advance(0.2s);
    ASSERT_EQ(http.count(), 2U);
    // Two requests are pending but only 31 is handed over. The next pass hands over 31 again, so a
    // request is repeated for as long as the server lists it first.
    http.answer(200, R"([{"id":31,"friender":8},{"id":32,"friender":9}])");
    frames(2);
    EXPECT_EQ(handed, std::vector<int> {31});
    advance(10.1s);
    http.answer(200, R"([{"id":31,"friender":8}])");
    frames(2);
    EXPECT_EQ(handed, (std::vector<int> {31, 31}));
}

TEST_F(FriendPoll, AUserWithoutServerIdAsksNothingUntilItHasOne)
{
    session.user->id = 0;
    poll();
    advance(10.1s);
    EXPECT_EQ(http.count(), 0U);
    // The id is looked up in each pass, so the running poll picks it up without a restart.
    session.user->id = 5;
    advance(10.1s);
    ASSERT_EQ(http.count(), 1U);
    EXPECT_EQ(http.last().url, kServer + "/friend/user/5/request/");
}

TEST_F(FriendPoll, AnHttpErrorWaitsForTheNextPass)
{
    poll();
    // The error body lands in the log, and the poll survives: the next request follows about ten
    // seconds later, as after a good answer.
    http.answer(500, "broken");
    frames(2);
    EXPECT_TRUE(log.mentions("broken"));
    advance(9.9s);
    EXPECT_EQ(http.count(), 1U) << "no sooner than the next pass";
    advance(0.2s);
    ASSERT_EQ(http.count(), 2U);
    http.answer(200, R"([{"id":31,"friender":8}])");
    frames(2);
    EXPECT_EQ(handed, std::vector<int> {31});
}

} // namespace
} // namespace vellomar::testing
