/*
 * Converts between UTF-8 sources and stored cp1252 texts. The way in is strict and has two steps,
 * decoding and then checking while line ends are rewritten; the way back accepts whatever bytes it
 * gets. `error` may be null in both checks.
 */
#include "tools/content/formats/text_encoding.h"

#include "platform/text/cp1252.h"

#include <QStringDecoder>

namespace content {

std::optional<QString> decodeUtf8Source(const QByteArray& bytes, QString* error) {
  // Stateless decoding counts a sequence cut off at the end as an error instead of waiting for
  // more bytes.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) {
    if (error) *error = QStringLiteral("not valid UTF-8");
    return std::nullopt;
  }
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}

std::optional<QByteArray> toStoredText(const QString& text, QString* error) {
  QString crlf;
  crlf.reserve(text.size() + text.size() / 16);
  int line = 1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\r')) {
      // The CR is dropped here and the LF after it writes both characters, so "a\r\nb" and "a\nb"
      // give the same bytes.
      if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) continue;
      if (error) *error = QStringLiteral("line %1: a carriage return without a line feed").arg(line);
      return std::nullopt;
    }
    if (c == QLatin1Char('\n')) {
      crlf += QLatin1String("\r\n");
      ++line;
      continue;
    }
    if (c.unicode() == 0) {
      if (error) *error = QStringLiteral("line %1: a NUL character").arg(line);
      return std::nullopt;
    }
    bool ok = false;
    // Checked one by one, since the conversion at the end reports no failure.
    platform::charToCp1252(c, &ok);
    if (!ok) {
      if (error)
        *error = QStringLiteral("line %1: the character U+%2 has no cp1252 code")
                     .arg(line)
                     .arg(c.unicode(), 4, 16, QLatin1Char('0'));
      return std::nullopt;
    }
    crlf += c;
  }
  return platform::toCp1252(crlf);
}

QString fromStoredText(const QByteArray& bytes) {
  QString text = platform::fromCp1252(bytes);
  // Line feeds or carriage returns that stand alone are left as they are.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text;
}

}  // namespace content
