#pragma once

#include "DataStructs/Records.h"
#include "com/Requests.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QPointer>

#include <set>

namespace vellomar {

class FriendCom;
class FriendRequestHandler;
class GameCom;
class GameSounds;
class InvitationPanel;
struct Session;

/// The main screen's watch for game invitations and friend requests: an inbox pass every few
/// seconds while the screen shows, one friend-request poller, and the invitation panel for a
/// game the user is invited to. The invited game is the panel's: the session's game stays as
/// it is (a join or a create may be under way) until the user joins.
class Invitations : public Component {
    Q_OBJECT
    WIDGET(Dialog, gameInvitePanel)
    Q_PROPERTY(QString invitedGameName READ invitedGameName NOTIFY invitedGameChanged)
    Q_PROPERTY(QString invitedBy READ invitedBy NOTIFY invitedGameChanged)

public:
    static constexpr Seconds kPassEvery {3};
    static constexpr Seconds kRetryAfterError {3};
    static constexpr Seconds kNoUserWait {5};
    static constexpr Seconds kShowPanelAfter {2};
    static constexpr Seconds kPauseWhilePanelOpens {10};

    /// What the invitation panel's opening does to the rest of the screen.
    struct Screen {
        std::function<void()> hideCard;
        std::function<void()> closeBackground;
        std::function<void()> closeLoginPanel;
    };

    Invitations(Scene& scene, Session& session, GameCom& games, FriendCom& friends, GameSounds& sounds,
        Dialog& connectionWarning);
    void setScreen(Screen screen) { m_screen = std::move(screen); }
    void setPanel(InvitationPanel* panel) { m_panel = panel; }
    void setFriendRequests(FriendRequestHandler* handler) { m_friendRequests = handler; }

    /// Lets the next frame run a pass.
    void checkAgain() { allowToCheckForInvites = true; }
    /// A pass: one inbox check unless one is running, the friend-request poller on the first.
    void checkForNonSMSInvites();
    /// Fetches game `gameID` and shows it in the invitation panel; `fromSMS` for a link.
    void showInvitation(int gameID, bool fromSMS);

    bool gotGameInvites(const std::string& res, bool error);
    bool loadGameInfo(const std::string& data, bool error);
    /// The game of a text-message link: shown as an invitation with no inbox id.
    bool loadLinkedGameInfo(const std::string& data, bool error);
    void showInvitePanel();
    /// The player answers the invitation to game `gameID` later: the inbox passes leave it out
    /// until the main screen is entered again.
    void putAway(int gameID);

    bool allowToCheckForInvites = false;
    int inviteID = 0;
    /// The game of the invitation shown last; absent before the first.
    [[nodiscard]] const std::optional<Game>& invitedGame() const { return m_invitedGame; }
    [[nodiscard]] bool pollerRunning() const { return m_pollerStarted; }
    [[nodiscard]] QString invitedGameName() const;
    [[nodiscard]] QString invitedBy() const;

signals:
    void invitedGameChanged();

protected:
    void onUpdate() override;

private:
    Task checkForGameInvites();
    void armAfter(Seconds delay);

    Session& m_session;
    GameCom& m_games;
    FriendCom& m_friends;
    GameSounds& m_sounds;
    Dialog& m_connectionWarning;
    Screen m_screen;
    InvitationPanel* m_panel = nullptr;
    FriendRequestHandler* m_friendRequests = nullptr;
    std::optional<Game> m_invitedGame;
    std::set<int> m_putAway; ///< games of invitations left for later, for this visit
    bool m_checking = false;
    bool m_pollerStarted = false;
    bool m_fromSMS = false;
};

} // namespace vellomar
