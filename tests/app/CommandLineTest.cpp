/*
 * Checks how the game reads its arguments, first through the parser alone and then through the
 * built program. The parser hands back an outcome, a message and the values read, so most cases
 * need no process. The last test starts the game itself, since only that shows the exit status and
 * what reaches standard error, and it also feeds the game an address from a settings file.
 */
#include "app/CommandLine.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomar {
namespace {

// Puts the program's name in front, as a real argument list has it, and fixes the version so that
// the version message can be compared in full.
CommandLine::Parsed parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("vellomar"));
    return CommandLine::parse(arguments, QStringLiteral("1.2.3"));
}

TEST(CommandLine, ReadsItsOptionsAndOneLink)
{
    const auto parsed = parse({QStringLiteral("--server"), QStringLiteral("https://games.example.org/"),
        QStringLiteral("--data-dir"), QStringLiteral("/tmp/v"), QStringLiteral("https://example.org/join?code=AB")});
    ASSERT_EQ(parsed.outcome, CommandLine::Outcome::Run) << parsed.message.toStdString();
    EXPECT_EQ(parsed.line.server, "https://games.example.org"); // without the trailing slash
    EXPECT_EQ(parsed.line.dataDir, "/tmp/v");
    EXPECT_EQ(parsed.line.link, "https://example.org/join?code=AB");

    EXPECT_EQ(parse({QStringLiteral("--version")}).message, "vellomar 1.2.3");
    EXPECT_TRUE(parse({QStringLiteral("--help")}).message.startsWith(QLatin1String("Usage: vellomar")));
}

TEST(CommandLine, PlainHttpOnlyToThisMachine)
{
    struct Case {
        const char* server;
        bool accepted;
    };
    // The whole host has to match: 127.0.0.1.example.org merely starts like the loopback address
    // and is refused. So is an address on the local network, and so is one without a scheme.
    const Case cases[] = {
        {"http://127.0.0.1:8080", true},
        {"http://localhost:8080", true},
        {"http://[::1]:8080", true},
        {"https://games.example.org", true},
        {"http://games.example.org", false},
        {"http://127.0.0.1.example.org", false},
        {"http://10.0.0.2:8080", false},
        {"ftp://127.0.0.1", false},
        {"games.example.org", false},
    };
    for (const Case& c : cases) {
        const auto parsed = parse({QStringLiteral("--server"), QString::fromLatin1(c.server)});
        EXPECT_EQ(parsed.outcome == CommandLine::Outcome::Run, c.accepted) << c.server;
        if (!c.accepted) {
            EXPECT_FALSE(parsed.message.contains(QLatin1Char('\n'))) << c.server; // one line
        }
    }
}

TEST(CommandLine, BadArgumentsGetOneLineAndStatusTwo)
{
    // In turn: an unknown option, an option without its value, and two links where one is the
    // limit.
    for (const QStringList& bad : {QStringList {QStringLiteral("--bogus")}, QStringList {QStringLiteral("--server")},
             QStringList {QStringLiteral("a"), QStringLiteral("b")}}) {
        EXPECT_EQ(parse(bad).outcome, CommandLine::Outcome::Error) << bad.join(' ').toStdString();
    }

    // The game itself, before it opens a window.
    QProcess game;
    game.start(QStringLiteral(VELLOMAR_BIN_DIR "/vellomar"), {QStringLiteral("--bogus")});
    ASSERT_TRUE(game.waitForFinished(10'000));
    EXPECT_EQ(game.exitCode(), 2);
    const QByteArray error = game.readAllStandardError();
    EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
    EXPECT_TRUE(error.startsWith("vellomar: ")) << error.toStdString();

    // A settings file's address is held to the same rule; the command line overrides it.
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("vellomar.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[server]\nurl=http://games.example.org\n");
    // Closing writes out the buffered text, so the game finds the whole file when it starts.
    file.close();
    // The same QProcess can start again because its first run has finished. No server is given on
    // the command line, so the address in the file counts.
    game.start(QStringLiteral(VELLOMAR_BIN_DIR "/vellomar"), {QStringLiteral("--settings"), ini});
    ASSERT_TRUE(game.waitForFinished(10'000));
    EXPECT_EQ(game.exitCode(), 2);
    // The message names the setting by group and key, which tells the user which entry to change.
    EXPECT_TRUE(game.readAllStandardError().contains("server/url"));
}

} // namespace
} // namespace vellomar
