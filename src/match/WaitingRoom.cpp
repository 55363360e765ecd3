/*
 * Carries a match from the waiting room to its first turn. While the game has not started,
 * onUpdate polls the server, and the creator can also start it through startGame. Both ways meet
 * in prepareGameStart, which begins a chain of reads: the game, its grid, then the roster, each
 * asked for once the one before is settled. The results go into the shared session, m_phase
 * records how far the start has come, and the screen is told through the callbacks in m_screen.
 */
#include "match/WaitingRoom.h"

#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Utils.h"
#include "com/GameCom.h"
#include "match/Log.h"
#include "match/PlayerList/PlayerListLoader.h"
#include "match/PlayerList/Roster.h"
#include "session/Session.h"

namespace vellomar {

WaitingRoom::WaitingRoom(Scene& scene, Session& session, GameCom& games, PlayerListLoader& loader)
    : Component(scene)
    , m_session(session)
    , m_games(games)
    , m_loader(loader)
{
    m_notReadyText.setText(tr("Waiting for the players to get ready…"));
    // The creator begins with none of the three buttons: start and invite appear with the first
    // good answer to askReady. Everybody else has the list's OK button from the beginning.
    m_startGameButton.setVisible(false);
    m_inviteToGameButton.setVisible(false);
    m_okListButton.setVisible(!m_session.isCreator);
    m_startGameButton.onClick([this] { startGame(); });
}

// Replaces a speed of 0 with 4 and leaves any other value as it is. It has to run on each Game
// that is put to use, since a copy fresh from the server can carry the 0 again.
void WaitingRoom::mapSpeed(Game& game)
{
    if (game.game_speed == 0)
        game.game_speed = 4;
}

void WaitingRoom::onEnable()
{
    if (!gameIsStarted())
        askReady();
}

void WaitingRoom::onStart()
{
    if (m_session.game)
        mapSpeed(*m_session.game);
    sendReady();
    m_waitToStartDelay = kFirstPoll;
}

// Tells the server that this player is ready. The test at the top runs again on each retry, so the
// retries end once the game has started.
void WaitingRoom::sendReady()
{
    if (!m_session.pd || gameIsStarted())
        return;
    run(m_games.playerReady(
        m_session.pd->id,
        [this](const std::string&, bool error) {
            // A refused ready would leave this player not ready for ever, and the creator could
            // never start: it is sent again until the server takes it.
            if (error)
                invoke("sendReady", kPollEvery, [this] { sendReady(); });
            return true;
        },
        m_connectionWarning));
}

void WaitingRoom::onUpdate()
{
    if (gameIsStarted() || !m_session.game)
        return;
    m_waitToStartDelay -= deltaTime();
    if (m_waitToStartDelay > 0s)
        return;
    // The countdown starts over from the full interval and time overrun is dropped, so one long
    // frame leads to one poll and not to several in a row. It does not wait for the previous
    // answer, so two polls can be under way together.
    m_waitToStartDelay = kPollEvery;
    run(m_games.waitForStart(
        *m_session.game,
        [this](const std::string& answer, bool error) {
            if (error)
                return true;
            // Only a result of 2 begins the start. Any other value, or an answer that does not
            // parse, is left to the next poll.
            if (const auto result = tryFromJson<Result>(answer); result && result->result == 2)
                prepareGameStart();
            return true;
        },
        m_connectionWarning));
    askReady();
}

void WaitingRoom::askReady()
{
    if (!m_session.game)
        return;
    run(m_games.waitForReady(
        *m_session.game,
        [this](const std::string&, bool error) {
            // Any good answer lets the creator start; its value does not matter. A start on its
            // way keeps the button away: pressed again, it would ask once more about seats that
            // the computers are taking.
            if (error || gameIsStarted() || m_startSent || !m_session.isCreator)
                return true;
            m_okListButton.setVisible(false);
            m_notReadyText.setText({});
            m_startGameButton.setVisible(true);
            m_inviteToGameButton.setVisible(true);
            return true;
        },
        m_connectionWarning));
}

// The creator's button. With a player_count of 4, four players who pass isOkToStartGame start the
// match at once, while three who pass bring up the warning, and the start then waits for
// acceptWarning. Without a roster the check gets an empty list.
void WaitingRoom::startGame()
{
    const std::vector<PlayerData> players = m_session.pld ? m_session.pld->players : std::vector<PlayerData> {};
    if (!isOkToStartGame(players)) {
        if (m_screen.showError)
            m_screen.showError(tr("Not all players are ready yet"));
        return;
    }
    if (m_session.game && static_cast<int>(players.size()) >= m_session.game->player_count) {
        runStartGame();
        return;
    }
    if (m_screen.showWarning)
        m_screen.showWarning(tr("Not all of the players have joined yet, are you sure you want to start the game?"));
}

void WaitingRoom::acceptWarning()
{
    runStartGame();
}

// Runs the creator's requests in order: computer players for the free seats, a grid if the session
// has none, then the start itself. The callbacks are captured by value because the answers arrive
// after this function has returned.
void WaitingRoom::runStartGame()
{
    if (!m_session.game || gameIsStarted())
        return;
    if (m_screen.hideRosterPanel)
        m_screen.hideRosterPanel();
    m_startGameButton.setVisible(false);
    m_inviteToGameButton.setVisible(false);
    m_okListButton.setVisible(true);
    // Every refusal on the way gives the button back through the ready poll.
    m_startSent = true;

    Callback started = [this](const std::string& answer, bool error) {
        if (error) {
            qCInfo(lcMatch) << "Start game error:" << answer.c_str();
            m_startSent = false;
            return false;
        }
        prepareGameStart();
        return true;
    };
    Callback gridCreated = [this, started](const std::string& answer, bool error) {
        if (error) {
            qCInfo(lcMatch) << "Grid create error:" << answer.c_str();
            m_startSent = false;
            return false;
        }
        const auto grid = tryFromJson<CardGrid>(answer);
        if (!grid) {
            m_startSent = false;
            return true;
        }
        m_session.grid = *grid;
        run(m_games.startGame(*m_session.game, started, m_connectionWarning));
        return true;
    };
    run(m_games.fillWithAI(
        *m_session.game, kComputerDifficulty,
        [this, started, gridCreated](const std::string& answer, bool error) {
            if (error) {
                qCInfo(lcMatch) << "Fill with computer players error:" << answer.c_str();
                m_startSent = false;
                return true;
            }
            // A grid kept from an earlier attempt, say one whose startGame was refused, is used
            // again instead of asking for another.
            if (m_session.grid)
                run(m_games.startGame(*m_session.game, started, m_connectionWarning));
            else
                run(m_games.createGameGrid(*m_session.game, gridCreated, m_connectionWarning));
            return true;
        },
        m_connectionWarning));
}

// Reached from the poll's answer and from the creator's own start request, whichever comes first;
// the test of gameIsStarted() is there for the one that comes second.
void WaitingRoom::prepareGameStart()
{
    qCInfo(lcMatch) << "prepareGameStart!";
    if (gameIsStarted() || !m_session.game)
        return;
    // Set before the callbacks and the requests, so that whatever they lead to already finds the
    // start under way.
    m_phase = Phase::Starting;
    // A question or refusal of the start still open speaks of a start that has happened.
    if (m_screen.closeModal)
        m_screen.closeModal();
    if (m_screen.gameStarting)
        m_screen.gameStarting();
    if (m_screen.hideRosterPanel)
        m_screen.hideRosterPanel();
    // The roster shown during the match says nothing more of getting ready.
    m_notReadyText.setText({});
    m_okListButton.setVisible(true);
    m_startGameButton.setVisible(false);
    m_inviteToGameButton.setVisible(false);

    readStartGame();
}

void WaitingRoom::readStartGame()
{
    run(m_games.getGame(
        *m_session.game,
        [this](const std::string& answer, bool error, std::int64_t status) {
            // Only a refusal is the server's word on the game; anything else is asked again.
            if (error && !isRefusal(error, status)) {
                qCInfo(lcMatch) << "The started game could not be read; asking again:" << answer.c_str();
                invoke("readStartGame", kPollEvery, [this] { readStartGame(); });
                return true;
            }
            // A refusal becomes an empty value here, so it shares the exit below with an answer
            // that does not parse.
            auto fresh = error ? std::nullopt : tryFromJson<Game>(answer);
            if (!fresh) {
                abandon("game", answer);
                return false;
            }
            // The fresh game replaces the session's whole copy, so the speed and the team flag are
            // settled before it is stored. A team_count of 2 makes it a team game, 0 does not.
            mapSpeed(*fresh);
            fresh->team = fresh->team_count > 0;
            m_session.game = *fresh;
            readStartGrid();
            return true;
        },
        m_connectionWarning));
}

void WaitingRoom::readStartGrid()
{
    run(m_games.getGameGrid(
        *m_session.game,
        [this](const std::string& answer, bool error, std::int64_t status) {
            if (error && !isRefusal(error, status)) {
                qCInfo(lcMatch) << "The started game's grid could not be read; asking again:" << answer.c_str();
                invoke("readStartGrid", kPollEvery, [this] { readStartGrid(); });
                return true;
            }
            if (error) {
                abandon("grid", answer);
                return false;
            }
            // An unreadable or empty grid does not end the start: the session keeps the grid it
            // had and the chain goes on to the roster. Only a refusal abandons the match.
            if (const auto grid = tryFromJson<CardGrid>(answer); grid && !grid->grid.empty())
                m_session.grid = *grid;
            if (m_screen.rosterChanged)
                m_screen.rosterChanged();
            readStartRoster();
            return true;
        },
        m_connectionWarning));
}

void WaitingRoom::readStartRoster()
{
    // The roster request runs on the loader, which outlives this screen.
    m_loader.getPlayersFromServer(
        [this, self = QPointer(this)](const std::string& answer, bool error, std::int64_t status) {
            if (!self)
                return true;
            // A server fault, a gateway's or an unreadable answer says nothing of the game: ask
            // again.
            if (error && !isRefusal(error, status)) {
                qCInfo(lcMatch) << "The start's roster could not be read; asking again:" << answer.c_str();
                invoke("readStartRoster", kPollEvery, [this] { readStartRoster(); });
                return true;
            }
            const auto roster = error ? std::nullopt : tryFromJson<PlayerListData>(answer);
            if (!roster) {
                qCInfo(lcMatch) << "Get players error occurred";
                m_phase = Phase::Failed;
                m_loader.leaveAfterError();
                return true;
            }
            // The loader takes the roster before the first player is looked up in m_session.pld;
            // the other way round, turn 0 would be read from the list that was there before.
            m_loader.takeAnswer(m_session.game->id, *roster);
            if (m_screen.rosterChanged)
                m_screen.rosterChanged();
            const auto first = getCurrentPlayer(0);
            // False as well when the session has no player or nobody in the roster holds turn 0.
            const bool myTurn = m_session.pd && first && first->id == m_session.pd->id;
            m_phase = Phase::Started;
            if (m_screen.gameReady)
                m_screen.gameReady(myTurn);
            return true;
        });
}

// The common end for a game or grid that cannot be had: marks the start as failed, then has the
// loader leave. `what` serves only the log line.
void WaitingRoom::abandon(const char* what, const std::string& answer)
{
    qCInfo(lcMatch) << "The started game's" << what << "could not be read:" << answer.c_str();
    m_phase = Phase::Failed;
    m_loader.leaveAfterError();
}

// Finds the player whose turn_order equals `turn`, and returns a copy. The loop runs to the end,
// so the last match wins: with orders 0, 1, 0, turn 0 gives the third player. Empty when there is
// no roster or no match.
std::optional<PlayerData> WaitingRoom::getCurrentPlayer(int turn) const
{
    if (!m_session.pld)
        return std::nullopt;
    std::optional<PlayerData> found;
    for (const PlayerData& player : m_session.pld->players)
        if (player.turn_order == turn)
            found = player;
    return found;
}

} // namespace vellomar
