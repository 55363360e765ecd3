#pragma once

#include "DataStructs/Records.h"
#include "PersistentData/Clock.h"
#include "PersistentData/RecordFolder.h"
#include "platform/SecretStore.h"

#include <QImage>
#include <QString>

#include <optional>
#include <set>
#include <string>

namespace vellomar {

struct SavedUser;

/// The user, the back-up of its login, the settings, the statistics, the last location, the
/// friends' nicknames and the last server card back, each in a file of the data folder. Nothing
/// is cached: every read opens the file and every save replaces it whole, so that a crash or a
/// full disk leaves the old file or the new one.
///
/// The password and the session never reach a file: they live in the secure credential store
/// under entries named after this data folder, and the records come back filled from there.
/// Where the platform has no keyring the password lasts for the run only, and the session stays
/// in the file (purchases need it).
class UserDataLoader {
public:
    UserDataLoader(const QString& dataFolder, SecretStore& secrets, DateClock now = localNow);

    /// Throws StoreError when the keyring refuses the secrets or a file cannot be written; the
    /// old files and secrets then stay, or are put back.
    void saveUserData(const UserData& user);
    std::optional<UserData> getUserData();
    void clearUserData();

    std::optional<BackupUser> getBackupData();
    void clearBackupData();

    UserSettings getUserSettings();
    void saveSettingsData(const UserSettings& settings);
    void clearSettingsData();

    UserStats getStatData();
    void saveStatData(const UserStats& stats);
    void clearStatData();

    std::optional<LastLoc> getLastLocation();
    void saveLastLocData(const LastLoc& location);
    void clearLocationData();

    std::optional<FriendList> getFriendsList();
    void saveFriendsList(const FriendList& friends);
    void clearFriendListData();

    /// The last server card back, shown as card-back choice 0 of the options screen.
    void saveAdImage(const QImage& texture);
    [[nodiscard]] std::optional<QImage> getAdSprite() const;
    /// An image file; absent when it is missing, too large or does not decode.
    [[nodiscard]] static std::optional<QImage> loadTexture(const QString& path);

    RecordFolder& files() { return m_files; }

    const QString persDataPath;
    const QString backupPath;
    const QString settingsPath;
    const QString statPersDataPath;
    const QString lastLocationPath;
    const QString friendsPath;
    const QString adPath;

private:
    [[nodiscard]] std::string entry(const QString& fileName, const char* member) const;
    /// A secret for the record, or empty; remembers an entry that could not be read.
    std::string readSecret(const std::string& name);
    /// Keeps a secret; an empty one removes the entry, unless it could not be read this run.
    SecretResult putSecret(const std::string& name, const std::string& secret);
    void removeSecret(const std::string& name);
    /// Puts back what a failed save had changed.
    void restore(const SavedUser& before, bool filesTouched);

    RecordFolder m_files;
    SecretStore& m_secrets;
    DateClock m_now;
    std::set<std::string> m_unreadableSecrets;
};

} // namespace vellomar
