#pragma once

// One simulated phone: a whole application with its real screens and no window, its own data
// folder, secrets and network, stepped frame by frame on the shared virtual clock at its own
// frame rate. It can be paused, turned and killed.

#include "Bot.h"
#include "LobbyBot.h"
#include "PaintedBacks.h"
#include "Scenario.h"
#include "SimNetwork.h"
#include "app/Application.h"
#include "platform/Audio.h"
#include "platform/Location.h"
#include "platform/Orientation.h"
#include "platform/SecretStore.h"

#include <QPointer>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

namespace vellomar {
class Scene;
class VazaRezuScript;
} // namespace vellomar

namespace vellomar::sim {

/// What the simulation shares with its devices: the creator's invitation, passed on to the
/// friends as a person would, the game it invites to (for the checks), and the sounds' samples,
/// synthesised once for all of them.
struct Rendezvous {
    QString invitation;
    std::optional<Game> game;
    std::shared_ptr<SoundRenders> sounds = std::make_shared<SoundRenders>();
    std::shared_ptr<PaintedBacks> backs = std::make_shared<PaintedBacks>();
};

/// How a device's person fared outside the match screen.
struct Detours {
    int thrownOut = 0; ///< times the device was sent to the main screen and came back in
    bool gaveUp = false; ///< found no way into the match (it started without them)
    bool sawGameOver = false; ///< the match ended on this device's screen
    bool doneAfterEnd = false; ///< sent out after the end, the person did not go back in
    bool left = false; ///< the person left the match on purpose and is on the main screen
};

class SimDevice {
public:
    SimDevice(const Scenario& scenario, std::size_t index, VirtualClock& clock, SimServer& server,
        NetworkCounts& counts, Rendezvous& rendezvous, std::function<std::string(int pictureId)> captionOf);
    ~SimDevice();
    SimDevice(const SimDevice&) = delete;
    SimDevice& operator=(const SimDevice&) = delete;

    /// Schedules the device's life on the clock: its start, frames, pauses, turn and death.
    void schedule();

    [[nodiscard]] const DeviceSetup& setup() const { return m_setup; }
    [[nodiscard]] const std::string& name() const { return m_setup.name; }
    [[nodiscard]] bool alive() const { return m_app != nullptr; }
    /// Alive and taking part: a person who never got a seat is no longer in the match.
    [[nodiscard]] bool inMatch() const
    {
        return m_app && !m_detours.gaveUp && !m_detours.doneAfterEnd && !m_detours.left && !m_bot.leaving();
    }
    [[nodiscard]] const Detours& detours() const { return m_detours; }
    [[nodiscard]] bool died() const { return m_died; }
    /// The application ended itself (no turn of its own for half an hour).
    [[nodiscard]] bool quit() const { return m_quit; }
    [[nodiscard]] bool landscape() const { return m_orientation.orientation() != DeviceOrientation::Portrait; }
    [[nodiscard]] Application* app() { return m_app.get(); }
    /// The match screen when it shows.
    [[nodiscard]] VazaRezuScript* matchScreen() const;
    [[nodiscard]] const Bot& bot() const { return m_bot; }
    [[nodiscard]] std::uint64_t frames() const { return m_frames; }

    /// A line on what the device shows, for a failure report.
    [[nodiscard]] std::string state() const;

private:
    void boot();
    void frame();
    void scheduleFrame();
    void look();
    void pause(Micros length);
    void turn();
    void die();
    void restart();
    void closeAndReopen();
    void screenChanged(const Scene& scene);
    void passInvitation(VazaRezuScript& screen);
    void quitApp();

    const Scenario& m_scenario;
    DeviceSetup m_setup;
    VirtualClock& m_clock;
    SimServer& m_server;
    NetworkCounts& m_counts;
    Rendezvous& m_rendezvous;
    std::size_t m_index;
    std::uint64_t m_seed;

    FixedOrientation m_orientation;
    SilentAudio m_audio;
    RunSecretStore m_secrets;
    NoLocation m_location;
    QTemporaryDir m_dataDir;
    std::unique_ptr<Application> m_app;
    Bot m_bot;
    QPointer<VazaRezuScript> m_matchScreen; ///< of the screen that shows
    LobbyBot m_lobby;

    bool m_paused = false;
    bool m_died = false;
    bool m_wasInMatch = false; ///< the match screen showed since the last visit to the main screen
    bool m_quit = false;
    Micros m_lastFrame = 0;
    std::uint64_t m_frames = 0;
    std::uint64_t m_life = 0; ///< bumped at a pause and a death: frames of the old life stop
    std::uint64_t m_boots = 0; ///< starts of the application so far
    ErrorTrail m_errors;
    Detours m_detours;
};

} // namespace vellomar::sim
