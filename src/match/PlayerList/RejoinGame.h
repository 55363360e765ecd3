#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QPointer>

#include <functional>

namespace vellomar {

class GameCom;
class PictureCom;
struct Session;

/// Offers a seat again to someone who reaches the match scene without one (left or removed
/// earlier, or a player file of another game): joins the game afresh and goes on to the picture
/// screen or straight back into the match.
class RejoinGame : public Component {
    Q_OBJECT
    WIDGET(Dialog, panel)
    WIDGET(Label, text)

public:
    static constexpr Seconds kQuitAfter = 1s;

    RejoinGame(Scene& scene, Session& session, GameCom& games, PictureCom& pictures,
        std::function<void(const PlayerData&)> savePlayer);

    void setConnectionWarning(Dialog* warning) { m_connectionWarning = warning; }

    /// Whether the user is seated in the current game, as `roster` lists it, or watches it.
    [[nodiscard]] static bool isSeatedOrWatching(const Session& session, const std::vector<PlayerData>& roster);

    /// Fills the question and shows the prompt.
    void setUp();
    /// Joins the current game again; a second press while it runs does nothing.
    Q_INVOKABLE void rejoin();
    /// Back to the main screen.
    Q_INVOKABLE void quit();

protected:
    void onStart() override { m_rejoining = false; }

private:
    bool gameJoined(const std::string& answer, bool error);

    Session& m_session;
    GameCom& m_games;
    PictureCom& m_pictures;
    std::function<void(const PlayerData&)> m_savePlayer;
    QPointer<Dialog> m_connectionWarning;
    bool m_rejoining = false;
};

} // namespace vellomar
