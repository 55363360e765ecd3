#pragma once

#include "DataStructs/Records.h"
#include "com/Requests.h"

namespace vellomar {

/// Sends one chat line of a match: to everybody or one player, or to a team. Lines from others
/// come with the roster poll.
class ChatCom {
public:
    ChatCom(RequestFrame& frame, const std::string& serverURL);

    /// Calls back with the recipient on success, with 0 and the error flag on an HTTP error.
    Task postChat(Game game, ChatMessageOut message, ChatCallback runWhenDone, Dialog* connectionWarning);
    /// Calls back with the team on success, with 0 and the error flag on an HTTP error.
    Task postTeamChat(Game game, TeamChatMessageOut message, ChatCallback runWhenDone, Dialog* connectionWarning);

private:
    Task post(int gameID, std::string path, std::string body, int recipient, bool team, ChatCallback runWhenDone,
        Dialog* connectionWarning);

    RequestFrame& m_frame;
    const std::string m_gameURL;
};

} // namespace vellomar
