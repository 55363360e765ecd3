/*
 * Checks that secrets go to the system keyring, that the user data files hold neither password nor
 * session while a keyring answers, and what changes when none does. The Keyring tests need a
 * running keyring and the NoKeyring test needs a missing session bus, so they pass in separate,
 * filtered runs of the binary. Stores made with the same service name see the same keyring
 * entries, which lets a second object read back what the first one wrote.
 */
#include "platform/desktop/KeychainSecretStore.h"

#include "PersistentData/UserDataLoader.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomar {
namespace {

// Runs inside with-keyring: a real keyring must answer, or every test here fails.
const QString kService = QStringLiteral("Vellomar tests");

TEST(Keyring, StoresReadsAndRemovesSecrets)
{
    KeychainSecretStore keyring(kService);
    EXPECT_EQ(keyring.read("absent").result, SecretResult::NotFound);
    // The escaped bytes are one non-ASCII letter in UTF-8, so the read below also covers bytes
    // above 0x7F.
    ASSERT_EQ(keyring.store("entry", "s3cret \xc3\xab"), SecretResult::Ok);
    EXPECT_FALSE(keyring.withoutKeyring());

    KeychainSecretStore another(kService); // nothing is held in memory: it is in the keyring
    const SecretRead read = another.read("entry");
    EXPECT_EQ(read.result, SecretResult::Ok);
    EXPECT_EQ(read.secret, "s3cret \xc3\xab");
    // A prefix of a stored name must not match: lookups go by the whole name.
    EXPECT_EQ(another.read("entr").result, SecretResult::NotFound);

    EXPECT_EQ(another.remove("entry"), SecretResult::Ok);
    EXPECT_EQ(keyring.read("entry").result, SecretResult::NotFound);
    EXPECT_EQ(keyring.remove("entry"), SecretResult::Ok); // removing what is gone is no error
}

TEST(Keyring, TheUsersPasswordAndSessionLiveInTheKeyringOnly)
{
    QTemporaryDir dir;
    UserData user;
    user.id = 3;
    user.email = "kim@example.org";
    user.password = "a long pass phrase";
    user.current_session = "ses-77";
    user.friend_code = "K1M";
    {
        // Store and loader are both gone after this block, so the loader below has to rebuild the
        // user from disk and keyring.
        KeychainSecretStore keyring(kService);
        UserDataLoader(dir.path(), keyring).saveUserData(user);
    }
    QDirIterator files(dir.path(), QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("pass phrase")) << file.fileName().toStdString();
        EXPECT_FALSE(bytes.contains("ses-77")) << file.fileName().toStdString();
    }
    KeychainSecretStore keyring(kService);
    UserDataLoader loader(dir.path(), keyring);
    EXPECT_EQ(loader.getUserData(), user);
    EXPECT_EQ(loader.getBackupData()->password, user.password);
    loader.clearUserData();
    loader.clearBackupData();
    EXPECT_EQ(keyring.read(loader.persDataPath.toStdString() + "#password").result, SecretResult::NotFound);
}

// Runs with no session bus.
TEST(NoKeyring, SecretsLastForTheRunAndTheSessionStaysInTheFile)
{
    KeychainSecretStore keyring(kService);
    EXPECT_TRUE(keyring.withoutKeyring());
    // NoKeyring does not mean the secret is lost: this object keeps it in memory, so it can read
    // it back while a new store finds nothing.
    EXPECT_EQ(keyring.store("entry", "for now"), SecretResult::NoKeyring);
    EXPECT_EQ(keyring.read("entry").secret, "for now");
    EXPECT_EQ(KeychainSecretStore(kService).read("entry").result, SecretResult::NotFound);

    QTemporaryDir dir;
    UserData user;
    user.password = "typed this run";
    user.current_session = "ses-9";
    UserDataLoader loader(dir.path(), keyring);
    loader.saveUserData(user);
    QFile file(loader.persDataPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains("typed this run"));
    EXPECT_TRUE(bytes.contains("ses-9")); // purchases need it
    // Equal only because the loader still uses the store object that holds the password; the file
    // supplies the session.
    EXPECT_EQ(loader.getUserData(), user);
}

} // namespace
} // namespace vellomar

int main(int argc, char** argv)
{
    // Qt's event loop needs an application object; on the stack of main it outlives the tests.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
