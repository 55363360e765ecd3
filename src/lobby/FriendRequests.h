#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "lobby/PanelHooks.h"

#include <QPointer>

#include <functional>
#include <set>

namespace vellomar {

class FriendCom;
class PlayerCom;
struct Session;

/// The dialog that answers an incoming friend request, fed by the main screen's poll.
class FriendRequestProcessor : public Component, public FriendRequestHandler {
    Q_OBJECT
    WIDGET(Dialog, dialog)
    WIDGET(Label, text)

public:
    FriendRequestProcessor(Scene& scene, Session& session, FriendCom& friends, PlayerCom& players);

    /// Hides the main screen's backdrop, buttons and card while the dialog shows, and brings
    /// them back once it is answered. Set by the main screen.
    std::function<void(bool shown)> showBackground;
    /// The friends panel, closed while a request is asked.
    QPointer<Dialog> friendsPanel;
    /// The screen's connection warning, which its view draws; set by the scene.
    QPointer<Dialog> connectionWarning;

    /// Starts the poll for pending requests; the main screen calls it once.
    void startPoll();
    /// The poll's handler: asks about the first pending request.
    bool processRequest(const FriendRequest& request) override;
    void setUpRequest(const FriendRequest& request);
    bool gotPlayer(const std::string& data, bool error);
    Q_INVOKABLE void acceptFriend();
    Q_INVOKABLE void rejectFriend();
    bool doneProcessing(const std::string& data, bool error);

    [[nodiscard]] const FriendRequest& friendRequest() const { return m_request; }

private:
    void answer(bool accept);

    Session& m_session;
    FriendCom& m_friends;
    PlayerCom& m_players;
    FriendRequest m_request;
    /// Answered requests, which the poll may still list until the server has them.
    std::set<int> m_answered;
    bool m_polling = false;
};

/// Adding a friend by friend code, with the server's refusals as messages.
class AddFriend : public Component {
    Q_OBJECT
    WIDGET(InputField, playerIdSearch)
    WIDGET(Label, friendMessageText)
    WIDGET(Dialog, addFriendPanel)
    WIDGET(Dialog, friendsMessagePanel)

public:
    AddFriend(Scene& scene, Session& session, FriendCom& friends);

    /// The friends panel, which the add-friend dialog takes the place of; shown again once a
    /// request has gone.
    QPointer<Dialog> friendsPanel;
    /// The screen's connection warning, which its view draws; set by the scene.
    QPointer<Dialog> connectionWarning;

    /// From the friends panel to the add-friend dialog, and back.
    Q_INVOKABLE void openAddFriend();
    Q_INVOKABLE void closeAddFriend();
    /// Empties the typed code: the friends panel's Add Friend opens the dialog for a new one.
    Q_INVOKABLE void clearAddFriendText();
    Q_INVOKABLE void findPlayer();
    bool doneSendingFriendRequest(std::int64_t errorCode, bool error);
    /// The server's refusal of a friend request, as a message: of the code typed here, or of
    /// the code an invitation link carried (`typed` false).
    void showRefusal(std::int64_t status, bool typed);
    /// The message's OK: back to the typed code, which the player may mend.
    Q_INVOKABLE void closeMessage();

private:
    Session& m_session;
    FriendCom& m_friends;
    bool m_backToTyping = false;
};

} // namespace vellomar
