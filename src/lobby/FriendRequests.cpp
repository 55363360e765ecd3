/*
 * Runs two friend dialogs: one asks the player about an incoming request, the other sends a
 * request for a typed friend code. An incoming request goes from the poll through processRequest
 * and setUpRequest to the dialog, and the player's answer goes back through FriendCom. Ids in
 * m_answered keep the poll from asking again, and a failed answer takes its id out. For a typed
 * code, findPlayer sends the request, and m_backToTyping decides where the message's OK leads.
 */
#include "lobby/FriendRequests.h"

#include "DataStructs/Json.h"
#include "DataStructs/TextLimits.h"
#include "com/AccountCom.h"
#include "com/FriendCom.h"
#include "lobby/Log.h"
#include "session/Session.h"

namespace vellomar {

FriendRequestProcessor::FriendRequestProcessor(Scene& scene, Session& session, FriendCom& friends, PlayerCom& players)
    : Component(scene)
    , m_session(session)
    , m_friends(friends)
    , m_players(players)
{
    m_dialog.setTag(QStringLiteral("PopupPanel2")); // the theme restyles it by its tag
}

// m_polling is set here and not cleared in this class, so a second call starts no second poll.
void FriendRequestProcessor::startPoll()
{
    if (m_polling)
        return;
    m_polling = true;
    run(m_friends.checkForRequests(
        [this](const FriendRequest& request) { return processRequest(request); }, connectionWarning.data()));
}

bool FriendRequestProcessor::processRequest(const FriendRequest& request)
{
    // A request answered here may still be listed for a pass; it is not asked again.
    if (m_answered.contains(request.id))
        return true;
    if (showBackground)
        showBackground(false);
    if (friendsPanel)
        friendsPanel->close();
    m_dialog.show();
    setUpRequest(request);
    return true;
}

void FriendRequestProcessor::setUpRequest(const FriendRequest& request)
{
    // Compared before m_request is overwritten. When the poll lists request 12 again while its
    // dialog is open, the text with the sender's name stays; a change from 12 to 13 resets it
    // first.
    const bool again = m_request.id == request.id && !m_text.text().isEmpty();
    m_request = request;
    // Until the sender is known, the dialog names nobody rather than the previous sender.
    if (!again)
        m_text.setText(tr("Someone wants to be your friend."));
    run(m_players.getUser(
        request.friender, [this](const std::string& data, bool error) { return gotPlayer(data, error); },
        connectionWarning.data()));
}

// An error and an answer that does not parse end the same way: the dialog keeps the text it had,
// and the request can still be accepted or rejected.
bool FriendRequestProcessor::gotPlayer(const std::string& data, bool error)
{
    const std::optional<UserData> sender = error ? std::nullopt : tryFromJson<UserData>(data);
    if (!sender) {
        qCWarning(lcLobby) << "The sender of a friend request was not read";
        return true;
    }
    m_text.setText(tr("Do you want to accept friend request from %1?").arg(QString::fromStdString(sender->login_name)));
    return true;
}

void FriendRequestProcessor::acceptFriend()
{
    answer(true);
}

void FriendRequestProcessor::rejectFriend()
{
    answer(false);
}

void FriendRequestProcessor::answer(bool accept)
{
    // The id goes in before the answer is sent, so that a poll pass in between skips the request
    // and a failure in doneProcessing finds an id to erase.
    m_answered.insert(m_request.id);
    run(m_friends.processFriendRequest(
        m_request.id, accept, [this](const std::string& data, bool error) { return doneProcessing(data, error); },
        connectionWarning.data()));
    m_dialog.close();
    if (showBackground)
        showBackground(true);
}

bool FriendRequestProcessor::doneProcessing(const std::string& data, bool error)
{
    if (error) {
        qCWarning(lcLobby) << QString::fromStdString(data);
        m_answered.erase(m_request.id); // still pending on the server: ask again
    }
    return true;
}

AddFriend::AddFriend(Scene& scene, Session& session, FriendCom& friends)
    : Component(scene)
    , m_session(session)
    , m_friends(friends)
{
    m_playerIdSearch.setPlaceholder(tr("Friend code"));
    m_playerIdSearch.setCharacterLimit(static_cast<int>(kTextLimits.friendCode));
    // The theme restyles these by their tags.
    m_addFriendPanel.setTag(QStringLiteral("PopupPanel"));
    m_friendsMessagePanel.setTag(QStringLiteral("PopupPanel2"));
}

void AddFriend::openAddFriend()
{
    if (friendsPanel)
        friendsPanel->close();
    m_addFriendPanel.show();
}

void AddFriend::closeAddFriend()
{
    m_addFriendPanel.close();
    if (friendsPanel)
        friendsPanel->show();
}

// Kept apart from openAddFriend, because closeMessage brings the dialog back with the refused code
// still in the field.
void AddFriend::clearAddFriendText()
{
    m_playerIdSearch.setText({});
}

void AddFriend::findPlayer()
{
    const std::string code = m_playerIdSearch.text().trimmed().toStdString();
    // A blank code, such as three spaces after trimming, or a session without a user gets the
    // message at once, with no call to the server. The add-friend dialog is not closed on this
    // path.
    if (code.empty() || !m_session.user) {
        m_backToTyping = true;
        m_friendMessageText.setText(tr("No player was found with that ID. Please try again."));
        m_friendsMessagePanel.show();
        return;
    }
    logEvent("Contact");
    run(m_friends.makeFriendRequest(
        m_session.user->id, code,
        [this](std::int64_t status, bool error) { return doneSendingFriendRequest(status, error); },
        connectionWarning.data()));
}

bool AddFriend::doneSendingFriendRequest(std::int64_t errorCode, bool error)
{
    // Closes for both results. Success then shows the friends panel; a refusal shows the message,
    // and its OK reopens this dialog because `typed` is true.
    m_addFriendPanel.close();
    if (!error) {
        if (friendsPanel)
            friendsPanel->show();
        return true;
    }
    showRefusal(errorCode, true);
    return true;
}

void AddFriend::showRefusal(std::int64_t status, bool typed)
{
    qCDebug(lcLobby) << "Friend request refused:" << status;
    // Stored for closeMessage, which runs later and has no other way to tell a typed code from one
    // that came by a link.
    m_backToTyping = typed;
    switch (status) {
    case 406:
        m_friendMessageText.setText(tr("That code is already a friend, please try again."));
        break;
    case 412:
        m_friendMessageText.setText(tr("That friend code doesn't exist, please try again."));
        break;
    case 417:
        m_friendMessageText.setText(tr("That code belongs to yourself, please enter a different users code."));
        break;
    default:
        m_friendMessageText.setText(tr("Error sending friend request. Please try again."));
        break;
    }
    m_friendsMessagePanel.show();
}

void AddFriend::closeMessage()
{
    m_friendsMessagePanel.close();
    if (m_backToTyping)
        m_addFriendPanel.show();
}

} // namespace vellomar
