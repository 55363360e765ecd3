/*
 * Sends friend requests, answers and invitations, and polls for requests that are pending. An
 * operation picks an address, a body and a callback adapter, and the private run turns them into
 * one set of frame options. Where the signed-in user is a party without being a parameter, the
 * session is read inside the request function. The poll reuses getFriendRequests, whose answers
 * come back through gotFriendRequests to the handler kept in m_processRequest.
 */
#include "com/FriendCom.h"

#include "com/Log.h"

#include <exception>

namespace vellomar {

using namespace form;

namespace {

constexpr Seconds kRequestPoll {10};

// The returned hook keeps the bare pointer, so the text must outlive the run, as a string literal
// does. An attempt without an answer logs nothing here.
std::function<void(const HttpReply&)> logsStatus(const char* text)
{
    return [text](const HttpReply& reply) {
        if (reply.answered())
            qCInfo(lcCom).noquote() << text << reply.status;
    };
}

} // namespace

// m_listFriendsURL is built from m_friendURL, so m_friendURL must stay declared before it in the
// class: members are initialised in the order of declaration, not of this list.
FriendCom::FriendCom(RequestFrame& frame, Session& session, const std::string& serverURL)
    : m_frame(frame)
    , m_session(session)
    , m_friendURL(serverURL + "/friend/")
    , m_unfriendURL(serverURL + "/friend/unfriend/")
    , m_inviteURL(serverURL + "/user/invite/")
    , m_listFriendsURL(m_friendURL + "user/")
{
}

Task FriendCom::run(std::function<HttpRequest()> request, std::function<void(const Answer&)> done,
    Dialog* connectionWarning, Check check, std::function<void(const HttpReply&)> onAttempt)
{
    return m_frame.run({.request = std::move(request),
                           .onAttempt = std::move(onAttempt),
                           .check = std::move(check),
                           .done = std::move(done),
                           .trailingFrame = true},
        connectionWarning);
}

Task FriendCom::getFriends(int userID, Callback runWhenDone, Dialog* connectionWarning)
{
    return run(always(get(m_listFriendsURL + id(userID) + "/")), standard(std::move(runWhenDone)), connectionWarning,
        parsesWrapped<FriendListData>("friends"));
}

Task FriendCom::makeFriendRequest(
    int userID, std::string friendID, StatusOnlyCallback runWhenDone, Dialog* connectionWarning)
{
    const FriendInvite invite {.sender = userID, .friend_code = std::move(friendID)};
    return run(always(post(m_friendURL + "request/", toJson(invite))), statusOnly(std::move(runWhenDone)),
        connectionWarning, {}, logsStatus("Friend request response code:"));
}

Task FriendCom::makeFriendRequestOther(std::string friendID, StatusOnlyCallback runWhenDone, Dialog* connectionWarning)
{
    qCInfo(lcCom).noquote() << "makeFriendRequestOther:" << QString::fromStdString(friendID);
    // The user's own code is read afresh for every attempt.
    auto request = [this, friendID] {
        const FriendInviteOther invite {
            .my_code = m_session.user ? m_session.user->friend_code : "", .their_code = friendID};
        return post(m_friendURL + "request/other/", toJson(invite));
    };
    return run(request, statusOnly(std::move(runWhenDone)), connectionWarning, {},
        logsStatus("Friend request other response code:"));
}

Task FriendCom::makeFriendRequestMultiple(
    int userID, std::vector<std::int32_t> ids, StatusOnlyCallback runWhenDone, Dialog* connectionWarning)
{
    const FriendInviteMult invite {.sender_id = userID, .id_list = std::move(ids)};
    return run(always(post(m_friendURL + "request/multiple/", toJson(invite))), statusOnly(std::move(runWhenDone)),
        connectionWarning, {}, logsStatus("Friend request response code:"));
}

Task FriendCom::getFriendRequests(int userID, Callback runWhenDone, Dialog* connectionWarning)
{
    // The callback is not passed on here, so for user 0 it is never called.
    if (userID == 0)
        return m_frame.noRequest({}, false);
    return run(always(get(m_listFriendsURL + id(userID) + "/request/")), standard(std::move(runWhenDone)),
        connectionWarning, parsesWrapped<FriendRequests>("friendRequests"));
}

Task FriendCom::processFriendRequest(int requestID, bool accept, Callback runWhenDone, Dialog* connectionWarning)
{
    // The id in the path is the request's, not a user's: accepting request 12 posts to
    // /friend/12/process/.
    return run(
        always(post(m_friendURL + id(requestID) + "/process/", accept ? "{\"accept\":true}" : "{\"accept\":false}")),
        standard(std::move(runWhenDone)), connectionWarning);
}

Task FriendCom::inviteToGame(GameInvite gi, Callback runWhenDone, Dialog* connectionWarning)
{
    const std::string body
        = "{\"game\":" + id(gi.game.id) + ", \"sender\":" + id(gi.sender) + ", \"recipient\":" + id(gi.recipient) + "}";
    return run(always(post(m_inviteURL, body)), standard(std::move(runWhenDone)), connectionWarning);
}

Task FriendCom::unfriend(int userID, Callback runWhenDone, Dialog* connectionWarning)
{
    // A function rather than a finished request, so that the session is read when the request is
    // built and not when unfriend is called. It holds this object's address, so the object must
    // outlive the run.
    auto request = [this, userID] {
        const Unfriend ending {.user = m_session.user ? m_session.user->id : 0, .enemy = userID};
        return post(m_unfriendURL, toJson(ending));
    };
    return run(request, standard(std::move(runWhenDone)), connectionWarning);
}

Task FriendCom::checkForRequests(std::function<bool(const FriendRequest&)> processRequest, Dialog* connectionWarning)
{
    // There is one handler slot per object: starting a second poll replaces the handler of the
    // first.
    m_processRequest = std::move(processRequest);
    const Callback got = [this](const std::string& data, bool error) { return gotFriendRequests(data, error); };
    for (;;) {
        // Read anew in each pass, so a sign-in during the poll is noticed. Until then the id is 0
        // and the pass sends nothing.
        const int userID = m_session.user ? m_session.user->id : 0;
        // A refused pass (logged by its callback) waits for the next one: the poll lasts as
        // long as the screen that runs it.
        Task pass = getFriendRequests(userID, got, connectionWarning);
        // Only exceptions derived from std::exception are held back; anything else thrown by the
        // pass ends the poll.
        try {
            co_await pass;
        } catch (const std::exception& failure) {
            qCDebug(lcCom) << "A friend-request pass failed:" << failure.what();
        }
        // The pause begins when the pass has ended, so a pass of 3 s puts 13 s between two starts.
        // It stands outside the try block: an exception from the wait itself leaves the loop.
        co_await m_frame.wait(kRequestPoll);
    }
}

// Returns true on every path, so neither an error nor an answer that does not parse shows in the
// result.
bool FriendCom::gotFriendRequests(const std::string& data, bool error)
{
    if (error) {
        qCWarning(lcCom).noquote() << QString::fromStdString(data);
        return true;
    }
    const std::optional<FriendRequests> requests = tryFromJson<FriendRequests>(wrap("friendRequests", data));
    // The handler's own result is not used. With three requests pending, the second is not handed
    // over until the first has left the server's list.
    if (requests && !requests->friendRequests.empty() && m_processRequest)
        m_processRequest(requests->friendRequests.front());
    return true;
}

} // namespace vellomar
