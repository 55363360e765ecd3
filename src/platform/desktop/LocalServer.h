#pragma once

#include <QString>

#include <optional>

namespace vellomar {

/// The game server that the game runs on this machine when no server address is set. Every
/// window of the game on this machine shares one, kept in one fixed folder whatever its port:
/// the first window starts it, the others find it, and the last to close stops it.
class LocalServer {
public:
    /// `folder` holds the server's data; `program` is the server binary.
    LocalServer(QString folder, QString program);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// The running server's address, starting it when none runs. Empty on failure, with the
    /// reason in `error()`.
    QString connect();
    [[nodiscard]] const QString& error() const { return m_error; }

    /// Leaves the server; stops it when no other window uses it. Also done on destruction.
    void leave();

    /// The folder for the local server's data under the user's data location.
    static QString defaultFolder();
    /// The server program beside this one.
    static QString defaultProgram();

private:
    [[nodiscard]] bool serverRunning() const;
    QString start();

    QString m_folder;
    QString m_program;
    QString m_error;
    int m_userLock = -1; ///< held shared while this window uses the server
};

} // namespace vellomar
