/*
 * Runs the loaders against a temporary folder and a keyring that fails on demand. Saving a user
 * puts the record into files and the password and session into the keyring, and reading joins them
 * again. Most checks read through a new loader, as the next program start would, so what comes
 * back must have been stored. The later tests cover settings, statistics, earlier games and
 * images, where a missing or damaged file leads to defaults or to nothing.
 */
#include "DataStructs/Json.h"
#include "DataStructs/Nrbf.h"
#include "PersistentData/CardBackStyles.h"
#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "platform/SecretStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vellomar {
namespace {

/// A keyring that can be told to fail, as a locked or broken one does.
class TestKeyring final : public SecretStore {
public:
    SecretResult store(const std::string& name, const std::string& secret) override
    {
        // A refused write leaves the earlier entry in m_run, so a test can find the old secret
        // afterwards.
        return failWrites ? SecretResult::Failed : m_run.store(name, secret);
    }
    SecretRead read(const std::string& name) override
    {
        // A failed read carries the result Failed with an empty secret; the loader has to look at
        // the result to tell this from a password that is really empty.
        return failReads ? SecretRead {SecretResult::Failed, {}} : m_run.read(name);
    }
    SecretResult remove(const std::string& name) override
    {
        return failWrites ? SecretResult::Failed : m_run.remove(name);
    }
    // Goes past failReads and so shows what is really stored.
    [[nodiscard]] std::string secret(const std::string& name) { return m_run.read(name).secret; }

    bool failReads = false;
    bool failWrites = false;

private:
    // Given Ok, the store reports success like a lasting keyring, though it keeps its entries in
    // memory.
    RunSecretStore m_run {SecretResult::Ok};
};

// A fixed clock, so that times taken by a loader can be compared exactly.
constexpr DateTime kNow {637000000000000000, DateTimeKind::Local};

class Loaders : public ::testing::Test {
protected:
    // The temporary folder does not contain this subfolder at first; making a loader creates it. A
    // test must therefore make a loader before it calls put.
    [[nodiscard]] QString folder() const { return m_dir.path() + "/data"; }
    // Each call makes a new loader over the same folder and keyring, which stands for another
    // start of the program.
    UserDataLoader users()
    {
        return UserDataLoader(folder(), keyring, [] { return kNow; });
    }
    [[nodiscard]] QByteArray file(const QString& name) const
    {
        // A missing file gives empty bytes just like an empty one, so tests ask files() whether a
        // file exists.
        QFile f(folder() + '/' + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void put(const QString& name, const QByteArray& bytes) const
    {
        // Opening for writing cuts off the old content, and the file is closed on return, so a
        // loader called next sees all the bytes.
        QFile f(folder() + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    [[nodiscard]] QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    static UserData user(const std::string& password)
    {
        UserData u;
        u.id = 17;
        u.login_name = "Mira";
        u.email = "mira@example.org";
        u.password = password;
        u.current_session = "session-4f2a";
        u.friend_code = "M1RA";
        return u;
    }

    QTemporaryDir m_dir;
    TestKeyring keyring;
};

TEST_F(Loaders, UserComesBackWithItsSecretsWhichNoFileHolds)
{
    UserDataLoader loader = users();
    loader.saveUserData(user("correct horse battery"));
    for (const QString& name : files()) {
        // Only a part of the password is searched for, so a shortened copy would be found as well.
        EXPECT_FALSE(file(name).contains("correct horse")) << name.toStdString();
        EXPECT_FALSE(file(name).contains("session-4f2a")) << name.toStdString();
    }
    EXPECT_EQ(users().getUserData(), user("correct horse battery"));
    const std::optional<BackupUser> backup = users().getBackupData();
    ASSERT_TRUE(backup);
    EXPECT_EQ(*backup, (BackupUser {17, "mira@example.org", "correct horse battery"}));

    // Folder and files are the owner's only.
    struct stat info { };
    ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(loader.persDataPath).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    loader.clearUserData();
    EXPECT_FALSE(users().getUserData());
    // The keyring entry is named after the file's full path plus "#password". Clearing must remove
    // it along with the file, or the password would outlive the user.
    EXPECT_EQ(keyring.secret(loader.persDataPath.toStdString() + "#password"), "");
}

std::vector<QString>& logLines()
{
    static std::vector<QString> lines; // the message handler is a plain function
    return lines;
}

TEST_F(Loaders, NoLogLineCarriesThePasswordOrTheSession)
{
    QLoggingCategory::setFilterRules(QStringLiteral("vellomar.*=true"));
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { logLines().push_back(line); });
    {
        // The inner block destroys the loader while the handler is still installed, so lines
        // logged at its end are collected too.
        UserDataLoader loader = users();
        loader.saveUserData(user("correct horse battery"));
        EXPECT_TRUE(loader.getUserData());
        EXPECT_TRUE(loader.getBackupData());
        loader.getStatData();
        put("userData.dat", "garbage");
        EXPECT_FALSE(loader.getUserData());
    }
    // The old handler returns before the loop, because a line logged during the loop would grow
    // the list being walked.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    EXPECT_FALSE(logLines().empty()); // the diagnostics did run
    for (const QString& line : logLines()) {
        EXPECT_FALSE(line.contains("correct horse")) << line.toStdString();
        EXPECT_FALSE(line.contains("session-4f2a")) << line.toStdString();
    }
}

TEST_F(Loaders, EntriesOfOneDataFolderStayApartFromAnothers)
{
    users().saveUserData(user("first"));
    // Both loaders share one keyring, so only the folder within the entry's name keeps the two
    // passwords apart.
    UserDataLoader other(m_dir.path() + "/other", keyring, [] { return kNow; });
    EXPECT_FALSE(other.getUserData());
    other.saveUserData(user("second"));
    EXPECT_EQ(users().getUserData()->password, "first");
    EXPECT_EQ(other.getUserData()->password, "second");
}

TEST_F(Loaders, WithoutAKeyringThePasswordLastsForTheRunAndTheSessionStaysInTheFile)
{
    RunSecretStore run; // reports that it keeps secrets for the run only
    UserDataLoader loader(folder(), run, [] { return kNow; });
    loader.saveUserData(user("hunter22"));
    for (const QString& name : files())
        EXPECT_FALSE(file(name).contains("hunter22")) << name.toStdString();
    // Without a lasting keyring the session may go into the file, so the user is still signed in
    // at the next start. The password may not.
    EXPECT_TRUE(file("userData.dat").contains("session-4f2a"));
    EXPECT_EQ(loader.getUserData(), user("hunter22"));

    // A new, empty store stands for the restart: what the first one held is gone.
    RunSecretStore nextRun;
    UserDataLoader later(folder(), nextRun, [] { return kNow; });
    const std::optional<UserData> back = later.getUserData();
    ASSERT_TRUE(back);
    // A missing password does not cost the user: the rest of the record comes back with the
    // password empty.
    EXPECT_EQ(back->password, "");
    EXPECT_EQ(back->current_session, "session-4f2a");
}

TEST_F(Loaders, AnEntryThatCouldNotBeReadIsNeverOverwrittenWithNothing)
{
    users().saveUserData(user("kept"));
    keyring.failReads = true;
    UserDataLoader loader = users();
    const std::optional<UserData> locked = loader.getUserData();
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->password, "");
    UserData reviewed = *locked;
    reviewed.has_reviewed = true;
    // Writing works here, only reading fails. The record carries an empty password because the
    // keyring was locked, and saving it as it stands would wipe the real one. The review flag must
    // be saved all the same.
    loader.saveUserData(reviewed);
    keyring.failReads = false;
    EXPECT_EQ(users().getUserData()->password, "kept");
    EXPECT_EQ(users().getBackupData()->password, "kept");
    EXPECT_EQ(users().getUserData()->current_session, "session-4f2a");
    EXPECT_TRUE(users().getUserData()->has_reviewed);
}

TEST_F(Loaders, AKeyringThatRefusesFailsTheSaveAndKeepsTheOldFiles)
{
    users().saveUserData(user("old"));
    const QByteArray before = file("userData.dat");
    keyring.failWrites = true;
    UserData changed = user("new");
    changed.login_name = "Renamed";
    // The keyring has to accept the secrets before the file is replaced; otherwise the new name
    // would stand beside the old password.
    EXPECT_THROW(users().saveUserData(changed), StoreError);
    EXPECT_EQ(file("userData.dat"), before);
}

TEST_F(Loaders, ASaveInterruptedAtAnyStepLeavesTheOldUserOrTheNewWithItsOwnSecrets)
{
    // Another account signs in: every file and every secret changes. Whatever step fails, the
    // next start reads one user whole, never the old file with the new password.
    UserDataLoader loader = users();
    const UserData old = user("pw");
    loader.saveUserData(old);
    UserData next = old;
    next.id = 40;
    next.email = "noor@example.org";
    next.login_name = "Noor";
    next.password = "other-pw";
    next.current_session = "session-77c1";
    // Round n makes write step n fail. If a save had five steps, rounds 0 to 4 would fail and
    // round 5 would pass and end the loop, so the test follows along when steps are added.
    for (int failAt = 0;; ++failAt) {
        SCOPED_TRACE(testing::Message() << "step " << failAt);
        int step = 0;
        // The hook is asked once per write step; the counter goes up with each question and the
        // answer is true for the chosen step only.
        loader.files().faults.fail = [&](WriteStep) { return step++ == failAt; };
        bool failed = false;
        try {
            loader.saveUserData(next);
        } catch (const StoreError&) {
            failed = true;
        }
        // The hook refers to the local counter, so it must be gone before the round ends. It would
        // also disturb the save that restores the old user.
        loader.files().faults.fail = nullptr;
        // An error means that nothing changed and success that everything did. The main record,
        // the back-up and the secrets must all agree on the same user.
        const UserData& expected = failed ? old : next;
        EXPECT_EQ(users().getUserData(), expected);
        EXPECT_EQ(users().getBackupData(), (BackupUser {expected.id, expected.email, expected.password}));
        // A failed step must also clean up its temporary file.
        for (const QString& name : files())
            EXPECT_FALSE(name.endsWith(".tmp")) << name.toStdString();
        if (!failed)
            break; // every step has failed once
        // Restores the starting point, so each round again changes from the old user to the new
        // one.
        loader.saveUserData(old);
    }
}

TEST_F(Loaders, AFileOfAnotherRecordIsUnreadable)
{
    users().saveUserData(user("pw"));
    Game game;
    game.id = 5;
    // These bytes are a valid record, but of a game. The loader must check the type as well as the
    // format, and removes the file as it does a damaged one.
    const Bytes bytes = toNrbf(game);
    put("userData.dat", QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    EXPECT_FALSE(users().getUserData());
    EXPECT_FALSE(files().contains("userData.dat"));
    EXPECT_TRUE(users().getBackupData()); // the next start goes on from the back-up
}

TEST_F(Loaders, AFileThatCannotBeReadAtAllIsLeftInPlace)
{
    UserDataLoader loader = users();
    ASSERT_TRUE(QDir(folder()).mkdir("userData.dat")); // opens, but reads as nothing
    ASSERT_TRUE(QDir(folder()).mkdir("userSettings.dat"));
    // Content that does not parse is removed, but a failed read says nothing about the content.
    // The loader therefore answers with nothing, or with defaults for the settings, and leaves the
    // entry alone.
    EXPECT_FALSE(loader.getUserData());
    EXPECT_TRUE(loader.getUserSettings().soundEffects);
    EXPECT_TRUE(QFileInfo(folder() + "/userData.dat").isDir());
    EXPECT_TRUE(QFileInfo(folder() + "/userSettings.dat").isDir());
}

TEST_F(Loaders, FirstStartDefaults)
{
    UserDataLoader loader = users();
    const UserSettings settings = loader.getUserSettings();
    EXPECT_TRUE(settings.soundEffects);
    EXPECT_FALSE(settings.hideImageTutorial);
    // Reading the settings for the first time writes the defaults to disk. The statistics get no
    // file until they are saved.
    EXPECT_TRUE(files().contains("userSettings.dat"));
    const UserStats stats = loader.getStatData();
    EXPECT_TRUE(stats.games.empty());
    EXPECT_EQ(stats.lastReset, kNow);
    EXPECT_FALSE(files().contains("statData.dat"));
    EXPECT_FALSE(loader.getLastLocation());
    EXPECT_FALSE(loader.getFriendsList());
    EXPECT_FALSE(loader.getAdSprite());

    put("userSettings.dat", "not a record");
    EXPECT_TRUE(users().getUserSettings().soundEffects);
    // Damaged settings are replaced by the defaults at once, without keeping a copy, unlike the
    // statistics in the next test.
    EXPECT_NE(file("userSettings.dat"), "not a record");
}

TEST_F(Loaders, UnreadableStatisticsAreKeptAsideBeforeTheNextSave)
{
    UserDataLoader loader = users();
    put("statData.dat", "half a record");
    UserStats stats = loader.getStatData();
    EXPECT_TRUE(stats.games.empty());
    // The damaged file is met twice here, yet only one copy may be set aside.
    EXPECT_TRUE(loader.getStatData().games.empty()); // a second start before any save
    stats.games.emplace_back();
    loader.saveStatData(stats);
    EXPECT_EQ(file("statData.dat.unreadable"), "half a record");
    EXPECT_FALSE(QFile::exists(folder() + "/statData.dat.unreadable-2")) << "one copy of the same file";
    EXPECT_EQ(loader.getStatData(), stats);

    put("statData.dat", "another damaged record");
    loader.getStatData();
    // Different damage gets the next free name, so the earlier copy is not overwritten.
    EXPECT_EQ(file("statData.dat.unreadable-2"), "another damaged record");
    EXPECT_EQ(file("statData.dat.unreadable"), "half a record");
}

TEST_F(Loaders, RecordsComeBackAsSaved)
{
    UserDataLoader loader = users();
    loader.saveLastLocData(LastLoc(52.5f, 13.25f));
    EXPECT_EQ(loader.getLastLocation(), LastLoc(52.5f, 13.25f));
    FriendList friends {{{4, "C0DE", "Bee"}}};
    loader.saveFriendsList(friends);
    EXPECT_EQ(loader.getFriendsList(), friends);
    loader.clearFriendListData();
    EXPECT_FALSE(loader.getFriendsList());

    PlayerDataLoader players(folder());
    PlayerData player;
    player.name = "Mira";
    player.pics_uploaded = 6;
    player.pics_needed = 6;
    players.savePlayerData(player);
    // The number of uploaded pictures does not survive the trip: 6 goes in and 0 comes out, while
    // the number needed stays 6.
    EXPECT_EQ(players.getPlayerData()->pics_uploaded, 0);
    EXPECT_EQ(players.getPlayerData()->pics_needed, 6);

    PrevGameDataLoader games(folder());
    Game game = PrevGameDataLoader::makeGenericGameData("Sunday");
    game.id = 34;
    games.saveGameData(game);
    Game expected = game;
    // The id is dropped as well: 34 becomes 0, the value the template has for a new game.
    expected.id = 0;
    EXPECT_EQ(games.getPrevGameData(), expected);
    put("prevGameData.dat", "junk");
    EXPECT_FALSE(games.getPrevGameData());
    EXPECT_FALSE(files().contains("prevGameData.dat"));
}

TEST_F(Loaders, TheNewGameTemplate)
{
    const Game g = PrevGameDataLoader::makeGenericGameData("x");
    // The whole text is compared, so a changed default, a new field or another field order fails
    // here.
    EXPECT_EQ(toJson(g),
        R"({"id":0,"name":"x","start_date":"","start_time":"","card_count":12,"card_range":1,"hearts":true,)"
        R"("clubs":true,"diamonds":true,"spades":true,"player_count":1,"include_creator":true,)"
        R"("pics_required":true,"only_creator_uploads":false,"team":false,"team_count":0,"descriptions":true,)"
        R"("card_style":-18,"card_flip":9,"match_animation":13,"game_speed":4,"req_double_tap":false,)"
        R"("creator":1,"active":1,"current_turn":0,"player_turn_time":0,"delay_pic_display":false,)"
        R"("players_in":0,"creator_name":"","extra_turn":false,"matches_made":0,"number_card_backs":false,)"
        R"("x":0,"y":0,"limit_by_location":false,"password_needed":true,"watcher_pictures":0,)"
        R"("time_of_last_move":""})");
}

TEST_F(Loaders, CardBackImages)
{
    UserDataLoader loader = users();
    put("ad.png", "not an image");
    // Bytes that are no image give an empty result, not an error, and the next save replaces them.
    EXPECT_FALSE(loader.getAdSprite());
    QImage back(40, 60, QImage::Format_RGB32);
    back.fill(Qt::darkRed);
    loader.saveAdImage(back);
    const std::optional<QImage> read = loader.getAdSprite();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), back.size());
    // Exact pixels are expected, so the format must be lossless.
    EXPECT_EQ(read->pixel(3, 3), back.pixel(3, 3));

    CardBackStyles styles(folder());
    InsertionOrderedMap<int, QImage> images;
    images.insertOrAssign(-18, back);
    images.insertOrAssign(-19, back.scaled(20, 30));
    styles.save(images);
    InsertionOrderedMap<int, QImage> other;
    other.insertOrAssign(5, back);
    styles.save(other); // the file exists: left as it is
    const InsertionOrderedMap<int, QImage> loaded = styles.load();
    // The second save is ignored: the two images of the first remain and key 5 does not appear.
    ASSERT_EQ(loaded.size(), 2u);
    // The order of insertion survives the file. Sorted by key, -19 would come first.
    EXPECT_EQ(loaded.begin()->first, -18);
    EXPECT_EQ(loaded.find(-19)->size(), QSize(20, 30));
}

} // namespace
} // namespace vellomar
