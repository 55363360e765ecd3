#include "match/PlayerList/PlayerListLoader.h"

#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Utils.h"
#include "com/GameCom.h"
#include "engine/Widgets.h"
#include "match/Log.h"

#include <exception>

Q_LOGGING_CATEGORY(lcMatch, "vellomar.match", QtInfoMsg)

namespace vellomar {

std::optional<RosterAsker> rosterAsker(const Session& session)
{
    if (!session.user || !session.game || session.game->id == 0)
        return std::nullopt;
    if (session.isCreator) {
        if (session.game->include_creator)
            return RosterAsker {.playerId = session.pd ? session.pd->id : 0, .watcherId = 0};
        return RosterAsker {.playerId = 0, .watcherId = session.user->id};
    }
    if (!session.pd)
        return std::nullopt;
    return RosterAsker {.playerId = session.pd->id, .watcherId = 0};
}

PlayerListLoader::PlayerListLoader(Scene& scene, Session& session, GameCom& games)
    : Component(scene)
    , m_session(session)
    , m_games(games)
{
}

void PlayerListLoader::onStart()
{
    m_updateTime = kPollEvery;
}

void PlayerListLoader::onUpdate()
{
    m_updateTime -= deltaTime();
    if (m_updateTime > 0s)
        return;
    m_updateTime = kPollEvery;
    // One timed poll at a time: during an outage the one waiting request is repeated by the
    // request frame, and no others pile up behind it.
    if (m_pollInFlight || !rosterAsker(m_session))
        return;
    m_pollInFlight = true;
    run(pollOnce(m_session.game->id));
}

Task PlayerListLoader::pollOnce(int gameId)
{
    // The callback may outlive neither the loader nor its run: the run is the loader's own.
    const RosterAsker ids = *rosterAsker(m_session);
    StatusCallback answered = [this, gameId, ids](const std::string& data, bool error, std::int64_t status) {
        if (error) {
            // A server fault, a gateway's or an answer that does not read says nothing of the
            // seat: the next poll asks again. A refusal of a seat given up since (taken out of the
            // room, then seated anew) says nothing of the seat held now.
            if (!isRefusal(error, status))
                qCInfo(lcMatch) << "The roster poll failed; polling on:" << data.c_str();
            else if (isCurrentGame(gameId) && asksAs(ids)) {
                qCInfo(lcMatch) << "Get players error occurred";
                leaveAfterError();
            }
            return true;
        }
        if (const auto list = tryFromJson<PlayerListData>(data))
            takeAnswer(gameId, *list);
        return true;
    };
    try {
        Task request = m_games.getPlayers(ids.playerId, ids.watcherId, lastMessageID, m_session.game,
            std::move(answered), m_connectionWarning.data());
        co_await request;
    } catch (const std::exception& failure) {
        qCDebug(lcMatch) << "roster poll ended with" << failure.what();
    }
    m_pollInFlight = false;
}

void PlayerListLoader::getPlayersFromServer(StatusCallback runWhenDone)
{
    const auto ids = rosterAsker(m_session);
    if (!ids)
        return;
    run(m_games.getPlayers(ids->playerId, ids->watcherId, lastMessageID, m_session.game, std::move(runWhenDone),
        m_connectionWarning.data()));
}

void PlayerListLoader::setMatchScreen(QObject* screen, MatchChat* chat, Dialog* connectionWarning)
{
    // A new match screen (a turned device reloads it) starts with an empty log: it asks for
    // every line again and is shown each once.
    if (screen && screen != m_screen)
        m_shownLines.clear();
    m_screen = screen;
    m_chat = screen ? chat : nullptr;
    m_connectionWarning = connectionWarning;
}

bool PlayerListLoader::asksAs(const RosterAsker& ids) const
{
    const auto now = rosterAsker(m_session);
    return now && now->playerId == ids.playerId && now->watcherId == ids.watcherId;
}

bool PlayerListLoader::isCurrentGame(int gameId) const
{
    return m_session.game && m_session.game->id == gameId && gameId != 0;
}

bool PlayerListLoader::takeAnswer(int gameId, const PlayerListData& answer)
{
    // An answer that outlives its game must not overwrite the roster of the next one.
    if (!isCurrentGame(gameId))
        return false;
    m_session.pld = answer;
    if (!m_screen || !m_chat || answer.chat.empty())
        return true;
    // The server's order stands: the last line's id is sent with the next request.
    lastMessageID = answer.chat.back().id;
    const std::vector<ChatMessageIn> lines = unseenLines(gameId, answer.chat);
    if (!lines.empty())
        m_chat->gotMessages(lines);
    return true;
}

std::vector<ChatMessageIn> PlayerListLoader::unseenLines(int gameId, const std::vector<ChatMessageIn>& chat)
{
    if (gameId != m_shownGame) {
        m_shownGame = gameId;
        m_shownLines.clear();
    }
    std::vector<ChatMessageIn> fresh;
    for (const ChatMessageIn& line : chat)
        if (m_shownLines.insert(line.id).second)
            fresh.push_back(line);
    return fresh;
}

void PlayerListLoader::leaveAfterError()
{
    if (isInvoking("leaveAfterError"))
        return;
    // The way out is for the seat that was refused: a player seated anew meanwhile (back from
    // the main screen) stays in the match.
    const auto refused = rosterAsker(m_session);
    invoke("leaveAfterError", kBackToMainScreenAfter, [this, refused] {
        if (refused && !asksAs(*refused))
            return;
        Utils::goToScene(*this, QString(SceneNames::StartScreen));
    });
}

} // namespace vellomar
