/*
 * Posts one chat line of a match and reports back whom it was meant for. The two public operations
 * differ in path segment, JSON body and the number to echo, and both hand these to post, which
 * builds the run and turns its answer into the four arguments of the chat callback.
 */
#include "com/ChatCom.h"

namespace vellomar {

ChatCom::ChatCom(RequestFrame& frame, const std::string& serverURL)
    : m_frame(frame)
    , m_gameURL(serverURL + "/game/")
{
}

Task ChatCom::postChat(Game game, ChatMessageOut message, ChatCallback runWhenDone, Dialog* connectionWarning)
{
    return post(
        game.id, "/chat/", toJson(message), message.recipient, false, std::move(runWhenDone), connectionWarning);
}

Task ChatCom::postTeamChat(Game game, TeamChatMessageOut message, ChatCallback runWhenDone, Dialog* connectionWarning)
{
    return post(
        game.id, "/teamchat/", toJson(message), message.team_id, true, std::move(runWhenDone), connectionWarning);
}

Task ChatCom::post(int gameID, std::string path, std::string body, int recipient, bool team, ChatCallback runWhenDone,
    Dialog* connectionWarning)
{
    return m_frame.run({.warning = "CreateGame",
                           .request = always(form::post(m_gameURL + id(gameID) + path, std::move(body))),
                           .done =
                               [runWhenDone = std::move(runWhenDone), recipient, team](const Answer& answer) {
                                   // An empty callback is allowed. The team flag stays as it was
                                   // sent even on an error, when the number becomes 0.
                                   if (runWhenDone)
                                       runWhenDone(answer.text, answer.error ? 0 : recipient, team, answer.error);
                               }},
        connectionWarning);
}

} // namespace vellomar
