#pragma once

// Before a player leaves a match: the human players who are not yet friends are offered as
// friend requests. The candidates are a list of their own, so the roster poll that goes on
// meanwhile can neither replace them nor drop the choices, and a tap on one only selects it.

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "match/PlayerList/RosterModel.h"

#include <QPointer>

#include <functional>

namespace vellomar {

class FriendCom;
struct Session;

class FriendCandidates : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::RosterModel* candidates READ candidates CONSTANT)
    WIDGET(Dialog, inviteToFriends)

public:
    FriendCandidates(Scene& scene, Session& session, FriendCom& friends);

    RosterModel* candidates() { return &m_candidates; }
    void setConnectionWarning(Dialog* warning) { m_connectionWarning = warning; }

    /// The roster's human players who are neither friends nor the user.
    static std::vector<PlayerData> candidatesOf(
        const std::vector<PlayerData>& roster, const std::vector<Friend>& friends, int userId);

    /// Reads the friends afresh and offers the candidates; `leave` runs at once when there are
    /// none, or when the friends cannot be read (leaving never depends on them), else after the
    /// user has answered the offer.
    void offer(std::function<void()> leave);

    /// Sends a request to every selected candidate, or to all of them when none is selected,
    /// then leaves whatever the answer.
    Q_INVOKABLE void sendFriendRequests();
    /// Leaves without sending any.
    Q_INVOKABLE void gotoMainNoFriends();

    [[nodiscard]] const std::vector<Friend>& friendList() const { return m_friendList; }

private:
    void leave();

    Session& m_session;
    FriendCom& m_friends;
    RosterModel m_candidates;
    QPointer<Dialog> m_connectionWarning;
    std::vector<Friend> m_friendList;
    std::function<void()> m_leave;
    bool m_asking = false;
};

} // namespace vellomar
