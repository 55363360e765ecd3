// `cmake --install` of this build into a fresh prefix: both programs, the icon, and a desktop
// entry that the desktop accepts and that opens the game's invitation links.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomar {
namespace {

TEST(Install, PutsBothProgramsTheIconAndALinkHandlingDesktopEntry)
{
    // The folder and everything installed in it are removed when the test ends.
    QTemporaryDir prefix;
    QProcess install;
    install.start(QStringLiteral(VELLOMAR_CMAKE),
        {QStringLiteral("--install"), QStringLiteral(VELLOMAR_BUILD_DIR), QStringLiteral("--prefix"), prefix.path()});
    // Failures here end the test, as every later check reads files that the install step has to
    // put in place.
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    const QDir root(prefix.path());
    for (const char* program : {"bin/vellomar", "bin/vellomar-server"}) {
        const QFileInfo file(root.filePath(QString::fromLatin1(program)));
        EXPECT_TRUE(file.isFile() && file.isExecutable()) << program;
    }
    const QString icon = root.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/vellomar.svg"));
    QFile svg(icon);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << "no icon";
    // The file must begin with the svg element itself; an XML declaration or a comment before it
    // would fail here.
    EXPECT_TRUE(svg.readAll().startsWith("<svg"));

    const QString entry = root.filePath(QStringLiteral("share/applications/vellomar.desktop"));
    ASSERT_TRUE(QFileInfo::exists(entry));
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // A machine without the validator fails the test rather than skipping it, so the entry cannot
    // go unchecked unnoticed.
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-utils is missing (scripts/install-deps installs it)";
    QProcess validate;
    validate.start(validator, {entry});
    ASSERT_TRUE(validate.waitForFinished(10000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();

    // A desktop entry has the groups and key=value lines of an INI file, so QSettings can read it.
    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    // The desktop replaces %u with a single link, which suits a command line that takes one.
    EXPECT_EQ(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral("vellomar %u"));
    EXPECT_EQ(desktop.value(QStringLiteral("Icon")).toString(), QStringLiteral("vellomar"));
    // The key holds a list, so the scheme is looked for within it.
    EXPECT_TRUE(
        desktop.value(QStringLiteral("MimeType")).toString().contains(QStringLiteral("x-scheme-handler/vellomar")));
}

} // namespace
} // namespace vellomar
