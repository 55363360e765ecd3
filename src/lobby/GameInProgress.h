#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QPointer>

#include <optional>

namespace vellomar {

class GameCom;
class GameInfoScript;
class PlayerCom;
class PlayerDataLoader;
struct Session;

/// Offers the user's unfinished game when the main screen opens, so that a crash, a closed
/// window or being sent out of the match costs no match. The player file names the game; the
/// server tells whether the user still has a seat in it and reads the player afresh; the
/// in-progress panel then shows it. A creator who only watches has no seat: the match keeps the
/// watched game in the file as a record with no seat's id (0), and the game, still on and
/// created by the user for others to play, is offered to watch again. Any other game in which
/// the server no longer seats the user clears the file.
class GameInProgress : public Component {
    Q_OBJECT
    WIDGET(Dialog, inProgressPanel)

public:
    enum class Outcome {
        Waiting, ///< for a user the server knows
        Asking,
        Offered,
        Cleared, ///< the server holds no seat for the user in the file's game
        Nothing, ///< no file, the file of another user, or the server could not say
    };

    struct Services {
        Session& session;
        PlayerDataLoader& playerData;
        PlayerCom& players;
        GameCom& games;
    };
    GameInProgress(Scene& scene, Services services);

    /// What shows the game and acts on it (on `inProgressPanel`), and the connection warning;
    /// set by the scene.
    QPointer<GameInfoScript> panel;
    QPointer<Dialog> connectionWarning;
    /// The main screen is through its start-up: the look waits for it, so that the panel does
    /// not cross the name entry or the login.
    std::function<bool()> screenReady;
    /// Hides the main screen's backdrop and game buttons while the panel shows.
    std::function<void()> hideBackground;

    [[nodiscard]] Outcome outcome() const { return m_outcome; }

protected:
    void onUpdate() override;

private:
    Task lookForGame(PlayerData stored);
    void clearFile();

    Session& m_session;
    Services m_services;
    Outcome m_outcome = Outcome::Waiting;
};

} // namespace vellomar
