#pragma once
// Storage that fails under a folder, for tests: every write this layer makes
// below the folder fails as it does on a full disk (a file may be created but
// takes no bytes) or in a read-only folder (nothing is created, replaced or
// removed). The programs' own save paths then meet the fault where a real
// disk would give it, on every file system the tests run on.
#include <QString>

namespace platform {

enum class StorageFault { None, DiskFull, ReadOnly };

// localFolder is a local path; StorageFault::None lifts its fault.
void setStorageFault(const QString& localFolder, StorageFault fault);
void clearStorageFaults();

// Creates one folder whose parent exists; true when the folder is there
// afterwards (also when another program made it a moment ago). Missing
// parents are never made here: a register that has gone away stays gone.
bool createFolder(const QString& programPath);

namespace files_detail {

// The fault for a local path (the nearest faulty folder above it).
StorageFault storageFaultAt(const QString& localPath);
// True when a write of `bytes` bytes creating or replacing the file at
// localPath must fail.
bool writeRefused(const QString& localPath, qsizetype bytes);

}  // namespace files_detail

}  // namespace platform
