/*
 * Turns the invitation codes held in the session into server requests: a friend code becomes a
 * friend request, a game id becomes a fetch of that game, and both answers go to the host. A link
 * activation and deepLinkingCheck lead to the same two checks. While no server user is signed in,
 * the checks leave the code in the session and raise m_waitingForUser, and onUpdate repeats them
 * once there is such a user.
 */
#include "lobby/InviteLinks.h"

#include "com/FriendCom.h"
#include "com/GameCom.h"
#include "lobby/DeepLinking.h"
#include "lobby/Log.h"

namespace vellomar {

InviteLinks::InviteLinks(Scene& scene, Session& session, DeepLinkReceiver& receiver, FriendCom& friends, GameCom& games,
    InviteLinksHost& host)
    : Component(scene)
    , m_session(session)
    , m_receiver(receiver)
    , m_friends(friends)
    , m_games(games)
    , m_host(host)
{
}

void InviteLinks::onStart()
{
    m_handler = m_receiver.add([this](const LinkActivation& link) { Instance_LinkActivated(link); });
}

void InviteLinks::onDestroy()
{
    // The handler captures this component, so it must leave the receiver before the component is
    // gone.
    if (m_handler)
        m_receiver.remove(*m_handler);
}

void InviteLinks::onUpdate()
{
    if (m_waitingForUser && serverUserSignedIn()) {
        // Lowered here so that the checks run once and not in every frame.
        m_waitingForUser = false;
        checkForSMSFriendRequest();
        checkForSMSGameInvite();
    }
}

bool InviteLinks::serverUserSignedIn() const
{
    return m_session.user && m_session.user->id > 0 && !m_session.user->friend_code.empty();
}

void InviteLinks::Instance_LinkActivated(const LinkActivation& linkActivation)
{
    switch (readLink(linkActivation, m_session)) {
    case LinkKind::Friend:
        checkForSMSFriendRequest();
        break;
    case LinkKind::Game:
        checkForSMSGameInvite();
        break;
    case LinkKind::None:
        break;
    }
}

void InviteLinks::checkForSMSFriendRequest()
{
    if (m_session.friendCode.isEmpty())
        return;
    if (!serverUserSignedIn()) {
        m_waitingForUser = true; // the code stays until there is a user to send it for
        return;
    }
    // The exchange empties the session's code as it is taken, so a second check during the wait
    // finds nothing to send.
    run(showFriendInvite(std::exchange(m_session.friendCode, QString())));
}

void InviteLinks::checkForSMSGameInvite()
{
    // An id of -1, for example, counts as no invitation and is stored as 0.
    if (m_session.gameCode <= 0) {
        m_session.gameCode = 0;
        return;
    }
    if (!serverUserSignedIn()) {
        m_waitingForUser = true;
        return;
    }
    run(showInvitation(std::exchange(m_session.gameCode, 0)));
}

void InviteLinks::deepLinkingCheck()
{
    checkForSMSFriendRequest();
    checkForSMSGameInvite();
    invoke("checkAgain", kPollAfter, [this] { m_host.checkAgain(); });
}

Task InviteLinks::showFriendInvite(QString fc)
{
    co_await wait(kInviteAfter);
    co_await m_friends.makeFriendRequestOther(
        fc.toStdString(),
        [this](std::int64_t status, bool error) { return m_host.doneSendingFriendRequest(status, error); },
        m_host.connectionWarning());
}

Task InviteLinks::showInvitation(int gameID)
{
    m_session.gameInviteFromSMS = true;
    co_await wait(kInviteAfter);
    Game invited;
    invited.id = gameID;
    co_await m_games.getGame(
        invited,
        [this](const std::string& data, bool error, std::int64_t status) {
            return m_host.loadGameInfo(data, error, status);
        },
        m_host.connectionWarning());
}

} // namespace vellomar
