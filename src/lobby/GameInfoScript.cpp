/*
 * Shows one game, as a listing, an invitation or an unfinished game, and carries out what the
 * player chooses for it. The display methods fill selectedGame, on which the later steps work.
 * Joining asks the server, copies the game and player into the session, saves the player, and
 * changes scene once the card back's callback runs. Rejoining needs no join call: it restores the
 * session from selectedGame and heldPlayer, then works out the scene. Leaving clears the player
 * file and closes the panel once the server agrees, or at once when there is no player to take
 * out.
 */
#include "lobby/GameInfoScript.h"

#include "DataStructs/Json.h"
#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/StoreError.h"
#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Tiltable.h"
#include "UtilsClasses/Utils.h"
#include "com/GameCom.h"
#include "com/PictureCom.h"
#include "lobby/Log.h"
#include "session/Session.h"

namespace vellomar {

GameInfoScript::GameInfoScript(Scene& scene, Services services)
    : Component(scene)
    , m_session(services.session)
    , m_games(services.games)
    , m_pictures(services.pictures)
    , m_playerData(services.playerData)
    , m_prevGame(services.prevGame)
{
    m_errorPanel.setTag(QStringLiteral("PopupPanel2")); // the theme restyles it by its tag
}

void GameInfoScript::displayGameInfo(const Game& game)
{
    selectedGame = game;
    qCDebug(lcLobby) << "Display Game Info:" << QString::fromStdString(toJson(game));
    m_creator.setText(tr("Creator: ") + QString::fromStdString(game.creator_name));
    m_gameName.setText(tr("Game: ") + QString::fromStdString(game.name));
    m_cardCount.setText(tr("%1 Cards").arg(game.card_count));
    m_playerCount.setText(tr("%1 / %2 Players").arg(game.players_in).arg(game.player_count));
}

void GameInfoScript::displayInvitation(const Game& game, int invitation, bool fromSMS)
{
    // gameJoined copies selectedGame into the session when the answer comes, so an invitation must
    // not replace it while a join is under way.
    if (m_joining)
        return;
    gameInvite = true;
    inviteID = fromSMS ? 0 : invitation;
    m_buttons.setVisible(true);
    displayGameInfo(game);
}

// An empty `player` stands for a user who only watches; rejoinGame then empties the session's
// player as well. `started` lets rejoinScene skip the picture upload.
void GameInfoScript::displayInProgress(const Game& game, std::optional<PlayerData> player, bool started)
{
    heldPlayer = std::move(player);
    startedGame = started;
    inProgressShown = true;
    m_buttons.setVisible(true);
    displayGameInfo(game);
    if (panel)
        panel->show();
}

void GameInfoScript::joinGame()
{
    if (m_joining)
        return;
    // Stays set after a successful join, since the scene is about to change; only the two failure
    // paths in gameJoined clear it, so that the player can try again.
    m_joining = true;
    m_buttons.setVisible(false);
    run(joinBackendGame());
}

Task GameInfoScript::joinBackendGame()
{
    if (m_session.gameInviteFromSMS) {
        // A refused acceptance is the text invitation's own affair: the join still goes.
        Task answer = m_games.responseToTxtInvite(true, connectionWarning.data());
        // Without the catch, a failure here would end the coroutine before the join below is sent.
        try {
            co_await answer;
        } catch (const std::exception& failure) {
            qCWarning(lcLobby) << "The text invitation was not answered:" << failure.what();
        }
    }
    co_await m_games.joinGame(
        selectedGame.id, [this](const std::string& res, bool error) { return gameJoined(res, error); },
        connectionWarning.data());
}

// Success needs both no error and an answer that parses as a player. Until then the session and
// the player file are untouched, so a failed join leaves nothing to undo there.
bool GameInfoScript::gameJoined(const std::string& res, bool error)
{
    if (error) {
        qCWarning(lcLobby) << QString::fromStdString(res);
        m_joining = false;
        run(showError());
        m_buttons.setVisible(true);
        return false;
    }
    const std::optional<PlayerData> player = tryFromJson<PlayerData>(res);
    if (!player) {
        qCWarning(lcLobby) << "The join's answer is not a player";
        m_joining = false;
        run(showError());
        m_buttons.setVisible(true);
        return false;
    }
    m_session.game = selectedGame;
    // Derived from the number of teams: 2 gives true, 0 gives false.
    m_session.game->team = selectedGame.team_count > 0;
    // The player is in place before the card back loads: the back is the player's.
    m_session.pd = *player;
    m_session.isCreator = false;
    m_session.isJoiner = true;
    m_session.picsCount = player->pics_needed;
    m_leaving = true;
    qCDebug(lcLobby) << "Player data:" << QString::fromStdString(res);
    // A failed save is only logged: the session already holds the player, so the join goes on
    // without the file.
    try {
        m_playerData.savePlayerData(*player);
    } catch (const StoreError& failure) {
        qCWarning(lcLobby) << "The player was not saved:" << failure.what();
    }
    run(m_pictures.loadCardBack(
        *player, [this] { return doneLoadingCardBack(); }, connectionWarning.data()));
    return true;
}

bool GameInfoScript::doneLoadingCardBack()
{
    // When only the creator uploads pictures, a joiner has none to choose and skips the image
    // screen.
    const bool straightToMatch = m_session.game && m_session.game->only_creator_uploads;
    Utils::goToScene(
        *this, straightToMatch ? Tiltable::sceneWithTilt(QString(SceneNames::Match)) : QString(SceneNames::Images));
    return true;
}

Task GameInfoScript::showError()
{
    // An invitation has no list to go back to, so its panel stays and only the message follows.
    // Otherwise the game list takes the info panel's place before the delay, and the message
    // appears over it.
    if (gameInvite) {
        co_await wait(kErrorDelay);
        setErrorPanel(tr("This game is no longer available."));
        co_return;
    }
    if (gameInfoPanel)
        gameInfoPanel->close();
    if (gameListPanel)
        gameListPanel->show();
    co_await wait(kErrorDelay);
    setErrorPanel(tr("There was an issue joining the game, please try again."));
}

void GameInfoScript::setErrorPanel(const QString& errorMessage)
{
    m_errorText.setText(errorMessage);
    m_errorPanel.show();
}

void GameInfoScript::closePanel()
{
    if (panel)
        panel->close();
    if (restoreBackground)
        restoreBackground();
    emit closed();
}

// The panel closes without waiting for the server; a refused decline is only logged. The session's
// text-invitation flag picks the call, not inviteID, which is 0 for such invitations.
void GameInfoScript::declineJoinGame()
{
    if (m_session.gameInviteFromSMS)
        run(m_games.responseToTxtInvite(false, connectionWarning.data()));
    else
        run(m_games.declineInvite(
            inviteID, [this](const std::string& res, bool error) { return declined(res, error); },
            connectionWarning.data()));
    closePanel();
}

bool GameInfoScript::declined(const std::string& res, bool error)
{
    if (error) {
        qCWarning(lcLobby) << QString::fromStdString(res);
        return false;
    }
    return true;
}

// Sends the server nothing, unlike declineJoinGame, so the invitation stays open.
void GameInfoScript::laterJoinGame()
{
    // A join under way goes on to its end, as the panel's hidden buttons say.
    if (m_joining)
        return;
    // The invitation waits in the inbox, put away until the main screen is entered again.
    if (gameInvite && putAway)
        putAway(selectedGame.id);
    closePanel();
}

void GameInfoScript::rejoinGame()
{
    m_buttons.setVisible(false);
    // Only the in-progress panel brings its own game and player. Otherwise the session already
    // holds them and is left as it is.
    if (inProgressShown) {
        m_session.game = selectedGame;
        m_session.game->team = selectedGame.team_count > 0;
        m_session.pd = heldPlayer;
        // The game's creator (watching, or playing in it) comes back as its creator, whatever
        // the run joined before: a joiner's screen has no Start.
        const int userId = m_session.user ? m_session.user->id : 0;
        // Cleared here because leaveToScreen works out isCreator only for a session that is not a
        // joiner's. With creator 7 and user 7, isJoiner becomes false and isCreator then true.
        if (!heldPlayer || selectedGame.creator == userId)
            m_session.isJoiner = false;
    }
    m_leaving = true;
    run(leaveToScreen());
}

// Picks the image screen while the user still owes pictures, and the match otherwise. It reads
// m_session.isCreator, so leaveToScreen must settle that first, and it also sets picsCount when a
// player has pictures left to send.
QString GameInfoScript::rejoinScene()
{
    const QString match = Tiltable::sceneWithTilt(QString(SceneNames::Match));
    // The pictures of a game that has begun are on the table already.
    if (!m_session.game || !m_session.game->pics_required || startedGame)
        return match;
    const Game& g = *m_session.game;
    // A creator who only watches sent the pictures up with the game.
    if (m_session.isCreator && !m_session.pd && !g.include_creator)
        return match;
    // Without a player both counts are 0, so the last comparison finds nothing owed and leads to
    // the match.
    const int needed = m_session.pd ? m_session.pd->pics_needed : 0;
    const int uploaded = m_session.pd ? m_session.pd->pics_uploaded : 0;
    // The creator owes one picture for every two cards: with 52 cards, 25 uploaded leads to the
    // image screen and 26 to the match.
    if (g.only_creator_uploads)
        return m_session.isCreator && uploaded < g.card_count / 2 ? QString(SceneNames::Images) : match;
    if (uploaded < needed) {
        // Only the remainder is asked for: 5 needed and 3 uploaded leaves 2.
        m_session.picsCount = needed - uploaded;
        return QString(SceneNames::Images);
    }
    return match;
}

Task GameInfoScript::leaveToScreen()
{
    co_await wait(kRejoinDelay);
    const int userId = m_session.user ? m_session.user->id : 0;
    qCDebug(lcLobby) << "Creator:" << selectedGame.creator << "Player:" << userId;
    if (!m_session.isJoiner)
        m_session.isCreator = selectedGame.creator == userId;
    if (m_session.isCreator)
        m_session.selectedCardBack = selectedGame.card_style;
    qCDebug(lcLobby) << "Is creator:" << (m_session.isCreator ? "True" : "False");
    Utils::goToScene(*this, rejoinScene());
}

void GameInfoScript::leaveGame()
{
    run(leaveBackendGame());
}

Task GameInfoScript::leaveBackendGame()
{
    // The in-progress panel's player stays out of the session until a rejoin.
    const std::optional<PlayerData> player = m_session.pd ? m_session.pd : heldPlayer;
    // With no player, or a game whose id is 0, there is no seat to name to the server, so only the
    // local records are dealt with.
    if (!player || selectedGame.id == 0) {
        qCDebug(lcLobby) << "This case only happens on app start and they had created a game but left before "
                            "finishing custom screen";
        m_playerData.clearPlayerData();
        deactivateGame();
        closePanel();
        co_return;
    }
    qCDebug(lcLobby) << "PlayerID:" << player->id << "GameID:" << selectedGame.id;
    co_await m_games.leaveGame(
        selectedGame.id, player->id, [this](const std::string& res, bool error) { return gameLeft(res, error); },
        connectionWarning.data());
}

// On an error the player file and the panel stay, so the player can try to leave again.
bool GameInfoScript::gameLeft(const std::string& res, bool error)
{
    if (error) {
        qCWarning(lcLobby) << QString::fromStdString(res);
        return false;
    }
    qCDebug(lcLobby) << "Left game";
    m_playerData.clearPlayerData();
    deactivateGame();
    closePanel();
    return true;
}

// Saves the session's game as the previous game and does nothing when there is none. The session
// keeps its game, and a failed save does not stop the caller from closing the panel.
void GameInfoScript::deactivateGame()
{
    if (!m_session.game)
        return;
    try {
        m_prevGame.saveGameData(*m_session.game);
    } catch (const StoreError& failure) {
        qCWarning(lcLobby) << "The previous game was not saved:" << failure.what();
    }
}

} // namespace vellomar
