/*
 * Builds the runs that set up, join, change and leave games, along with invitations and reviews.
 * An operation describes its run to the request frame as a set of options: a warning name, a
 * function giving the request and, where needed, a rewrite, a check and a completion adapter.
 * Joining adds a preparation step, in which locate fills a record from the session and the
 * location service that the request function then turns into the body. Addresses of a single game
 * start from the game helper.
 */
#include "com/GameCom.h"

#include "com/Log.h"

#include <algorithm>

namespace vellomar {

using namespace form;

namespace {

// What the location step asks of the device, and how many one-second waits it gives it.
constexpr float kDesiredAccuracy = 10;
constexpr float kUpdateDistance = 10;
constexpr int kLocationWaits = 20;

} // namespace

// The session and the location service are held by reference and must outlive this object. The
// addresses are built from the parameter and not from m_serverURL, which is declared last and so
// is not yet set when they are initialised.
GameCom::GameCom(RequestFrame& frame, Session& session, const std::string& serverURL, LocationService& location)
    : m_frame(frame)
    , m_session(session)
    , m_location(location)
    , m_gameCreateURL(serverURL + "/game/create/")
    , m_gameCreateWatcherURL(serverURL + "/game/create/watcher/")
    , m_gameURL(serverURL + "/game/")
    , m_playerURL(serverURL + "/player/")
    , m_inviteURL(serverURL + "/invite/")
    , m_txtInviteURL(serverURL + "/invite/text/")
    , m_serverURL(serverURL)
{
}

Task GameCom::createGame(Game game, Callback runWhenDone, Dialog* connectionWarning)
{
    qCDebug(lcCom).noquote() << "CreateGame:" << QString::fromStdString(toJson(game));
    // The named options must stay in the order in which their struct declares them; C++20 rejects
    // any other order.
    return m_frame.run({.warning = "CreateGame",
                           .request = always(post(m_gameCreateURL, toJson(game))),
                           .rewrite = rewriteCardSelection,
                           .check = parses<Game>(),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task GameCom::createGameWithPictures(GameAndPictures gameAndPictures, Callback runWhenDone, Dialog* connectionWarning)
{
    return m_frame.run({.warning = "CreateGameWithPictures",
                           .request = always(post(m_gameCreateWatcherURL, toJson(gameAndPictures))),
                           .rewrite = rewriteCardSelection,
                           .check = parses<Game>(),
                           .done = standard(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::joinGame(int gameID, Callback runWhenDone, Dialog* connectionWarning)
{
    // Shared ownership, because the preparation step and the request function both use the record
    // after this call may have returned.
    auto join = std::make_shared<JoinData>();
    // The body must be made inside the request function. Wrapped in always, as in the other
    // operations, it would be serialised here, before locate has filled in the user and the
    // position.
    return m_frame.run({.warning = "JoinGame",
                           .prepare = [this, join] { return locate(join); },
                           .request = [this, join, gameID] { return post(game(gameID) + "/join/", toJson(*join)); },
                           .check = parses<PlayerData>(),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

/// The location step of joining, before every attempt: the body names the signed-in user and,
/// when the user allows it and the device finds itself in time, where the device is.
Task GameCom::locate(std::shared_ptr<JoinData> join)
{
    *join = JoinData {};
    // The record has just been reset, so a retry carries no name or position over from the attempt
    // before. With nobody signed in, the user fields keep their defaults.
    if (m_session.user) {
        join->player_name = m_session.user->login_name;
        join->user_id = m_session.user->id;
    }
    // Joining goes on without a position; the service has not been started, so there is nothing to
    // stop.
    if (!m_location.isEnabledByUser())
        co_return;
    // Stops the service however the coroutine ends: by finishing, by an exception from a wait, or
    // by being destroyed while suspended. It is set up before the start, so it also covers a start
    // that throws.
    struct StopAtEnd {
        LocationService& service;
        ~StopAtEnd() { service.stop(); }
    } stop {m_location};
    m_location.start(kDesiredAccuracy, kUpdateDistance);
    int counter = kLocationWaits;
    // Looks at the status once a second, for at most 20 waits. This happens before every attempt,
    // so each retry can take that long again.
    while (m_location.status() == LocationService::Status::Initializing && counter > 0) {
        co_await m_frame.wait(1s);
        --counter;
    }
    // A device that is ready after the third wait leaves the counter at 17 and its position is
    // used. One that gets ready only during the twentieth leaves 0 and counts as too late. Neither
    // that nor a failure stops the join: the coordinates just keep their defaults.
    if (counter >= 1 && m_location.status() != LocationService::Status::Failed) {
        const LocationService::Fix fix = m_location.lastFix();
        join->latitude = fix.latitude;
        join->longitude = fix.longitude;
    }
}

Task GameCom::fillWithAI(Game game, int difficulty, Callback runWhenDone, Dialog* connectionWarning)
{
    // The parameter hides the member function of the same name, hence this->. The helper's result
    // has no closing slash, so what is appended begins with one: game 42 at difficulty 2 gives
    // /game/42/fill/?difficulty=2.
    return m_frame.run({.warning = "FillWithAI",
                           .request = always(get(this->game(game.id) + "/fill/?difficulty=" + id(difficulty))),
                           .check = parses<Game>(),
                           .done = standard(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::createGameGrid(Game game, Callback runWhenDone, Dialog* connectionWarning)
{
    // The request has no body: the path alone names the game, and the answer is checked as a
    // CardGrid, not as a Game.
    return m_frame.run({.warning = "CreateGameGrid",
                           .request = always(postNoBody(this->game(game.id) + "/grid/create/")),
                           .rewrite = rewriteSuit,
                           .check = parses<CardGrid>(),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task GameCom::startGame(Game game, Callback runWhenDone, Dialog* connectionWarning)
{
    return m_frame.run({.warning = "StartGame",
                           .request = always(postNoBody(this->game(game.id) + "/start/")),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task GameCom::restartCopy(Game game, Callback runWhenDone, Dialog* connectionWarning)
{
    return m_frame.run({.warning = "restartCopy",
                           .request = always(withAccept(postNoBody(this->game(game.id) + "/copy/"))),
                           .check = parses<Game>(),
                           .done = standard(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::restartDiff(Game game, Callback runWhenDone, Dialog* connectionWarning)
{
    // Unlike restartCopy, this sets no check, so the answer is not required to parse as a Game.
    return m_frame.run({.warning = "RestartDiff",
                           .request = always(withAccept(postNoBody(this->game(game.id) + "/restartDiff/"))),
                           .done = standard(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::updateGame(Game game, Callback runWhenDone, Dialog* connectionWarning)
{
    // The record serves twice: its id picks the address, and the whole of it is the body.
    return m_frame.run({.warning = "UpdateGame",
                           .request = always(post(this->game(game.id) + "/update/", toJson(game))),
                           .rewrite = rewriteCardSelection,
                           .check = parses<Game>(),
                           .done = standard(std::move(runWhenDone)),
                           .trailingFrame = true},
        connectionWarning);
}

Task GameCom::deleteGame(Game game, Callback runWhenDone, Dialog* connectionWarning)
{
    // The bare address of the game, with no action and no closing slash; the DELETE method alone
    // says what happens.
    return m_frame.run({.warning = "DeleteGame",
                           .request = always(deleteNoBody(this->game(game.id))),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task GameCom::pauseUnpauseGame(int gameID, int playerID, bool paused, Callback runWhenDone, Dialog* connectionWarning)
{
    // Pausing closes the player's seat and resuming opens it: for game 5 and player 9, paused
    // gives /game/5/player/9/close/.
    const std::string url = game(gameID) + "/player/" + id(playerID) + (paused ? "/close/" : "/open/");
    return m_frame.run(
        {.warning = "PauseUnpauseGame", .request = always(postNoBody(url)), .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task GameCom::leaveGame(int gameID, int playerID, Callback runWhenDone, Dialog* connectionWarning)
{
    // The user tells the server who asks: the creator removing another player, or the player.
    JoinData leave;
    if (m_session.user) {
        leave.player_name = m_session.user->login_name;
        leave.user_id = m_session.user->id;
    }
    // The path names the player who goes and the body the user who asks, so the two may differ.
    // The body is made once, here, so a change of session between attempts does not reach it,
    // unlike in joinGame.
    return m_frame.run({.warning = "LeaveGame",
                           .request = always(post(game(gameID) + "/remove/" + id(playerID) + "/", toJson(leave))),
                           .done = standard(std::move(runWhenDone)),
                           .failOnError = false},
        connectionWarning);
}

Task GameCom::joinTeam(Game game, int playerID, int team, Callback runWhenDone, std::function<void()> onTeamIsFull,
    Dialog* connectionWarning)
{
    // The player is in the path and only the team is in the body: team 2 gives {"team":2}.
    return m_frame.run({.warning = "JoinTeam",
                           .request = always(post(this->game(game.id) + "/player/" + id(playerID) + "/team/",
                               "{\"team\":" + id(team) + "}")),
                           .done = standard(std::move(runWhenDone)),
                           .handlerStatus = 412,
                           .handler = std::move(onTeamIsFull)},
        connectionWarning);
}

Task GameCom::checkForGameInvites(int userID, Callback runWhenDone, Dialog* connectionWarning)
{
    return m_frame.run({.warning = "Watch",
                           .request = always(generalGet(m_serverURL + "/user/" + id(userID) + "/inbox/")),
                           .check = parsesWrapped<GameInviteList>("gameInvites"),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task GameCom::declineInvite(int inviteID, Callback runWhenDone, Dialog* connectionWarning)
{
    // Leaving a game, declining an invitation and answering a text invitation share this warning
    // name, so the name alone does not tell them apart.
    return m_frame.run({.warning = "LeaveGame",
                           .request = always(postNoBody(m_inviteURL + id(inviteID) + "/decline/")),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task GameCom::responseToTxtInvite(bool accepted, Dialog* connectionWarning)
{
    // The explicit std::string makes each + join text, since two literals cannot be added. The
    // parentheses are needed because + binds tighter than the conditional.
    return m_frame.run({.warning = "LeaveGame",
                           .request = always(post(
                               m_txtInviteURL, std::string("{\"accept\": ") + (accepted ? "true" : "false") + "}"))},
        connectionWarning);
}

Task GameCom::leaveReview(int userID, std::string review, Callback runWhenDone, Dialog* connectionWarning)
{
    // Double quotes become single ones; what is left is escaped as JSON requires.
    std::replace(review.begin(), review.end(), '"', '\'');
    // jsonString brings the quotes around the message, which is why none are written here. The
    // review was taken by value, so the replacement above leaves the caller's text alone.
    const std::string body = "{\"user\":" + id(userID) + ", \"message\":" + jsonString(review) + "}";
    return m_frame.run({.warning = "leaveReview",
                           .request = always(post(m_serverURL + "/feedback/submit/", body)),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

// Sends no value, only a POST without a body: for user 7 it goes to /game/7/review/.
Task GameCom::changeReviewVal(int userID, Callback runWhenDone, Dialog* connectionWarning)
{
    // The user's id stands where a game's would.
    return m_frame.run({.warning = "changeReviewVal",
                           .request = always(postNoBody(game(userID) + "/review/")),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

} // namespace vellomar
