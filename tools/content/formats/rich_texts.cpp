/*
 * Compiles readable rich texts to the enciphered stored form and turns stored texts back into
 * readable ones. Both directions pass through a RichDocument: a text that does not load is
 * refused, and what comes out is the document's own saved form, not the input's characters. The
 * last two functions choose by file name between this path and the picture path. A failure gives
 * an empty result with its reason in `error`, which must not be null.
 */
#include "tools/content/formats/rich_texts.h"

#include "platform/cipher/textcipher.h"
#include "platform/richtext/richdocument.h"
#include "platform/richtext/storedtext.h"
#include "tools/content/formats/local_files.h"
#include "tools/content/formats/svg_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace content {

bool isRichTextSource(const QString& fileName) { return fileName.endsWith(richTextSuffix, Qt::CaseInsensitive); }

std::optional<QByteArray> compileRichText(const QString& sourcePath, QString* error) {
  auto text = readSourceText(sourcePath, error);
  if (!text) return std::nullopt;
  const QDir folder = QFileInfo(sourcePath).dir();
  // The exact name wins over the drawn one. For "kuva.jpg" the file itself is tried first, then
  // "kuva.jpg.svg"; the reader still gets "kuva.jpg" as the stored name, whose extension picks the
  // format to encode.
  const platform::storedtext::PictureFiles files = [&](const QString& file, QString* why) -> std::optional<QByteArray> {
    const QString path = folder.filePath(file);
    if (QFileInfo(path).isFile()) return readPictureSource(path, file, why);
    if (QFileInfo(path + QStringLiteral(".svg")).isFile())
      return readPictureSource(path + QStringLiteral(".svg"), file, why);
    *why = QStringLiteral("no such file beside the source");
    return std::nullopt;
  };
  platform::RichDocument document;
  QString why;
  if (!platform::storedtext::load(document, *text, files, &why)) {
    *error = QStringLiteral("%1: %2").arg(sourcePath, why);
    return std::nullopt;
  }
  // The stored form is ASCII, so its cp1252 bytes are its characters.
  return platform::encipherText(document.save());
}

std::optional<QString> dumpRichText(const QByteArray& enciphered, QString* error) {
  const QString text = platform::decipherText(enciphered);
  platform::RichDocument document;
  QString why;
  if (!document.load(text, platform::TextFormat::Rich, &why)) {
    *error = QStringLiteral("not a stored rich text: %1").arg(why);
    return std::nullopt;
  }
  QString out = document.save();
  static const QRegularExpression picture(QStringLiteral("(<picture [^>]*)>\\s*([A-Za-z0-9+/=\\s]*)</picture>"));
  QString shown;
  qsizetype last = 0;
  for (auto it = picture.globalMatch(out); it.hasNext();) {
    const auto match = it.next();
    // The base64 text may be broken over lines, so all white space goes before decoding; the size
    // shown is that of the decoded picture.
    const QByteArray base64 = match.captured(2).toLatin1().simplified().replace(' ', QByteArray());
    shown += out.mid(last, match.capturedStart() - last);
    shown += match.captured(1) + QStringLiteral(" bytes=\"%1\"/>").arg(QByteArray::fromBase64(base64).size());
    last = match.capturedEnd();
  }
  shown += out.mid(last);
  // Letters beyond ASCII are shown as themselves.
  static const QRegularExpression reference(QStringLiteral("&#(\\d+);"));
  QString readable;
  last = 0;
  for (auto it = reference.globalMatch(shown); it.hasNext();) {
    const auto match = it.next();
    const char32_t code = match.captured(1).toUInt();
    // Codes below 0xA0 stay as references: "&#9;" remains, while "&#228;" becomes "ä". As `last`
    // does not move here, the skipped reference is copied along with the next piece.
    if (code < 0xA0) continue;
    readable += shown.mid(last, match.capturedStart() - last) + QString::fromUcs4(&code, 1);
    last = match.capturedEnd();
  }
  return readable + shown.mid(last);
}

QString storedEntryName(const QString& fileName) {
  if (isRichTextSource(fileName)) return fileName.left(fileName.size() - richTextSuffix.size());
  return storedPictureName(fileName);
}

std::optional<QByteArray> readEntrySource(const QString& sourcePath, const QString& storedName, QString* error) {
  if (isRichTextSource(sourcePath)) return compileRichText(sourcePath, error);
  return readPictureSource(sourcePath, storedName, error);
}

}  // namespace content
