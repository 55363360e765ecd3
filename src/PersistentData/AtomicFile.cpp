/*
 * Replaces a file's content so that its name leads to either the old bytes or the new ones, reads
 * files back under a size limit, and makes or probes the folders that hold them. A replacement
 * runs in a fixed order: create, write, sync, close, rename, sync the folder. Until the rename
 * takes effect the target is untouched, and after it the new file is in place even if the folder
 * sync then throws. System calls report through errno, which is copied before cleanup can change
 * it.
 */
#include "PersistentData/AtomicFile.h"

#include "PersistentData/StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellomar {
namespace {

// A saved picture set of 28 pictures is a few megabytes; nothing the game writes comes near,
// and a larger file is refused before it is parsed.
constexpr qint64 kMaxFileSize = qint64(64) << 20;

// Takes the error number as an argument because cleanup calls made before it may overwrite errno.
[[noreturn]] void failed(const QString& path, const char* step, int error)
{
    throw StoreError(QStringLiteral("could not %1 %2: %3")
                         .arg(QLatin1String(step), path, QString::fromLocal8Bit(std::strerror(error)))
                         .toStdString());
}

// Sets errno as a full disk would, so a test's fault takes the same error path as a real one.
// Callers test it ahead of the system call, which is then skipped.
bool faulty(const WriteFaults* faults, WriteStep step)
{
    if (faults && faults->fail && faults->fail(step)) {
        errno = ENOSPC;
        return true;
    }
    return false;
}

} // namespace

void writeAtomically(const QString& path, const Bytes& bytes, const WriteFaults* faults)
{
    const QByteArray target = QFile::encodeName(path);
    // Beside the target, hence on the same file system, which rename requires.
    const QByteArray temporary = target + ".tmp";
    const auto abandon = [&](int descriptor, const char* step) {
        const int error = errno;
        if (descriptor >= 0)
            ::close(descriptor);
        ::unlink(temporary.constData());
        failed(path, step, error);
    };

    // O_TRUNC empties a temporary file left by an interrupted run, and O_NOFOLLOW makes the open
    // fail when the name is a symbolic link.
    const int fd = faulty(faults, WriteStep::Open)
        ? -1
        : ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        failed(path, "create", error);
    }
    std::size_t done = 0;
    // One call may take fewer bytes than offered: if 4,096 of 10,000 are taken, the next call
    // offers the other 5,904.
    while (done < bytes.size()) {
        const ssize_t n = faulty(faults, WriteStep::Write) ? -1 : ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            abandon(fd, "write");
        done += std::size_t(n);
    }
    // Must precede the rename, or a power cut could leave the target's name on a file whose bytes
    // never reached the disk.
    if (faulty(faults, WriteStep::Sync) || ::fsync(fd) != 0)
        abandon(fd, "sync");
    if (faulty(faults, WriteStep::Close) || ::close(fd) != 0)
        abandon(-1, "close");
    if (faulty(faults, WriteStep::Rename) || ::rename(temporary.constData(), target.constData()) != 0)
        abandon(-1, "replace");

    // The rename is the commit; syncing the folder makes it last through a power cut.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = dir >= 0 && !faulty(faults, WriteStep::SyncFolder) && ::fsync(dir) == 0;
    const int error = errno;
    if (dir >= 0)
        ::close(dir);
    if (!synced)
        failed(path, "sync the folder of", error);
}

std::optional<Bytes> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(QStringLiteral("could not open %1: %2").arg(path, file.errorString()).toStdString());
    // Checked before readAll, so an oversized file is not loaded into memory; exactly 64 MiB still
    // passes.
    if (file.size() > kMaxFileSize)
        throw StoreError(QStringLiteral("%1 is too large").arg(path).toStdString());
    const QByteArray data = file.readAll();
    // A failed readAll just returns what it got, so only the error state tells a cut-off read from
    // a whole file.
    if (file.error() != QFileDevice::NoError)
        throw StoreError(QStringLiteral("could not read %1: %2").arg(path, file.errorString()).toStdString());
    return Bytes(data.begin(), data.end());
}

QString folderWriteProblem(const QString& path)
{
    const QString folder = QDir(path).absolutePath();
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("it is a file, not a folder");
    if (!info.exists()) {
        // One level at a time, so that the level that cannot be made says why.
        QStringList missing;
        QString existing = folder;
        // With only /a present, /a/b/c leaves b and c in `missing` and /a in `existing`. The
        // second test ends the climb at the root, which is its own parent.
        while (!QFileInfo::exists(existing) && existing != QFileInfo(existing).absolutePath()) {
            missing.prepend(QFileInfo(existing).fileName());
            existing = QFileInfo(existing).absolutePath();
        }
        for (qsizetype i = 0; i < missing.size(); ++i) {
            existing += '/' + missing[i];
            const bool last = i + 1 == missing.size();
            if (::mkdir(QFile::encodeName(existing).constData(), last ? S_IRWXU : 0777) != 0)
                return QString::fromLocal8Bit(std::strerror(errno));
        }
    }
    // Creating a real file also finds what permission bits do not show, such as a read-only mount.
    // mkstemp fills in the X's in place and picks an unused name.
    QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.write-check-XXXXXX"));
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.constData());
    return {};
}

void prepareFolder(const QString& path)
{
    // A folder that is there already (one named by --data-dir) keeps the access it has.
    if (QFileInfo(path).isDir())
        return;
    if (!QDir().mkpath(path))
        throw StoreError(QStringLiteral("could not create the folder %1").arg(path).toStdString());
    if (::chmod(QFile::encodeName(path).constData(), S_IRWXU) != 0)
        failed(path, "restrict", errno);
}

} // namespace vellomar
