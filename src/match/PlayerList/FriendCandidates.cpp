/*
 * Puts a friend request dialog between the end of a match and leaving it. offer stores the way out
 * and asks for the user's friends; the dialog opens only when someone is left to befriend. A
 * failed request or an empty list goes straight to leave, which runs the stored callback, and both
 * answers to the dialog end there too.
 */
#include "match/PlayerList/FriendCandidates.h"

#include "com/FriendCom.h"
#include "com/Requests.h"
#include "match/Log.h"
#include "session/Session.h"

#include <algorithm>

namespace vellomar {

FriendCandidates::FriendCandidates(Scene& scene, Session& session, FriendCom& friends)
    : Component(scene)
    , m_session(session)
    , m_friends(friends)
    , m_candidates(session)
{
    m_candidates.showTeams = false;
    m_inviteToFriends.setTag(QStringLiteral("PopupPanel")); // the theme restyles it by its tag
}

// Keeps the roster's order. From the user, one AI player, one friend and two strangers, the two
// strangers remain, copied with their selection cleared.
std::vector<PlayerData> FriendCandidates::candidatesOf(
    const std::vector<PlayerData>& roster, const std::vector<Friend>& friends, int userId)
{
    std::vector<PlayerData> candidates;
    for (const PlayerData& player : roster) {
        const bool isFriend
            = std::any_of(friends.begin(), friends.end(), [&](const Friend& f) { return f.id == player.user; });
        if (!player.ai_player && !isFriend && player.user != userId) {
            PlayerData candidate = player;
            candidate.selected = false;
            candidates.push_back(std::move(candidate));
        }
    }
    return candidates;
}

void FriendCandidates::offer(std::function<void()> leave)
{
    // Stored before the m_asking check, so a repeated call replaces the callback and the request
    // already out will run the new one.
    m_leave = std::move(leave);
    if (!m_session.user) {
        // The explicit this is needed because the parameter of the same name hides the method.
        this->leave();
        return;
    }
    if (m_asking)
        return;
    m_asking = true;
    run(m_friends.getFriends(
        m_session.user->id,
        [this](const std::string& answer, bool error) {
            m_asking = false;
            const auto list = error ? std::nullopt : tryFromJson<FriendListData>(wrap("friends", answer));
            // Without a readable friend list, existing friends cannot be ruled out, so nobody is
            // offered.
            if (!list) {
                qCInfo(lcMatch) << "Get players error occurred";
                this->leave();
                return true;
            }
            m_friendList = list->friends;
            std::stable_sort(m_friendList.begin(), m_friendList.end(),
                [](const Friend& a, const Friend& b) { return a.login_name < b.login_name; });
            std::vector<PlayerData> candidates = m_session.pld
                ? candidatesOf(m_session.pld->players, m_friendList, m_session.user->id)
                : std::vector<PlayerData> {};
            if (candidates.empty()) {
                this->leave();
                return true;
            }
            m_candidates.setPlayers(std::move(candidates));
            m_inviteToFriends.show();
            return true;
        },
        m_connectionWarning));
}

void FriendCandidates::sendFriendRequests()
{
    const std::vector<PlayerData>& players = m_candidates.players();
    m_inviteToFriends.close();
    if (players.empty() || !m_session.user) {
        leave();
        return;
    }
    std::vector<std::int32_t> ids;
    for (const PlayerData& player : players)
        if (player.selected)
            ids.push_back(player.user);
    // With nobody selected, everyone shown gets a request.
    if (ids.empty())
        for (const PlayerData& player : players)
            ids.push_back(player.user);
    run(m_friends.makeFriendRequestMultiple(
        m_session.user->id, ids,
        [this](std::int64_t, bool) {
            // The outcome is ignored: a refused request must not keep the player from leaving.
            leave();
            return true;
        },
        m_connectionWarning));
}

void FriendCandidates::gotoMainNoFriends()
{
    m_inviteToFriends.close();
    leave();
}

void FriendCandidates::leave()
{
    // Emptied before the call, so the callback runs once per offer even if it leads back here.
    if (auto leave = std::exchange(m_leave, {}))
        leave();
}

} // namespace vellomar
