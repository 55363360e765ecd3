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
    WIDGET(Dialog, connectionWarning)

public:
    FriendRequestProcessor(Scene& scene, Session& session, FriendCom& friends, PlayerCom& players);

    /// Hides the main screen's backdrop, buttons and card while the dialog shows, and brings
    /// them back once it is answered. Set by the main screen.
    std::function<void(bool shown)> showBackground;
    /// The friends panel, closed while a request is asked.
    QPointer<Dialog> friendsPanel;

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
    WIDGET(Dialog, connectionWarning)

public:
    AddFriend(Scene& scene, Session& session, FriendCom& friends);

    /// The friends panel, shown once a request has gone.
    QPointer<Dialog> friendsPanel;

    Q_INVOKABLE void findPlayer();
    /// The add dialog's Cancel: back to the friends panel it was opened from.
    Q_INVOKABLE void closeAddFriendPanel();
    bool doneSendingFriendRequest(std::int64_t errorCode, bool error);

private:
    Session& m_session;
    FriendCom& m_friends;
};

} // namespace vellomar
