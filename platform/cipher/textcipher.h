#pragma once
// The text library every program shares for its enciphered content and the
// texts it stores or sends. Length-preserving; a text with no NUL byte never
// enciphers to one, so callers may strip NULs; identical in all programs.
// NUL bytes pass through unchanged.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

void encipherInPlace(QByteArray& bytes);
void decipherInPlace(QByteArray& bytes);

// The plain text of a whole enciphered file (cp1252 decoded), or nothing when
// the file cannot be read.
std::optional<QString> decipherFile(const QString& programPath);
// cp1252 bytes of the text, enciphered.
QByteArray encipherText(const QString& text);
QString decipherText(const QByteArray& enciphered);

}  // namespace platform
