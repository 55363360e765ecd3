/*
 * Looks for game invitations at intervals and opens the invitation panel for one. A pass starts
 * when allowToCheckForInvites is set; it clears the flag and arms the next pass through armAfter.
 * gotGameInvites picks an invitation and requests its game, and loadGameInfo hands that game to
 * the panel and schedules showInvitePanel. Invitations from a link or a message enter at
 * showInvitation or loadLinkedGameInfo and share the rest of the path. inviteID and m_fromSMS
 * carry the invitation's origin across the request, so they are set before it starts.
 */
#include "lobby/Invitations.h"

#include "com/FriendCom.h"
#include "com/GameCom.h"
#include "lobby/Log.h"
#include "lobby/PanelHooks.h"
#include "presentation/audio/GameSounds.h"
#include "session/Session.h"

#include <algorithm>

namespace vellomar {

Invitations::Invitations(
    Scene& scene, Session& session, GameCom& games, FriendCom& friends, GameSounds& sounds, Dialog& connectionWarning)
    : Component(scene)
    , m_session(session)
    , m_games(games)
    , m_friends(friends)
    , m_sounds(sounds)
    , m_connectionWarning(connectionWarning)
{
}

void Invitations::onUpdate()
{
    if (allowToCheckForInvites)
        checkForNonSMSInvites();
}

void Invitations::armAfter(Seconds delay)
{
    // Several armings may stand at once; each only lets one later frame run a pass.
    invoke("checkAgain", delay, [this] { checkAgain(); });
}

void Invitations::checkForNonSMSInvites()
{
    // A check may still be waiting for a user or for the server when the next pass comes; the flag
    // keeps a second one from starting beside it.
    if (!m_checking)
        run(checkForGameInvites());
    // The friend request check is started once for the life of this object, not once per pass.
    // m_friendRequests is looked up at each request, so it may be set after the start.
    if (!m_pollerStarted) {
        m_pollerStarted = true;
        run(m_friends.checkForRequests(
            [this](const FriendRequest& request) {
                return m_friendRequests ? m_friendRequests->processRequest(request) : true;
            },
            &m_connectionWarning));
    }
    // Clearing the flag limits the pass to this one frame; without it onUpdate would come here
    // every frame.
    allowToCheckForInvites = false;
    armAfter(kPassEvery);
}

Task Invitations::checkForGameInvites()
{
    m_checking = true;
    // The destructor clears the flag however the coroutine ends, also when it is destroyed while
    // suspended. A flag left set would block all later checks.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done {m_checking};
    while (!m_session.user)
        co_await wait(kNoUserWait);
    const Callback got = [this](const std::string& r, bool e) { return gotGameInvites(r, e); };
    co_await m_games.checkForGameInvites(m_session.user->id, got, &m_connectionWarning);
}

bool Invitations::gotGameInvites(const std::string& res, bool error)
{
    if (error) {
        armAfter(kRetryAfterError);
        return true;
    }
    const std::optional<GameInviteList> list = tryFromJson<GameInviteList>(wrap("gameInvites", res));
    if (!list)
        return true;
    // The last invitation that was not left for later.
    const auto waiting = std::find_if(list->gameInvites.rbegin(), list->gameInvites.rend(),
        [this](const GameInvite& invite) { return !m_putAway.contains(invite.game.id); });
    // Nothing is waiting when the list is empty or each of its games was put away. With games 4, 7
    // and 9, and 9 put away, the search from the back stops at 7.
    if (waiting == list->gameInvites.rend())
        return true;
    const GameInvite& last = *waiting;
    // The game request brings back only the game, so the invitation's id is kept here for
    // loadGameInfo to pass on.
    inviteID = last.id;
    m_session.gameInviteFromSMS = false;
    m_fromSMS = false;
    Game asked;
    asked.id = last.game.id;
    const Callback loaded = [this](const std::string& d, bool e) { return loadGameInfo(d, e); };
    run(m_games.getGame(asked, loaded, &m_connectionWarning));
    return true;
}

void Invitations::showInvitation(int gameID, bool fromSMS)
{
    // There is no invitation record to refer to on this path, so the id of an earlier one must not
    // stay behind.
    inviteID = 0;
    m_fromSMS = fromSMS;
    m_session.gameInviteFromSMS = fromSMS;
    Game asked;
    asked.id = gameID;
    const Callback loaded = [this](const std::string& d, bool e) { return loadGameInfo(d, e); };
    run(m_games.getGame(asked, loaded, &m_connectionWarning));
}

// The game's data is already at hand here, so no request is made. Marking it as an SMS invitation
// lets it through even if the same game was put away.
bool Invitations::loadLinkedGameInfo(const std::string& data, bool error)
{
    inviteID = 0;
    m_fromSMS = true;
    m_session.gameInviteFromSMS = true;
    return loadGameInfo(data, error);
}

bool Invitations::loadGameInfo(const std::string& data, bool error)
{
    // A failed request and an answer that does not parse are treated alike: the panel stays as it
    // is and another pass is armed.
    const std::optional<Game> game = error ? std::nullopt : tryFromJson<Game>(data);
    if (!game) {
        armAfter(kRetryAfterError);
        return true;
    }
    // The panel keeps the game that the user is joining; one left for later stays away.
    if (m_panel && m_panel->joining())
        return true;
    // gotGameInvites has filtered already, but the player may have put the game away while the
    // request was under way.
    if (!m_fromSMS && m_putAway.contains(game->id))
        return true;
    // The game is stored before the signal, because invitedGameName and invitedBy read it from
    // here.
    m_invitedGame = *game;
    emit invitedGameChanged();
    if (m_panel)
        m_panel->displayInvitation(*game, inviteID, m_fromSMS);
    // This is read before the panel is opened, so the alert sounds for a new invitation but not
    // when one already on screen is refreshed.
    const bool fullyShown = m_panel ? m_panel->fullyShown() : m_gameInvitePanel.isVisible();
    if (!fullyShown && m_session.settingsUser && m_session.settingsUser->soundEffects)
        m_sounds.playSoundAlert();
    // The call is scheduled under a name so that putAway can cancel it during the delay.
    if (!m_gameInvitePanel.isVisible())
        invoke("showInvitePanel", kShowPanelAfter, [this] { showInvitePanel(); });
    return true;
}

void Invitations::showInvitePanel()
{
    if (m_screen.hideCard)
        m_screen.hideCard();
    if (m_screen.closeBackground)
        m_screen.closeBackground();
    if (m_screen.closeLoginPanel)
        m_screen.closeLoginPanel();
    m_gameInvitePanel.show();
    armAfter(kPauseWhilePanelOpens);
}

void Invitations::putAway(int gameID)
{
    m_putAway.insert(gameID);
    // A panel that is scheduled but not yet open would otherwise appear after the player had put
    // the game away.
    cancelInvoke("showInvitePanel");
    m_gameInvitePanel.close();
}

QString Invitations::invitedGameName() const
{
    return m_invitedGame ? QString::fromStdString(m_invitedGame->name) : QString();
}

QString Invitations::invitedBy() const
{
    return m_invitedGame ? QString::fromStdString(m_invitedGame->creator_name) : QString();
}

} // namespace vellomar
