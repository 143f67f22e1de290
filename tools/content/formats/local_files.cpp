/*
 * Reads a local file as raw bytes or as decoded UTF-8 text. Both functions write to error without
 * testing it, so callers must pass a valid pointer.
 */
#include "tools/content/formats/local_files.h"

#include "tools/content/formats/text_encoding.h"

#include <QFile>

namespace content {

std::optional<QByteArray> readLocalFile(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("%1: cannot read").arg(path);
    return std::nullopt;
  }
  return file.readAll();
}

std::optional<QString> readSourceText(const QString& path, QString* error) {
  auto bytes = readLocalFile(path, error);
  if (!bytes) return std::nullopt;
  QString why;
  auto text = decodeUtf8Source(*bytes, &why);
  // The decoder knows nothing of the file, so the path is put before its reason here.
  if (!text) *error = QStringLiteral("%1: %2").arg(path, why);
  return text;
}

}  // namespace content
