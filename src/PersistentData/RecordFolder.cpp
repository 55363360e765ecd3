/*
 * Does the file work beneath the typed record reads and writes, all inside one folder. File names
 * are joined to the folder as they are, so callers must pass plain names that they have checked.
 */
#include "PersistentData/RecordFolder.h"

#include "PersistentData/Log.h"
#include "PersistentData/StoreError.h"

#include <QDir>
#include <QFile>

// QtInfoMsg is the lowest level on by default; qCDebug lines need a logging rule to appear.
Q_LOGGING_CATEGORY(lcPersistentData, "vellomar.persistentdata", QtInfoMsg)

namespace vellomar {

// The path is made absolute once, so a later change of working directory does not move the folder.
RecordFolder::RecordFolder(QString folder, bool create)
    : m_folder(QDir(folder).absolutePath())
{
    if (create)
        prepareFolder(m_folder);
}

bool RecordFolder::exists(const QString& fileName) const
{
    return QFile::exists(path(fileName));
}

void RecordFolder::writeBytes(const QString& fileName, const Bytes& bytes) const
{
    // Covers a folder whose creation was left to the first write, and one deleted since.
    if (!QFile::exists(m_folder))
        prepareFolder(m_folder);
    writeAtomically(path(fileName), bytes, &faults);
}

void RecordFolder::remove(const QString& fileName) const
{
    QFile file(path(fileName));
    if (file.exists() && !file.remove())
        throw StoreError(
            QStringLiteral("could not delete %1: %2").arg(file.fileName(), file.errorString()).toStdString());
}

void RecordFolder::discard(const QString& fileName) const
{
    try {
        remove(fileName);
    } catch (const StoreError& e) {
        qCInfo(lcPersistentData) << e.what();
    }
}

void RecordFolder::keepAside(const QString& fileName) const
{
    const std::optional<Bytes> bytes = readWhole(path(fileName));
    if (!bytes)
        return;
    QString aside = fileName + QStringLiteral(".unreadable");
    // Tries the suffixes .unreadable, .unreadable-2, .unreadable-3 and so on until a name is free.
    // Read and write errors leave as StoreError, unlike in `discard`.
    for (int n = 2; exists(aside); ++n) {
        // Every start reads the file again until a save replaces it: one copy of it is enough.
        if (readWhole(path(aside)) == bytes)
            return;
        aside = fileName + QStringLiteral(".unreadable-%1").arg(n);
    }
    writeBytes(aside, *bytes);
    qCInfo(lcPersistentData) << "kept the unreadable" << fileName << "as" << aside;
}

void RecordFolder::unreadable(const QString& fileName, const char* why) const
{
    qCInfo(lcPersistentData) << fileName << "is unreadable:" << why;
}

} // namespace vellomar
