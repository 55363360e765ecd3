/*
 * Keeps the player handed to init() until the panel is answered; kick() then asks GameCom to take
 * that player's id out of the session's current game, and an error answer comes back through
 * onRefused.
 */
#include "match/PlayerList/KickPlayer.h"

#include "com/GameCom.h"
#include "match/Log.h"
#include "session/Session.h"

namespace vellomar {

KickPlayer::KickPlayer(Scene& scene, const Session& session, GameCom& games)
    : Component(scene)
    , m_session(session)
    , m_games(games)
{
    m_panel.setTag(QStringLiteral("PopupPanel2")); // the theme restyles it by its tag
}

void KickPlayer::init(PlayerData player, Dialog* connectionWarning)
{
    m_player = std::move(player);
    m_connectionWarning = connectionWarning;
    m_text.setText(tr("Are you sure you want to kick %1 from the game?").arg(QString::fromStdString(m_player.name)));
}

void KickPlayer::kick()
{
    m_panel.close();
    if (!m_session.game || m_player.id == 0)
        return;
    // The callback takes its own copy of the name, since init() may have put another player into
    // m_player before the answer arrives.
    run(m_games.leaveGame(
        m_session.game->id, m_player.id,
        [this, name = QString::fromStdString(m_player.name)](const std::string& answer, bool error) {
            if (error) {
                qCInfo(lcMatch) << "Kick player error:" << answer.c_str();
                if (onRefused)
                    onRefused(tr("%1 could not be removed from the game.").arg(name));
            }
            return true;
        },
        m_connectionWarning));
}

} // namespace vellomar
