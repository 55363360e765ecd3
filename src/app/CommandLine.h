#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vellomar {

/// What `vellomar [--server URL] [--data-dir DIR] [--settings FILE] [LINK]` asks for.
struct Arguments {
    QString server;
    QString dataDir;
    QString settingsFile;
    QString link;
};

struct CommandLine {
    enum class Outcome { Run, Help, Version, Error };
    struct Parsed {
        Outcome outcome = Outcome::Run;
        Arguments line;
        QString message; ///< the help, the version or the one line that says what is wrong
    };
    static Parsed parse(const QStringList& arguments, const QString& version);
    /// What is wrong with a game server's address, or nothing: https, or http to this machine.
    static QString serverProblem(const QString& server);
    /// Whether `host` names this machine: "localhost", 127.x.x.x or ::1.
    static bool isLoopback(const QString& host);
};

} // namespace vellomar
