// Whole matches on one device against the real server: the turn loop, the settlement of pairs
// and the game over, with the faults that once left a device stuck. The caption panel's matches
// are CaptionsTest.cpp's.

#include "PlayFixture.h"
#include "UtilsClasses/PopupBox.h"
#include "match/PairSettlement.h"
#include "presentation/cards/CloseCard.h"

#include <regex>

namespace vellomar::testing {
namespace {

struct Turns : PlayTest {
    /// Finds every pair of a solo match, one turn each.
    void playAllPairs()
    {
        // Needs a started solo match that is open for taps. The check for an empty table and for
        // the game over both end the loop, so it also returns at once when nothing is left to
        // play.
        while (!tableCards().empty() && !screen->state().gameIsOver) {
            auto [c, d] = pick(true);
            // The turn number is read before the tap, since the wait below compares against it.
            // Waiting for the turn alone would not do: the next round taps at once, and the taps
            // may still be closed when the number moves.
            const int turn = session.game->current_turn;
            playTurn(c, d);
            // A failed ASSERT leaves this helper but not the test that called it, so callers check
            // gameIsOver afterwards.
            ASSERT_TRUE(advanceUntil([&] {
                return session.game->current_turn > turn && (screen->canClickCard() || screen->state().gameIsOver);
            }));
        }
    }

    /// Plays a solo match to its end with repeat games on, and waits until the game over offers
    /// the copy.
    void finishWithRepeatOn()
    {
        createAndJoin(settings(1, 6));
        // The setting is in place before the match is entered, so that it holds by the time the
        // game over decides what to offer.
        session.settingsUser = UserSettings {.repeatGame = true};
        enterAndStart();
        playAllPairs();
        ASSERT_TRUE(screen->state().gameIsOver);
        advance(1.5s);
    }
};

TEST_F(Turns, ASoloMatchTurnsBackAMissScoresItsPairsAndEndsInGameOver)
{
    createAndJoin(settings(1, 6));
    enterAndStart();
    EXPECT_EQ(screen->playerTurn()->text().toStdString(), "Your Turn");

    // A wrong pair first: it costs turn 0 and must leave all six cards on the table.
    auto [a, b] = pick(false);
    playTurn(a, b);
    EXPECT_FALSE(screen->canClickCard()) << "no third card";
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1 && screen->canClickCard(); }));
    advance(0.4s);
    // The cards are looked up again by their cell, so the check holds for whatever card stands
    // there after the new turn.
    EXPECT_FALSE(cardAt(a->col, a->row)->flipped);
    EXPECT_FALSE(cardAt(b->col, b->row)->flipped);
    EXPECT_EQ(screen->state().stats.turns, 1);
    EXPECT_EQ(screen->state().stats.matchesMade, 0);

    // Summed before the pairs are played, because the table is empty afterwards. A pair scores its
    // card value once, so the sum over both cards of each pair is halved.
    int points = 0;
    for (Card* card : tableCards())
        points += card->cardData.value;
    points /= 2;
    playAllPairs();
    EXPECT_TRUE(screen->state().gameIsOver);
    EXPECT_EQ(screen->playerTurn()->text().toStdString(), "Game Over");
    EXPECT_NE(std::ranges::find(banners, QStringLiteral("Please wait...")), banners.end());
    const MatchStats& stats = screen->state().stats;
    // One miss and three pairs make four turns and three matches.
    EXPECT_EQ(stats.turns, 4);
    EXPECT_EQ(stats.matchesMade, 3);
    EXPECT_EQ(stats.points, points);
    EXPECT_TRUE(stats.didWin);
    EXPECT_EQ(statsSaved, 1);
    ASSERT_TRUE(session.userStats);
    EXPECT_EQ(session.userStats->games.size(), 1U);
    advance(1.5s);
    EXPECT_EQ(http.sentTo("/score/"), 1);
    EXPECT_TRUE(screen->gameOver()->quitGameButton()->isVisible());
    EXPECT_TRUE(screen->playerListPanel()->isVisible()) << "the final standings";
}

TEST_F(Turns, AMatchScreenEnteredAgainAfterTheEndRecordsTheMatchOnce)
{
    // As a phone turned at the game over does: the screen is made anew over the same game.
    createAndJoin(settings(1, 6));
    enterAndStart();
    playAllPairs();
    ASSERT_TRUE(screen->state().gameIsOver);
    engine.loadScene("VazaRezuPortrait");
    // This short step lets the requested scene replace the old one. Without it the wait below
    // could be met by the old screen, whose game is over already.
    advance(0.1s);
    ASSERT_TRUE(advanceUntil([&] { return screen && screen->state().gameIsOver; }));
    EXPECT_EQ(statsSaved, 1);
    ASSERT_TRUE(session.userStats);
    EXPECT_EQ(session.userStats->games.size(), 1U);
}

TEST_F(Turns, ATurnedDeviceGoesOnCountingTheSameMatch)
{
    createAndJoin(settings(1, 6));
    enterAndStart();
    auto [a, b] = pick(true);
    playTurn(a, b);
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1 && screen->canClickCard(); }));
    // A copy and not a reference, because the screen that owns these stats goes away with the
    // scene change.
    const MatchStats before = screen->state().stats;
    ASSERT_EQ(before.matchesMade, 1);

    engine.loadScene("VazaRezuPortrait");
    advance(0.1s);
    ASSERT_TRUE(advanceUntil([&] { return screen && screen->canClickCard(); }, 30s));
    EXPECT_EQ(screen->state().stats.matchesMade, 1);
    EXPECT_EQ(screen->state().stats.points, before.points);
    // Two pairs are left. Together with the one from the first screen they make 3 matches in 3
    // turns, so counters that started afresh would show up as 2.
    playAllPairs();
    ASSERT_TRUE(screen->state().gameIsOver);
    EXPECT_EQ(screen->state().stats.matchesMade, 3) << "the whole match, across both screens";
    EXPECT_EQ(screen->state().stats.turns, 3);
    EXPECT_EQ(statsSaved, 1);
}

TEST_F(Turns, OnlyAScreenOfTheSameGameTakesOverTheCounters)
{
    const Game game = createAndJoin(settings(1, 6));
    const QHash<QString, QString> captions {{QStringLiteral("HEART11"), QStringLiteral("Fox")}};
    // The counters are planted by hand under this game's id, so no match has to be played; the new
    // screen adopts them because the ids agree.
    session.matchCounters = MatchCounters {game.id, MatchStats {.points = 9}, captions};
    engine.loadSceneNow("VazaRezuPortrait");
    EXPECT_EQ(screen->state().stats.points, 9);
    EXPECT_EQ(screen->settlement().correctCaptions(), captions);

    // The screen that goes keeps its counters for its own game, not for the next one.
    session.game->id += 1000;
    engine.loadSceneNow("VazaRezuPortrait");
    EXPECT_EQ(screen->state().stats.points, 0) << "another game, a repeat say, starts afresh";
    EXPECT_TRUE(screen->settlement().correctCaptions().isEmpty());
}

TEST_F(Turns, AgainstAComputerEveryFlipIsReplayedAndTheTablesAgreeAtTheEnd)
{
    Game game = settings(2, 12);
    game.match_animation = PairSettlement::kRandomAnimation;
    createAndJoin(game);
    enterAndStart();
    int ownPairs = 0;
    int replayed = 0;
    // The 900 s count just the idle half seconds spent here. An own turn runs through continue,
    // which also adds half a second, while its waiting time inside advanceUntil is not counted.
    for (Seconds spent = 0s; spent < 900s && !screen->state().gameIsOver; spent += 0.5s) {
        if (screen->canClickCard()) {
            auto [c, d] = pick(true);
            const int turn = session.game->current_turn;
            playTurn(c, d);
            ++ownPairs;
            // Unlike in the solo helper the taps need not open again, since the computer's turn
            // comes next.
            ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn > turn || screen->state().gameIsOver; }));
            continue;
        }
        // This samples the screen twice a second, so it counts the moments at which another
        // player's card was up and not the flips themselves. More than zero is all that can be
        // asked of it.
        if (screen->state().cards.isCardClicked && !screen->state().isMyTurn)
            ++replayed;
        advance(0.5s);
    }
    ASSERT_TRUE(screen->state().gameIsOver)
        << "device turn " << session.game->current_turn << ", server turn " << serverTurn() << ", mine "
        << screen->state().isMyTurn << ", selection " << screen->state().currentCardSelection << ", cards "
        << tableCards().size() << ", skipping " << screen->state().skipUpdateBool;
    EXPECT_GT(replayed, 0) << "the computer's flips were turned here";
    EXPECT_TRUE(tableCards().empty());
    const auto answer = server.getAs<PlayerListData>("/game/" + std::to_string(session.game->id) + "/players/"
        + std::to_string(session.pd->id) + "/?watcher=false&last_id=0");
    // Time for a roster poll to bring the final scores to this device, after the server's own
    // answer was taken for comparison.
    advance(5.5s);
    ASSERT_TRUE(session.pld);
    for (const PlayerData& player : answer.players) {
        // Matched by id, since the two lists need not be in the same order.
        const auto shown = std::ranges::find(session.pld->players, player.id, &PlayerData::id);
        ASSERT_NE(shown, session.pld->players.end());
        EXPECT_EQ(shown->score, player.score);
    }
    // Each own turn was played with a matching pair, so the matches counted must equal the turns
    // taken here and include none of the computer's.
    EXPECT_EQ(screen->state().stats.matchesMade, ownPairs);
}

TEST_F(Turns, ATurnThatRunsOutSkipsAndALostSkipIsSentAgainUntilTheTurnMoves)
{
    Game game = settings(2, 12);
    game.player_turn_time = 10;
    createAndJoin(game);
    // Set before the match starts, so that the very first skip of turn 0 is the one answered with
    // 500. The turn then cannot move until the device sends the skip a second time.
    failOnce("/turn/0/2/1/", 500);
    enterAndStart();
    ASSERT_TRUE(screen->state().isMyTurn);
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1; }, 30s));
    // The texts are looked for in the recorded banners, because by now the turn has moved on and
    // the panel shows another player's name.
    for (const char* shown : {"Your Turn", "Your Turn 10", "Your Turn 5", "Your Turn 1"})
        EXPECT_NE(std::ranges::find(banners, QString::fromLatin1(shown)), banners.end()) << shown;
    EXPECT_GE(http.sentTo("/turn/0/2/1/"), 2) << "the skip went again after the server kept the turn";
    EXPECT_FALSE(screen->state().isMyTurn);
    EXPECT_TRUE(screen->playerTurn()->text().endsWith("'s Turn"));
}

TEST_F(Turns, WithNoTurnTimeAnOwnTurnThatTheServerPassedDuringAnOutageEndsHereWithoutATap)
{
    const Game game = createAndJoin(settings(2, 12));
    // Bob takes the second seat in place of a computer. He never plays; his ready post lets the
    // match start, and his roster requests keep him present for the server.
    const PlayerData bob = server.join(game.id, server.createUser("Bob"));
    const std::string bobRoster
        = "/game/" + std::to_string(game.id) + "/players/" + std::to_string(bob.id) + "/?watcher=false&last_id=0";
    ASSERT_EQ(server.post("/player/" + std::to_string(bob.id) + "/ready/").status, 200);
    enterAndStart();
    ASSERT_TRUE(screen->state().isMyTurn);
    // This device loses the network for 40 s; Bob's phone goes on polling.
    http.hold = true;
    for (int i = 0; i < 8; ++i) {
        advance(5s);
        // The server's clock is set from the engine's time by hand in each round. Over the eight
        // rounds it sees 40 s go by with Bob heard every 5 s and this device silent.
        server.now = server::test::kStart + static_cast<server::Millis>(engine.time() / 1ms);
        server.get(bobRoster);
    }
    ASSERT_EQ(serverTurn(), 1) << "the server passed the turn of a device it no longer hears";
    // Holding is switched off before the waiting requests are let go, so that those sent in reply
    // are answered too.
    http.hold = false;
    http.releaseAll();
    ASSERT_TRUE(advanceUntil([&] { return !screen->state().isMyTurn; }, 15s)) << "nobody taps";
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1; }, 5s));
    EXPECT_EQ(screen->playerTurn()->text().toStdString(), "Bob's Turn");
    EXPECT_FALSE(screen->canClickCard());
}

TEST_F(Turns, ARefusedFlipTurnsItsCardBackAndOpensTheTapsAgain)
{
    createAndJoin(settings(1, 6));
    enterAndStart();
    // The first flip of turn 0 gets a 409, which is a refusal and not a lost request, so the card
    // must go back rather than be sent again.
    failOnce("/player/" + std::to_string(session.pd->id) + "/turn/0/", 409);
    Card* refused = tableCards().front();
    tap(refused);
    // Counted before the answer arrives, so that the read which follows the refusal can be
    // recognised.
    const int reads = http.sentTo("/turn/?watcher=False");
    // While the turn is read again no other card opens: it would be this device's second card
    // and the server's first.
    advance(0.1s);
    // Held after the refusal has come through but before the turn read is answered, which
    // stretches the moment in which a second card could wrongly open.
    http.hold = true;
    ASSERT_TRUE(advanceUntil([&] { return http.sentTo("/turn/?watcher=False") > reads; }));
    advance(0.5s);
    EXPECT_FALSE(screen->canClickCard());
    http.hold = false;
    http.releaseAll();
    ASSERT_TRUE(advanceUntil([&] { return screen->canClickCard(); }));
    EXPECT_FALSE(screen->state().cards.isCardClicked) << "the read waited for the card to come back";
    // Found by its cell again; the card has to be there, face down, with the cursor back at the
    // first selection.
    Card* back = cardAt(refused->col, refused->row);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->flipped);
    EXPECT_EQ(screen->state().openCardCount, 0);
    EXPECT_EQ(screen->state().currentCardSelection, 1);

    // The refused flip cost no turn: this pair is still played in turn 0 and moves it to 1.
    auto [c, d] = pick(true);
    playTurn(c, d);
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1; }));
    EXPECT_EQ(screen->state().stats.matchesMade, 1);
}

TEST_F(Turns, AFirstCardThatOnlyTheServerHoldsTurnsUpHereAndThePlayerGoesOnWithTheSecond)
{
    // As a phone turned after its first card had reached the server: the server holds a first
    // card of this turn that this table never turned, and refuses every other as a first card.
    createAndJoin(settings(1, 6));
    enterAndStart();
    // One pair goes first, so the case is played in turn 1 with four cards left. The flip posted
    // below names that turn in its path.
    auto [found, partnerOfFound] = pick(true);
    playTurn(found, partnerOfFound);
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1 && screen->canClickCard(); }));
    const std::pair<Card*, Card*> pair = pick(true);
    Card* a = pair.first;
    Card* b = pair.second;
    // Posted straight to the server, past the screen, so the server holds a as this turn's first
    // card while the table still shows it face down.
    const server::Response taken = server.post(
        "/game/" + std::to_string(session.game->id) + "/player/" + std::to_string(session.pd->id) + "/turn/1/",
        "{\"col\":" + std::to_string(a->col) + ", \"row\":" + std::to_string(a->row) + ", \"selection\": 1}");
    ASSERT_EQ(taken.status, 200) << taken.body;
    // Any card outside the pair will do: the server refuses it as a first card whatever its face
    // is.
    Card* other = nullptr;
    for (Card* card : tableCards())
        if (card != a && card != b)
            other = card;
    tap(other);

    // The state to reach is as if the player had tapped a: it is the first card, it has finished
    // turning, and the taps are open for the second one.
    ASSERT_TRUE(advanceUntil(
        [&] {
            return screen->state().cards.firstCard == a && !screen->state().cards.isCardClicked
                && screen->canClickCard();
        },
        30s));
    EXPECT_EQ(screen->state().currentCardSelection, 2);
    EXPECT_EQ(screen->state().openCardCount, 1);
    // The partner of a completes the pair, so the turn moves from 1 to 2 and two of the six cards
    // remain.
    tap(b);
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 2; }, 30s));
    EXPECT_EQ(serverTurn(), 2);
    EXPECT_EQ(screen->state().stats.matchesMade, 2);
    EXPECT_EQ(tableCards().size(), 2U);
}

TEST_F(Turns, AFlipThatAServerFaultLostGoesAgainAndItsPairIsFoundHereAndOnTheServer)
{
    createAndJoin(settings(1, 6));
    enterAndStart();
    const std::string flips = "/player/" + std::to_string(session.pd->id) + "/turn/0/";
    const std::pair<Card*, Card*> pair = pick(true);
    Card* c = pair.first;
    Card* d = pair.second;
    tap(c);
    // The first card must have been accepted, shown by the cursor at 2, before the fault is armed.
    // Armed earlier, it could hit the first flip instead of the second.
    ASSERT_TRUE(advanceUntil([&] {
        const MatchState& st = screen->state();
        return st.currentCardSelection == 2 && st.cards.firstCard == c && !st.cards.cardTransforming;
    }));
    // The second card shows and its pair leaves the table here at once; the server never saw it.
    failOnce(flips, 500);
    tap(d);
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1 && screen->canClickCard(); }, 30s))
        << "banner " << screen->playerTurn()->text().toStdString();
    // The three requests are the first card, the second card that was lost, and the second card
    // again.
    EXPECT_EQ(http.sentTo(flips), 3) << "the lost second card went again, once";
    EXPECT_EQ(screen->state().stats.matchesMade, 1);
    EXPECT_EQ(tableCards().size(), 4U);
    // The two found cells in the session's grid show that the retry reached the server's record
    // and did not stay a matter of this table.
    EXPECT_EQ(std::ranges::count_if(session.grid->grid, [](const CardData& cd) { return cd.match_found; }), 2);
}

TEST_F(Turns, ANewTurnBringsBackACardThatOnlyThisDeviceTookAway)
{
    Game game = settings(1, 6);
    // Numbered backs make the label check below mean something: the card must return with its own
    // number.
    game.number_card_backs = true;
    createAndJoin(game);
    enterAndStart();
    // The pair that will be missed is chosen before the third card is taken away, so the removed
    // card is neither of the two.
    auto [a, b] = pick(false);
    Card* lost = nullptr;
    for (Card* card : tableCards())
        if (card != a && card != b)
            lost = card;
    // Cell and label are copied now, because removeCardAt may leave the pointer dangling.
    const int col = lost->col;
    const int row = lost->row;
    const QString label = lost->cardLabel;
    screen->table().removeCardAt(col, row);
    advance(0.1s);
    ASSERT_FALSE(cardAt(col, row));
    // A miss moves the turn without taking cards away, so the new turn's grid lists all six cells
    // as unfound, and the missing card can be seen to be absent.
    playTurn(a, b);
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1; }));
    advance(0.1s);
    Card* back = cardAt(col, row);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->flipped);
    EXPECT_EQ(back->label(), label);
    EXPECT_EQ(back->transform().position(), back->originalLocation);
    EXPECT_EQ(back->imageFadeAlpha(), 0);
    EXPECT_EQ(tableCards().size(), 6U);
}

TEST_F(Turns, AScreenEnteredAnewInAnothersTurnFollowsThatTurnAndLaysOnlyTheUnfoundCards)
{
    // As a phone turned while a computer has its turn: the screen is made anew in a game under
    // way, whose first player of the roster is this one.
    createAndJoin(settings(2, 12));
    enterAndStart();
    auto [a, b] = pick(true);
    playTurn(a, b);
    // Turned before this device has read the computer's turn: the computer waits for it.
    ASSERT_TRUE(advanceUntil([&] { return serverTurn() == 1; }));
    ASSERT_EQ(session.game->current_turn, 0);

    engine.loadScene("VazaRezuPortrait");
    advance(0.1s);
    ASSERT_TRUE(advanceUntil([&] { return screen && screen->state().readyToPlay; }, 30s));
    // Twelve cards less the pair found in turn 0.
    EXPECT_EQ(tableCards().size(), 10U) << "the found pair is not laid";
    ASSERT_TRUE(advanceUntil([&] { return !screen->state().skipUpdateBool; }, 5s));
    ASSERT_EQ(serverTurn(), 1) << "the computer waits for this device";
    EXPECT_FALSE(screen->state().isMyTurn);
    EXPECT_FALSE(screen->canClickCard());
    EXPECT_TRUE(screen->playerTurn()->text().endsWith("'s Turn")) << screen->playerTurn()->text().toStdString();

    // The computer's move is followed here, and the next turn is this player's.
    ASSERT_TRUE(advanceUntil([&] { return screen->canClickCard(); }, 60s));
    // Two players alternate: turn 0 was this player's, turn 1 the computer's, so turn 2 opens the
    // taps here.
    EXPECT_EQ(session.game->current_turn, 2);
    EXPECT_EQ(serverTurn(), 2);
}

TEST_F(Turns, TheCreatorRepeatsAFinishedGameAndArrivesInTheCopyWithItsSeat)
{
    // The helper's fatal checks would otherwise end just the helper, and this test would go on
    // with a match that never finished.
    ASSERT_NO_FATAL_FAILURE(finishWithRepeatOn());
    EXPECT_TRUE(screen->gameOver()->restartGameButton()->isVisible());
    const int finished = session.game->id;
    // A QPointer turns null when its object is destroyed. The wait asks for a screen that exists
    // and differs from the old one, so it is not met while there is none.
    const QPointer<VazaRezuScript> old = screen;
    screen->gameOver()->repeatSameGame();
    ASSERT_TRUE(advanceUntil([&] { return screen != old && screen; }, 20s));
    advance(0.1s);
    EXPECT_NE(session.game->id, finished);
    ASSERT_TRUE(session.pd) << "the scene reloaded once the join had answered";
    EXPECT_EQ(session.pd->game, session.game->id);
    // The copy has not been dealt, so the finished game's grid must not linger.
    EXPECT_FALSE(session.grid);
    EXPECT_EQ(screen->playerTurn()->text().toStdString(), "Waiting to Start");
}

TEST_F(Turns, AFailedCopyIsAskedForAgainOfTheFinishedGame)
{
    ASSERT_NO_FATAL_FAILURE(finishWithRepeatOn());
    // Built now, since leaving the finished game sets the session's game id to 0.
    const std::string copy = "/game/" + std::to_string(session.game->id) + "/copy/";
    failOnce("/copy/", 500);
    const QPointer<VazaRezuScript> old = screen;
    screen->gameOver()->repeatSameGame();
    ASSERT_TRUE(advanceUntil([&] { return http.sentTo("/copy/") == 1 && screen->playerListPanel()->isVisible(); }));
    EXPECT_EQ(screen, old) << "the player stays on the game over";
    EXPECT_EQ(session.game->id, 0) << "the finished game was left";
    auto* notice = screen->scene().find<PopupBox>();
    ASSERT_TRUE(notice && notice->dialog()->isVisible()) << "the player is told";
    EXPECT_EQ(notice->text()->text().toStdString(), "The game could not be repeated. Please try again.");
    advance(5s);
    EXPECT_EQ(http.sentTo("/copy/"), 1) << "nothing asks again until the player does";

    // The game was left during the first attempt; the number of leave requests must not rise on
    // the second.
    const int leaves = http.sentTo("/remove/");
    screen->gameOver()->repeatSameGame();
    ASSERT_TRUE(advanceUntil([&] { return screen != old && screen; }, 20s));
    // The finished game's id has to be remembered across the failed attempt, as the session no
    // longer holds it.
    EXPECT_EQ(http.sentTo(copy), 2) << "the second copy is of the finished game, not of game 0";
    EXPECT_EQ(http.sentTo("/game/0/"), 0);
    EXPECT_EQ(http.sentTo("/remove/"), leaves) << "the game is left once";
    ASSERT_TRUE(session.pd);
    EXPECT_EQ(session.pd->game, session.game->id);
}

TEST_F(Turns, LeavingAFinishedMatchLeavesTheGameAndReturnsToTheMainScreen)
{
    createAndJoin(settings(1, 6));
    enterAndStart();
    playAllPairs();
    ASSERT_TRUE(screen->state().gameIsOver);
    const std::string seat = std::to_string(session.pd->id);
    // With the match over this leaves at once, while in a running match the same call opens a
    // question first.
    screen->gameOver()->confirmExit();
    ASSERT_TRUE(advanceUntil([&] { return shownScene == "main"; }, 10s));
    EXPECT_EQ(session.game->id, 0) << "the roster poll stops";
}

TEST_F(Turns, ResumingReadsTheTurnOnceAndPausingDoesNot)
{
    createAndJoin(settings(1, 6));
    enterAndStart();
    const int reads = http.sentTo("/turn/?watcher=False");
    engine.setPaused(true);
    advance(0.2s);
    EXPECT_EQ(http.sentTo("/turn/?watcher=False"), reads);
    engine.setPaused(false);
    // Reporting the unpaused state once more must not start a second read, so the count below
    // rises by exactly one.
    screen->turnLoop().pauseChanged(false); // a second report of the same state
    advance(0.2s);
    EXPECT_EQ(http.sentTo("/turn/?watcher=False"), reads + 1);
    EXPECT_TRUE(advanceUntil([&] { return screen->canClickCard(); }, 3s)) << "the same turn goes on";
    EXPECT_EQ(tableCards().size(), 6U);
}

TEST_F(Turns, AServerFaultOnATurnOrRosterReadIsAskedAgainWhileTheServersRefusalLeaves)
{
    createAndJoin(settings(1, 6));
    enterAndStart();
    // Pausing and resuming makes the device read the turn once, which gives each case below a
    // request that the armed fault can hit.
    const auto resume = [&] {
        engine.setPaused(true);
        advance(0.1s);
        engine.setPaused(false);
    };
    // No word on the turn: it is read again.
    for (const HttpReply& reply : kNoVerdicts) {
        SCOPED_TRACE(reply.body);
        const int reads = http.sentTo("/turn/?watcher=False");
        failOnce("/turn/?watcher=False", static_cast<int>(reply.status), reply.body);
        resume();
        advance(2.5s);
        // One read that failed and one that repeated it.
        EXPECT_EQ(http.sentTo("/turn/?watcher=False"), reads + 2) << "read again";
        EXPECT_TRUE(shownScene.isEmpty()) << "still in the match";
    }
    failOnce("/players/", 500);
    // Waiting longer than one poll interval makes sure that a roster read meets the 500.
    advance(PlayerListLoader::kPollEvery + 2s);
    EXPECT_TRUE(shownScene.isEmpty()) << "still in the match";
    EXPECT_TRUE(screen->canClickCard());

    // A 410 is the server's own word that the game is gone, so here the device leaves for the main
    // screen instead of asking again.
    failOnce("/turn/?watcher=False", 410);
    resume();
    EXPECT_TRUE(advanceUntil([&] { return shownScene == "main"; }, 10s));
}

TEST_F(Turns, LeavingEarlyAsksFirst)
{
    createAndJoin(settings(1, 6));
    enterAndStart();
    // Asking must also close the taps, or a card could turn behind the question. Taking the
    // question back opens them again.
    screen->gameOver()->confirmExit();
    EXPECT_TRUE(screen->gameOver()->confirmLeave()->isVisible());
    EXPECT_FALSE(screen->canClickCard());
    screen->gameOver()->closeConfirmExit();
    EXPECT_TRUE(screen->canClickCard());
}

TEST_F(Turns, TiesWinAndAWatcherNeverLoses)
{
    Game game = settings(4, 12);
    createAndJoin(game);
    engine.loadSceneNow("VazaRezuPortrait");
    // The roster is set by hand so that the two ways of winning disagree. Players 2 and 3 tie for
    // the best score with 14, but team 1 leads with 16, so player 4 wins by team with the lowest
    // score of all.
    session.pld = PlayerListData {.players = {PlayerData {.id = 1, .score = 10, .team = 1, .team_score = 16},
                                      PlayerData {.id = 2, .score = 14, .team = 2, .team_score = 14},
                                      PlayerData {.id = 3, .score = 14, .team = 2, .team_score = 14},
                                      PlayerData {.id = 4, .score = 6, .team = 1, .team_score = 16}}};
    struct Case {
        int me;
        bool teams;
        bool won;
    };
    for (const Case c : {Case {2, false, true}, Case {3, false, true}, Case {1, false, false}, Case {2, true, false},
             Case {4, true, true}}) {
        session.pd->id = c.me;
        session.game->team = c.teams;
        EXPECT_EQ(screen->gameOver()->didWin(), c.won) << c.me << " " << c.teams;
    }
    // Without a seat the session is a watcher's, whatever case was left in the game's fields.
    session.pd.reset();
    EXPECT_TRUE(screen->gameOver()->didWin()) << "a watcher never loses";
}

TEST_F(Turns, ACreatorWhoWatchesFollowsTheComputersToTheEnd)
{
    const UserData ann = server.createUser("Ann");
    Game game = settings(2, 6);
    // The creator takes no seat, so both seats are left for computers and the match runs without a
    // tap from here.
    game.include_creator = false;
    session.user = ann;
    session.game = server.createGame(ann, game);
    session.isCreator = true;
    enterAndStart();
    EXPECT_GT(screen->state().watcherID, 0);
    ASSERT_TRUE(advanceUntil([&] { return screen->state().gameIsOver; }, 600s));
    EXPECT_EQ(std::ranges::count(banners, QStringLiteral("Your Turn")), 0);
    EXPECT_EQ(http.sentTo("/player/0/turn/0/"), 0) << "a watcher posts no flips";
    EXPECT_TRUE(screen->state().stats.didWin) << "a watcher never loses";
    EXPECT_TRUE(tableCards().empty());
}

TEST_F(Turns, AWatcherWhoseGameNeverMovesQuitsRightAfterHalfAnHourOfPolls)
{
    // Ben plays alone and never turns a card; his phone still asks for the roster, so the server
    // keeps the turn his.
    const UserData ann = server.createUser("Ann");
    // The qualified name is needed because the new variable hides the fixture's function of the
    // same name already in its own initialiser.
    Game settings = PlayTest::settings(1, 6);
    settings.include_creator = false;
    session.user = ann;
    session.game = server.createGame(ann, settings);
    session.isCreator = true;
    const PlayerData benSeat = server.join(session.game->id, server.createUser("Ben"));
    ASSERT_EQ(server.post("/player/" + std::to_string(benSeat.id) + "/ready/").status, 200);
    const std::string benAsks = "/game/" + std::to_string(session.game->id) + "/players/" + std::to_string(benSeat.id)
        + "/?watcher=false&last_id=0";
    enterAndStart();
    // Counts the polls for another player's flip: a turn number, then card 1 or 2, then 0, as in
    // "GET /game/5/turn/0/1/0/". The pattern is static so that it is built once and not for each
    // recorded request.
    const auto flipPolls = [&] {
        return std::ranges::count_if(http.targets, [](const std::string& t) {
            static const std::regex poll {R"(^GET /game/\d+/turn/\d+/[12]/0/$)"};
            return std::regex_match(t, poll);
        });
    };
    Seconds benAsked = engine.time();
    const bool quit = advanceUntil(
        [&] {
            // Ben's roster request is repeated whenever 5 s have passed. Without it the server
            // would pass his turn, and the game would no longer be one that never moves.
            if (engine.time() - benAsked > 5s) {
                benAsked = engine.time();
                server.get(benAsks);
            }
            return quits > 0;
        },
        2000s);
    ASSERT_TRUE(quit) << flipPolls() << " polls";
    // Half an hour is 1800 s, so 601 polls lie about 3 s apart; the limit of 2000 s leaves room
    // beyond that.
    EXPECT_EQ(flipPolls(), 601);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(std::ranges::count(banners, QStringLiteral("Your Turn")), 0);
}

TEST_F(Turns, ACreatorWhoWatchesWithNoStyleChosenLoadsTheBackBeforeTheDeal)
{
    const UserData ann = server.createUser("Ann");
    Game game = settings(2, 6);
    game.include_creator = false;
    game.card_style = 0;
    // The creator's id is what the device has to go by, as the test does not set isCreator itself.
    game.creator = ann.id;
    session.user = ann;
    session.game = server.createGame(ann, game);
    // The watcher's link is empty for a game without a style: the back is one of the table's.
    QImage back(8, 12, QImage::Format_RGB32);
    back.fill(QColor(20, 90, 160));
    // The 33 ids from -18 down to -50 all get the same picture, so the check on cardBack holds
    // whichever built-in back is picked.
    for (int id = -18; id > -18 - 33; --id)
        session.cardStyleSprites.insertOrAssign(id, back);
    enterAndStart();
    EXPECT_TRUE(session.isCreator) << "decided from the game's creator";
    EXPECT_EQ(session.cardBack, back);
    EXPECT_EQ(tableCards().size(), 6U);
}

TEST_F(Turns, AFlipAnswerOfATurnThatIsOverMovesNoCursor)
{
    createAndJoin(settings(1, 6));
    enterAndStart();
    auto [a, b] = pick(false);
    // Held before the tap, so the flip is sent but its answer stays out until the turn has been
    // moved on by hand.
    http.hold = true;
    tap(a);
    ASSERT_TRUE(advanceUntil([&] { return http.sentTo("/turn/0/") > 0; }));
    MatchState& st = screen->state();
    ASSERT_EQ(st.currentCardSelection, 1);
    st.currentTurn += 1; // as when the next turn's read answered first
    http.hold = false;
    http.releaseAll();
    advance(0.1s);
    // An answer accepted for the old turn would have moved the cursor to 2.
    EXPECT_EQ(st.currentCardSelection, 1) << "the old turn's flip answer steps nothing";
}

TEST_F(Turns, A417ClearsThePollsInFlightMarkAndTheOthersCardStillShowsTurning)
{
    const Game game = createAndJoin(settings(2, 12));
    const UserData ben = server.createUser("Ben");
    const PlayerData benSeat = server.join(game.id, ben);
    ASSERT_EQ(server.post("/player/" + std::to_string(benSeat.id) + "/ready/").status, 200);
    enterAndStart();
    // If this device begins, a miss hands the turn to Ben; the wait also covers skipUpdateBool, so
    // that polling for his cards is no longer held back.
    if (screen->state().isMyTurn) {
        auto [a, b] = pick(false);
        playTurn(a, b);
        ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1 && !screen->state().skipUpdateBool; }));
    }
    ASSERT_FALSE(screen->state().isMyTurn);
    // Something between answers a poll of Ben's first card with 417 while his turn goes on.
    const int turn = session.game->current_turn;
    // The poll for the first card of the present turn. Its count is taken after the 417, and a
    // further request proves that the mark of a poll in flight was cleared.
    const std::string polls = "/turn/" + std::to_string(turn) + "/1/0/";
    failOnce(polls, 417);
    ASSERT_TRUE(advanceUntil([&] { return http.sentTo(polls) > 0; }));
    const int answered = http.sentTo(polls);
    EXPECT_TRUE(advanceUntil([&] { return http.sentTo(polls) > answered; }, 10s)) << "the poll of the turn goes on";

    const CardData first = session.grid->grid.front();
    // Ben's flip is posted directly, so the screen can learn of it through its own polls and in no
    // other way.
    ASSERT_EQ(server
                  .post("/game/" + std::to_string(game.id) + "/player/" + std::to_string(benSeat.id) + "/turn/"
                          + std::to_string(turn) + "/",
                      "{\"col\":" + std::to_string(first.col) + ", \"row\":" + std::to_string(first.row)
                          + ", \"selection\": 1}")
                  .status,
        200);
    EXPECT_TRUE(advanceUntil(
        [&] {
            // The card is looked up in each round, and either being clicked or being flipped will
            // do, since the wait may catch it while it turns.
            Card* c = cardAt(first.col, first.row);
            return c && (c->clicked || c->flipped);
        },
        10s))
        << "Ben's card turns here";
}

TEST_F(Turns, TheSameFlipAnsweredAgainAndAgainAtOneCursorReadsTheTurnAfreshAtTheEleventh)
{
    const Game game = createAndJoin(settings(2, 12));
    const UserData ben = server.createUser("Ben");
    const PlayerData benSeat = server.join(game.id, ben);
    const std::string gamePath = "/game/" + std::to_string(game.id);
    ASSERT_EQ(server.post("/player/" + std::to_string(benSeat.id) + "/ready/").status, 200);
    enterAndStart();
    // Both stay null if Ben has the first turn, and then every cell with a card on it passes the
    // search below.
    std::pair<Card*, Card*> annsTurn {};
    if (screen->state().isMyTurn) {
        annsTurn = pick(false);
        playTurn(annsTurn.first, annsTurn.second);
        ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1 && !screen->state().skipUpdateBool; }));
    }
    ASSERT_FALSE(screen->state().isMyTurn);
    // Ben's phone keeps asking for the roster, so that the server does not pass his turn.
    Seconds benAsked = engine.time();
    // Wraps the wait so that Ben's roster request goes out whenever more than 5 s have passed,
    // however long the condition takes.
    const auto whileBenIsThere = [&](const std::function<bool()>& done, Seconds limit) {
        return advanceUntil(
            [&] {
                if (engine.time() - benAsked > 5s) {
                    benAsked = engine.time();
                    server.get(gamePath + "/players/" + std::to_string(benSeat.id) + "/?watcher=false&last_id=0");
                }
                return done();
            },
            limit);
    };

    const int turn = session.game->current_turn;
    // A card that Ann's turn left alone, so that no turn-back of hers is still under way.
    const CardData first = *std::ranges::find_if(session.grid->grid, [&](const CardData& cell) {
        Card* card = cardAt(cell.col, cell.row);
        return card != annsTurn.first && card != annsTurn.second;
    });
    ASSERT_EQ(server
                  .post(gamePath + "/player/" + std::to_string(benSeat.id) + "/turn/" + std::to_string(turn) + "/",
                      "{\"col\":" + std::to_string(first.col) + ", \"row\":" + std::to_string(first.row)
                          + ", \"selection\": 1}")
                  .status,
        200);
    ASSERT_TRUE(whileBenIsThere([&] { return screen->state().currentCardSelection == 2; }, 15s))
        << "Ben's first card turns here and the poll asks for his second";
    // The id of the flip applied last. The stale answers carry this same flip, so it must not
    // change while they come in.
    const int applied = screen->turnLoop().currentTurnID();
    ASSERT_GT(applied, 0);

    // The server has nothing yet for his second card; then something between answers every poll
    // of it with his first card again.
    const std::string secondPoll = "/turn/" + std::to_string(turn) + "/2/0/";
    // One honest poll for the second card goes out first and gets 0.2 s for its answer, so each
    // later poll falls under the fault and the stale count starts from zero.
    ASSERT_TRUE(whileBenIsThere([&] { return http.sentTo(secondPoll) == 1; }, 5s));
    advance(0.2s);
    // The server's real answer to a poll for Ben's first card, kept as text to be replayed.
    const std::string stale = server.get(gamePath + "/turn/" + std::to_string(turn) + "/1/0/").body;
    int staleAnswers = 0;
    // Returning nullopt lets a request through to the server, so turn reads and roster requests
    // work as usual while the second card's polls get the old flip.
    http.fault = [&](const std::string& target) -> std::optional<HttpReply> {
        if (target.find(secondPoll) == std::string::npos)
            return std::nullopt;
        ++staleAnswers;
        return HttpReply {.status = 200, .body = stale};
    };
    const std::string turnReads = "/turn/?watcher=";
    const int reads = http.sentTo(turnReads);
    ASSERT_TRUE(whileBenIsThere([&] { return staleAnswers == 10; }, 40s));
    // Time for a turn read to be sent if the tenth answer had wrongly caused one.
    advance(0.5s);
    EXPECT_EQ(http.sentTo(turnReads), reads) << "ten answers at one cursor change nothing";
    EXPECT_EQ(screen->turnLoop().currentTurnID(), applied);
    EXPECT_EQ(screen->state().currentCardSelection, 2);
    ASSERT_TRUE(whileBenIsThere([&] { return staleAnswers == 11; }, 10s));
    advance(0.5s);
    EXPECT_EQ(http.sentTo(turnReads), reads + 1) << "the eleventh reads the turn again";
    EXPECT_EQ(screen->state().currentCardSelection, 2) << "the server's turn is still Ben's";
    // The fault refers to locals of this test, so it is taken away before they go out of scope.
    http.fault = {};
}

TEST_F(Turns, WithNoCurrentPlayerOrNoRosterNobodyHasTheTurn)
{
    createAndJoin(settings(1, 6));
    enterAndStart();
    TurnLoop& turns = screen->turnLoop();
    // No current player at all: the taps close and the neutral text shows, although the player had
    // the turn a moment ago.
    turns.turnSwitched(std::nullopt);
    EXPECT_FALSE(screen->state().isMyTurn);
    EXPECT_FALSE(screen->canClickCard());
    EXPECT_EQ(screen->playerTurn()->text().toStdString(), "Next turn…");
    // Without a roster the lookup must give nothing rather than reach into missing data, and its
    // empty result can be passed straight on to turnSwitched.
    session.pld.reset();
    EXPECT_FALSE(turns.getCurrentPlayer(0));
    EXPECT_FALSE(turns.currentPlayerIsMe());
    turns.turnSwitched(turns.getCurrentPlayer(turns.whosTurn()));
    EXPECT_FALSE(screen->state().isMyTurn);
}

} // namespace
} // namespace vellomar::testing
