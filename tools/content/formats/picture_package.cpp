/*
 * Builds a package in memory from a list of entries, and reads one back from disk. Writing checks
 * the entries while it gathers the directory text, so both header positions are known before the
 * first byte is put out. Reading tests the header against the file size first and only then calls
 * the mFileHandle functions, whose answers must agree with it. The result holds an extent for each
 * slot, and readPackageEntry needs it together with the same, unchanged file. Positions in the
 * format count from 1 and file offsets from 0, hence the many "- 1" terms.
 */
#include "tools/content/formats/picture_package.h"

#include "engine/shell/mFileHandle.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"
#include "platform/text/cp1252.h"
#include "tools/content/formats/text_encoding.h"

#include <QSet>
#include <limits>

namespace content {

namespace {

// P1, P2 and the slots are signed 32-bit numbers, so no position may go beyond this.
constexpr std::int64_t largestPackage = std::numeric_limits<std::int32_t>::max();

// Lowest byte first: 265 becomes 09 01 00 00. The shifts are done on the unsigned value so that a
// negative one gives its plain bit pattern.
void appendInt32(QByteArray& out, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.append(static_cast<char>((u >> (8 * i)) & 0xff));
}

// Starts at the highest byte so that the one at "at" ends up lowest. The caller must make sure
// that at + 3 is still inside the array.
std::int32_t int32At(const QByteArray& bytes, qsizetype at) {
  std::uint32_t u = 0;
  for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
  return static_cast<std::int32_t>(u);
}

// Slot k is stored forward-shifted with start 4(k - 1), so that the engine's
// reverse shift of the same start gives the value back.
QByteArray storedSlot(std::int32_t value, int k) {
  QByteArray raw;
  appendInt32(raw, value);
  const QString shifted = mFileHandle::Sekoita_merkit(mFileHandle::Tavut_tekstiksi(raw), 4 * (k - 1));
  return platform::toCp1252(shifted);
}

// The directory text uses ";" and line breaks as separators, so a path holding one could not be
// split off again. toStoredText serves only as a test here; its result is dropped. error must not
// be null.
bool checkStoredPath(const QString& path, QString* error) {
  if (path.isEmpty()) {
    *error = QStringLiteral("an entry has an empty stored path");
    return false;
  }
  if (path.contains(QLatin1Char(';')) || path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
    *error = QStringLiteral("stored path \"%1\" holds \";\" or a line break").arg(path);
    return false;
  }
  QString why;
  if (!toStoredText(path, &why)) {
    *error = QStringLiteral("stored path \"%1\": %2").arg(path, why);
    return false;
  }
  return true;
}

// "a.jpg;12x" gives slot 12, because the digits end at the first other character, and "a.jpg;"
// gives 0. With two semicolons the path is still cut at the first one, but the slot stays 0.
DirectoryLine parseDirectoryLine(const QString& line) {
  DirectoryLine parsed;
  const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
  parsed.storedPath = semicolon < 0 ? line : line.left(semicolon);
  if (semicolon < 0 || line.count(QLatin1Char(';')) != 1) return parsed;
  std::int64_t number = 0;
  // isDigit also accepts digits of other scripts; the limit of 128 keeps the subtraction of '0'
  // right.
  for (qsizetype i = semicolon + 1; i < line.size() && line.at(i).isDigit() && line.at(i).unicode() < 128; ++i) {
    number = number * 10 + (line.at(i).unicode() - '0');
    // Leaving at the first value above the 32-bit range keeps a long row of digits from
    // overflowing the 64-bit sum; the line after the loop then clamps it to 2147483647.
    if (number > std::numeric_limits<std::int32_t>::max()) break;
  }
  parsed.slot = static_cast<std::int32_t>(std::min<std::int64_t>(number, std::numeric_limits<std::int32_t>::max()));
  return parsed;
}

}  // namespace

std::optional<QByteArray> writeKuvapaketti(const std::vector<PackageEntry>& entries, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  if (entries.empty()) {
    *error = QStringLiteral("a package needs at least one entry");
    return std::nullopt;
  }
  const auto n = static_cast<std::int64_t>(entries.size());
  QString directory;
  std::int64_t dataSize = 0;
  QSet<QString> paths;
  for (std::int64_t k = 1; k <= n; ++k) {
    const PackageEntry& entry = entries[static_cast<std::size_t>(k - 1)];
    if (!checkStoredPath(entry.storedPath, error)) return std::nullopt;
    // The readers compare names regardless of case; a second entry of the
    // same path could never be found.
    if (paths.contains(entry.storedPath.toLower())) {
      *error = QStringLiteral("stored path \"%1\" is given twice").arg(entry.storedPath);
      return std::nullopt;
    }
    paths.insert(entry.storedPath.toLower());
    if (entry.bytes.isEmpty()) {
      *error = QStringLiteral("entry \"%1\" is empty").arg(entry.storedPath);
      return std::nullopt;
    }
    directory += entry.storedPath + QLatin1Char(';') + QString::number(k) + QLatin1Char('\n');
    dataSize += entry.bytes.size();
  }
  QByteArray directoryBytes = platform::toCp1252(directory);
  // The header takes 8 bytes and each slot 4, so with three entries the directory starts at
  // position 21.
  const std::int64_t p1 = 9 + 4 * n;
  // The length is taken before enciphering, so the cipher has to keep it. p2 - 1 is then both the
  // count of bytes before the data and the data's file offset.
  const std::int64_t p2 = p1 + directoryBytes.size();
  // Must come before the casts to 32 bits below, which rely on this bound.
  if (p2 - 1 + dataSize > largestPackage) {
    *error = QStringLiteral("the package would exceed 2 GB");
    return std::nullopt;
  }
  platform::encipherInPlace(directoryBytes);

  QByteArray out;
  out.reserve(static_cast<qsizetype>(p2 - 1 + dataSize));
  appendInt32(out, static_cast<std::int32_t>(p1));
  appendInt32(out, static_cast<std::int32_t>(p2));
  // Starts count from 1 within the data area, which leaves 0 free to mean an empty slot. Entries
  // of 10, 1 and 257 bytes start at 1, 11 and 12.
  std::int64_t start = 1;
  for (std::int64_t k = 1; k <= n; ++k) {
    out += storedSlot(static_cast<std::int32_t>(start), static_cast<int>(k));
    start += entries[static_cast<std::size_t>(k - 1)].bytes.size();
  }
  out += directoryBytes;
  for (const PackageEntry& entry : entries) out += entry.bytes;
  return out;
}

std::optional<PackageContents> readKuvapaketti(const QString& path, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  PackageContents c;
  c.fileSize = platform::fileSize(path);
  if (c.fileSize < 0) {
    *error = QStringLiteral("%1: no such file").arg(path);
    return std::nullopt;
  }
  QByteArray header;
  if (c.fileSize < 8 || platform::readFileRange(path, 0, 8, header) != platform::ReadOk) {
    *error = QStringLiteral("%1: shorter than the 8-byte header").arg(path);
    return std::nullopt;
  }
  c.p1 = int32At(header, 0);
  c.p2 = int32At(header, 4);
  // P1 - 9 must be a whole number of 4-byte slots. P2 may equal P1, and the data area may be
  // empty. Together the tests keep the slot table and directory inside the file, which also bounds
  // n.
  if (c.p1 < 9 || (c.p1 - 9) % 4 != 0 || c.p2 < c.p1 || c.p2 - 1 > c.fileSize) {
    *error = QStringLiteral("%1: header P1 = %2, P2 = %3 does not fit a file of %4 bytes")
                 .arg(path)
                 .arg(c.p1)
                 .arg(c.p2)
                 .arg(c.fileSize);
    return std::nullopt;
  }
  const int n = (c.p1 - 9) / 4;
  // The engine counts the slots by the length of the first directory's text.
  const qsizetype engineSlots = mFileHandle::Lue_alkuhakemisto(path).size() / 4;
  if (engineSlots != n) {
    *error = QStringLiteral("%1: the engine counts %2 slots, the header %3").arg(path).arg(engineSlots).arg(n);
    return std::nullopt;
  }
  if (mFileHandle::Hakemiston_loppu(path) != c.p2 - 1) {
    *error = QStringLiteral("%1: the engine reads another end of the directory").arg(path);
    return std::nullopt;
  }
  const std::int64_t dataStart = c.p2 - 1;
  const std::int64_t dataLength = c.fileSize - dataStart;
  for (int k = 1; k <= n; ++k) {
    const std::int32_t slot = mFileHandle::Lue_paketin_osoite(path, k);
    // 0 passes as an empty slot; dataLength itself is the last byte of the file.
    if (slot < 0 || slot > dataLength) {
      *error = QStringLiteral("%1: slot %2 = %3 lies outside the data area of %4 bytes")
                   .arg(path)
                   .arg(k)
                   .arg(slot)
                   .arg(dataLength);
      return std::nullopt;
    }
    c.slotTable.push_back(slot);
  }
  c.directory = mFileHandle::Lue_loppuhakemisto(path);
  const QStringList parts = c.directory.split(QLatin1Char('\n'));
  for (const QString& line : parts) {
    // The LF after the last line leaves an empty part at the end. Other blank lines are dropped
    // too, so a line's index need not match its slot number.
    if (line.isEmpty()) continue;
    c.lines.push_back(parseDirectoryLine(line));
  }
  for (int k = 1; k <= n; ++k) {
    PackageContents::Extent extent;
    const std::int32_t slot = c.slotTable[static_cast<std::size_t>(k - 1)];
    if (slot != 0) {
      extent.offset = slot + dataStart - 1;
      std::int64_t end = c.fileSize;
      // An entry ends where the next filled slot starts, or at the end of the file. With slots 1,
      // 0 and 12 the first entry has 11 bytes. A later slot with a smaller start gives a negative
      // length, which readPackageEntry refuses.
      for (int j = k + 1; j <= n; ++j) {
        const std::int32_t next = c.slotTable[static_cast<std::size_t>(j - 1)];
        if (next != 0) {
          end = next + dataStart - 1;
          break;
        }
      }
      extent.length = end - extent.offset;
    }
    c.extents.push_back(extent);
  }
  return c;
}

std::optional<QByteArray> readPackageEntry(const QString& path, const PackageContents& contents, int slot,
                                           QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  if (slot < 1 || slot > static_cast<int>(contents.extents.size())) {
    *error = QStringLiteral("%1: no slot %2").arg(path).arg(slot);
    return std::nullopt;
  }
  const auto& extent = contents.extents[static_cast<std::size_t>(slot - 1)];
  // An empty slot keeps the default extent of length 0.
  if (contents.slotTable[static_cast<std::size_t>(slot - 1)] == 0 || extent.length <= 0) {
    *error = QStringLiteral("%1: slot %2 holds no readable entry").arg(path).arg(slot);
    return std::nullopt;
  }
  QByteArray bytes;
  if (platform::readFileRange(path, extent.offset, extent.length, bytes) != platform::ReadOk) {
    *error = QStringLiteral("%1: cannot read the entry of slot %2").arg(path).arg(slot);
    return std::nullopt;
  }
  return bytes;
}

}  // namespace content
