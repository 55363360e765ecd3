#pragma once

#include "DataStructs/Records.h"
#include "com/Requests.h"
#include "session/Session.h"

namespace vellomar {

/// Friends, friend requests, and inviting a friend into a game. Every operation shows the
/// connection warning without logging it and ends one frame after its completion call.
class FriendCom {
public:
    FriendCom(RequestFrame& frame, Session& session, const std::string& serverURL);

    Task getFriends(int userID, Callback runWhenDone, Dialog* connectionWarning);
    /// Asks the user with friend code `friendID` to be a friend of `userID`.
    Task makeFriendRequest(int userID, std::string friendID, StatusOnlyCallback runWhenDone, Dialog* connectionWarning);
    /// As makeFriendRequest, from the signed-in user's friend code.
    Task makeFriendRequestOther(std::string friendID, StatusOnlyCallback runWhenDone, Dialog* connectionWarning);
    Task makeFriendRequestMultiple(
        int userID, std::vector<std::int32_t> ids, StatusOnlyCallback runWhenDone, Dialog* connectionWarning);
    /// Sends nothing for a user the server does not know yet (0).
    Task getFriendRequests(int userID, Callback runWhenDone, Dialog* connectionWarning);
    Task processFriendRequest(int requestID, bool accept, Callback runWhenDone, Dialog* connectionWarning);
    Task inviteToGame(GameInvite gi, Callback runWhenDone, Dialog* connectionWarning);
    /// Ends the signed-in user's friendship with `userID`.
    Task unfriend(int userID, Callback runWhenDone, Dialog* connectionWarning);

    /// Asks every 10 s for friend requests and hands the first pending one to `processRequest`,
    /// again in every pass until the server no longer lists it; a refused pass waits for the next.
    /// Never ends by itself.
    Task checkForRequests(std::function<bool(const FriendRequest&)> processRequest, Dialog* connectionWarning);

private:
    Task run(std::function<HttpRequest()> request, std::function<void(const Answer&)> done, Dialog* connectionWarning,
        Check check = {}, std::function<void(const HttpReply&)> onAttempt = {});
    bool gotFriendRequests(const std::string& data, bool error);

    RequestFrame& m_frame;
    Session& m_session;
    const std::string m_friendURL;
    const std::string m_unfriendURL;
    const std::string m_inviteURL;
    const std::string m_listFriendsURL;
    std::function<bool(const FriendRequest&)> m_processRequest;
};

} // namespace vellomar
