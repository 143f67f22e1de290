#pragma once
// The picture package `Kuvapaketti` (".kiz" and the skin packages): two
// 32-bit header positions P1 and P2, a slot table stored under the
// character shift, the enciphered directory text of LF-ended "path;slot"
// lines, then the entries' bytes back to back.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace content {

struct PackageEntry {
  QString storedPath;  // components separated by "\", the picture's name last
  QByteArray bytes;
};

// Entry k (from 1) gets slot k. Refuses an empty package, an empty entry (the
// readers cannot read one back), a stored path given twice (in any case), a stored path that is empty, holds ";" or a
// line break or has no cp1252 form, and a package beyond 2 GB.
std::optional<QByteArray> writeKuvapaketti(const std::vector<PackageEntry>& entries, QString* error);

struct DirectoryLine {
  QString storedPath;
  std::int32_t slot = 0;  // 0 when the line does not have exactly one ";"
};

struct PackageContents {
  std::int32_t p1 = 0;
  std::int32_t p2 = 0;
  std::int64_t fileSize = 0;
  std::vector<std::int32_t> slotTable;  // index k - 1 holds slot k, un-shifted
  QString directory;                // deciphered directory text
  std::vector<DirectoryLine> lines;
  // File offset and length of each slot's entry as the engine's JPEG reader
  // delimits it; a length of 0 or less (or an empty slot) cannot be read.
  struct Extent {
    std::int64_t offset = 0;
    std::int64_t length = 0;
  };
  std::vector<Extent> extents;
};

// Reads a package through the engine's own primitives, after checking the
// header against the file so that a damaged file gives an error, not a read
// outside it.
std::optional<PackageContents> readKuvapaketti(const QString& path, QString* error);
std::optional<QByteArray> readPackageEntry(const QString& path, const PackageContents& contents, int slot,
                                           QString* error);

}  // namespace content
