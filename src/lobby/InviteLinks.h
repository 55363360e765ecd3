#pragma once

#include "com/Requests.h"
#include "engine/Component.h"
#include "platform/DeepLinks.h"
#include "session/Session.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace vellomar {

class Dialog;
class FriendCom;
class GameCom;

/// What the main screen does with an invitation that a link brought.
class InviteLinksHost {
public:
    virtual ~InviteLinksHost() = default;
    /// Lets the next invitation pass run (the start of polling).
    virtual void checkAgain() = 0;
    /// The answer to the friend request that a friend link sent.
    virtual bool doneSendingFriendRequest(std::int64_t status, bool error) = 0;
    /// The invited game's record (or the error, with the answer's HTTP status): the invitation
    /// panel shows it. The held game stays as it is until the invitation is joined.
    virtual bool loadGameInfo(const std::string& data, bool error, std::int64_t status) = 0;
    virtual Dialog* connectionWarning() = 0;
};

/// The main screen's side of invitation links: a link that arrives while the screen shows is
/// acted on at once, one recorded earlier when `deepLinkingCheck` runs. An invitation waits
/// while no server user is signed in, and is acted on as soon as one is.
class InviteLinks : public Component {
    Q_OBJECT

public:
    static constexpr Seconds kInviteAfter = 4s;
    static constexpr Seconds kPollAfter = 3s;

    InviteLinks(Scene& scene, Session& session, DeepLinkReceiver& receiver, FriendCom& friends, GameCom& games,
        InviteLinksHost& host);

    void Instance_LinkActivated(const LinkActivation& linkActivation);
    void checkForSMSFriendRequest();
    void checkForSMSGameInvite();
    /// Both checks, then the polling 3 s later.
    void deepLinkingCheck();
    /// Whether an invitation waits to be acted on.
    [[nodiscard]] bool pending() const { return m_session.gameCode > 0 || !m_session.friendCode.isEmpty(); }

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    Task showFriendInvite(QString fc);
    Task showInvitation(int gameID);
    [[nodiscard]] bool serverUserSignedIn() const;

    Session& m_session;
    DeepLinkReceiver& m_receiver;
    FriendCom& m_friends;
    GameCom& m_games;
    InviteLinksHost& m_host;
    std::optional<DeepLinkReceiver::Id> m_handler;
    bool m_waitingForUser = false;
};

} // namespace vellomar
