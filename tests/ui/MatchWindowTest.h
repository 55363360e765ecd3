#pragma once

// The match screen in the real window over a server that never answers: it shows what the
// session holds, a team game of four with a dealt grid.

#include "app/Application.h"
#include "app/Window.h"
#include "match/VazaRezuScript.h"
#include "server/rules/Deal.h"
#include "support/AppWindowTest.h"

#include <QSize>
#include <QString>

#include <algorithm>

namespace vellomar::testing {

struct MatchWindowTest : AppWindowTest {
    void SetUp() override
    {
        app = machine.makeApplication(FakeMachine::silentNetwork());
        Session& session = app->session();
        session.user = UserData {.id = 1, .login_name = "Ann"};
        Game game {.id = 4, .name = "Friday night", .card_count = 24, .player_count = 4, .team = true, .team_count = 2};
        game.creator = 2;
        session.game = game;
        session.pd = PlayerData {.id = 11, .user = 1, .game = 4};
        session.pld = PlayerListData {.players = {
                                          PlayerData {.id = 11, .score = 32, .name = "Player one", .team = 2},
                                          PlayerData {.id = 12, .score = 14, .name = "Computer 1", .team = 2},
                                          PlayerData {.id = 13, .score = 18, .name = "Player two", .team = 1},
                                          PlayerData {.id = 14, .score = 9, .name = "Computer 2", .team = 1},
                                      }};
        deal(24);
    }
    /// A grid of `cards` in the server's shape for that count, pairs side by side.
    void deal(int cards)
    {
        const auto shape = std::ranges::find(server::rules::kGridShapes, cards, &server::rules::GridShape::cards);
        ASSERT_NE(shape, std::end(server::rules::kGridShapes));
        app->session().game->card_count = cards;
        CardGrid grid;
        for (int i = 0; i < cards; ++i)
            grid.grid.push_back(CardData {.id = i + 1,
                .row = i / shape->cols,
                .col = i % shape->cols,
                .value = 1 + (i / 2) % 13,
                .suit = static_cast<Suit>(1 + (i / 2) % 4)});
        app->session().grid = grid;
    }
    /// Shows the match held upright or sideways.
    WindowDriver open(bool portrait)
    {
        openWindow(portrait ? QSize(540, 960) : QSize(960, 540));
        app->engine().loadSceneNow(portrait ? QStringLiteral("VazaRezuPortrait") : QStringLiteral("VazaRezuLandscape"));
        return WindowDriver(window->quickWindow());
    }
    VazaRezuScript* screen() { return app->engine().activeScene()->find<VazaRezuScript>(); }
    /// The match screen once its waiting room shows the roster; null when it does not.
    VazaRezuScript* rosterShown(WindowDriver& driver)
    {
        VazaRezuScript* match = screen();
        if (!match || !driver.waitUntil([&] { return match->playerListPanel()->isVisible(); }))
            return nullptr;
        return match;
    }
    /// The match screen once the roster shows and reads as in a game under way, settled; null
    /// when it does not show.
    VazaRezuScript* rosterUnderWay(WindowDriver& driver)
    {
        VazaRezuScript* match = rosterShown(driver);
        if (!match)
            return nullptr;
        match->roster()->waitingForStart = false;
        match->roster()->refresh();
        driver.settle(500);
        return match;
    }
};

} // namespace vellomar::testing
