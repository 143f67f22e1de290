#pragma once
// Reading whole files and byte ranges through the path resolver.
#include "platform/files/filestamp.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// The whole file, or nothing when it is missing or unreadable.
std::optional<QByteArray> readWholeFile(const QString& programPath);
std::int64_t fileSize(const QString& programPath);  // -1 when missing

// A byte range into out, with the original's failure codes:
// 0 ok, -4 cannot open, -5 cannot seek, -6 cannot allocate, -8 short read,
// -9 cannot close. On -4..-6 out is empty; on -8 it holds the bytes of the
// range that lie in the file. An offset at or beyond the end is a short
// read, even for length 0; a negative offset cannot seek; a negative length
// or one above 1 GiB cannot allocate. The range is checked against the
// file's size before anything is allocated, so a damaged table cannot make
// a reader allocate more than the file holds.
enum ReadRangeResult : int { ReadOk = 0, CannotOpen = -4, CannotSeek = -5, CannotAllocate = -6,
                             ShortRead = -8, CannotClose = -9 };
int readFileRange(const QString& programPath, std::int64_t offset, std::int64_t length, QByteArray& out);

// Writes beside the target, then renames over it, so that a failed or
// interrupted save leaves the old file whole. False on any failure; a missing
// folder is not created.
bool saveFileAtomically(const QString& programPath, const QByteArray& bytes);

bool removeFile(const QString& programPath);

// What a cache keeps of a file to tell whether it changed since it was read
// (size, change times, device, inode); exists is false for a missing file.
using FileStamp = files_detail::FileStamp;
FileStamp fileStamp(const QString& programPath);

}  // namespace platform
