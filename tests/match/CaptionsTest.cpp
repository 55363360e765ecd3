// Matches with captions on one device against the real server: the caption panel, the guess on
// its way to the server, and the bonus a right caption earns.

#include "PlayFixture.h"
#include "match/PairSettlement.h"

#include <map>

namespace vellomar::testing {
namespace {

// Checks how a found pair is settled once the panel asks for its caption: after a wrong guess,
// after a right one, when the turn moves on first, and when the player never confirms.
// enterWithPictures() has to run first, since it starts the match and fills captionOf; guess()
// then takes a pair from its opening to the click on OK. That click returns before the outcome is
// on screen, so the tests wait with advanceUntil() for the popup or the turn number before they
// read any statistics. The bonus and the caption key are also checked alone, without a match.
struct Captions : PlayTest {
    std::map<int, std::string> captionOf; ///< by picture id

    // The pictures are uploaded before the match starts, and their ids are read back from the
    // server because the upload does not set them. A failed ASSERT in here ends only this helper,
    // not the test that called it.
    void enterWithPictures(bool descriptions = true, int turnTime = 0)
    {
        Game game = settings(1, 6);
        game.pics_required = true;
        game.descriptions = descriptions;
        game.player_turn_time = turnTime;
        createAndJoin(game);
        std::vector<Picture> list;
        // The captions must differ: guess() finds its choice by the text, and a test needs a wrong
        // caption among those on offer.
        const std::vector<std::pair<std::string, QColor>> made {
            {"sea", Qt::blue}, {"sun", Qt::yellow}, {"tree", Qt::green}};
        for (const auto& [caption, colour] : made)
            list.push_back(Picture {std::to_string(session.game->id), caption, jpeg(colour)});
        ASSERT_EQ(
            server.post("/game/pictures/", toJson(Pictures {session.game->id, session.pd->id, list})).status, 200);
        enterAndStart();
        for (const PictureLink& link : server.server::test::TestServer::listOf<PictureLink>(
                 "/game/" + std::to_string(session.game->id) + "/picture/0/"))
            captionOf[link.id] = link.description;
        ASSERT_EQ(captionOf.size(), 3U);
    }

    /// Opens a pair, picks `caption` and confirms.
    void guess(Card* c, Card* d, const std::string& caption)
    {
        playTurn(c, d);
        MatchCaption* panel = screen->matchCaption();
        ASSERT_TRUE(advanceUntil([&] { return panel->panel()->isVisible(); }));
        EXPECT_EQ(panel->dropdownCaption()->text().toStdString(), "Select Caption");
        EXPECT_EQ(panel->captions().size(), 3);
        EXPECT_FALSE(panel->okButton()->isVisible()) << "nothing to send before a caption is picked";
        panel->matchDropdownClick();
        EXPECT_TRUE(panel->matchList()->isVisible());
        // The choice is passed as an index into the offered captions, so the text must match one
        // of them exactly; indexOf() gives -1 for a text that is not there.
        panel->captionOnClick(panel->captions().indexOf(QString::fromStdString(caption)));
        EXPECT_FALSE(panel->matchList()->isVisible());
        ASSERT_TRUE(panel->okButton()->isVisible());
        panel->okButton()->click();
    }
};

TEST_F(Captions, AWrongCaptionTurnsThePairBackAndARightOneAfterARefusedSendScoresOnce)
{
    enterWithPictures();
    auto [c, d] = pick(true);
    const int value = c->cardData.value;
    // The cards go with their pair: what the end checks is read now.
    const QString key = PairSettlement::captionKey(c->cardData);
    const int col = c->col;
    const int row = c->row;
    const std::string right = captionOf.at(c->cardData.picture_id);
    // This is wrong whatever the pair shows, yet still on offer: "sea" is answered with "sun",
    // while "sun" and "tree" are answered with "sea".
    const std::string wrong = right == "sea" ? "sun" : "sea";
    guess(c, d, wrong);
    ASSERT_TRUE(advanceUntil([&] { return screen->popupBox()->popup()->isVisible(); }));
    EXPECT_EQ(screen->popupBox()->text()->text().toStdString(), "is an incorrect match");
    EXPECT_TRUE(screen->popupBox()->red()->isVisible());
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1 && screen->canClickCard(); }));
    EXPECT_FALSE(screen->popupBox()->popup()->isVisible()) << "the popup closes by itself";
    Card* again = cardAt(c->col, c->row);
    ASSERT_TRUE(again) << "the pair stays in play";
    EXPECT_FALSE(again->flipped);
    // The pair counts and earns its card value even though the caption was wrong; only the bonus
    // is withheld.
    EXPECT_EQ(screen->state().stats.matchesMadeWithCaption, 1);
    EXPECT_EQ(screen->state().stats.points, value);

    // Armed only now, after the wrong guess went through, so that the single failure hits the
    // sending of the right one.
    failOnce("/description/", 500);
    // Read before the second guess, so the first one is not counted: the refused send and its
    // repeat make the two expected below.
    const int guesses = http.sentTo("/game/player/");
    guess(cardAt(c->col, c->row), cardAt(d->col, d->row), right);
    ASSERT_TRUE(advanceUntil([&] { return screen->popupBox()->popup()->isVisible(); }));
    EXPECT_GE(http.sentTo("/game/player/") - guesses, 2) << "the refused guess went again";
    const int bonus = PairSettlement::captionBonus(value);
    EXPECT_EQ(
        screen->popupBox()->text()->text(), QStringLiteral("is a correct match, you gain %1 extra points").arg(bonus));
    EXPECT_EQ(screen->popupBox()->matchText()->text().toStdString(), right);
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 2; }));
    advance(3s);
    const MatchStats& stats = screen->state().stats;
    EXPECT_EQ(stats.matchesMadeWithCaption, 2);
    EXPECT_EQ(stats.captionsCorrect, 1);
    // Both openings earned the card value, and the bonus came once. With a value of 11 the bonus
    // is 10, so the total is 2 * 11 + 10 = 32; a repeat that scored again would give more.
    EXPECT_EQ(stats.points, 2 * value + bonus);
    EXPECT_EQ(stats.pictureCount, 2);
    EXPECT_FALSE(cardAt(col, row)) << "the pair left the table";
    EXPECT_EQ(screen->settlement().correctCaptions().value(key).toStdString(), right);
}

TEST_F(Captions, ANewTurnWhileThePairWaitsForItsCaptionDropsTheSettlement)
{
    enterWithPictures();
    auto [c, d] = pick(true);
    playTurn(c, d);
    ASSERT_TRUE(advanceUntil([&] { return screen->matchCaption()->panel()->isVisible(); }));
    // The server gives up on the caption (here: the mover read the turn twice) and moves on.
    const std::string turnRead = "/game/" + std::to_string(session.game->id) + "/player/"
        + std::to_string(session.pd->id) + "/turn/?watcher=False";
    server.get(turnRead);
    server.get(turnRead);
    ASSERT_EQ(serverTurn(), 1);
    // Makes the client compare its turn with the server's, which the two reads above have already
    // moved to 1.
    screen->turnLoop().reconcileTurn();
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1; }));
    EXPECT_FALSE(screen->matchCaption()->panel()->isVisible());
    EXPECT_FALSE(screen->state().isPanelUp);
    // Counted from here so that the six seconds below show whether a leftover of the dropped pair
    // keeps asking for the turn; one read is allowed.
    const int reads = http.sentTo("/turn/?watcher=False");
    advance(6s);
    EXPECT_EQ(screen->state().currentCardSelection, 1) << "no stray step of the cursor";
    // Even a wrong guess would have raised this to 1, so 0 shows that the settlement was dropped
    // and not finished as a wrong guess.
    EXPECT_EQ(screen->state().stats.matchesMadeWithCaption, 0) << "nothing of the old pair is settled";
    EXPECT_LE(http.sentTo("/turn/?watcher=False") - reads, 1);
    EXPECT_FALSE(cardAt(c->col, c->row)) << "the server found the pair";
    EXPECT_TRUE(screen->canClickCard());
}

// The parameters are whether the game uses descriptions and the turn time given to it.
struct IdleFinder : Captions, ::testing::WithParamInterface<std::tuple<bool, int>> { };

TEST_P(IdleFinder, AFinderWhoNeverConfirmsSeesTheServerSettleThePairAsAWrongGuess)
{
    const auto [descriptions, turnTime] = GetParam();
    enterWithPictures(descriptions, turnTime);
    auto [c, d] = pick(true);
    // The place is copied before the turn is played, so the last checks look up the table by
    // position and do not depend on the old card pointer.
    const int col = c->col;
    const int row = c->row;
    playTurn(c, d);
    MatchCaption* panel = screen->matchCaption();
    ASSERT_TRUE(advanceUntil([&] { return panel->panel()->isVisible(); }));
    // The player puts the phone down with the panel up.
    ASSERT_TRUE(advanceUntil([&] { return screen->popupBox()->popup()->isVisible(); }, 90s));
    EXPECT_FALSE(panel->panel()->isVisible());
    EXPECT_EQ(screen->popupBox()->text()->text().toStdString(), "is an incorrect match");
    EXPECT_TRUE(screen->popupBox()->red()->isVisible());
    ASSERT_TRUE(advanceUntil([&] { return session.game->current_turn == 1 && screen->canClickCard(); }));
    Card* again = cardAt(col, row);
    ASSERT_TRUE(again) << "the pair stays in play, as on the server";
    EXPECT_FALSE(again->flipped);
    EXPECT_EQ(screen->state().stats.captionsCorrect, 0);
}

// With descriptions off the panel still comes up and waits, so that case has to end in the same
// way as the other two.
INSTANTIATE_TEST_SUITE_P(Games, IdleFinder,
    ::testing::Values(std::tuple {true, 0}, std::tuple {false, 0}, std::tuple {true, 10}),
    [](const ::testing::TestParamInfo<IdleFinder::ParamType>& game) {
        // Gives CaptionsTurn0, OnlyOkTurn0 and CaptionsTurn10. Both parameters are needed, since
        // the names within a suite must be unique.
        return std::string(std::get<0>(game.param) ? "Captions" : "OnlyOk") + "Turn"
            + std::to_string(std::get<1>(game.param));
    });

TEST(CaptionBonus, FollowsTheCardValue)
{
    // Low cards earn their own value, 11 to 13 earn a flat 10, and 14 earns 11.
    const std::vector<std::pair<int, int>> cases {{14, 11}, {13, 10}, {12, 10}, {11, 10}, {5, 5}, {1, 1}};
    for (const auto& [points, bonus] : cases)
        EXPECT_EQ(PairSettlement::captionBonus(points), bonus) << points;
    // The key is the suit's name followed directly by the value, and a card with no suit set gets
    // NONE.
    EXPECT_EQ(PairSettlement::captionKey(CardData {.value = 11, .suit = Suit::HEART}).toStdString(), "HEART11");
    EXPECT_EQ(PairSettlement::captionKey(CardData {.value = 7}).toStdString(), "NONE7");
}

} // namespace
} // namespace vellomar::testing
