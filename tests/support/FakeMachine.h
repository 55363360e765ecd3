#pragma once

#include "app/Application.h"
#include "engine/Pending.h"
#include "platform/Audio.h"
#include "platform/Location.h"
#include "platform/Orientation.h"
#include "platform/SecretStore.h"
#include "presentation/theme/ThemeHandler.h"
#include "support/ShotVariant.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vellomar::testing {

/// A network that a test's screens must not use.
class NoNetwork final : public HttpClient {
public:
    Pending<HttpReply> send(HttpRequest) override { throw std::logic_error("these screens send no requests"); }
};

/// A server that never answers: every request waits for ever, as over a dead line.
class SilentNetwork final : public HttpClient {
public:
    explicit SilentNetwork(Scheduler& scheduler)
        : m_scheduler(scheduler)
    {
    }
    Pending<HttpReply> send(HttpRequest) override
    {
        auto [pending, resolver] = makePending<HttpReply>(m_scheduler);
        m_waiting.push_back(resolver);
        return std::move(pending);
    }

private:
    Scheduler& m_scheduler;
    std::vector<Resolver<HttpReply>> m_waiting;
};

/// A server that answers a request whose address holds one of `answers`' paths (the first that
/// does) with status 200 and that path's body; every other request waits for ever.
class CannedNetwork final : public HttpClient {
public:
    using Answers = std::vector<std::pair<std::string, std::string>>;

    CannedNetwork(Scheduler& scheduler, Answers answers)
        : m_scheduler(scheduler)
        , m_answers(std::move(answers))
    {
    }
    Pending<HttpReply> send(HttpRequest request) override
    {
        auto [pending, resolver] = makePending<HttpReply>(m_scheduler);
        const auto answer = std::find_if(m_answers.begin(), m_answers.end(),
            [&](const auto& canned) { return request.url.find(canned.first) != std::string::npos; });
        if (answer != m_answers.end())
            resolver.resolve(HttpReply {.status = 200, .body = answer->second});
        else
            m_waiting.push_back(std::move(resolver));
        return std::move(pending);
    }

    /// What the main screen asks while it shows: the version, the inbox (empty) and the friend
    /// requests (none).
    static Answers mainScreen() { return {{"/version/", "\"1.4\""}, {"/inbox/", "[]"}, {"/request/", "[]"}}; }

private:
    Scheduler& m_scheduler;
    Answers m_answers;
    std::vector<Resolver<HttpReply>> m_waiting;
};

/// The machine that a test's application runs on: fixed orientation, no sound, secrets for the
/// run only, no location, a data folder of its own.
struct FakeMachine {
    FixedOrientation orientation;
    SilentAudio audio;
    RunSecretStore secrets;
    NoLocation location;
    QTemporaryDir dataDir;
    /// The device's own files, outside the game's folder (its address book).
    QTemporaryDir deviceFiles;
    /// The end of the run, as the test sees it.
    std::function<void()> quit;
    /// Changes to the settings of the applications made here (web site, address book...).
    std::function<void(Settings&)> configure;

    using MakeHttp = std::function<std::unique_ptr<HttpClient>(Scheduler&)>;
    /// The device runtime behind the gallery picker; the desktop's file dialog when not set.
    std::function<std::unique_ptr<NativeRuntime>(Scheduler&)> makeRuntime;

    /// An application on this machine, for a server at an address that nothing answers.
    std::unique_ptr<Application> makeApplication(MakeHttp makeHttp = noNetwork())
    {
        Settings settings;
        settings.dataDir = dataDir.path();
        settings.serverUrl = QStringLiteral("http://127.0.0.1:9");
        if (configure)
            configure(settings);
        auto app = std::make_unique<Application>(settings, 1,
            Services {.orientation = orientation,
                .audio = audio,
                .secrets = secrets,
                .location = location,
                .makeHttp = std::move(makeHttp),
                .makeNativeRuntime = makeRuntime,
                .quit = quit});
        if (const std::optional<int> theme = ShotVariant::fromEnvironment().theme)
            showThemeOnEveryScreen(*app, *theme);
        return app;
    }

    /// Writes `cards` (vCards) as the device's address book; returns its path, for
    /// `Settings::contactsFile`.
    QString writeAddressBook(const QByteArray& cards)
    {
        const QString path = deviceFiles.filePath(QStringLiteral("people.vcf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(cards) != cards.size())
            throw std::runtime_error("the address book could not be written");
        return path;
    }

    /// The theme that scripts/screenshots asks for, on every screen as it loads: the signed-in
    /// user's, and the one shown before anyone signs in.
    static void showThemeOnEveryScreen(Application& app, int theme)
    {
        Session& session = app.session();
        QObject::connect(&app.engine(), &Engine::sceneLoaded, &app.engine(), [&session, theme](Scene* scene) {
            if (session.settingsUser)
                session.settingsUser->theme = theme;
            if (auto* handler = scene->find<ThemeHandler>())
                handler->setShowTheme(theme);
        });
    }

    static MakeHttp noNetwork()
    {
        return [](Scheduler&) -> std::unique_ptr<HttpClient> { return std::make_unique<NoNetwork>(); };
    }
    static MakeHttp silentNetwork()
    {
        return [](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            return std::make_unique<SilentNetwork>(scheduler);
        };
    }
};

} // namespace vellomar::testing
