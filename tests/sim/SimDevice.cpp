#include "SimDevice.h"

#include "SimGallery.h"
#include "UtilsClasses/SceneNames.h"
#include "engine/Scene.h"
#include "match/GameOver.h"
#include "match/MatchCaption.h"
#include "match/PlayerList/Messages.h"
#include "match/SmsInvites.h"
#include "match/VazaRezuScript.h"
#include "presentation/cards/Card.h"

#include <sstream>

namespace vellomar::sim {

namespace {

/// What the real frame driver lets one frame catch up after the machine slept.
constexpr Micros kLongestCatchUp = 1'000'000;
/// A person whose game closed by itself before the match opens it again after this long.
constexpr double kReopenAfter = 5;
/// The product's address that invitation links carry: the game's own link scheme.
constexpr auto kWebSite = "vellomar://invite";

} // namespace

SimDevice::SimDevice(const Scenario& scenario, std::size_t index, VirtualClock& clock, SimServer& server,
    NetworkCounts& counts, Rendezvous& rendezvous, std::function<std::string(int pictureId)> captionOf)
    : m_scenario(scenario)
    , m_setup(scenario.devices.at(index))
    , m_clock(clock)
    , m_server(server)
    , m_counts(counts)
    , m_rendezvous(rendezvous)
    , m_index(index)
    , m_seed(scenario.seed * 1000 + index)
    , m_bot(scenario, m_setup, m_seed ^ 0xb07, std::move(captionOf))
    , m_lobby(scenario, m_setup)
{
}

SimDevice::~SimDevice() = default;

void SimDevice::schedule()
{
    m_clock.at(m_setup.joinAt, [this] { boot(); });
    for (const Span& p : m_setup.pauses)
        m_clock.at(p.start, [this, length = p.length] { pause(length); });
    if (m_setup.turnsAt)
        m_clock.at(*m_setup.turnsAt, [this] { turn(); });
    if (m_setup.diesAt)
        m_clock.at(*m_setup.diesAt, [this] { die(); });
    if (m_setup.leavesAt)
        m_clock.at(*m_setup.leavesAt, [this] { m_bot.leave(); });
    if (m_setup.careless.leavesAndComesBackAt)
        m_clock.at(*m_setup.careless.leavesAndComesBackAt, [this] { closeAndReopen(); });
}

void SimDevice::closeAndReopen()
{
    // The person swipes the game away in the middle of things (also while it waits in the
    // background) and opens it again a little later, to find the way back from the main screen.
    if (!m_app || m_died || m_quit || m_detours.gaveUp || m_detours.left || m_detours.sawGameOver)
        return;
    if (!matchScreen()) {
        // Not yet in the match, or sent out of it: the person does it once back at the table.
        m_clock.after(fromSeconds(kReopenAfter), [this] { closeAndReopen(); });
        return;
    }
    ++m_life;
    m_app.reset();
    m_wasInMatch = false;
    m_paused = false;
    m_clock.after(fromSeconds(kReopenAfter), [this] {
        if (m_app || m_died)
            return;
        m_lobby.restarted();
        m_lobby.comeBack(m_clock.now());
        boot();
    });
}

void SimDevice::boot()
{
    Settings settings;
    settings.dataDir = m_dataDir.path();
    settings.serverUrl = QString::fromLatin1(SimServer::kAddress);
    settings.webSite = QString::fromLatin1(kWebSite);
    // The network's faults go on from where they were: a phone started again does not meet the
    // same lost and refused requests as before, in the same order, at every start.
    const std::uint64_t networkSeed = (m_seed ^ 0x4e7) + m_boots++ * 0x9e3779b97f4a7c15ULL;
    m_app = std::make_unique<Application>(settings, m_seed,
        Services {.orientation = m_orientation,
            .audio = m_audio,
            .secrets = m_secrets,
            .location = m_location,
            .makeHttp = [this, networkSeed](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
                return std::make_unique<SimNetwork>(
                    m_clock, m_server, m_scenario.faults, m_setup, scheduler, m_counts, m_errors, networkSeed);
            },
            .makeNativeRuntime = [this](Scheduler& scheduler) -> std::unique_ptr<NativeRuntime> {
                return std::make_unique<SimGallery>(
                    scheduler, m_dataDir.path() + QStringLiteral("/album"), static_cast<int>(m_index) * 1000);
            },
            .quit = [this] { quitApp(); },
            .soundRenders = m_rendezvous.sounds});
    // The main screen empties the game's cache folder at every visit: the phone has none here.
    m_app->setCacheFolder({});
    m_rendezvous.backs->into(m_app->session());
    QObject::connect(&m_app->engine(), &Engine::sceneLoaded, [this](Scene* scene) { screenChanged(*scene); });
    m_app->start();
    m_lastFrame = m_clock.now();
    scheduleFrame();
    m_clock.after(fromSeconds(m_bot.nextLook()), [this, life = m_life] {
        if (life == m_life)
            look();
    });
}

void SimDevice::screenChanged(const Scene& scene)
{
    // Looked up once a screen: every frame asks for it.
    m_matchScreen = scene.find<VazaRezuScript>();
    m_bot.screenChanged();
    m_lobby.screenChanged(m_clock.now());
    if (scene.name().startsWith(QString(SceneNames::Match), Qt::CaseInsensitive)) {
        m_wasInMatch = true;
        return;
    }
    if (!m_wasInMatch || scene.name().compare(QString(SceneNames::StartScreen), Qt::CaseInsensitive) != 0)
        return;
    // Out of the match on the main screen: a person whose match has ended, or who left it, does
    // not go back in; one sent out goes back through the main screen.
    m_wasInMatch = false;
    if (m_bot.leaving()) {
        m_detours.left = true;
    } else if (m_detours.sawGameOver) {
        m_detours.doneAfterEnd = true;
    } else {
        ++m_detours.thrownOut;
        m_lobby.comeBack(m_clock.now());
    }
}

void SimDevice::passInvitation(VazaRezuScript& screen)
{
    // The creator, in the waiting room of the new game, sends its invitation to the friends.
    const Session& s = m_app->session();
    if (!m_setup.creator || !m_rendezvous.invitation.isEmpty() || !s.game || s.game->id == 0)
        return;
    if (const auto* sms = screen.scene().find<SmsInvites>()) {
        m_rendezvous.invitation = sms->gameInviteText();
        m_rendezvous.game = s.game;
    }
}

void SimDevice::scheduleFrame()
{
    // Frames come at the device's rate, a little unevenly.
    const Micros jitter = m_setup.framePeriod / 5;
    const Micros next = m_setup.framePeriod - jitter / 2 + static_cast<Micros>(m_frames * 7919 % 101) * jitter / 100;
    m_clock.after(next, [this, life = m_life] {
        if (life == m_life)
            frame();
    });
}

void SimDevice::frame()
{
    if (!m_app || m_paused)
        return;
    const Micros elapsed = std::min(m_clock.now() - m_lastFrame, kLongestCatchUp);
    m_lastFrame = m_clock.now();
    m_app->engine().advance(Seconds(toSeconds(elapsed)));
    ++m_frames;
    if (VazaRezuScript* screen = matchScreen()) {
        passInvitation(*screen);
        m_bot.watch(*screen);
        m_detours.sawGameOver = m_detours.sawGameOver || screen->state().gameIsOver;
    }
    scheduleFrame();
}

void SimDevice::look()
{
    if (!m_app)
        return;
    if (!m_paused) {
        if (VazaRezuScript* screen = matchScreen())
            m_bot.act(*screen, m_app->session(), m_clock.now());
        else
            m_lobby.act(*m_app, m_rendezvous, m_detours, m_clock.now());
        if (m_lobby.takeRestart()) {
            restart();
            return;
        }
    }
    m_clock.after(fromSeconds(m_bot.nextLook()), [this, life = m_life] {
        if (life == m_life)
            look();
    });
}

void SimDevice::pause(Micros length)
{
    if (!m_app || m_paused)
        return;
    m_paused = true;
    m_app->engine().setPaused(true);
    ++m_life;
    m_clock.after(length, [this] {
        if (!m_app)
            return;
        m_paused = false;
        m_app->engine().setPaused(false);
        ++m_life;
        scheduleFrame();
        m_clock.after(fromSeconds(m_bot.nextLook()), [this, life = m_life] {
            if (life == m_life)
                look();
        });
    });
}

void SimDevice::turn()
{
    // The match screen's orientation watcher enters the match anew in landscape.
    if (m_app)
        m_orientation.set(DeviceOrientation::LandscapeLeft);
}

void SimDevice::restart()
{
    // The game closes and starts again on the same phone: its files and secrets stay.
    ++m_life;
    m_app.reset();
    m_wasInMatch = false;
    m_lobby.restarted();
    boot();
}

void SimDevice::die()
{
    m_died = true;
    ++m_life;
    m_app.reset();
}

void SimDevice::quitApp()
{
    if (m_quit)
        return;
    ++m_life;
    // Off the match screen (the main screen quits when the server gives no version), the person
    // opens the game again a moment later.
    if (!matchScreen()) {
        m_clock.after(fromSeconds(kReopenAfter), [this, closed = m_app.get()] {
            if (m_app.get() == closed && !m_died)
                restart();
        });
        return;
    }
    m_quit = true;
    // The application asked from inside itself: it ends once its call has returned.
    m_clock.after(0, [this] { m_app.reset(); });
}

VazaRezuScript* SimDevice::matchScreen() const
{
    return m_app ? m_matchScreen.data() : nullptr;
}

std::string SimDevice::state() const
{
    std::ostringstream out;
    out << m_setup.name << ": ";
    if (m_died)
        return out.str() + "dead";
    if (m_quit)
        return out.str() + "the application quit";
    if (!m_app)
        return out.str() + "not started";
    const Scene* scene = m_app->engine().activeScene();
    out << (scene ? scene->name().toStdString() : "no scene") << (m_paused ? " (paused)" : "");
    if (VazaRezuScript* screen = matchScreen()) {
        out << ", banner \"" << screen->playerTurn()->text().toStdString() << "\", waiting room phase "
            << static_cast<int>(screen->waitingRoom()->phase()) << ", " << screen->table().cardList().size()
            << " cards on the table";
        const MatchState& m = screen->state();
        out << ", flags:" << (m.readyToPlay ? " ready" : "") << (m.isMyTurn ? " myTurn" : "")
            << (m.preventCardClick ? " preventCardClick" : "") << (m.isPanelUp ? " panelUp" : "")
            << (m.isCardFlipping ? " flipping" : "") << (m.skipUpdateBool ? " skipUpdate" : "")
            << (m.cards.cardTransforming ? " cardTransforming" : "") << (m.cards.isCardClicked ? " cardClicked" : "")
            << " open " << m.openCardCount << " selection " << m.currentCardSelection << " turn " << m.currentTurn;
        // The panels that show: a table held by a panel that no one sees can never be tapped.
        const std::pair<const char*, bool> panels[] {{"roster", screen->playerListPanel()->isVisible()},
            {"error", screen->errorModal()->isVisible()},
            {"chat", screen->chat() && screen->chat()->panel()->isVisible()},
            {"caption", screen->matchCaption()->panel()->isVisible()},
            {"popup", screen->popupBox()->popup()->isVisible()},
            {"leave", screen->gameOver()->confirmLeave()->isVisible()}};
        out << ", panels:";
        for (const auto& [name, shown] : panels)
            if (shown)
                out << " " << name;
        if (screen->errorModal()->isVisible())
            out << ", error shown: \"" << screen->errorMessage()->text().toStdString() << "\"";
    }
    const Session& s = m_app->session();
    out << ", game " << (s.game ? s.game->id : 0) << " turn " << (s.game ? s.game->current_turn : 0) << ", "
        << m_bot.taps() << " taps, " << m_frames << " frames";
    if (m_detours.thrownOut > 0)
        out << ", sent to the main screen " << m_detours.thrownOut << " times";
    if (m_detours.gaveUp)
        out << ", gave up: no way into the match";
    if (m_detours.doneAfterEnd)
        out << ", sent out after the end";
    if (m_detours.left)
        out << ", left the match";
    if (!matchScreen())
        out << ", " << m_lobby.state(*m_app);
    for (const std::string& error : m_errors.recent)
        out << "\n      " << error;
    return out.str();
}

} // namespace vellomar::sim
