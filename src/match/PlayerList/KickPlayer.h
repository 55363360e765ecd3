#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QPointer>

#include <functional>

namespace vellomar {

class GameCom;
struct Session;

/// Asks the creator to confirm, then removes a player from the waiting room. The roster shows
/// the change with its next answer, since it follows the server.
class KickPlayer : public Component {
    Q_OBJECT
    WIDGET(Dialog, panel)
    WIDGET(Label, text)

public:
    KickPlayer(Scene& scene, const Session& session, GameCom& games);

    /// Names `player` in the question; the match screen calls it right before it shows the panel.
    void init(PlayerData player, Dialog* connectionWarning);
    [[nodiscard]] const PlayerData& player() const { return m_player; }

    /// The confirm button: closes the panel and removes the player from the current game.
    Q_INVOKABLE void kick();
    /// The cancel button.
    Q_INVOKABLE void cancel() { m_panel.close(); }

    /// Tells the creator that the removal failed; the match screen sets it.
    std::function<void(const QString&)> onRefused;

private:
    const Session& m_session;
    GameCom& m_games;
    PlayerData m_player;
    QPointer<Dialog> m_connectionWarning;
};

} // namespace vellomar
