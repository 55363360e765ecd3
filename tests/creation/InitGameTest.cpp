/*
 * Drives the screen that sets up a new game through its toggles, steppers and buttons, and checks
 * the Game they write to, the card back preview and the scene the screen leaves for. Each test
 * puts a Game into the session before the scene opens, because the screen sets its controls from
 * it on opening; after that the tests change controls and read the outcome through game(). Delayed
 * work, such as the team check, the pickup of late card backs and the scene change, happens only
 * while step() moves time on, so the seconds passed to step() are part of what is tested.
 */
#include "CreationFixture.h"
#include "PersistentData/PlayerDataLoader.h"
#include "creation/CardBackPicker.h"
#include "creation/InitGameScipt.h"

namespace vellomar::testing {
namespace {

class InitGameTest : public CreationFixture {
protected:
    // Stores the game first and opens the scene second; the other way round the controls would
    // show whatever the session held before.
    InitGameScipt& openWith(Game stored)
    {
        session().game = stored;
        return open<InitGameScipt>("CreateGamePortrait");
    }
    // The tests build on these values: 20 cards, 4 players and a creator who only watches. Four
    // players allow two teams, so a test that needs another set of team counts changes the player
    // count itself.
    static Game storedGame()
    {
        Game g = PrevGameDataLoader::makeGenericGameData("Friday night");
        g.card_count = 20;
        g.player_count = 4;
        g.include_creator = false;
        return g;
    }
    // Starts at index 1 because toggle 0 stands for "no teams" and stays usable for every player
    // count. The result holds team counts, not indexes, so 6 players give {2, 3}.
    static std::vector<int> usableTeams(InitGameScipt& screen)
    {
        std::vector<int> usable;
        for (std::size_t i = 1; i < screen.numTeamsToggles()->size(); ++i)
            if (screen.numTeamsToggles()->at(i).interactable())
                usable.push_back(screen.numTeamsToggles()->countAt(i));
        return usable;
    }
    // Reads the tiles in the order they are shown, which is the reverse of backList(): a back
    // added last stands at the end of that list but comes first here. Every object in the property
    // has to be a CardBackTile, since the cast is used unchecked.
    static std::vector<int> shownIds(CardBackPicker& picker)
    {
        std::vector<int> ids;
        for (QObject* tile : picker.property("tiles").value<QList<QObject*>>())
            ids.push_back(qobject_cast<CardBackTile*>(tile)->styleId());
        return ids;
    }
};

TEST_F(InitGameTest, TheStoredGameShowsInTheControls)
{
    loadBuiltInBacks();
    Game stored = storedGame();
    // Stored as false on purpose: opening the screen must turn it back to true, while descriptions
    // keeps its stored value.
    stored.pics_required = false;
    stored.descriptions = true;
    stored.card_style = 0;
    InitGameScipt& screen = openWith(stored);

    EXPECT_TRUE(screen.numCardToggles()->forCount(20)->isOn());
    // The player toggles start at one player, so index 3 is the toggle for 4 players.
    EXPECT_TRUE(screen.numPlayerToggles()->at(3).isOn());
    EXPECT_TRUE(screen.numTeamsToggles()->at(0).isOn());
    EXPECT_TRUE(game().pics_required) << "a new game always takes pictures at first";
    EXPECT_TRUE(screen.picsReq()->isOn());
    EXPECT_TRUE(screen.descReq()->isOn());
    EXPECT_TRUE(screen.extraTurn()->isOn()) << "the creator only watches";
    EXPECT_EQ(game().card_style, -18) << "style 0 opens as the first built-in back";
    EXPECT_EQ(screen.cardBackImage()->source(), CardBackPicker::backSource(-18));
    ASSERT_EQ(screen.cardBacks()->backList().size(), std::size_t(kBuiltInBackCount));
    EXPECT_TRUE(screen.cardBacks()->backList().front().second->toggle()->isOn());
    EXPECT_EQ(screen.cardBacks()->chosenStyle(), -18);

    // The controls write straight into the game.
    screen.numCardToggles()->forCount(42)->setIsOn(true);
    // This toggle is the inverse of include_creator: off means the creator plays, so the field
    // becomes true.
    screen.extraTurn()->setIsOn(false);
    EXPECT_EQ(game().card_count, 42);
    EXPECT_TRUE(game().include_creator);
}

TEST_F(InitGameTest, AStoredTeamCountThatDoesNotFitIsResetAfterTheCheckDelay)
{
    Game stored = storedGame();
    // Six players split evenly into 2 or 3 teams but not into 4, so the stored count cannot stay.
    stored.player_count = 6;
    stored.team_count = 4;
    stored.team = true;
    InitGameScipt& screen = openWith(stored);
    EXPECT_EQ(game().team_count, 4);
    // The two steps bracket the delay: after 2.3 s the misfit is still stored, after 2.6 s in all
    // it is gone. Shifting the delay outside that span breaks one of the two checks.
    step(2.3);
    EXPECT_EQ(game().team_count, 4);
    step(0.3);
    EXPECT_FALSE(screen.numTeamsToggles()->forCount(4)->isOn());
    EXPECT_TRUE(screen.numTeamsToggles()->at(0).isOn());
    EXPECT_EQ(game().team_count, 0);
    EXPECT_FALSE(game().team);
    EXPECT_EQ(usableTeams(screen), (std::vector<int> {2, 3}));
}

TEST_F(InitGameTest, TeamCountsFollowThePlayerCountAtOnce)
{
    InitGameScipt& screen = openWith(storedGame());
    const struct {
        int players;
        // A usable count divides the players evenly and leaves at least two in each team: 9 gives
        // only 3, and 5 or 7 give nothing. Twelve players would also make six pairs, but 6 is not
        // among the usable counts.
        std::vector<int> usable;
    } kCases[] {{1, {}}, {2, {}}, {3, {}}, {4, {2}}, {5, {}}, {6, {2, 3}}, {7, {}}, {8, {2, 4}}, {9, {3}}, {10, {2, 5}},
        {11, {}}, {12, {2, 3, 4}}};
    for (const auto& c : kCases) {
        screen.numPlayerToggles()->at(std::size_t(c.players - 1)).setIsOn(true);
        EXPECT_EQ(game().player_count, c.players);
        EXPECT_EQ(usableTeams(screen), c.usable) << c.players << " players";
        EXPECT_TRUE(screen.numTeamsToggles()->at(0).interactable());
    }

    // Index 5 is 6 players, where 3 teams fit. Going down to 5 players must then drop the team
    // choice at once, without the delay that a stored misfit gets.
    screen.numPlayerToggles()->at(5).setIsOn(true);
    screen.numTeamsToggles()->forCount(3)->setIsOn(true);
    EXPECT_EQ(game().team_count, 3);
    EXPECT_TRUE(game().team);
    screen.numPlayerToggles()->at(4).setIsOn(true); // 5 players: no teams fit
    EXPECT_EQ(game().team_count, 0);
    EXPECT_FALSE(game().team);
    EXPECT_TRUE(screen.numTeamsToggles()->at(0).isOn());
    EXPECT_TRUE(usableTeams(screen).empty());

    // "No teams" is count 0 without teams, whichever control chose it.
    screen.numPlayerToggles()->at(3).setIsOn(true);
    screen.numTeamsToggles()->forCount(2)->setIsOn(true);
    screen.numTeamsToggles()->at(0).setIsOn(true);
    EXPECT_EQ(game().team_count, 0);
    EXPECT_FALSE(game().team);
}

TEST_F(InitGameTest, PicturesOffSwitchesTheirRulesOffAndBackOnLeavesThemOff)
{
    Game stored = storedGame();
    stored.only_creator_uploads = true;
    stored.descriptions = true;
    InitGameScipt& screen = openWith(stored);
    // Turning pictures off clears both dependent rules in the game and locks their boxes. Turning
    // them on again only unlocks the boxes; the earlier true values are not brought back.
    screen.picsReq()->setIsOn(false);
    EXPECT_FALSE(game().pics_required);
    EXPECT_FALSE(game().only_creator_uploads);
    EXPECT_FALSE(game().descriptions);
    EXPECT_FALSE(screen.onlyCreatorBox()->interactable());
    EXPECT_FALSE(screen.descReqBox()->interactable());
    EXPECT_FLOAT_EQ(InitGameScipt::alphaOf(*screen.descReqBox(), InitGameScipt::kDimmedGroup), 0.2F);

    screen.picsReq()->setIsOn(true);
    EXPECT_TRUE(screen.onlyCreatorBox()->interactable());
    EXPECT_FALSE(screen.onlyCreator()->isOn());
    EXPECT_FALSE(screen.descReq()->isOn());
}

TEST_F(InitGameTest, SteppersWrapAndTheTeamStepperStopsOnlyWhereTeamsFit)
{
    InitGameScipt& screen = openWith(storedGame());
    NumberStepper& teams = screen.teamStepper();
    // Setting 5 and clicking right lands on 6 players, which gives the team stepper the stops 0, 2
    // and 3.
    screen.playerStepper().setNumber(5);
    screen.playerStepper().rightClick(); // 6 players
    EXPECT_EQ(game().player_count, 6);
    EXPECT_EQ(game().team_count, 0);
    std::vector<int> right, left;
    for (int i = 0; i < 3; ++i) {
        teams.rightClick();
        right.push_back(game().team_count);
    }
    for (int i = 0; i < 3; ++i) {
        teams.leftClick();
        left.push_back(game().team_count);
    }
    // Three clicks make one full round in either direction: 0 to 2 to 3 to 0 going right, and 0 to
    // 3 to 2 to 0 going left. Counts that do not fit, such as 4, are passed over.
    EXPECT_EQ(right, (std::vector<int> {2, 3, 0}));
    EXPECT_EQ(left, (std::vector<int> {3, 2, 0}));
    EXPECT_EQ(teams.displayText()->text(), QStringLiteral("No Teams"));
    // The side labels show where the next click would lead. From 0, left wraps to 3 and right goes
    // to 2.
    EXPECT_EQ(teams.leftNumber()->text(), QStringLiteral("3"));
    EXPECT_EQ(teams.rightNumber()->text(), QStringLiteral("2"));

    screen.playerStepper().leftClick(); // 5 players: no stop but "No Teams"
    // With 5 players the only stop is 0, so a click stays there and the neighbour label is empty
    // instead of repeating "No Teams".
    teams.rightClick();
    EXPECT_EQ(teams.getNumber(), 0);
    EXPECT_TRUE(teams.rightNumber()->text().isEmpty());

    screen.cardStepper().setNumber(56);
    // 56 is the last stop, so one more click goes round to the first, 6.
    screen.cardStepper().rightClick();
    EXPECT_EQ(game().card_count, 6) << "the card stepper wraps round";
}

TEST_F(InitGameTest, TheNoneTileIsForEmailAccountsAndShowsTheServersBack)
{
    loadBuiltInBacks(3);
    signIn(true);
    Game stored = storedGame();
    stored.card_style = -19;
    InitGameScipt& screen = openWith(stored);
    CardBackPicker& picker = *screen.cardBacks();
    // Built-in ids count down from -18, so three backs are -18, -19 and -20. The None tile has id
    // 0 and is added last, which puts it in front.
    EXPECT_EQ(shownIds(picker), (std::vector<int> {0, -20, -19, -18})) << "the newest tile first";
    ASSERT_NE(picker.noneTile(), nullptr);

    screen.openCardBacks();
    EXPECT_TRUE(picker.cardBackPanel()->isVisible());
    EXPECT_EQ(screen.anims()->state(), QStringLiteral("FlyOut"));
    picker.noneTile()->toggle()->setIsOn(true);
    screen.selectCardBack();
    // The choice is checked one frame after it is made, once the panel has had a frame in which to
    // hide.
    step(1.0 / 60);
    EXPECT_FALSE(picker.cardBackPanel()->isVisible());
    EXPECT_EQ(game().card_style, 0);
    EXPECT_EQ(screen.cardBackImage()->source(), QStringLiteral("image://cards/adback:default"));

    QImage served(40, 60, QImage::Format_RGB32);
    served.fill(Qt::red);
    app->files().userData.saveAdImage(served);
    // The None tile is still chosen from before, so confirming again is enough to swap the default
    // picture for the one just saved.
    screen.openCardBacks();
    screen.selectCardBack();
    step(1.0 / 60);
    EXPECT_EQ(screen.cardBackImage()->source(), QStringLiteral("image://cards/adback:server"));
    // Compares a pixel as well as the source name, to prove that the saved picture itself is
    // served under that name.
    EXPECT_EQ(app->cardArt().image(QStringLiteral("adback:server")).pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(InitGameTest, WithoutAnEmailAccountThereIsNoNoneTile)
{
    loadBuiltInBacks(2);
    signIn(false);
    InitGameScipt& screen = openWith(storedGame());
    EXPECT_EQ(screen.cardBacks()->noneTile(), nullptr);
    EXPECT_EQ(shownIds(*screen.cardBacks()), (std::vector<int> {-19, -18}));
}

TEST_F(InitGameTest, ThirtyThreeBacksAtMostAndCustomBacksArriveWithinThreeSeconds)
{
    loadBuiltInBacks();
    // Five custom backs on top of the built-in ones push the number on offer past the limit of 33.
    for (int id = 100; id < 105; ++id)
        session().cardStyleSprites.insertOrAssign(id, paintCardBack(-30, {70, 100}));
    signIn(true);
    InitGameScipt& screen = openWith(storedGame());
    EXPECT_EQ(screen.cardBacks()->backList().size(), 33U);

    QImage custom(70, 100, QImage::Format_RGB32);
    custom.fill(Qt::blue);
    // Added after the screen opened, so only the repeated check can find it. Such a late back
    // comes on top of the 33, which is why 34 are expected below.
    session().cardStyleSprites.insertOrAssign(500, custom);
    session().styleLinkList = StyleLinkList {{StyleLink {500, "https://example.org/500.jpg"},
        StyleLink {501, "https://example.org/501.jpg"}}}; // 501's picture has not arrived
    step(3.1);
    ASSERT_EQ(screen.cardBacks()->backList().size(), 34U);
    EXPECT_EQ(screen.cardBacks()->backList().back().first, 500);
    EXPECT_EQ(shownIds(*screen.cardBacks()).front(), 500);
    // Lets another check pass over the same link list. Back 500 is still listed and must be
    // recognised as present, and 501 still has no picture to show.
    step(3.1);
    EXPECT_EQ(screen.cardBacks()->backList().size(), 34U) << "a back is added once";
}

TEST_F(InitGameTest, AStyleWithoutAPictureBecomesTheServersChoice)
{
    loadBuiltInBacks(2);
    Game stored = storedGame();
    stored.card_style = 321; // an old custom back, not loaded
    InitGameScipt& screen = openWith(stored);
    EXPECT_EQ(game().card_style, 0);
    EXPECT_EQ(screen.cardBackImage()->source(), QStringLiteral("image://cards/adback:default"));
}

TEST_F(InitGameTest, TheGridAndThePreviewWaitForTheCardBacks)
{
    InitGameScipt& screen = openWith(storedGame());
    // No backs are loaded yet, so half a second of frames must leave both the list and the preview
    // empty instead of falling back to a default picture.
    step(0.5);
    EXPECT_TRUE(screen.cardBacks()->backList().empty());
    EXPECT_TRUE(screen.cardBackImage()->source().isEmpty());
    loadBuiltInBacks(4);
    step(1.0 / 30);
    EXPECT_EQ(screen.cardBacks()->backList().size(), 4U);
    EXPECT_EQ(screen.cardBackImage()->source(), CardBackPicker::backSource(-18));
}

TEST_F(InitGameTest, NextSavesAtOnceWithTheCreatorAndLeavesForThePicturesOnce)
{
    signIn(false);
    InitGameScipt& screen = openWith(storedGame());
    screen.saveClick();
    // The second click falls into the leave that the first one started; the history must still
    // hold a single "Leave".
    screen.saveClick();
    // Read before any step(), which shows that the save does not wait for the leave animation.
    std::optional<Game> saved = app->files().prevGame.getPrevGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->creator, 7);
    EXPECT_EQ(saved->creator_name, "Creator of games");
    EXPECT_EQ(saved->card_count, 20);
    EXPECT_EQ(screen.anims()->history(), QStringList {QStringLiteral("Leave")});
    // The scene changes between 0.9 s and 1.1 s after the click, so the leave can play out first.
    step(0.9);
    EXPECT_EQ(sceneName(), QStringLiteral("CreateGamePortrait"));
    step(0.2);
    EXPECT_EQ(sceneName(), QStringLiteral("ImagesPortrait"));
}

TEST_F(InitGameTest, CustomizeSavesAfterTheLeaveWithARandomRange)
{
    signIn(false);
    Game stored = storedGame();
    stored.card_range = CardSelection::NONE;
    InitGameScipt& screen = openWith(stored);
    screen.StartCustomizationGame();
    // NONE is replaced in memory at once, but the file follows only after the leave. The two reads
    // of the stored game, before and after step(), pin that order.
    EXPECT_EQ(game().card_range, CardSelection::RANDOM);
    EXPECT_FALSE(app->files().prevGame.getPrevGameData());
    step(1.1);
    std::optional<Game> saved = app->files().prevGame.getPrevGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->card_range, CardSelection::RANDOM);
    EXPECT_EQ(saved->creator, 7);
    EXPECT_EQ(sceneName(), QStringLiteral("CustomizeGamePortrait"));
}

TEST_F(InitGameTest, BackLeavesForTheMainScreenAndKeepsNoFile)
{
    InitGameScipt& screen = openWith(storedGame());
    screen.numCardToggles()->forCount(56)->setIsOn(true);
    screen.backClick();
    EXPECT_EQ(screen.fadePanel()->state(), QStringLiteral("Back"));
    step(1.1);
    EXPECT_EQ(sceneName(), QStringLiteral("StartScreenPortrait"));
    // Going back writes nothing to disk, unlike the two ways forward, although the edited count is
    // still in the session.
    EXPECT_FALSE(app->files().prevGame.getPrevGameData());
    EXPECT_EQ(game().card_count, 56) << "the edits stay in memory";
}

} // namespace
} // namespace vellomar::testing
