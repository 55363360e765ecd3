#pragma once

#include "DataStructs/Records.h"
#include "com/Requests.h"
#include "platform/Location.h"
#include "session/Session.h"

#include <memory>

namespace vellomar {

/// The game server's game family: creating, joining, dealing, starting, copying and leaving
/// games, teams and invitations, and the operations of a match under way. Every operation returns
/// its run as a task; its last two parameters are the completion callback and the screen's
/// connection-warning dialog.
class GameCom {
public:
    GameCom(RequestFrame& frame, Session& session, const std::string& serverURL, LocationService& location);

    // Game set-up
    Task createGame(Game game, Callback runWhenDone, Dialog* connectionWarning);
    Task createGameWithPictures(GameAndPictures gameAndPictures, Callback runWhenDone, Dialog* connectionWarning);
    /// Reads the device location before every attempt, then joins as the signed-in user.
    Task joinGame(int gameID, Callback runWhenDone, Dialog* connectionWarning);
    Task fillWithAI(Game game, int difficulty, Callback runWhenDone, Dialog* connectionWarning);
    Task createGameGrid(Game game, Callback runWhenDone, Dialog* connectionWarning);
    Task startGame(Game game, Callback runWhenDone, Dialog* connectionWarning);
    Task restartCopy(Game game, Callback runWhenDone, Dialog* connectionWarning);
    Task restartDiff(Game game, Callback runWhenDone, Dialog* connectionWarning);
    Task updateGame(Game game, Callback runWhenDone, Dialog* connectionWarning);
    Task deleteGame(Game game, Callback runWhenDone, Dialog* connectionWarning);
    Task pauseUnpauseGame(int gameID, int playerID, bool paused, Callback runWhenDone, Dialog* connectionWarning);
    /// An HTTP error reaches the callback only; the run ends normally.
    Task leaveGame(int gameID, int playerID, Callback runWhenDone, Dialog* connectionWarning);
    /// A full team (412) calls `onTeamIsFull` in place of the callback.
    Task joinTeam(Game game, int playerID, int team, Callback runWhenDone, std::function<void()> onTeamIsFull,
        Dialog* connectionWarning);
    Task checkForGameInvites(int userID, Callback runWhenDone, Dialog* connectionWarning);
    Task declineInvite(int inviteID, Callback runWhenDone, Dialog* connectionWarning);
    /// No callback: a good answer ends the run, an error fails it.
    Task responseToTxtInvite(bool accepted, Dialog* connectionWarning);
    Task leaveReview(int userID, std::string review, Callback runWhenDone, Dialog* connectionWarning);
    Task changeReviewVal(int userID, Callback runWhenDone, Dialog* connectionWarning);

    // A match under way
    Task getGame(Game game, Callback runWhenDone, Dialog* connectionWarning);
    /// The same, with the status for a caller that tells a refusal from a fault.
    Task getGame(Game game, StatusCallback runWhenDone, Dialog* connectionWarning);
    Task getGameGrid(Game game, Callback runWhenDone, Dialog* connectionWarning);
    Task getGameGrid(Game game, StatusCallback runWhenDone, Dialog* connectionWarning);
    /// The callback has the status: a turn read answered by something between (5xx) is no verdict.
    Task getTurn(Game game, int playerID, int watcherID, StatusCallback runWhenDone, Dialog* connectionWarning);
    Task canIGoYet(Game game, int turn, Callback runWhenDone, Dialog* connectionWarning);
    /// The callback has the status: a flip answered by something between (5xx) was not taken.
    Task flipCard(
        Game game, int turn, int card, int col, int row, StatusCallback runWhenDone, Dialog* connectionWarning);
    /// The awaited player ran out of time (417): `playerTimedOut(false)` in place of the callback.
    Task waitForCardToTurn(Game game, int turn, int card, bool skipPlayer, Callback runWhenDone,
        std::function<void(bool)> playerTimedOut, Dialog* connectionWarning);
    Task getPictures(Game game, bool isWatcher, Callback runWhenDone, Dialog* connectionWarning);
    Task guessPicture(int playerID, int turnID, PictureGuess guess, Callback runWhenDone, Dialog* connectionWarning);
    /// Hands the caption form back with the answer; an HTTP error ends the run normally.
    Task waitForGuess(
        Game game, int turnID, QPointer<QObject> immageForm, FormCallback runWhenDone, Dialog* connectionWarning);
    /// Reports a picture as offensive.
    Task reportXXX(int userID, int pictureID, Callback runWhenDone, Dialog* connectionWarning);
    Task getWinner(Game game, Callback runWhenDone, Dialog* connectionWarning);
    Task waitForStart(Game game, Callback runWhenDone, Dialog* connectionWarning);
    Task waitForReady(Game game, Callback runWhenDone, Dialog* connectionWarning);
    Task playerReady(int id, Callback runWhenDone, Dialog* connectionWarning);
    /// Sends nothing without a game; the dialog may be null.
    Task getPlayers(int playerId, int watcherId, int lastMessageID, std::optional<Game> game,
        StatusCallback runWhenDone, Dialog* connectionWarning);
    Task watch(Game game, int userID, Callback runWhenDone, Dialog* connectionWarning);

    /// The game family's address, which the game search also builds on.
    [[nodiscard]] const std::string& gameURL() const { return m_gameURL; }

private:
    Task locate(std::shared_ptr<JoinData> join);
    [[nodiscard]] std::string game(int gameID) const { return m_gameURL + id(gameID); }

    RequestFrame& m_frame;
    Session& m_session;
    LocationService& m_location;
    const std::string m_gameCreateURL;
    const std::string m_gameCreateWatcherURL;
    const std::string m_gameURL;
    const std::string m_playerURL;
    const std::string m_inviteURL;
    const std::string m_txtInviteURL;
    const std::string m_serverURL;
};

} // namespace vellomar
