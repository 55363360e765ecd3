/*
 * Exercises the store of picture sets on a real temporary folder. Saving writes one file per set,
 * named by a GUID, and adds an entry with thumbnail and description to the index
 * imagesPresets.dat. Loading without a name reads the index, loading with a GUID reads that set.
 * Some tests write the index themselves through files(), to plant entries that a normal save would
 * not make.
 */
#include "PersistentData/ImagesPreset.h"

#include "PersistentData/StoreError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomar::PersistentData {
namespace {

class PictureSets : public ::testing::Test {
protected:
    PictureSets() { strip.fill(Qt::blue); }
    [[nodiscard]] QString folder() const { return m_dir.path(); }
    [[nodiscard]] QStringList setFiles() const { return QDir(folder() + "/imagesPresets").entryList(QDir::Files); }

    // The store is built from this folder's path, so m_dir must be declared before it.
    QTemporaryDir m_dir;
    ImagesPreset store {m_dir.path()};
    QImage strip {310, 100, QImage::Format_RGB32};
    std::vector<Picture> pictures {{"", "the dog", {0xff, 0xd8, 1}}, {"", "the lake", {0xff, 0xd8, 2}}};
};

TEST_F(PictureSets, SavedSetsAreListedAndLoaded)
{
    // A missing index is an empty result, not an error, and asking for it creates no folder.
    EXPECT_FALSE(store.load());
    EXPECT_FALSE(QDir(folder() + "/imagesPresets").exists());
    store.save(pictures, strip, "holiday");
    // Saving the same pictures under the same description again makes a second set with its own
    // GUID.
    store.save(pictures, strip, "holiday");
    const std::optional<ImagesPresets> index = store.load();
    ASSERT_TRUE(index);
    ASSERT_EQ(index->presets.size(), 2u);
    EXPECT_NE(index->presets[0].guid, index->presets[1].guid);
    // Within this namespace the plain name ImagesPreset means the store, so the index entry's type
    // needs the outer one.
    for (const vellomar::ImagesPreset& entry : index->presets) {
        EXPECT_TRUE(ImagesPreset::isGuid(entry.guid));
        EXPECT_TRUE(setFiles().contains(QString::fromStdString(entry.guid)));
        EXPECT_EQ(entry.description, "holiday");
        QImage thumb;
        EXPECT_TRUE(thumb.loadFromData(entry.thumb.data(), int(entry.thumb.size()), "JPG"));
        // JPEG loses detail, so only the size is compared; the pictures themselves must come back
        // byte for byte.
        EXPECT_EQ(thumb.size(), strip.size());
        const std::vector<Picture> loaded = store.load(entry.guid);
        ASSERT_EQ(loaded.size(), 2u);
        EXPECT_EQ(loaded[1].description, "the lake");
        EXPECT_EQ(loaded[1].picture, pictures[1].picture);
    }
}

TEST_F(PictureSets, DeleteRemovesTheFirstMatchingEntryAndItsFile)
{
    store.save(pictures, strip, "a");
    store.save(pictures, strip, "b");
    ImagesPresets index = *store.load();
    const std::string first = index.presets[0].guid;
    index.presets.push_back(index.presets[0]); // two entries with one GUID
    store.files().write("imagesPresets.dat", index);

    // The index holds a, b, a. Removing the GUID takes the first a and leaves b, a, and only b's
    // file remains.
    store.remove(first);
    index = *store.load();
    ASSERT_EQ(index.presets.size(), 2u);
    EXPECT_EQ(index.presets[0].description, "b");
    EXPECT_EQ(index.presets[1].guid, first);
    EXPECT_EQ(setFiles().size(), 1);

    store.remove("00000000-0000-0000-0000-000000000000"); // not in the index: nothing goes
    EXPECT_EQ(store.load()->presets.size(), 2u);
}

TEST_F(PictureSets, NamesThatAreNotGuidsNeverBecomePaths)
{
    store.save(pictures, strip, "a");
    QFile outside(folder() + "/victim.dat");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    ImagesPresets index = *store.load();
    // Seen from the folder of the sets, this name would lead to the file created above.
    index.presets.push_back({"../victim.dat", {}, "bad"});
    store.files().write("imagesPresets.dat", index);

    EXPECT_THROW(store.load("../victim.dat"), StoreError);
    // Loading refuses such a name with an error, while removing drops the entry and touches no
    // file.
    store.remove("../victim.dat");
    EXPECT_TRUE(QFile::exists(folder() + "/victim.dat"));
    EXPECT_EQ(store.load()->presets.size(), 1u); // the bad entry itself is gone

    // The first long one still has 36 characters, but groups of 7 and 13 digits. Capital digits
    // and a trailing blank are refused too.
    for (const char* bad : {"", "0000000-0000-0000-0000-0000000000000", "00000000-0000-0000-0000-00000000000/",
             "00000000_0000-0000-0000-000000000000", "0000000A-0000-0000-0000-000000000000",
             "0000000g-0000-0000-0000-000000000000", "00000000-0000-0000-0000-000000000000 "})
        EXPECT_FALSE(ImagesPreset::isGuid(bad)) << bad;
}

TEST_F(PictureSets, AnUnreadableIndexStopsEverything)
{
    store.save(pictures, strip, "a");
    const std::string guid = store.load()->presets[0].guid;
    QFile index(folder() + "/imagesPresets.dat");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("broken");
    index.close();
    // Unlike a missing index, a damaged one throws. Were it taken as empty, the next save would
    // overwrite it and lose track of the sets already stored.
    EXPECT_ANY_THROW(store.load());
    EXPECT_ANY_THROW(store.remove(guid));
    EXPECT_TRUE(setFiles().contains(QString::fromStdString(guid))); // the set is still there
    EXPECT_ANY_THROW(store.save(pictures, strip, "b"));
    QFile again(folder() + "/imagesPresets.dat");
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), "broken");
}

} // namespace
} // namespace vellomar::PersistentData
