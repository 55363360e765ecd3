#pragma once

// The match's controllers against the real game server's request function, in one process and
// in virtual time: the server's clock follows the engine's.

#include "com/FriendCom.h"
#include "com/GameCom.h"
#include "com/PictureCom.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "platform/Http.h"
#include "platform/Location.h"
#include "server/ServerFixture.h"
#include "support/InProcessServer.h"

#include <gtest/gtest.h>

namespace vellomar::testing {

struct MatchTest : ::testing::Test {
    static inline const std::string kAddress = "https://game.test";
    /// Answers that say nothing of the game: a fault of the server or of a gateway, and a good
    /// status whose answer does not read (a captive portal's page).
    static inline const HttpReply kNoVerdicts[] = {
        {.status = 500, .body = "broken"},
        {.status = 502, .body = "Bad gateway"},
        {.status = 200, .body = "<html>Sign in to the hotel's network</html>"},
    };

    server::test::TestServer server;
    Engine engine {11};
    InProcessServer http {engine.scheduler(), server};
    RequestFrame frame {engine, http};
    Session session;
    NoLocation location;
    GameCom games {frame, session, kAddress, location};
    FriendCom friends {frame, session, kAddress};
    PictureCom pictures {frame, session, kAddress};

    MatchTest()
    {
        http.clock = [this] { return engine.time(); };
    }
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
