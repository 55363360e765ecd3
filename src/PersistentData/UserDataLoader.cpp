#include "PersistentData/UserDataLoader.h"

#include "DataStructs/Json.h"
#include "PersistentData/Log.h"
#include "PersistentData/Statistics.h"
#include "PersistentData/StoreError.h"
#include "platform/SecretStore.h"

#include <QBuffer>
#include <QImageReader>

#include <optional>
#include <utility>
#include <vector>

namespace vellomar {
namespace {

const QString kUserFile = QStringLiteral("userData.dat");
const QString kBackupFile = QStringLiteral("backupUser.dat");
const QString kSettingsFile = QStringLiteral("userSettings.dat");
const QString kStatFile = QStringLiteral("statData.dat");
const QString kLocationFile = QStringLiteral("lastLocData.dat");
const QString kFriendsFile = QStringLiteral("friendNicknames.dat");
const QString kAdFile = QStringLiteral("ad.png");

// A card back is a few hundred pixels a side; anything far larger is not one.
constexpr int kMaxTextureSide = 8192;

} // namespace

UserDataLoader::UserDataLoader(const QString& dataFolder, SecretStore& secrets, DateClock now)
    : persDataPath(dataFolder + '/' + kUserFile)
    , backupPath(dataFolder + '/' + kBackupFile)
    , settingsPath(dataFolder + '/' + kSettingsFile)
    , statPersDataPath(dataFolder + '/' + kStatFile)
    , lastLocationPath(dataFolder + '/' + kLocationFile)
    , friendsPath(dataFolder + '/' + kFriendsFile)
    , adPath(dataFolder + '/' + kAdFile)
    , m_files(dataFolder)
    , m_secrets(secrets)
    , m_now(std::move(now))
{
}

std::string UserDataLoader::entry(const QString& fileName, const char* member) const
{
    return (m_files.path(fileName) + '#' + QLatin1String(member)).toStdString();
}

std::string UserDataLoader::readSecret(const std::string& name)
{
    SecretRead read = m_secrets.read(name);
    if (read.result == SecretResult::Ok) {
        m_unreadableSecrets.erase(name);
        return read.secret;
    }
    if (read.result == SecretResult::Failed) {
        qCInfo(lcPersistentData) << "a stored credential could not be read; it is kept as it is";
        m_unreadableSecrets.insert(name);
    }
    return {};
}

SecretResult UserDataLoader::putSecret(const std::string& name, const std::string& secret)
{
    if (secret.empty()) {
        // An entry that could not be read may still hold the real secret: keep it.
        if (m_unreadableSecrets.contains(name))
            return SecretResult::Ok;
        const SecretResult removed = m_secrets.remove(name);
        if (removed == SecretResult::Failed)
            throw StoreError("the keyring refused to remove a credential");
        return removed;
    }
    const SecretResult stored = m_secrets.store(name, secret);
    if (stored == SecretResult::Failed)
        throw StoreError("the keyring refused to store a credential");
    m_unreadableSecrets.erase(name);
    return stored;
}

void UserDataLoader::removeSecret(const std::string& name)
{
    m_secrets.remove(name);
    m_unreadableSecrets.erase(name);
}

/// What a save of the user may change, as it was before: the two files and the three keyring
/// entries. Whatever could not be read is not known, and is left as the save leaves it.
struct SavedUser {
    std::optional<std::optional<Bytes>> userFile; ///< known: absent or the bytes
    std::optional<std::optional<Bytes>> backupFile;
    std::vector<std::pair<std::string, SecretRead>> secrets;
};

namespace {

std::optional<std::optional<Bytes>> readKnown(const QString& path)
{
    try {
        return readWhole(path);
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

} // namespace

void UserDataLoader::saveUserData(const UserData& user)
{
    qCDebug(lcPersistentData) << "saveUserData 1: " << user.id;
    const std::string passwordEntry = entry(kUserFile, "password");
    const std::string backupPasswordEntry = entry(kBackupFile, "password");
    const std::string sessionEntry = entry(kUserFile, "current_session");

    // The files and the secrets change together or not at all: after a failed write the next
    // start must not log in with one user's file and another's password.
    SavedUser before;
    before.userFile = readKnown(m_files.path(kUserFile));
    before.backupFile = readKnown(m_files.path(kBackupFile));
    for (const std::string& name : {passwordEntry, backupPasswordEntry, sessionEntry})
        before.secrets.emplace_back(name, m_secrets.read(name));
    const std::set<std::string> unreadableBefore = m_unreadableSecrets;
    bool filesTouched = false;
    try {
        UserData stored = user;
        stored.password.clear();
        // A password that could not be read this run is not known to be empty: both entries keep it.
        if (!(user.password.empty() && m_unreadableSecrets.contains(passwordEntry))) {
            putSecret(passwordEntry, user.password);
            putSecret(backupPasswordEntry, user.password);
        }
        if (putSecret(sessionEntry, user.current_session) == SecretResult::Ok)
            stored.current_session.clear();

        qCDebug(lcPersistentData) << "saveUserData 2";
        filesTouched = true;
        m_files.write(kUserFile, stored);
        qCDebug(lcPersistentData) << "saveUserData 3";
        qCDebug(lcPersistentData) << "saveUserData 4";
        m_files.write(kBackupFile, BackupUser {user.id, user.email, {}});
    } catch (const StoreError&) {
        restore(before, filesTouched);
        m_unreadableSecrets = unreadableBefore;
        throw;
    }
}

void UserDataLoader::restore(const SavedUser& before, bool filesTouched)
{
    // Best effort: a keyring or a disk that has just failed may fail again, and the save's own
    // error is the one the caller hears. A write that failed after its rename (syncing the
    // folder) has replaced its file all the same, so both files are put back.
    try {
        const auto putBack = [this](const QString& fileName, const std::optional<std::optional<Bytes>>& was) {
            if (!was)
                return;
            if (*was)
                m_files.writeBytes(fileName, **was);
            else
                m_files.remove(fileName);
        };
        if (filesTouched) {
            putBack(kUserFile, before.userFile);
            putBack(kBackupFile, before.backupFile);
        }
        for (const auto& [name, read] : before.secrets) {
            if (read.result == SecretResult::Ok)
                m_secrets.store(name, read.secret);
            else if (read.result == SecretResult::NotFound)
                m_secrets.remove(name);
        }
    } catch (const StoreError& e) {
        qCInfo(lcPersistentData) << "the user as it was could not be put back:" << e.what();
    }
}

std::optional<UserData> UserDataLoader::getUserData()
{
    if (!m_files.exists(kUserFile)) {
        qCDebug(lcPersistentData) << "User Data File does not exist";
        return std::nullopt;
    }
    qCDebug(lcPersistentData) << "UserDataFile Exists";
    FileRead<UserData> read = m_files.read<UserData>(kUserFile);
    if (read.state == FileState::Unreadable) {
        m_files.discard(kUserFile);
        removeSecret(entry(kUserFile, "password"));
        removeSecret(entry(kUserFile, "current_session"));
    }
    if (!read.record)
        return std::nullopt;
    UserData& user = *read.record;
    user.password = readSecret(entry(kUserFile, "password"));
    if (user.current_session.empty())
        user.current_session = readSecret(entry(kUserFile, "current_session"));
    return user;
}

void UserDataLoader::clearUserData()
{
    m_files.remove(kUserFile);
    removeSecret(entry(kUserFile, "password"));
    removeSecret(entry(kUserFile, "current_session"));
}

std::optional<BackupUser> UserDataLoader::getBackupData()
{
    FileRead<BackupUser> read = m_files.read<BackupUser>(kBackupFile);
    if (read.state == FileState::Unreadable) {
        m_files.discard(kBackupFile);
        removeSecret(entry(kBackupFile, "password"));
    }
    if (read.record)
        read.record->password = readSecret(entry(kBackupFile, "password"));
    return read.record;
}

void UserDataLoader::clearBackupData()
{
    m_files.remove(kBackupFile);
    removeSecret(entry(kBackupFile, "password"));
}

UserSettings UserDataLoader::getUserSettings()
{
    FileRead<UserSettings> read = m_files.read<UserSettings>(kSettingsFile);
    if (read.record)
        return *read.record;
    if (read.state == FileState::Unreadable)
        m_files.discard(kSettingsFile);
    UserSettings settings;
    settings.soundEffects = true;
    settings.hideImageTutorial = false;
    if (read.state == FileState::Failed)
        return settings; // the file is there but could not be read: not replaced by defaults
    try {
        saveSettingsData(settings);
    } catch (const StoreError& e) {
        // Start-up goes on with the defaults; the settings panel's save reports its own failure.
        qCInfo(lcPersistentData) << e.what();
    }
    return settings;
}

void UserDataLoader::saveSettingsData(const UserSettings& settings)
{
    m_files.write(kSettingsFile, settings);
}

void UserDataLoader::clearSettingsData()
{
    m_files.remove(kSettingsFile);
}

UserStats UserDataLoader::getStatData()
{
    FileRead<UserStats> read = m_files.read<UserStats>(kStatFile);
    if (read.record) {
        qCDebug(lcPersistentData).noquote() << QString::fromStdString(toJson(*read.record));
        return *read.record;
    }
    if (read.state == FileState::Unreadable || read.state == FileState::Failed) {
        // The next save replaces the file: keep what may still be recovered.
        try {
            m_files.keepAside(kStatFile);
        } catch (const StoreError& e) {
            qCInfo(lcPersistentData) << e.what();
        }
    }
    return newUserStats(m_now());
}

void UserDataLoader::saveStatData(const UserStats& stats)
{
    m_files.write(kStatFile, stats);
}

void UserDataLoader::clearStatData()
{
    m_files.remove(kStatFile);
}

std::optional<LastLoc> UserDataLoader::getLastLocation()
{
    return m_files.read<LastLoc>(kLocationFile).record;
}

void UserDataLoader::saveLastLocData(const LastLoc& location)
{
    m_files.write(kLocationFile, location);
}

void UserDataLoader::clearLocationData()
{
    m_files.remove(kLocationFile);
}

std::optional<FriendList> UserDataLoader::getFriendsList()
{
    return m_files.read<FriendList>(kFriendsFile).record;
}

void UserDataLoader::saveFriendsList(const FriendList& friends)
{
    m_files.write(kFriendsFile, friends);
}

void UserDataLoader::clearFriendListData()
{
    m_files.remove(kFriendsFile);
}

void UserDataLoader::saveAdImage(const QImage& texture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!texture.save(&buffer, "PNG"))
        throw StoreError("the card back could not be encoded as PNG");
    m_files.writeBytes(kAdFile, Bytes(png.begin(), png.end()));
}

std::optional<QImage> UserDataLoader::getAdSprite() const
{
    return loadTexture(adPath);
}

std::optional<QImage> UserDataLoader::loadTexture(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxTextureSide || size.height() > kMaxTextureSide)
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace vellomar
