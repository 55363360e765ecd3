#pragma once

// Keeps the current game's roster and its new chat lines fresh, on whatever screen shows. Made in
// the first scene and kept across scenes; the match screen hands itself in while it lives.

#include "com/Requests.h"
#include "engine/Component.h"
#include "session/Session.h"

#include <QPointer>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace vellomar {

class Dialog;
class GameCom;

/// What the roster poll hands to a live match screen.
class MatchChat {
public:
    virtual ~MatchChat() = default;
    /// New chat lines, none of them shown before.
    virtual void gotMessages(const std::vector<ChatMessageIn>& messages) = 0;
};

/// Which ids a roster request carries; none when the user may not ask.
struct RosterAsker {
    int playerId = 0;
    int watcherId = 0;
};
std::optional<RosterAsker> rosterAsker(const Session& session);

class PlayerListLoader : public Component {
    Q_OBJECT

public:
    static constexpr Seconds kPollEvery = 5s;
    static constexpr Seconds kBackToMainScreenAfter = 1s;

    PlayerListLoader(Scene& scene, Session& session, GameCom& games);

    /// Starts one roster request when the session allows one; `runWhenDone` is never called
    /// otherwise. The match screen calls it with its own callbacks.
    void getPlayersFromServer(StatusCallback runWhenDone);

    /// The match screen while it lives, with the connection warning its requests show. A
    /// destroyed screen counts as none.
    void setMatchScreen(QObject* screen, MatchChat* chat, Dialog* connectionWarning);
    void clearMatchScreen() { setMatchScreen(nullptr, nullptr, nullptr); }

    /// The id of the newest chat line received: the server sends only newer ones.
    int lastMessageID = 0;

    /// Keeps `answer` as the roster when it belongs to the current game; with a live match
    /// screen, `lastMessageID` becomes the id of the answer's last line and the lines not shown
    /// yet go to the screen. False when the answer is for another game (or no game) and is
    /// dropped. The match screen's own roster answers come here too.
    bool takeAnswer(int gameId, const PlayerListData& answer);
    /// The lines of `chat` not yet shown for `gameId`, in their order; marks them shown.
    std::vector<ChatMessageIn> unseenLines(int gameId, const std::vector<ChatMessageIn>& chat);

    /// An error answer for the current game: the user goes back to the main screen after 1 s.
    void leaveAfterError();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Task pollOnce(int gameId);
    [[nodiscard]] bool isCurrentGame(int gameId) const;
    /// Whether a request sent with `ids` was sent for the seat (or watcher) held now.
    [[nodiscard]] bool asksAs(const RosterAsker& ids) const;

    Session& m_session;
    GameCom& m_games;
    Seconds m_updateTime = kPollEvery;
    bool m_pollInFlight = false;
    QPointer<QObject> m_screen;
    MatchChat* m_chat = nullptr;
    QPointer<Dialog> m_connectionWarning;
    int m_shownGame = 0; ///< the game whose lines `m_shownLines` are
    std::set<int> m_shownLines;
};

} // namespace vellomar
