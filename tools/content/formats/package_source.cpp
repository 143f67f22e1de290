/*
 * Collects the entries of a package, each a stored name with its bytes, from a folder tree or from
 * a list file. A folder gives all its files in sorted order under names made from their relative
 * paths; a list gives the names and the order itself. Both take the bytes from readEntrySource,
 * and both refuse a source that yields no entries.
 */
#include "tools/content/formats/package_source.h"

#include "tools/content/formats/local_files.h"
#include "tools/content/formats/rich_texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace content {

namespace {

std::optional<std::vector<PackageEntry>> fromFolder(const QString& folder, QString* error) {
  QStringList relative;
  // Absolute, since relativeFilePath of a relative folder gives the path back.
  const QDir base(QFileInfo(folder).absoluteFilePath());
  // The iterator promises no order, so the names are gathered first and sorted before a file is
  // read.
  QDirIterator it(base.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) relative << base.relativeFilePath(it.next());
  // Plain code-unit order, so the bytes do not depend on the locale.
  std::sort(relative.begin(), relative.end());
  std::vector<PackageEntry> entries;
  for (const QString& name : relative) {
    // The file is read by its own name, but the entry goes by the stored one, which is also passed
    // to readEntrySource.
    const QString stored = storedEntryName(name);
    auto bytes = readEntrySource(base.filePath(name), stored, error);
    if (!bytes) return std::nullopt;
    // Stored names have "\" between components: "kuvat/a.bmp" goes in as "kuvat\a.bmp".
    entries.push_back({QString(stored).replace(QLatin1Char('/'), QLatin1Char('\\')), *bytes});
  }
  if (entries.empty()) {
    *error = QStringLiteral("%1: the folder holds no files").arg(folder);
    return std::nullopt;
  }
  return entries;
}

std::optional<std::vector<PackageEntry>> fromList(const QString& listPath, QString* error) {
  auto text = readSourceText(listPath, error);
  if (!text) return std::nullopt;
  // Files in the list are found relative to the list's own folder, not the working directory.
  const QDir base = QFileInfo(listPath).dir();
  std::vector<PackageEntry> entries;
  const QStringList lines = text->split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#'))) continue;
    // The first semicolon divides the line, so a stored path cannot contain one, though a file
    // name can.
    const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
    // Refuses a line with no semicolon (-1), with nothing before it (0) or with nothing after it.
    if (semicolon <= 0 || semicolon == line.size() - 1) {
      *error = QStringLiteral("%1 line %2: expected \"stored path;file\"").arg(listPath).arg(i + 1);
      return std::nullopt;
    }
    const QString stored = line.left(semicolon).trimmed();
    // Only the file's path has its separators changed, for the local disk; the stored path stays
    // as the list gives it, apart from the blanks around it.
    const QString file = line.mid(semicolon + 1).trimmed().replace(QLatin1Char('\\'), QLatin1Char('/'));
    auto bytes = readEntrySource(base.filePath(file), stored, error);
    // The message already in error is kept and the list's path and line number are put before it.
    if (!bytes) {
      *error = QStringLiteral("%1 line %2: %3").arg(listPath).arg(i + 1).arg(*error);
      return std::nullopt;
    }
    entries.push_back({stored, *bytes});
  }
  if (entries.empty()) {
    *error = QStringLiteral("%1: the list names no entries").arg(listPath);
    return std::nullopt;
  }
  return entries;
}

}  // namespace

std::optional<std::vector<PackageEntry>> collectPackageEntries(const QString& localSource, QString* error) {
  // The helpers write to error without testing it, so a null pointer is replaced here.
  QString ignored;
  if (!error) error = &ignored;
  const QFileInfo info(localSource);
  if (info.isDir()) return fromFolder(localSource, error);
  if (info.isFile()) return fromList(localSource, error);
  *error = QStringLiteral("%1: no such file or folder").arg(localSource);
  return std::nullopt;
}

}  // namespace content
