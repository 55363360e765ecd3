#include "match/PlayerList/RejoinGame.h"

#include "UtilsClasses/SceneNames.h"
#include "UtilsClasses/Tiltable.h"
#include "UtilsClasses/Utils.h"
#include "com/GameCom.h"
#include "com/PictureCom.h"
#include "match/Log.h"
#include "session/Session.h"

#include <algorithm>

namespace vellomar {

RejoinGame::RejoinGame(Scene& scene, Session& session, GameCom& games, PictureCom& pictures,
    std::function<void(const PlayerData&)> savePlayer)
    : Component(scene)
    , m_session(session)
    , m_games(games)
    , m_pictures(pictures)
    , m_savePlayer(std::move(savePlayer))
{
    m_panel.setTag(QStringLiteral("PopupPanel2")); // the theme restyles it by its tag
}

bool RejoinGame::isSeatedOrWatching(const Session& session, const std::vector<PlayerData>& roster)
{
    if (!session.game || !session.user)
        return true; // nothing to rejoin
    if (session.isCreator && !session.game->include_creator)
        return true;
    if (!session.pd || session.pd->game != session.game->id)
        return false;
    return std::any_of(
        roster.begin(), roster.end(), [&](const PlayerData& player) { return player.id == session.pd->id; });
}

void RejoinGame::setUp()
{
    if (!m_session.game)
        return;
    m_text.setText(tr("Would you like to rejoin %1 game?").arg(QString::fromStdString(m_session.game->name)));
    m_panel.show();
}

void RejoinGame::rejoin()
{
    if (m_rejoining || !m_session.game)
        return;
    m_rejoining = true;
    run(m_games.joinGame(
        m_session.game->id, [this](const std::string& answer, bool error) { return gameJoined(answer, error); },
        m_connectionWarning));
}

bool RejoinGame::gameJoined(const std::string& answer, bool error)
{
    const auto player = error ? std::nullopt : tryFromJson<PlayerData>(answer);
    if (!player || !m_session.game) {
        qCInfo(lcMatch) << "Rejoin error:" << answer.c_str();
        m_rejoining = false;
        // A refused seat (the game full or begun meanwhile) says so where Yes was pressed; the
        // prompt stays, to try again or to go back.
        m_text.setText(tr("There was an issue joining the game, please try again."));
        return false;
    }
    Game& game = *m_session.game;
    game.team = game.team_count > 0;
    m_session.pd = *player;
    if (m_savePlayer)
        m_savePlayer(*player);
    qCInfo(lcMatch) << "Player data:" << answer.c_str();
    // The creator who plays (a repeated game whose join failed) comes back as its creator: a
    // joiner's screen has no Start, and nobody else can start the game.
    const bool creator = m_session.user && game.creator == m_session.user->id;
    m_session.isCreator = creator;
    m_session.isJoiner = !creator;
    m_session.picsCount = player->pics_needed;
    const bool toMatch = game.only_creator_uploads;
    run(m_pictures.loadCardBack(
        *player,
        [this, toMatch] {
            Utils::goToScene(
                *this, toMatch ? Tiltable::sceneWithTilt(QString(SceneNames::Match)) : QString(SceneNames::Images));
            return true;
        },
        m_connectionWarning));
    return true;
}

void RejoinGame::quit()
{
    m_panel.close();
    invoke("quit", kQuitAfter, [this] { Utils::goToScene(*this, QString(SceneNames::StartScreen)); });
}

} // namespace vellomar
