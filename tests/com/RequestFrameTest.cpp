// The request frame in virtual time: the warning budget, the three outcomes, the repetition
// and the single completion call.

#include "ComFixture.h"

#include <malloc.h>

namespace vellomar::testing {
namespace {

// Both name and card_range read FACE, so a test can tell that only card_range is turned into its
// number, 3, and that the name stays a text.
const std::string kGameAnswer = R"({"id":12,"name":"FACE","card_range":"FACE"})";

struct RequestFrameTest : ComTest {
    Game game = [] {
        Game g;
        g.id = 12;
        return g;
    }();
    Calls calls;
    int dialogChanges = 0;

    RequestFrameTest()
    {
        // Counts every change of visibility, hiding as well as showing. A test that shows the
        // dialog itself and then counts has to set the counter back to 0 in between.
        QObject::connect(&warning, &Widget::visibleChanged, [this] { ++dialogChanges; });
    }
    Task getGame() { return games.getGame(game, calls.callback(), &warning); }
};

TEST_F(RequestFrameTest, AnAnswerWithinTheBudgetShowsNothingAndClosesTheDialog)
{
    warning.show(); // shown by another operation
    dialogChanges = 0;
    screen->run(getGame());
    // The warning is due at about 10 s, so 9.9 s is just inside the budget. The one change counted
    // below is the answer closing a dialog that this operation never opened.
    advance(9.9s);
    http.answer(200, kGameAnswer);
    frames(1);
    EXPECT_FALSE(warning.isVisible());
    EXPECT_EQ(dialogChanges, 1);
    EXPECT_FALSE(log.mentions("ConnectionWarning"));
    ASSERT_EQ(calls.got.size(), 1U);
    EXPECT_FALSE(calls.got[0].second);
}

TEST_F(RequestFrameTest, ASlowAttemptWarnsOnceAndARepetitionWarnsAgain)
{
    screen->run(getGame());
    advance(9.9s);
    EXPECT_FALSE(warning.isVisible());
    advance(0.2s);
    EXPECT_TRUE(warning.isVisible());
    EXPECT_EQ(log.count("GetGame ConnectionWarning"), 1);
    // The same attempt has now waited 30.1 s: the warning belongs to the attempt and is given
    // once, and this operation is not abandoned for taking long.
    advance(20s);
    EXPECT_EQ(log.count("GetGame ConnectionWarning"), 1);
    EXPECT_EQ(dialogChanges, 1);

    http.answer(404);
    frames(1);
    EXPECT_FALSE(warning.isVisible());
    // The pause before a repetition ends between these two checks, about 2.4 s and 2.6 s after the
    // 404. The new attempt then has a budget of its own, so 10.1 s later there is a second
    // warning.
    advance(2.4s);
    EXPECT_EQ(http.count(), 1U);
    advance(0.2s);
    ASSERT_EQ(http.count(), 2U);
    advance(10.1s);
    EXPECT_EQ(log.count("GetGame ConnectionWarning"), 2);
    EXPECT_TRUE(warning.isVisible());

    http.answer(200, kGameAnswer);
    frames(2);
    ASSERT_EQ(calls.got.size(), 1U) << "the 404 is never reported";
    EXPECT_EQ(calls.got[0], std::make_pair(std::string(R"({"id":12,"name":"FACE","card_range":3})"), false));
}

TEST_F(RequestFrameTest, AnAlreadyVisibleDialogIsNotShownAgain)
{
    warning.show();
    dialogChanges = 0;
    screen->run(getGame());
    advance(11s);
    EXPECT_EQ(dialogChanges, 0);
    // The log line does not depend on who opened the dialog: it is written although nothing had to
    // be shown.
    EXPECT_EQ(log.count("GetGame ConnectionWarning"), 1);
}

TEST_F(RequestFrameTest, AnHttpErrorCallsBackThenFailsWithoutRepeating)
{
    Task run = getGame();
    http.answer(500, "database down");
    frames(1);
    ASSERT_EQ(calls.got.size(), 1U);
    EXPECT_EQ(calls.got[0], std::make_pair(std::string("database down"), true));
    frames(1); // the trailing frame
    ASSERT_TRUE(run.failed());
    EXPECT_EQ(describeFailure(run.error()), "database down");
    advance(10s);
    EXPECT_EQ(http.count(), 1U);
}

TEST_F(RequestFrameTest, AGoodStatusWhoseAnswerDoesNotReadIsTheOperationsError)
{
    Task run = getGame();
    http.answer(200, "<html>Sign in to the hotel network</html>");
    frames(2);
    ASSERT_EQ(calls.got.size(), 1U);
    EXPECT_TRUE(calls.got[0].second);
    EXPECT_TRUE(run.failed());
}

TEST_F(RequestFrameTest, ARefusedOrOversizedRequestIsAnErrorThatNoRepetitionMends)
{
    // Unlike Failure::Network, these two end the operation at the first attempt: the callback gets
    // errorText once, and 10 s bring no second request.
    for (const auto failure : {HttpReply::Failure::Refused, HttpReply::Failure::TooLarge}) {
        calls.got.clear();
        http.clear();
        http.autoReply
            = [failure](const HttpRequest&) { return HttpReply {.failure = failure, .errorText = "not fetched"}; };
        Task run = getGame();
        advance(10s);
        EXPECT_EQ(http.count(), 1U);
        EXPECT_EQ(calls.got, (std::vector<std::pair<std::string, bool>> {{"not fetched", true}}));
        EXPECT_TRUE(run.failed());
    }
}

TEST_F(RequestFrameTest, ClosingTheScreenDuringTheWaitEndsTheRunWithoutACall)
{
    screen->run(getGame());
    http.networkError();
    // One second is well inside the pause of about 2.5 s, so the screen closes while the task
    // sleeps between two attempts.
    advance(1s);
    closeScreen();
    advance(10s);
    EXPECT_EQ(http.count(), 1U);
    EXPECT_TRUE(calls.got.empty());
}

TEST_F(RequestFrameTest, ClosingTheScreenAbortsTheRequestInFlight)
{
    screen->run(getGame());
    frames(3);
    closeScreen();
    EXPECT_TRUE(*http.at(0).aborted);
    EXPECT_TRUE(calls.got.empty());
}

// The operation is taken by value, so this coroutine's frame owns it while it is awaited. ended is
// written through a pointer, so its target must outlive the task; it turns true only once the
// inner operation is over.
Task awaitInside(Task operation, bool* ended)
{
    co_await operation;
    *ended = true;
}

TEST_F(RequestFrameTest, ARunAwaitedInsideAnotherTaskStillWaitsBeforeRepeating)
{
    bool ended = false;
    Task outer = awaitInside(getGame(), &ended);
    http.networkError();
    // The pause belongs to the inner task. It has to hold the outer one back as well, or the
    // repetition would go out too early.
    advance(2.4s);
    EXPECT_EQ(http.count(), 1U);
    advance(0.2s);
    EXPECT_EQ(http.count(), 2U);
    http.answer(200, kGameAnswer);
    frames(2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(calls.got.size(), 1U);
}

TEST_F(RequestFrameTest, ATrailingFrameEndsTheRunOneFrameAfterTheCallback)
{
    Task trailing = getGame();
    // updateUser ends in the same frame as its callback, while getGame stays on for one more. The
    // two answers are taken in the order in which the tasks were started.
    Task prompt = players.updateUser(UserData {}, calls.callback(), &warning);
    http.answer(200, kGameAnswer);
    http.answer(200, "{}");
    frames(1);
    EXPECT_EQ(calls.got.size(), 2U);
    EXPECT_FALSE(trailing.done());
    EXPECT_TRUE(prompt.done());
    frames(1);
    EXPECT_TRUE(trailing.done());
}

TEST_F(RequestFrameTest, AnOutageOfHoursHoldsNoMoreMemoryThanOneOfMinutes)
{
    int attempts = 0;
    // Every attempt fails at once, so only the pause of about 2.5 s spaces them: some 24 a minute,
    // or 2,880 in the 120 minutes, which is why more than 2,800 are expected below.
    http.autoReply = [&attempts](const HttpRequest&) {
        ++attempts;
        return HttpReply {.failure = HttpReply::Failure::Network};
    };
    screen->run(getGame());
    auto minutes = [this](int count) {
        for (int minute = 0; minute < count; ++minute) {
            advance(60s);
            // The fakes keep a record of requests and log lines; left to grow, it would count as
            // memory held by the operation. Clearing them leaves autoReply in place.
            http.clear();
            log.clear();
        }
        return mallinfo2().uordblks;
    };
    // The first minutes settle what is made once; each of the 2,600 repetitions after them
    // would leave at least a coroutine frame behind if attempts piled up.
    const std::size_t afterTenMinutes = minutes(10);
    const std::size_t afterTwoHours = minutes(110);
    // 64 KiB over some 2,640 repetitions is about 25 bytes for each, less than a coroutine frame
    // takes, so even one small block left behind by each attempt would be noticed.
    EXPECT_LT(afterTwoHours, afterTenMinutes + 64 * 1024) << "each repetition must release the attempt before it";
    EXPECT_GT(attempts, 2800);
    EXPECT_TRUE(calls.got.empty());
}

TEST_F(RequestFrameTest, WithoutBudgetNothingIsShownLoggedOrClosed)
{
    screen->run(notif.createUser(CreateUser {}, calls.callback(), &warning));
    advance(30s);
    EXPECT_FALSE(warning.isVisible());
    warning.show();
    http.answer(200, R"({"id":3,"device_type":"ANDROID"})");
    frames(1);
    EXPECT_TRUE(warning.isVisible());
    EXPECT_FALSE(log.mentions("ConnectionWarning"));
    ASSERT_EQ(calls.got.size(), 1U);
    EXPECT_EQ(calls.got[0].first, R"({"id":3,"device_type":2})");
}

TEST_F(RequestFrameTest, AnAttemptWithoutAnswerInTimeIsAbandonedAndRepeated)
{
    screen->run(games.guessPicture(9, 4, PictureGuess {}, calls.callback(), &warning));
    advance(10.1s);
    EXPECT_TRUE(warning.isVisible());
    // 20.1 s after the start the attempt has been given up and its dialog closed; the usual pause
    // follows, and the second request is out by 22.7 s.
    advance(10s);
    EXPECT_TRUE(*http.at(0).aborted);
    EXPECT_FALSE(warning.isVisible());
    advance(2.6s);
    ASSERT_EQ(http.count(), 2U);
    EXPECT_EQ(log.count("Before SendWebRequest"), 2);
    EXPECT_EQ(log.count("guessPicture method"), 1);
    http.answer(200);
    frames(1);
    EXPECT_EQ(calls.got.size(), 1U);
}

TEST_F(RequestFrameTest, AReportShowsTheDialogWithoutALogLine)
{
    screen->run(games.reportXXX(5, 44, calls.callback(), &warning));
    advance(10.1s);
    EXPECT_TRUE(warning.isVisible());
    EXPECT_FALSE(log.mentions("ConnectionWarning"));
}

TEST_F(RequestFrameTest, SpecialStatusesGoToTheirHandlerInsteadOfTheCallback)
{
    int full = 0;
    std::vector<bool> timedOut;
    // Each of the two tasks has a status that is kept out of the callback: 412 calls joinTeam's
    // handler, 417 that of waitForCardToTurn. Neither counts as a failure, so both tasks end
    // normally.
    Task team = games.joinTeam(
        game, 9, 2, calls.callback(), [&full] { ++full; }, &warning);
    Task flip = games.waitForCardToTurn(
        game, 4, 1, false, calls.callback(), [&timedOut](bool flag) { timedOut.push_back(flag); }, &warning);
    http.answer(412, "full");
    http.answer(417, "too slow");
    frames(2);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(timedOut, std::vector<bool> {false});
    EXPECT_TRUE(calls.got.empty());
    EXPECT_TRUE(team.done() && !team.failed());
    EXPECT_TRUE(flip.done() && !flip.failed());
}

TEST_F(RequestFrameTest, NoFailureOperationsHandTheErrorToTheCallbackAndEndNormally)
{
    Task leave = games.leaveGame(12, 9, calls.callback(), &warning);
    std::vector<std::tuple<std::string, bool, std::int64_t>> statuses;
    Task forgot = sponsor.forgotPassword(
        "a@b.c",
        [&statuses](const std::string& text, bool error, std::int64_t status) {
            statuses.emplace_back(text, error, status);
            return true;
        },
        &warning);
    // The 500 goes to leave and the 404 to forgot. The 404 leads to a repetition even here, and
    // the 400 answers that second attempt after the pause; only the 400 reaches the status
    // callback.
    http.answer(500, "no");
    http.answer(404);
    frames(1);
    advance(2.6s);
    http.answer(400, "unknown address");
    frames(2);
    EXPECT_EQ(calls.got, (std::vector<std::pair<std::string, bool>> {{"no", true}}));
    EXPECT_TRUE(leave.done() && !leave.failed());
    EXPECT_EQ(statuses, (std::vector<std::tuple<std::string, bool, std::int64_t>> {{"unknown address", true, 400}}));
    EXPECT_TRUE(forgot.done() && !forgot.failed());
    EXPECT_TRUE(log.mentions("Error: 400"));
}

TEST_F(RequestFrameTest, FailureTextsNameWhatFailed)
{
    session.pd = PlayerData {.id = 9};
    Task flip = games.flipCard(game, 4, 1, 2, 3, calls.statusCallback(), &warning);
    Task login = sponsor.login("a@b.c", "pw", calls.callback(), &warning);
    http.answer(409, "not your turn");
    http.answer(401, "wrong password");
    frames(2);
    EXPECT_EQ(describeFailure(flip.error()), kServer + "/game/12/player/9/turn/4/ not your turn");
    EXPECT_EQ(describeFailure(login.error()), "wrong passwordFailed login for Email: a@b.c");
}

TEST_F(RequestFrameTest, ARepetitionReadsThePlayerAfresh)
{
    session.pd = PlayerData {.id = 9};
    screen->run(games.flipCard(game, 4, 1, 2, 3, calls.statusCallback(), &warning));
    http.networkError();
    // The player changes during the pause. The second address has 10 in it, so it is put together
    // anew for the repetition and not once at the start.
    session.pd = PlayerData {.id = 10};
    advance(2.6s);
    EXPECT_EQ(http.last().url, kServer + "/game/12/player/10/turn/4/");
}

TEST_F(RequestFrameTest, ChatCallbacksCarryTheRecipientOrTeam)
{
    std::vector<std::tuple<std::string, int, bool, bool>> got;
    ChatCallback record = [&got](const std::string& text, int id, bool team, bool error) {
        got.emplace_back(text, id, team, error);
        return true;
    };
    Task line = chat.postChat(game, {.player_id = 9, .recipient = 3, .message = "hi"}, record, &warning);
    Task teamLine = chat.postTeamChat(game, {.player_id = 9, .team_id = 2, .message = "go"}, record, &warning);
    http.answer(200, "ok");
    http.answer(403, "not in that team");
    frames(1);
    EXPECT_EQ(got,
        (std::vector<std::tuple<std::string, int, bool, bool>> {
            {"ok", 3, false, false}, {"not in that team", 0, true, true}}));
    EXPECT_TRUE(teamLine.failed());
}

TEST_F(RequestFrameTest, OperationsThatSendNothing)
{
    std::vector<std::tuple<std::string, bool, std::int64_t>> statuses;
    screen->run(players.addDeviceToUser(UserData {}, calls.callback(), &warning));
    screen->run(pictures.addPictures2({}, calls.callback(), &warning));
    screen->run(games.getPlayers(
        9, 0, 0, std::nullopt,
        [&statuses](const std::string& t, bool e, std::int64_t s) {
            statuses.emplace_back(t, e, s);
            return true;
        },
        &warning));
    screen->run(friends.getFriendRequests(0, calls.callback(), &warning));
    frames(3);
    EXPECT_EQ(http.count(), 0U);
    // Two errors come through calls, while getPlayers without a game stays silent. All four tasks
    // end by themselves within three frames.
    EXPECT_EQ(calls.got, (std::vector<std::pair<std::string, bool>> {{"user.id = 0", true}, {"confirmZero", true}}));
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(screen->runningTasks(), 0U);
}

TEST_F(RequestFrameTest, FriendRequestsLogEveryAttemptsStatus)
{
    std::vector<std::pair<std::int64_t, bool>> got;
    screen->run(friends.makeFriendRequest(
        5, "BOB",
        [&got](std::int64_t status, bool error) {
            got.emplace_back(status, error);
            return true;
        },
        &warning));
    // The log gets the 404 although the callback never hears of it; the 406 is final and reaches
    // both.
    http.answer(404);
    advance(2.6s);
    http.answer(406, "already friends");
    frames(2);
    EXPECT_EQ(got, (std::vector<std::pair<std::int64_t, bool>> {{406, true}}));
    EXPECT_EQ(log.count("Friend request response code: 404"), 1);
    EXPECT_EQ(log.count("Friend request response code: 406"), 1);
}

TEST_F(RequestFrameTest, NoPasswordSessionOrPushTokenReachesTheLog)
{
    // The passwords, session and token used here all contain the word secret, so a single search
    // of each log line covers them all.
    UserData user;
    user.id = 5;
    user.password = "pw-secret";
    user.current_session = "session-secret";
    CreateUser registration {.login_name = "Ann", .device_id = "token-secret"};
    screen->run(sponsor.login("a@b.c", "pw-secret", calls.callback(), &warning));
    screen->run(sponsor.resetPass(5, "a@b.c", "pw-secret", "pw-secret2", calls.callback(), &warning));
    screen->run(players.createAccount(5, "a@b.c", "pw-secret", calls.callback(), &warning));
    screen->run(players.updateUser(user, calls.callback(), &warning));
    screen->run(players.addDeviceToUser(user, calls.callback(), &warning));
    screen->run(shop.buyShopItem(5, {.session = "session-secret"}, {}, &warning));
    screen->run(notif.updateUser(5, registration, calls.callback(), &warning));
    screen->run(notif.createUser(registration, calls.callback(), &warning));
    // 11 s carry the waiting requests past the 10 s budget, so that warnings are in the log too
    // before the eight answers fail the eight requests.
    advance(11s);
    for (int i = 0; i < 8; ++i)
        http.answer(500, "refused");
    frames(3);
    // These two show that the log was in fact written to; an empty log would pass the search below
    // without proving a thing.
    EXPECT_TRUE(log.mentions(R"(Update User: {"login_name":"Ann")"));
    EXPECT_TRUE(log.mentions("Task failed"));
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains("secret")) << line.toStdString();
    }
}

} // namespace
} // namespace vellomar::testing
