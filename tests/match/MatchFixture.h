#pragma once

// The match's controllers against the real game server's request function, in one process and
// in virtual time: the server's clock follows the engine's.

#include "com/FriendCom.h"
#include "com/GameCom.h"
#include "com/PictureCom.h"
#include "engine/Engine.h"
#include "engine/Pending.h"
#include "engine/Scene.h"
#include "platform/Location.h"
#include "server/ServerFixture.h"

#include <gtest/gtest.h>

#include <deque>

namespace vellomar::testing {

/// Hands every request to the server and its answer back on the next step. With `hold` set,
/// answers wait until `release` (as over a slow network).
class ServerHttp final : public HttpClient {
public:
    ServerHttp(Engine& engine, server::test::TestServer& server)
        : m_engine(engine)
        , m_server(server)
    {
    }

    Pending<HttpReply> send(HttpRequest request) override
    {
        auto [pending, resolver] = makePending<HttpReply>(m_engine.scheduler());
        std::string target = request.url.substr(request.url.find('/', request.url.find("//") + 2));
        targets.push_back(target);
        if (hold) {
            m_held.push_back({std::move(request), std::move(target), resolver});
            return std::move(pending);
        }
        resolver.resolve(answer(request, target));
        return std::move(pending);
    }

    /// Answers the oldest held request.
    void release()
    {
        Held held = std::move(m_held.front());
        m_held.pop_front();
        held.resolver.resolve(answer(held.request, held.target));
    }
    /// Answers every held request, oldest first.
    void releaseAll()
    {
        while (!m_held.empty())
            release();
    }
    [[nodiscard]] std::size_t held() const { return m_held.size(); }

    /// How many requests went to addresses that contain `part`.
    [[nodiscard]] int sentTo(const std::string& part) const
    {
        return static_cast<int>(std::count_if(
            targets.begin(), targets.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; }));
    }

    bool hold = false;
    std::vector<std::string> targets;
    /// A reply in place of the server's, for the addresses it chooses.
    std::function<std::optional<HttpReply>(const std::string& target)> fault;

private:
    struct Held {
        HttpRequest request;
        std::string target;
        Resolver<HttpReply> resolver;
    };

    HttpReply answer(const HttpRequest& request, const std::string& target)
    {
        if (fault)
            if (std::optional<HttpReply> faulty = fault(target))
                return *faulty;
        m_server.now = server::test::kStart + static_cast<server::Millis>(m_engine.time() / 1ms);
        const server::Response response = m_server.send(request.method, target, request.body);
        HttpReply reply;
        reply.status = response.status;
        reply.body = response.body;
        return reply;
    }

    Engine& m_engine;
    server::test::TestServer& m_server;
    std::deque<Held> m_held;
};

struct MatchTest : ::testing::Test {
    static inline const std::string kAddress = "https://game.test";

    server::test::TestServer server;
    Engine engine {11};
    ServerHttp http {engine, server};
    RequestFrame frame {engine, http};
    Session session;
    NoLocation location;
    GameCom games {frame, session, kAddress, location};
    FriendCom friends {frame, session, kAddress};
    PictureCom pictures {frame, session, kAddress};

    ~MatchTest() override { engine.clearScenes(); }

    void advance(Seconds duration)
    {
        const auto frames = static_cast<int>(duration / (1.0s / 60) + 0.5);
        for (int i = 0; i < frames; ++i)
            engine.step(1.0s / 60);
    }

    /// The tests' plain game: "Friday", of `seats` seats and `cards` cards dealt at random; the
    /// rest as a new record has it.
    static Game fridayGame(int seats, int cards = 12)
    {
        Game game;
        game.name = "Friday";
        game.card_count = cards;
        game.card_range = CardSelection::RANDOM;
        game.player_count = seats;
        return game;
    }

    /// A game of `players` seats made by a new user, who joins it; the session is that user's.
    Game createAndJoin(Game settings, const std::string& creatorName = "Ann")
    {
        const UserData creator = server.createUser(creatorName);
        settings.include_creator = true;
        const Game game = server.createGame(creator, settings);
        const PlayerData player = server.join(game.id, creator);
        session.user = creator;
        session.game = game;
        session.pd = player;
        session.isCreator = true;
        return game;
    }
};

} // namespace vellomar::testing
