// Saved picture sets on the picture screen: saving the slots, the list, loading into the slots
// directly or through the selection grid, deleting, and sets that cannot be read.

#include "ImagesFixture.h"
#include "PersistentData/ImagesPreset.h"

namespace vellomar::testing {
namespace {

// Works on the real store of the running app, so a test can plant sets before the screen opens, or
// damage files, and then look at what the screen makes of them.
class PictureSetsTest : public ImagesFixture {
protected:
    PersistentData::ImagesPreset& store() { return app->files().imagesPresets; }
    PictureSetPanels& sets(Images& screen) { return *screen.sets(); }

    /// A screen of `slotCount` slots (a game of twice as many cards for one player).
    Images& screenWith(int slotCount, bool captions = true)
    {
        signIn(false);
        Game g = newGame(2 * slotCount, 1, true);
        g.descriptions = captions;
        session().game = g;
        Images& screen = openImages();
        // Guards the rule of two cards per picture that the slot numbers in the tests rest on: 8
        // slots need a game of 16 cards.
        EXPECT_EQ(screen.picsCount(), slotCount);
        return screen;
    }
    /// Fills the slots `from`..`to` (inclusive), one picture each, captioned by their number.
    void fill(Images& screen, int from, int to)
    {
        QStringList paths;
        QStringList captions;
        for (int i = from; i <= to; ++i) {
            // The hue moves 40 degrees per slot, so slots 0 to 8 all differ in colour before it
            // repeats at slot 9.
            paths << photo(QStringLiteral("s%1.png").arg(i), {600, 900}, QColor::fromHsv(i * 40 % 360, 200, 220));
            captions << QStringLiteral("Slot %1").arg(i);
        }
        fillFromGallery(screen, from, paths, captions);
    }
    /// A saved set of `count` pictures, captioned "Saved 0", "Saved 1"...
    std::string saveSet(int count, const std::string& name)
    {
        std::vector<Picture> pictures;
        for (int i = 0; i < count; ++i) {
            QImage image(523, 841, QImage::Format_RGB32);
            // Picture i has hue i * 30, which lets a test tell by colour which picture of the set
            // landed in a slot.
            image.fill(QColor::fromHsv(i * 30, 180, 200));
            pictures.push_back({"", "Saved " + std::to_string(i), encodeUploadJpeg(image)});
        }
        store().save(pictures, QImage(62, 100, QImage::Format_RGB32), name);
        // New sets are appended to the index, so the last entry is the one just saved.
        return store().load()->presets.back().guid;
    }
};

TEST_F(PictureSetsTest, SavingKeepsEverySlotAndAStripOfTheFirstFive)
{
    Images& screen = screenWith(8);
    sets(screen).showSavePresetPanel();
    EXPECT_FALSE(sets(screen).savePresetPanel()->isVisible()) << "no picture, nothing to save";

    // Fills seven of the eight slots; the empty last one is left out of the saved set, hence 7
    // pictures below.
    fill(screen, 0, 6);
    sets(screen).showSavePresetPanel();
    ASSERT_TRUE(sets(screen).savePresetPanel()->isVisible());
    EXPECT_FALSE(screen.imagePanel()->isVisible());
    sets(screen).presetDescription()->setText(QStringLiteral("  Summer, as typed  "));
    sets(screen).saveImages();
    EXPECT_FALSE(sets(screen).savePresetPanel()->isVisible());
    EXPECT_TRUE(screen.imagePanel()->isVisible());

    const ImagesPresets index = *store().load();
    ASSERT_EQ(index.presets.size(), 1U);
    EXPECT_EQ(index.presets[0].description, "  Summer, as typed  ");
    // Five thumbnails of 62 by 100 side by side make a strip 310 wide.
    EXPECT_EQ(decodeUploadJpeg(index.presets[0].thumb).size(), QSize(310, 100));
    const std::vector<Picture> saved = store().load(index.presets[0].guid);
    ASSERT_EQ(saved.size(), 7U);
    EXPECT_EQ(saved[6].description, "Slot 6");
    EXPECT_EQ(saved[0].game, "");
}

TEST_F(PictureSetsTest, TheStripTakesTheFilledOnesOfTheFirstFiveOrElseTheFirstPictures)
{
    Images& screen = screenWith(8);
    // Slots 1, 3, 4 and 6 are filled. Only the first three lie among slots 0 to 4, so the strip is
    // 3 * 62 = 186 wide and slot 6 adds nothing to it.
    fill(screen, 1, 1);
    fill(screen, 3, 4);
    fill(screen, 6, 6);
    sets(screen).showSavePresetPanel();
    sets(screen).saveImages();
    EXPECT_EQ(decodeUploadJpeg(store().load()->presets[0].thumb).size(), QSize(186, 100));

    Images& later = screenWith(8);
    // None of the first five slots is filled here, so the strip falls back to the first pictures
    // there are: slots 5, 6 and 7, again 186 wide.
    fill(later, 5, 7);
    sets(later).showSavePresetPanel();
    sets(later).saveImages();
    ASSERT_EQ(store().load()->presets.size(), 2U);
    EXPECT_EQ(decodeUploadJpeg(store().load()->presets[1].thumb).size(), QSize(186, 100));
}

TEST_F(PictureSetsTest, ASetThatFitsFillsTheFirstSlotsWithCaptionsThatAreAlsoUploaded)
{
    const std::string guid = saveSet(4, "Four");
    Images& screen = screenWith(6);
    fill(screen, 4, 5);
    // Kept to show that a set of four touches only slots 0 to 3 and leaves a picture further on as
    // it was.
    const QImage keptFive = screen.slot(5).texture();

    sets(screen).loadImages();
    ASSERT_TRUE(sets(screen).presetList()->isVisible());
    ASSERT_EQ(sets(screen).shownRows().size(), 1U);
    EXPECT_EQ(sets(screen).shownRows()[0]->description()->text(), QStringLiteral("Four"));
    sets(screen).shownRows()[0]->load();

    EXPECT_FALSE(sets(screen).presetList()->isVisible());
    EXPECT_TRUE(screen.imagePanel()->isVisible());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(screen.slot(i).filled());
        EXPECT_EQ(screen.slot(i).field()->text(), QStringLiteral("Saved %1").arg(i));
    }
    EXPECT_EQ(screen.slot(5).texture(), keptFive);
    const std::vector<Picture> upload = screen.readPicList(0);
    // Four pictures from the set and the two that were already in slots 4 and 5.
    ASSERT_EQ(upload.size(), 6U);
    EXPECT_EQ(upload[2].description, "Saved 2") << "the caption that is sent, not only the one shown";
    (void)guid;
}

TEST_F(PictureSetsTest, ALargerSetOpensTheGridWhereNoMoreThanTheSlotsCanBeChosen)
{
    const std::string guid = saveSet(8, "Eight");
    Images& screen = screenWith(4, false);
    // Eight pictures do not fit into four slots, so the grid opens instead of the slots being
    // filled directly.
    sets(screen).loadImages(guid);
    ASSERT_TRUE(sets(screen).presetGrid()->isVisible());
    ASSERT_EQ(sets(screen).tiles().size(), 8U);
    EXPECT_EQ(sets(screen).numberSelectedText()->text(), QStringLiteral("0 / 4"));

    // Held by reference, so it still names the panel's own list after the second loadImages()
    // below.
    auto& tiles = sets(screen).tiles();
    // The first four taps fill the limit, so the tap on 7 is refused and the count stays at 4.
    for (int i : {1, 3, 5, 6, 7})
        tiles[std::size_t(i)]->selectThumb();
    EXPECT_FALSE(tiles[7]->selected()) << "a fifth cannot be chosen";
    EXPECT_EQ(sets(screen).numberSelectedText()->text(), QStringLiteral("4 / 4"));
    // A second tap on a chosen tile gives it up again, which takes the count from 4 to 3.
    tiles[6]->selectThumb();
    EXPECT_EQ(sets(screen).numberSelectedText()->text(), QStringLiteral("3 / 4"));

    // Nothing chosen: nothing goes in, and the grid says what it needs.
    sets(screen).loadImages(guid);
    sets(screen).getSelectedImagesFromGridPanel();
    EXPECT_FALSE(screen.slot(0).filled());
    EXPECT_EQ(sets(screen).gridNotice()->text(), QStringLiteral("Tap the pictures you want to use first."));
    // Chosen tiles go into the slots from the first one on, whatever their place in the set: 1, 3
    // and 6 land in slots 0, 1 and 2, and slot 3 stays empty.
    for (int i : {1, 3, 6})
        tiles[std::size_t(i)]->selectThumb();
    EXPECT_TRUE(sets(screen).gridNotice()->text().isEmpty()) << "a new choice clears the answer";

    sets(screen).getSelectedImagesFromGridPanel();
    EXPECT_TRUE(sets(screen).presetGrid()->isVisible()) << "the grid stays until it is closed";
    EXPECT_EQ(sets(screen).gridNotice()->text(), QStringLiteral("3 pictures are in the slots now. Close to see them."));
    EXPECT_TRUE(screen.slot(2).filled());
    EXPECT_FALSE(screen.slot(3).filled());
    EXPECT_TRUE(screen.slot(0).description()->text().isEmpty()) << "a game without captions takes none";
    // Slot 1 must hold picture 3, whose hue is 3 * 30 = 90. The tolerance of 4 allows for the loss
    // in JPEG encoding.
    EXPECT_NEAR(screen.slot(1).texture().pixelColor(260, 420).hsvHue(), 90, 4)
        << "the second chosen, the fourth of the set";
    sets(screen).closePresetGridPanel();
    EXPECT_TRUE(screen.imagePanel()->isVisible());

    EXPECT_EQ(PictureSetPanels::paddingFor(56), 50);
    EXPECT_EQ(PictureSetPanels::paddingFor(50), 20);
    EXPECT_EQ(PictureSetPanels::paddingFor(46), 0);
    // The factor is width over height in hundredths: 540 / 960 = 0.5625 gives 56, and 9 / 19.5 =
    // 0.4615 gives 46. The narrower the screen, the smaller the padding, down to 0 at 46.
    EXPECT_EQ(Images::offsetFactorOf(540, 960), 56);
    EXPECT_EQ(Images::offsetFactorOf(9, 19.5), 46);
}

TEST_F(PictureSetsTest, DeletingReturnsToTheSlotsAndUnreadableSetsAreReportedAndKept)
{
    const std::string first = saveSet(2, "First");
    saveSet(2, "Second");
    Images& screen = screenWith(3);
    sets(screen).loadImages();
    // Asking to delete only closes the list and opens the question. The set goes when deleteSet()
    // is called on the panels.
    sets(screen).shownRows()[0]->deleteSet();
    EXPECT_FALSE(sets(screen).presetList()->isVisible());
    ASSERT_TRUE(sets(screen).deletePresetPanel()->isVisible());
    EXPECT_EQ(sets(screen).presetToDelete(), first);
    sets(screen).deleteSet();
    EXPECT_FALSE(sets(screen).deletePresetPanel()->isVisible());
    EXPECT_FALSE(sets(screen).presetList()->isVisible());
    EXPECT_TRUE(screen.imagePanel()->isVisible());
    ASSERT_EQ(store().load()->presets.size(), 1U);
    EXPECT_EQ(store().load()->presets[0].description, "Second");

    // A set file that went bad: reported, nothing loaded, the file left where it is.
    const QString setFile
        = store().persDataPath + QLatin1Char('/') + QString::fromStdString(store().load()->presets[0].guid);
    {
        // The block closes the file at its end, so the damaged content is written out before the
        // screen reads it.
        QFile file(setFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("garbage");
    }
    sets(screen).loadImages();
    sets(screen).shownRows()[0]->load();
    EXPECT_TRUE(sets(screen).setsMessage()->isVisible());
    EXPECT_FALSE(screen.slot(0).filled());
    EXPECT_TRUE(QFile::exists(setFile));
    // Dismissed here so that the message seen after the next failure can only come from that
    // failure.
    sets(screen).closeSetsMessage();

    // An index that went bad: reported, the list does not open, the index is kept.
    {
        QFile index(store().persDataFile);
        ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
        index.write("garbage");
    }
    // Closed first, so that finding the list hidden afterwards shows that loadImages() did not
    // open it.
    sets(screen).presetList()->close();
    sets(screen).loadImages();
    EXPECT_FALSE(sets(screen).presetList()->isVisible());
    EXPECT_TRUE(sets(screen).setsMessage()->isVisible());
    EXPECT_TRUE(QFile::exists(store().persDataFile));
}

} // namespace
} // namespace vellomar::testing
