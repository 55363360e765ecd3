#pragma once

#include <QString>

namespace vellomar {

/// Where an application keeps its local files. `--data-dir` names the folder outright; else
/// each game server gets a folder of its own under the user's data location, so that trying
/// another server never costs the account kept for the first, and the local server that the
/// game starts by itself has one fixed folder, whatever port it took.
class DataFolder {
public:
    /// `dataDirOption` is the `--data-dir` value, empty when not given; `userDataLocation` is
    /// the platform's folder for the application's data.
    DataFolder(QString dataDirOption, QString userDataLocation);

    /// The folder for a server address; an empty address is the local server.
    [[nodiscard]] QString forServer(const QString& serverAddress) const;

    /// The folder's name for a server: its host, port and path, with every character that
    /// could reach outside the folder or clash with another address escaped.
    [[nodiscard]] static QString folderName(const QString& serverAddress);

private:
    QString m_dataDir;
    QString m_userDataLocation;
};

} // namespace vellomar
