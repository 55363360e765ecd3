#pragma once

// A game-server client in virtual time: the engine stepped by hand, a fake network that the test
// answers, and every client class built on them.

#include "com/AccountCom.h"
#include "com/ChatCom.h"
#include "com/FriendCom.h"
#include "com/GameCom.h"
#include "com/NotifCom.h"
#include "com/PictureCom.h"
#include "engine/Engine.h"
#include "engine/Pending.h"

#include <QLoggingCategory>
#include <QStringList>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace vellomar::testing {

/// Requests wait until the test answers them, in the order they were sent.
class FakeHttp final : public HttpClient {
public:
    struct Sent {
        HttpRequest request;
        std::optional<Resolver<HttpReply>> resolver;
        std::shared_ptr<bool> aborted = std::make_shared<bool>(false);
        bool answered = false;
    };

    explicit FakeHttp(Scheduler& scheduler)
        : m_scheduler(scheduler)
    {
    }

    Pending<HttpReply> send(HttpRequest request) override
    {
        auto [pending, resolver] = makePending<HttpReply>(m_scheduler);
        Sent& sent = m_sent.emplace_back(Sent {std::move(request), resolver});
        resolver.onAbandon([aborted = sent.aborted] { *aborted = true; });
        if (autoReply) {
            resolver.resolve(autoReply(sent.request));
            sent.answered = true;
            sent.resolver.reset();
        }
        return std::move(pending);
    }

    /// Answers the oldest request still waiting.
    void answer(std::int64_t status, std::string body = {})
    {
        HttpReply reply;
        reply.status = status;
        reply.body = std::move(body);
        resolveNext(std::move(reply));
    }
    void networkError() { resolveNext(HttpReply {.failure = HttpReply::Failure::Network, .errorText = "no route"}); }

    [[nodiscard]] std::size_t count() const { return m_sent.size(); }
    [[nodiscard]] const HttpRequest& last() const { return m_sent.back().request; }
    [[nodiscard]] const Sent& at(std::size_t i) const { return m_sent.at(i); }
    /// Requests neither answered nor aborted.
    [[nodiscard]] std::size_t waiting() const
    {
        return static_cast<std::size_t>(
            std::count_if(m_sent.begin(), m_sent.end(), [](const Sent& s) { return !s.answered && !*s.aborted; }));
    }
    /// Forgets what was sent; what is still waiting can no longer be answered.
    void clear() { m_sent.clear(); }

    /// Answers every request at once when set.
    std::function<HttpReply(const HttpRequest&)> autoReply;

private:
    void resolveNext(HttpReply reply)
    {
        for (Sent& sent : m_sent)
            if (!sent.answered && !*sent.aborted) {
                sent.answered = true;
                sent.resolver->resolve(std::move(reply));
                sent.resolver.reset();
                return;
            }
        ADD_FAILURE() << "no request is waiting for an answer";
    }

    Scheduler& m_scheduler;
    std::deque<Sent> m_sent;
};

/// Collects what the game-server client writes to the log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const QStringList& lines() const { return m_lines; }
    [[nodiscard]] int count(const QString& text) const;
    [[nodiscard]] bool mentions(const QString& text) const;
    void clear() { m_lines.clear(); }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QStringList m_lines;
    QtMessageHandler m_previous;
};

/// A position service whose answers the test sets.
class FakeLocation final : public LocationService {
public:
    bool enabled = false;
    Status afterStart = Status::Running; ///< what the service reports once started
    Fix fix;
    int starts = 0;
    int stops = 0;

    [[nodiscard]] bool isEnabledByUser() const override { return enabled; }
    void start(float, float) override
    {
        ++starts;
        m_status = afterStart;
    }
    [[nodiscard]] Status status() const override { return m_status; }
    [[nodiscard]] Fix lastFix() const override { return fix; }
    void stop() override
    {
        ++stops;
        m_status = Status::Stopped;
    }

private:
    Status m_status = Status::Stopped;
};

/// A screen that runs tasks.
class Screen : public Component {
public:
    using Component::Component;
};

/// The address every operation is built on.
inline const std::string kServer = "https://game.test";

struct ComTest : ::testing::Test {
    Engine engine {7};
    FakeHttp http {engine.scheduler()};
    RequestFrame frame {engine, http};
    Session session;
    FakeLocation location;
    GameCom games {frame, session, kServer, location};
    ChatCom chat {frame, kServer};
    PictureCom pictures {frame, session, kServer};
    PlayerCom players {frame, kServer};
    SponsorCom sponsor {frame, kServer};
    VersionCom version {frame, kServer};
    ShopCom shop {frame, kServer};
    NotifCom notif {frame, kServer};
    FriendCom friends {frame, session, kServer};
    Dialog warning;
    QPointer<Screen> screen;
    LogCapture log;

    ComTest()
    {
        engine.registerScene("Test", [this](Scene& scene) { screen = &scene.add<Screen>(); });
        engine.loadSceneNow("Test");
    }
    ~ComTest() override
    {
        // The tasks go before the services they use.
        if (screen)
            screen->stopAllTasks();
    }

    /// Steps the engine by `duration` in frames of 1/60 s.
    void advance(Seconds duration)
    {
        const auto frames = static_cast<int>(duration / (1.0s / 60) + 0.5);
        for (int i = 0; i < frames; ++i)
            engine.step(1.0s / 60);
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.step(1.0s / 60);
    }
    /// Ends the screen, and with it every task it runs.
    void closeScreen()
    {
        screen->destroy();
        engine.step(1.0s / 60);
    }
};

/// What a standard callback was called with.
struct Calls {
    std::vector<std::pair<std::string, bool>> got;
    Callback callback()
    {
        return [this](const std::string& answer, bool error) {
            got.emplace_back(answer, error);
            return true;
        };
    }
    StatusCallback statusCallback()
    {
        return [this](const std::string& answer, bool error, std::int64_t) {
            got.emplace_back(answer, error);
            return true;
        };
    }
};

} // namespace vellomar::testing
