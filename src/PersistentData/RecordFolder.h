#pragma once

#include "DataStructs/Nrbf.h"
#include "PersistentData/AtomicFile.h"

#include <QString>

#include <optional>

namespace vellomar {

/// What reading a record file found.
enum class FileState {
    Missing,
    Unreadable, ///< the bytes do not hold the record: a damaged file, or one of another record
    Failed, ///< the file could not be read at all (it stays: the fault may pass)
    Read,
};

template <class T> struct FileRead {
    FileState state = FileState::Missing;
    std::optional<T> record;
};

/// The data folder, and the record files in it: one record each, in its binary form.
class RecordFolder {
public:
    /// Creates the folder, for its owner only, when it is missing (or leaves that to the first
    /// write when `create` is false).
    explicit RecordFolder(QString folder, bool create = true);

    [[nodiscard]] const QString& folder() const { return m_folder; }
    [[nodiscard]] QString path(const QString& fileName) const { return m_folder + '/' + fileName; }
    [[nodiscard]] bool exists(const QString& fileName) const;

    /// Reads one record; the caller decides what becomes of a file that held none.
    template <class T> FileRead<T> read(const QString& fileName) const
    {
        std::optional<Bytes> bytes;
        try {
            bytes = readWhole(path(fileName));
        } catch (const std::exception& e) {
            unreadable(fileName, e.what());
            return {FileState::Failed, std::nullopt};
        }
        if (!bytes)
            return {FileState::Missing, std::nullopt};
        try {
            return {FileState::Read, fromNrbf<T>(*bytes)};
        } catch (const NrbfError& e) {
            unreadable(fileName, e.what());
            return {FileState::Unreadable, std::nullopt};
        }
    }

    /// Replaces the file with the record; throws StoreError and keeps the old file on failure.
    template <class T> void write(const QString& fileName, const T& record) const
    {
        writeBytes(fileName, toNrbf(record));
    }
    void writeBytes(const QString& fileName, const Bytes& bytes) const;

    /// Deletes the file when it exists; throws StoreError when it cannot.
    void remove(const QString& fileName) const;
    /// Deletes an unreadable file as a read does: a failure is logged, and the read goes on.
    void discard(const QString& fileName) const;

    /// Copies an unreadable file to a free name beside it, so that the next save does not
    /// destroy what a later version or a person could still recover.
    void keepAside(const QString& fileName) const;

    /// Faults for the saves, for tests.
    WriteFaults faults;

private:
    void unreadable(const QString& fileName, const char* why) const;

    QString m_folder;
};

} // namespace vellomar
