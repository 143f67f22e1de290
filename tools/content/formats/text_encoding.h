#pragma once
// Turning the UTF-8 sources into the stored form of the programs' texts:
// cp1252 bytes with CR LF line ends. The sources are checked instead of
// letting the ANSI conversion turn unknown characters into '?'.
#include <QByteArray>
#include <QString>
#include <optional>

namespace content {

// The UTF-8 source text with a leading byte-order mark removed; nothing (and
// the reason) when the bytes are not valid UTF-8.
std::optional<QString> decodeUtf8Source(const QByteArray& bytes, QString* error);

// LF and CR LF line ends become CR LF. A lone CR, a NUL or a character that
// cp1252 cannot hold is refused (with its line number), since the programs
// would read such a text differently from its source.
std::optional<QByteArray> toStoredText(const QString& text, QString* error);

// The stored bytes back to the source form: cp1252 decoded, CR LF as LF.
QString fromStoredText(const QByteArray& bytes);

}  // namespace content
