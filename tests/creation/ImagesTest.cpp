/*
 * Exercises the picture screen up to the point of uploading: how many slots it offers, what it
 * asks of the gallery, how the caption panel hands pictures to slots, and where the back key
 * leads. Apart from the slot count test, which calls a static function, each test puts a game in
 * the session before opening the screen, since the slot count is fixed on opening. A gallery
 * answer travels through the mailbox and takes effect when time is stepped. The caption panel then
 * shows the readable pictures one by one, and each OK or cancel moves on to the next.
 */
#include "ImagesFixture.h"

namespace vellomar::testing {
namespace {

using ImagesTest = ImagesFixture;

/// A colour within 2 of another in every channel (the resample truncates its weighted sums).
bool near(QColor a, QColor b)
{
    // A channel of 255 may come back as 253 and still pass. Alpha is not compared.
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
        && std::abs(a.blue() - b.blue()) <= 2;
}

// The usual count is cards / (2 x players), rounded with halves going to the even number: 30 cards
// and 4 players give 3.75, so 4. When the creator alone uploads, his count is half the cards less
// what his seat has already sent: 20 / 2 - 2 = 8.
TEST(ImagesSlotCount, FollowsTheCardsPlayersAndWhoUploads)
{
    struct Case {
        int cards;
        int players;
        bool onlyCreator;
        bool isCreator;
        std::optional<int> uploadedHere; // the player's seat in this game, with its uploads
        int expected;
    };
    const Case cases[] = {
        {12, 3, false, true, {}, 2}, {20, 4, false, true, {}, 2}, // 2.5 rounds to even
        {30, 4, false, false, {}, 4}, {12, 8, false, false, {}, 1},
        {6, 6, false, true, {}, 0}, // 0.5 rounds to even: no slot
        {12, 0, false, true, {}, 0}, // no players: no slots rather than a division by zero
        {20, 4, true, true, 2, 8}, {20, 4, true, true, {}, 10},
        {20, 4, true, false, {}, 2}, // a joiner of an only-creator game is counted as any other
    };
    for (const Case& c : cases) {
        Game g = PrevGameDataLoader::makeGenericGameData("g");
        // Matches the game of the seat built below, so its uploads count for this game.
        g.id = 40;
        g.card_count = c.cards;
        g.player_count = c.players;
        g.only_creator_uploads = c.onlyCreator;
        std::optional<PlayerData> pd;
        if (c.uploadedHere)
            pd = PlayerData {.id = 1, .game = 40, .pics_uploaded = *c.uploadedHere};
        EXPECT_EQ(Images::slotCountFor(g, c.isCreator, pd), c.expected)
            << c.cards << " cards, " << c.players << " players";
    }
    Game noPictures = PrevGameDataLoader::makeGenericGameData("g");
    noPictures.pics_required = false;
    // A game that needs no pictures has no slots, whatever its cards and players would give.
    EXPECT_EQ(Images::slotCountFor(noPictures, true, std::nullopt), 0);

    // A seat from another game says nothing of this one's uploads.
    Game fresh = PrevGameDataLoader::makeGenericGameData("g");
    fresh.card_count = 20;
    fresh.only_creator_uploads = true;
    // Half of 20 cards is 10. Had the other game's 6 uploads been taken off, the result would be
    // 4.
    EXPECT_EQ(Images::slotCountFor(fresh, true, PlayerData {.id = 3, .game = 12, .pics_uploaded = 6}), 10);
}

// The game's own count would be 20 / (2 x 4) = 2.5, so 2. A request for 3 therefore shows which of
// the two wins.
TEST_F(ImagesTest, ARequestedSlotCountWinsOnceAndCaptionsFollowTheGame)
{
    signIn(false);
    Game g = newGame(20, 4, true);
    g.descriptions = false;
    session().game = g;
    session().picsCount = 3; // as a join answer leaves it
    Images& screen = openImages();
    EXPECT_EQ(screen.picsCount(), 3);
    EXPECT_EQ(session().picsCount, 0) << "used up, so that it cannot reach a later game";
    EXPECT_FALSE(screen.slot(0).field()->interactable());
    EXPECT_FALSE(screen.captions()->captionPart()->isVisible());

    // Without captions OK fills the slot at once.
    fillFromGallery(screen, 0, {photo("a.png")}, {QString()});
    // The helper pressed OK once with an empty caption. In a game with captions that first press
    // would have been refused.
    EXPECT_TRUE(screen.slot(0).filled());
    EXPECT_TRUE(screen.imagePanel()->isVisible());
    EXPECT_TRUE(screen.slot(0).description()->text().isEmpty());

    // Leaves the picture screen so that the next opening starts from the session again, where the
    // requested count is now 0.
    engine().loadSceneNow(QStringLiteral("StartScreenPortrait"));
    step(0.1);
    Images& again = openImages();
    EXPECT_EQ(again.picsCount(), 2) << "the next visit counts for itself";
}

// The maximum is the length of the run of empty slots that starts at the chosen one. It ends at
// the first filled slot or at the last slot.
TEST_F(ImagesTest, TheGalleryIsAskedForAsManyPicturesAsThereAreEmptySlotsBelow)
{
    signIn(false);
    session().game = newGame(30, 3, true); // 5 slots
    Images& screen = openImages();
    ASSERT_EQ(screen.picsCount(), 5);

    screen.slot(2).selectImage();
    // Slots 2, 3 and 4 are empty, so three pictures fit.
    EXPECT_EQ(screen.captions()->picker().multiSelectMax, 3);
    ASSERT_FALSE(gallery->picker->calls.empty());
    EXPECT_EQ(gallery->picker->calls.back(), std::make_pair(std::string("SelectMultipleImage"), 3));
    EXPECT_FALSE(screen.captions()->singleImageOnly);
    // An empty answer must leave the slots as they are and open no caption panel.
    pick({}); // the player picked nothing
    EXPECT_FALSE(screen.captions()->selectImagePanel()->isVisible());

    fillFromGallery(screen, 3, {photo("d.png")}, {QStringLiteral("Dunes")});
    screen.slot(1).selectImage();
    EXPECT_EQ(screen.captions()->picker().multiSelectMax, 2) << "slots 1 and 2, up to the filled slot 3";
    screen.slot(3).selectImage();
    EXPECT_EQ(screen.captions()->picker().multiSelectMax, 1) << "a filled slot takes one picture";
    EXPECT_EQ(gallery->picker->calls.back(), std::make_pair(std::string("SelectMultipleImage"), 1))
        << "still the multiple selection";
    // The panel's own flag, not the picker method, marks a replacement. It also decides how empty
    // captions are treated.
    EXPECT_TRUE(screen.captions()->singleImageOnly);
}

// Four files meet four different fates, and just two of them use up a slot: red goes to slot 0 and
// blue to slot 1. A skipped or unreadable picture must not leave a gap.
TEST_F(ImagesTest, ABatchRefusesOneEmptyCaptionSkipsCancelledAndUnreadablePictures)
{
    signIn(false);
    session().game = newGame(30, 3, true);
    Images& screen = openImages();
    const QStringList batch {photo("1.png", {600, 900}, Qt::red), photo("2.png", {600, 900}, Qt::green),
        brokenFile("3.jpg"), photo("4.png", {1800, 1200}, Qt::blue)};
    screen.slot(0).selectImage();
    pick(batch);

    screen.captions()->captionField()->setText({});
    screen.captions()->applySelectedImageToThumb();
    EXPECT_TRUE(screen.captions()->selectImagePanel()->isVisible()) << "the first empty caption is refused";
    EXPECT_EQ(screen.captions()->captionPlaceholder()->text(), QStringLiteral("Please enter a caption"));
    EXPECT_EQ(screen.captions()->captionPlaceholder()->color(), QColor(Qt::red));
    screen.captions()->applySelectedImageToThumb();
    EXPECT_TRUE(screen.slot(0).filled()) << "a second empty OK is taken";
    // The hint has to be reset for the next picture, or the red request would greet a caption that
    // nobody has refused yet.
    EXPECT_EQ(screen.captions()->captionPlaceholder()->text(), QStringLiteral("(Caption)"));

    screen.captions()->cancelSelectImagePanel(); // the green one is skipped...
    // ...the unreadable file is reported and passed over, and the blue one goes to slot 1.
    EXPECT_TRUE(screen.captions()->cantReadFiles()->isVisible());
    ASSERT_TRUE(screen.captions()->selectImagePanel()->isVisible());
    screen.captions()->captionField()->setText(QStringLiteral("Sea"));
    screen.captions()->applySelectedImageToThumb();

    EXPECT_TRUE(screen.imagePanel()->isVisible());
    EXPECT_FALSE(screen.captions()->selectImagePanel()->isVisible());
    // The sample lies in the lower right because photo() darkens the upper left quarter of its
    // pictures.
    EXPECT_TRUE(near(screen.slot(0).texture().pixelColor(300, 700), Qt::red));
    EXPECT_EQ(screen.slot(1).description()->text(), QStringLiteral("Sea"));
    // The source is 1800 x 1200, yet the slot holds an upright 523 x 841 picture, the size every
    // slot checked here has.
    EXPECT_EQ(screen.slot(1).texture().size(), QSize(523, 841));
    EXPECT_TRUE(near(screen.slot(1).texture().pixelColor(400, 700), Qt::blue));
    // The path belongs to the fourth file of the batch although the slot is the second, so it must
    // follow the picture and not the slot's index.
    EXPECT_EQ(screen.slot(1).filePath, batch[3]);
    EXPECT_FALSE(screen.slot(2).filled());
}

// Replacing a picture differs from a batch in that an empty caption is never waved through. The
// slot keeps its old picture and text until an OK is accepted.
TEST_F(ImagesTest, ASingleReplacementChecksTheCaptionBeforeItReplacesThePicture)
{
    signIn(false);
    session().game = newGame(12, 2, true); // 3 slots
    Images& screen = openImages();
    fillFromGallery(screen, 0, {photo("old.png", {600, 900}, Qt::red)}, {QStringLiteral("Old")});
    // Kept for whole-image comparisons after each refused, cancelled or failed replacement.
    const QImage before = screen.slot(0).texture();

    screen.slot(0).selectImage();
    pick({photo("new.png", {600, 900}, Qt::blue)});
    screen.captions()->captionField()->setText({});
    screen.captions()->applySelectedImageToThumb();
    screen.captions()->applySelectedImageToThumb(); // single mode refuses every time
    EXPECT_TRUE(screen.captions()->selectImagePanel()->isVisible());
    EXPECT_EQ(screen.slot(0).texture(), before);
    EXPECT_EQ(screen.slot(0).description()->text(), QStringLiteral("Old"));
    screen.captions()->cancelSelectImagePanel();
    EXPECT_EQ(screen.slot(0).texture(), before);

    // An unreadable replacement leaves the slot as it was.
    screen.slot(0).selectImage();
    pick({brokenFile("bad.png")});
    EXPECT_TRUE(screen.captions()->cantReadFiles()->isVisible());
    // There is no next picture to show in single mode, so the slots come straight back.
    EXPECT_TRUE(screen.imagePanel()->isVisible());
    EXPECT_EQ(screen.slot(0).texture(), before);

    // A caption changes through the caption panel, on the slot's own picture.
    screen.slot(0).changeCaption();
    screen.captions()->captionField()->setText(QStringLiteral("New caption"));
    screen.captions()->applySelectedImageToThumb();
    EXPECT_EQ(screen.slot(0).description()->text(), QStringLiteral("New caption"));
    EXPECT_EQ(screen.slot(0).field()->text(), QStringLiteral("New caption"));
    // Changing the words must leave the picture identical, pixel for pixel.
    EXPECT_EQ(screen.slot(0).texture(), before);
}

// Captions pass through the word filter when the pictures are read out for upload, not while they
// are typed. The list kept for the options holds the filtered text, so that is what the slots show
// after the return.
TEST_F(ImagesTest, PicturesKeptForTheOptionsComeBackWithTheirCaptionsAndUploadFiltered)
{
    signIn(false);
    session().isCreator = true;
    session().game = newGame(12, 2, true);
    Images& screen = openImages();
    fillFromGallery(
        screen, 0, {photo("a.png"), photo("b.png")}, {QStringLiteral("Our dog"), QStringLiteral("shit happens")});
    const std::vector<Picture> upload = screen.readPicList(0);
    ASSERT_EQ(upload.size(), 2U);
    // The game has no id yet, so the 0 passed in is written into each picture as text.
    EXPECT_EQ(upload[0].game, "0");
    // Each letter of the filtered word becomes one star, and the rest of the caption stays.
    EXPECT_EQ(upload[1].description, "**** happens");
    EXPECT_EQ(screen.slot(1).description()->text(), QStringLiteral("shit happens")) << "shown as typed";

    screen.goToSettings();
    ASSERT_TRUE(runUntilScene(QStringLiteral("CreateGamePortrait"), 1));
    EXPECT_EQ(session().picList.size(), 2U);
    Images& back = openImages();
    EXPECT_TRUE(back.slot(0).filled());
    // The slot is refilled from the kept picture and not from a file, so it is filled without
    // having a path.
    EXPECT_TRUE(back.slot(0).filePath.isEmpty());
    EXPECT_EQ(back.slot(0).description()->text(), QStringLiteral("Our dog"));
    EXPECT_EQ(back.slot(1).field()->text(), QStringLiteral("**** happens"));
    EXPECT_FALSE(back.slot(2).filled());
}

} // namespace
} // namespace vellomar::testing

namespace vellomar::testing {
namespace {

// A wide picture with a red left half makes the turn visible: after a quarter turn
// counter-clockwise, left becomes bottom and right becomes top.
TEST_F(ImagesTest, ACameraPhotoIsTurnedAsTheCameraReportsAndAMissingOneShowsNothing)
{
    signIn(false);
    session().game = newGame(12, 2, true);
    Images& screen = openImages();
    QImage landscape(1800, 1200, QImage::Format_RGB32);
    landscape.fill(Qt::blue);
    QPainter(&landscape).fillRect(0, 0, 900, 1200, Qt::red); // the left half
    const QString path = QDir(photos.path()).filePath(QStringLiteral("camera.jpg"));
    ASSERT_TRUE(landscape.save(path, "JPG", 95));

    // The camera's answer goes to the current slot. selectImage is not called here, so the test
    // has to choose the slot itself.
    screen.captions()->currentThumb = &screen.slot(1);
    screen.captions()->OnCS_ImageSaved(QDir(photos.path()).filePath(QStringLiteral("gone.jpg")), 2);
    EXPECT_FALSE(screen.captions()->selectImagePanel()->isVisible());

    screen.captions()->OnCS_ImageSaved(path, 2); // LEFT: a quarter turn counter-clockwise
    ASSERT_TRUE(screen.captions()->selectImagePanel()->isVisible());
    screen.captions()->captionField()->setText(QStringLiteral("Turned"));
    screen.captions()->applySelectedImageToThumb();
    const QImage shot = screen.slot(1).texture();
    ASSERT_EQ(shot.size(), QSize(523, 841));
    // The saved picture is 841 high, so row 800 is near the bottom and row 40 near the top. The
    // loose limit of 200 leaves room for JPEG loss.
    EXPECT_GT(shot.pixelColor(260, 800).red(), 200) << "the left half is now at the bottom";
    EXPECT_GT(shot.pixelColor(260, 40).blue(), 200);
    EXPECT_EQ(screen.slot(1).filePath, path);
}

// One press undoes one layer: a picture in the caption panel, then a message, and the screen
// itself only when nothing is in front.
TEST_F(ImagesTest, TheBackKeyClosesWhatIsInFrontAndOnTheSlotsGoesBack)
{
    signIn(false);
    // A queued key is handled when time moves on, hence the two frames after it.
    const auto pressBack = [this] {
        engine().input().queueKey(Input::Key::Back);
        step(2.0 / 60);
    };
    session().isCreator = true;
    session().game = newGame(12, 2, true);
    Images& screen = openImages();
    screen.slot(0).selectImage();
    pick({photo("a.png"), photo("b.png")});
    pressBack(); // skips the first picture of the batch
    ASSERT_TRUE(screen.captions()->selectImagePanel()->isVisible());
    // The second press skips the last picture of the batch, which closes the panel with no slot
    // filled.
    pressBack();
    EXPECT_FALSE(screen.captions()->selectImagePanel()->isVisible());
    EXPECT_FALSE(screen.slot(0).filled());
    EXPECT_TRUE(screen.imagePanel()->isVisible());

    screen.captions()->cantReadFiles()->show();
    pressBack();
    EXPECT_FALSE(screen.captions()->cantReadFiles()->isVisible());
    EXPECT_EQ(sceneName(), QStringLiteral("ImagesPortrait"));
    pressBack(); // a game still to be created goes back to its options
    EXPECT_TRUE(runUntilScene(QStringLiteral("CreateGamePortrait"), 1));

    // A joiner is asked before leaving.
    session().isCreator = false;
    // Any id other than 0 stands for a game that exists, so there are no options to go back to.
    session().game->id = 12;
    Images& joiner = openImages();
    pressBack();
    EXPECT_TRUE(joiner.exitPanel()->isVisible());
    // Back on the question means staying, so it closes the panel and the scene does not change.
    pressBack();
    EXPECT_FALSE(joiner.exitPanel()->isVisible());
    EXPECT_EQ(sceneName(), QStringLiteral("ImagesPortrait"));
}

} // namespace
} // namespace vellomar::testing
