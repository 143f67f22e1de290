#pragma once
// Windows code page 1252, the byte encoding of every text the programs store.
// The five codes that cp1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 controls of the same number, as Windows does, so that all 256
// bytes survive a round trip.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstdint>

namespace platform {

QString fromCp1252(const QByteArray& bytes);
// Characters outside cp1252 become '?', as the ANSI conversion does.
QByteArray toCp1252(const QString& text);

QChar cp1252ToChar(std::uint8_t code);
// The cp1252 code of a character; '?' (63) and ok=false when it has none.
std::uint8_t charToCp1252(QChar c, bool* ok = nullptr);

}  // namespace platform
