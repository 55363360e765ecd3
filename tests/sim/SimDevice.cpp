#include "SimDevice.h"

#include "UtilsClasses/SceneNames.h"
#include "engine/Scene.h"
#include "match/GameOver.h"
#include "match/MatchCaption.h"
#include "match/PlayerList/Messages.h"
#include "match/VazaRezuScript.h"
#include "presentation/cards/Card.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <sstream>

namespace vellomar::sim {

namespace {

constexpr const char* kLobbyScene = "SimLobby";
constexpr const char* kMatchScene = "VazaRezuPortrait";
/// What the real frame driver lets one frame catch up after the machine slept.
constexpr Micros kLongestCatchUp = 1'000'000;
/// A person who sees a request fail tries again after this long.
constexpr Seconds kTryAgain = 3s;

/// A small photo of its own for each picture: a colour and a number.
Bytes pictureJpeg(int n)
{
    QImage image(90, 144, QImage::Format_RGB32);
    const auto hue = static_cast<int>((static_cast<unsigned>(n) * 47U) % 360U);
    image.fill(QColor::fromHsv(hue, 160, 220));
    QPainter painter(&image);
    painter.fillRect(10 + hue % 30, 20, 40, 40, Qt::black);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return Bytes(bytes.begin(), bytes.end());
}

/// The screens that open a match, until the lobby stands: the user, the game and the seat are
/// made through the server client, a person trying again whenever a request fails, and the
/// pictures are uploaded; then the match scene opens. In place of the main screen, the person
/// finds the game again and goes back in.
class SimLobby : public Component {
public:
    enum class Entry { First, Again };

    SimLobby(Scene& scene, Application& app, const Scenario& scenario, const DeviceSetup& setup, Rendezvous& rendezvous,
        Detours& detours, Entry entry, bool leaving = false)
        : Component(scene)
        , m_app(app)
        , m_scenario(scenario)
        , m_setup(setup)
        , m_rendezvous(rendezvous)
        , m_detours(detours)
        , m_entry(entry)
        , m_leaving(leaving)
    {
    }

protected:
    void onStart() override
    {
        // A person whose match has ended does not go back into it.
        if (m_entry == Entry::Again && m_leaving)
            m_detours.left = true;
        else if (m_entry == Entry::Again && m_detours.sawGameOver)
            m_detours.doneAfterEnd = true;
        else
            run(m_entry == Entry::First ? setUp() : comeBack());
    }

private:
    /// Runs `operation` until its callback has what it wanted.
    template <class Make> Task untilDone(Make make, const bool* done)
    {
        while (!*done) {
            try {
                Task attempt = make();
                co_await attempt;
            } catch (const std::exception&) {
            }
            if (!*done)
                co_await wait(kTryAgain);
        }
    }

    Task setUp()
    {
        ServerClient& server = m_app.server();
        Session& s = m_app.session();
        s.settingsUser = UserSettings {.login_name = m_setup.name};
        s.userStats = m_app.files().userData.getStatData();

        bool done = false;
        Task user = untilDone(
            [&] {
                CreateUser create {.login_name = m_setup.name,
                    .active = true,
                    .device_type = PhoneType::ANDROID,
                    .device_id = "sim-" + std::to_string(m_scenario.seed) + "-" + m_setup.name};
                return server.notifications.createUser(
                    create,
                    [&](const std::string& answer, bool error) {
                        if (const auto made = error ? std::nullopt : tryFromJson<UserData>(answer)) {
                            s.user = *made;
                            done = true;
                        }
                        return true;
                    },
                    nullptr);
            },
            &done);
        co_await user;

        if (m_setup.creator) {
            done = false;
            Task create = untilDone(
                [&] {
                    Game options = m_scenario.game;
                    options.creator = s.user->id;
                    return server.games.createGame(
                        options,
                        [&](const std::string& answer, bool error) {
                            if (const auto made = error ? std::nullopt : tryFromJson<Game>(answer)) {
                                s.game = *made;
                                done = true;
                            }
                            return true;
                        },
                        nullptr);
                },
                &done);
            co_await create;
            s.isCreator = true;
            m_rendezvous.game = s.game;
        } else {
            // The invitation reaches the friend once the game exists.
            while (!m_rendezvous.game)
                co_await wait(0.5s);
            s.game = m_rendezvous.game;
            s.isJoiner = true;
        }

        if (m_setup.plays) {
            Task join = takeSeat();
            co_await join;
            if (m_detours.gaveUp)
                co_return;
        }

        if (m_setup.plays && s.game->pics_required && s.pd->pics_needed > 0) {
            std::vector<Picture> pictures;
            for (int i = 0; i < s.pd->pics_needed; ++i)
                pictures.push_back(Picture {.game = std::to_string(s.game->id),
                    .description = m_setup.name + " picture " + std::to_string(i + 1),
                    .picture = pictureJpeg(s.pd->id + i)});
            done = false;
            Task upload = untilDone(
                [&] {
                    return server.pictures.addPictures2(
                        pictures,
                        [&](const std::string& answer, bool error) {
                            done = !error;
                            // Taken out of the room meanwhile: the person gives up.
                            if (error && answer.find("Not found") != std::string::npos)
                                m_detours.gaveUp = done = true;
                            return true;
                        },
                        nullptr);
                },
                &done);
            co_await upload;
            if (m_detours.gaveUp)
                co_return;
        }
        m_app.engine().loadScene(QString::fromLatin1(kMatchScene));
    }

    /// The seat in the game; a game that started without this person cannot be joined, and the
    /// person gives up.
    Task takeSeat()
    {
        Session& s = m_app.session();
        bool done = false;
        Task join = untilDone(
            [&] {
                return m_app.server().games.joinGame(
                    s.game->id,
                    [&](const std::string& answer, bool error) {
                        if (const auto seat = error ? std::nullopt : tryFromJson<PlayerData>(answer)) {
                            s.pd = *seat;
                            done = true;
                        } else if (error && answer.find("started") != std::string::npos) {
                            m_detours.gaveUp = done = true;
                        }
                        return true;
                    },
                    nullptr);
            },
            &done);
        co_await join;
    }

    /// Back from the main screen: the game read again, the seat taken again, the match entered.
    Task comeBack()
    {
        ++m_detours.thrownOut;
        co_await wait(kTryAgain);
        Session& s = m_app.session();
        bool done = false;
        Task read = untilDone(
            [&] {
                return m_app.server().games.getGame(
                    *m_rendezvous.game,
                    [&](const std::string& answer, bool error) {
                        if (const auto game = error ? std::nullopt : tryFromJson<Game>(answer)) {
                            s.game = *game;
                            done = true;
                        }
                        return true;
                    },
                    nullptr);
            },
            &done);
        co_await read;
        if (m_setup.plays) {
            Task join = takeSeat();
            co_await join;
            if (m_detours.gaveUp)
                co_return;
        }
        m_app.engine().loadScene(QString::fromLatin1(kMatchScene));
    }

    Application& m_app;
    const Scenario& m_scenario;
    const DeviceSetup& m_setup;
    Rendezvous& m_rendezvous;
    Detours& m_detours;
    Entry m_entry;
    bool m_leaving;
};

} // namespace

SimDevice::SimDevice(const Scenario& scenario, std::size_t index, VirtualClock& clock, SimServer& server,
    NetworkCounts& counts, Rendezvous& rendezvous, std::function<std::string(int pictureId)> captionOf)
    : m_scenario(scenario)
    , m_setup(scenario.devices.at(index))
    , m_clock(clock)
    , m_server(server)
    , m_counts(counts)
    , m_rendezvous(rendezvous)
    , m_seed(scenario.seed * 1000 + index)
    , m_bot(scenario, m_setup, m_seed ^ 0xb07, std::move(captionOf))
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
}

void SimDevice::boot()
{
    Settings settings;
    settings.dataDir = m_dataDir.path();
    settings.serverUrl = QString::fromLatin1(SimServer::kAddress);
    m_app = std::make_unique<Application>(settings, m_seed,
        Services {.orientation = m_orientation,
            .audio = m_audio,
            .secrets = m_secrets,
            .location = m_location,
            .makeHttp = [this](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
                return std::make_unique<SimNetwork>(
                    m_clock, m_server, m_scenario.faults, m_setup, scheduler, m_counts, m_errors, m_seed ^ 0x4e7);
            },
            .quit = [this] { quitApp(); },
            .soundRenders = m_rendezvous.sounds});
    registerStandIns();
    QObject::connect(&m_app->engine(), &Engine::sceneLoaded, [this](Scene*) { m_bot.screenChanged(); });
    m_app->engine().loadSceneNow(QString::fromLatin1(kLobbyScene));
    m_lastFrame = m_clock.now();
    scheduleFrame();
    m_clock.after(fromSeconds(m_bot.nextLook()), [this, life = m_life] {
        if (life == m_life)
            look();
    });
}

void SimDevice::registerStandIns()
{
    Engine& engine = m_app->engine();
    engine.registerScene(QString::fromLatin1(kLobbyScene), [this](Scene& scene) {
        scene.add<SimLobby>(*m_app, m_scenario, m_setup, m_rendezvous, m_detours, SimLobby::Entry::First);
    });
    // The bots do not yet find their way through the real main screen: a person sent out of the
    // match comes back in through the stand-in, which finds the game again.
    engine.registerScene(QString(SceneNames::StartScreen), [this](Scene& scene) {
        scene.add<SimLobby>(
            *m_app, m_scenario, m_setup, m_rendezvous, m_detours, SimLobby::Entry::Again, m_bot.leaving());
    });
    // The other screens a match can lead to that are not built yet: empty, so that reaching one
    // shows in the report.
    for (const QLatin1String name : {SceneNames::Images, SceneNames::CreateGame})
        if (!engine.hasScene(QString(name)))
            engine.registerScene(QString(name), [](Scene&) {});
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
        m_bot.watch(*screen);
        m_detours.sawGameOver = m_detours.sawGameOver || screen->state().gameIsOver;
    }
    scheduleFrame();
}

void SimDevice::look()
{
    if (!m_app)
        return;
    if (!m_paused)
        if (VazaRezuScript* screen = matchScreen())
            m_bot.act(*screen, m_app->session(), m_clock.now());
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
    m_quit = true;
    ++m_life;
    // The application asked from inside itself: it ends once its call has returned.
    m_clock.after(0, [this] { m_app.reset(); });
}

VazaRezuScript* SimDevice::matchScreen() const
{
    if (!m_app || !m_app->engine().activeScene())
        return nullptr;
    return m_app->engine().activeScene()->find<VazaRezuScript>();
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
        out << ", gave up: the game started without them";
    if (m_detours.doneAfterEnd)
        out << ", sent out after the end";
    if (m_detours.left)
        out << ", left the match";
    for (const std::string& error : m_errors.recent)
        out << "\n      " << error;
    return out.str();
}

} // namespace vellomar::sim
