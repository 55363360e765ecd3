#include "lobby/GameInProgress.h"

#include "DataStructs/Json.h"
#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/StoreError.h"
#include "com/AccountCom.h"
#include "com/GameCom.h"
#include "lobby/GameInfoScript.h"
#include "lobby/Log.h"
#include "session/Session.h"

#include <exception>

namespace vellomar {

namespace {
/// What the server's waiting-room poll answers once a game has begun.
constexpr int kStartedResult = 2;
/// How the server says that it holds no seat for the user: its own "not found", or a 404
/// that kept coming.
constexpr std::int64_t kGone = 410;
constexpr std::int64_t kNotFound = 404;
} // namespace

GameInProgress::GameInProgress(Scene& scene, Services services)
    : Component(scene)
    , m_session(services.session)
    , m_services(services)
{
    m_inProgressPanel.setTag(QStringLiteral("PopupPanel")); // the theme restyles it by its tag
}

void GameInProgress::onUpdate()
{
    // One look a visit, once the start-up has settled a user that the server knows.
    if (m_outcome != Outcome::Waiting || !m_session.user || m_session.user->id == 0)
        return;
    if (screenReady && !screenReady())
        return;
    std::optional<PlayerData> stored = m_services.playerData.getPlayerData();
    if (!stored || stored->game == 0 || stored->user != m_session.user->id || !panel) {
        m_outcome = Outcome::Nothing;
        return;
    }
    m_outcome = Outcome::Asking;
    run(lookForGame(*stored));
}

Task GameInProgress::lookForGame(PlayerData stored)
{
    std::optional<PlayerData> seat;
    bool noSeat = false;
    co_await m_services.players.findSeat(
        m_session.user->id,
        [&seat, &noSeat](const std::string& data, bool error, std::int64_t status) {
            if (error)
                noSeat = status == kGone || status == kNotFound;
            else
                seat = tryFromJson<PlayerData>(data);
            return !error;
        },
        connectionWarning.data());
    if (!seat && !noSeat) {
        // The server could not say: the file stays for the next visit.
        m_outcome = Outcome::Nothing;
        co_return;
    }
    // A record without a seat's id names a game that the user created and only watches: the
    // game itself tells whether that still holds. Any other record needs its seat.
    const bool seated = seat && seat->game == stored.game;
    if (!seated && stored.id != 0) {
        clearFile();
        co_return;
    }

    Game asked;
    asked.id = stored.game;
    std::optional<Game> game;
    bool started = false;
    try {
        Task read = m_services.games.getGame(
            asked,
            [&game](const std::string& data, bool error) {
                if (!error)
                    game = tryFromJson<Game>(data);
                return !error;
            },
            connectionWarning.data());
        co_await read;
        const bool watches = game && game->creator == m_session.user->id && !game->include_creator;
        if (!game || game->active == 0 || (!seated && !watches)) {
            clearFile();
            co_return;
        }
        Task begun = m_services.games.waitForStart(
            *game,
            [&started](const std::string& data, bool error) {
                const std::optional<Result> result = error ? std::nullopt : tryFromJson<Result>(data);
                started = result && result->result == kStartedResult;
                return !error;
            },
            connectionWarning.data());
        co_await begun;
    } catch (const std::exception& failure) {
        // The server could not say: the file stays for the next visit, and the look is over.
        qCInfo(lcLobby) << "The unfinished game could not be read:" << failure.what();
        m_outcome = Outcome::Nothing;
        co_return;
    }

    if (!panel) {
        m_outcome = Outcome::Nothing;
        co_return;
    }
    qCDebug(lcLobby) << "The user" << (seated ? "has a seat in" : "watches") << "unfinished game" << game->id;
    panel->displayInProgress(*game, seated ? seat : std::nullopt, started);
    if (hideBackground)
        hideBackground();
    m_outcome = Outcome::Offered;
}

void GameInProgress::clearFile()
{
    qCDebug(lcLobby) << "The server holds no seat or watch for the user in the stored game";
    m_services.playerData.clearPlayerData();
    m_outcome = Outcome::Cleared;
}

} // namespace vellomar
