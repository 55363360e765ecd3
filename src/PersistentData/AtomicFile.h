#pragma once

#include "DataStructs/Types.h"

#include <QString>

#include <functional>
#include <optional>

namespace vellomar {

/// The steps of replacing a file; a test fails any one of them to show that the old file or
/// the new one is left whole, never a mix or nothing.
enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder };

struct WriteFaults {
    std::function<bool(WriteStep)> fail; ///< true makes that step fail as a full disk would
};

/// Replaces the file with the bytes: a temporary file beside it, written, synced and renamed
/// over it, then the folder synced. For the owner only. Throws StoreError; on failure the old
/// file stays as it was and the temporary file is gone.
void writeAtomically(const QString& path, const Bytes& bytes, const WriteFaults* faults = nullptr);

/// The whole file; absent when it does not exist. Throws StoreError when it exists but cannot be
/// read or is larger than any file the game writes.
std::optional<Bytes> readWhole(const QString& path);

/// Creates the folder and its parents when missing, the folder itself for its owner only.
void prepareFolder(const QString& path);

/// Why no file can be written in the folder (made first, as prepareFolder makes it, when
/// missing), in the system's words; empty when one can.
[[nodiscard]] QString folderWriteProblem(const QString& path);

} // namespace vellomar
