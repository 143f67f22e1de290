/*
 * Builds the benchmark package in memory, saves it to a temporary folder that lasts until the
 * process exits, and hands out its path.
 */
#include "bench/benchpackage.h"

#include "platform/files/filereads.h"
#include "tools/content/formats/picture_package.h"

#include <QDir>
#include <QTemporaryDir>
#include <vector>

namespace bench {

QString pictureName(int k) { return QStringLiteral("kuva %1.jpg").arg(k, 4, 10, QLatin1Char('0')); }

// Only the first call in a process runs entryBytes; later callers get the same file whatever they
// pass.
const QString& packagePath(const std::function<QByteArray(int k)>& entryBytes) {
  static QTemporaryDir dir;
  static const QString path = [&] {
    std::vector<content::PackageEntry> entries;
    entries.reserve(packageEntryCount);
    for (int k = 1; k <= packageEntryCount; ++k)
      entries.push_back({QStringLiteral("kuvat\\aihe%1\\").arg(k % 40) + pictureName(k), entryBytes(k)});
    const QString p = QDir(dir.path()).filePath(QStringLiteral("ISO.KIZ"));
    platform::saveFileAtomically(p, *content::writeKuvapaketti(entries, nullptr));
    return p;
  }();
  return path;
}

}  // namespace bench
