/*
 * Converts text to the stored form of line and settings files, and splits line-based sources into
 * numbered lines. Line files pass through the same text conversion as settings files and are then
 * enciphered; decoding undoes the two steps in reverse order.
 */
#include "tools/content/formats/lines_file.h"

#include "platform/cipher/textcipher.h"
#include "tools/content/formats/text_encoding.h"

#include <QStringList>

namespace content {

std::optional<QByteArray> encodeLinesFile(const QString& text, QString* error) {
  // One more than the breaks: "a\nb\n" counts as 3 lines, and an empty text as 1.
  const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
  if (lines > largestLineCount) {
    if (error) *error = QStringLiteral("%1 lines; the programs read at most %2").arg(lines).arg(largestLineCount);
    return std::nullopt;
  }
  auto bytes = toStoredText(text, error);
  if (!bytes) return std::nullopt;
  platform::encipherInPlace(*bytes);
  return bytes;
}

QString decodeLinesFile(const QByteArray& stored) {
  // A copy, because deciphering works in place and the caller's bytes stay as they are.
  QByteArray bytes = stored;
  platform::decipherInPlace(bytes);
  return fromStoredText(bytes);
}

std::optional<QByteArray> encodeIniFile(const QString& text, QString* error) { return toStoredText(text, error); }

std::vector<SourceLine> sourceLines(const QString& source) {
  std::vector<SourceLine> out;
  const QStringList lines = source.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // Only a "#" in the first column makes a comment here; an indented one is kept as text.
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    out.push_back({i + 1, line});
  }
  return out;
}

std::vector<SourceLine> trimmedSourceLines(const QString& source) {
  std::vector<SourceLine> out;
  const QStringList lines = source.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    out.push_back({i + 1, line});
  }
  return out;
}

}  // namespace content
