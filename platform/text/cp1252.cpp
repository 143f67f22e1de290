/*
 * Converts between cp1252 bytes and UTF-16 by table lookup. The byte-to-character table is built
 * at compile time, and the reverse table is derived from it, so the two agree for all 256 codes.
 * The string functions and the single-character functions read the same tables.
 */
#include "platform/text/cp1252.h"

#include <array>

namespace platform {
namespace {

// 0x80..0x9F are the only codes where cp1252 differs from Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Starts as Latin-1, where code and character are equal, then overwrites 0x80 to 0x9F: entry 4 of
// the list makes 0x84 the character 0x201E.
constexpr std::array<char16_t, 256> makeToUnicode() {
  std::array<char16_t, 256> table{};
  for (int code = 0; code < 256; ++code) {
    table[code] = static_cast<char16_t>(code);
  }
  for (int i = 0; i < 32; ++i) {
    table[0x80 + i] = kHighControls[i];
  }
  return table;
}

// Every UTF-16 unit to its byte; '?' where there is none (told apart from a
// real '?' by the unit itself).
constexpr std::array<std::uint8_t, 65536> makeFromUnicode(const std::array<char16_t, 256>& toUnicode) {
  std::array<std::uint8_t, 65536> table{};
  for (auto& entry : table) {
    entry = '?';
  }
  // U+0080 keeps its '?', because byte 0x80 belongs to U+20AC.
  for (int code = 0; code < 256; ++code) {
    table[toUnicode[code]] = static_cast<std::uint8_t>(code);
  }
  return table;
}

constexpr std::array<char16_t, 256> kToUnicode = makeToUnicode();
constexpr std::array<std::uint8_t, 65536> kFromUnicode = makeFromUnicode(kToUnicode);

}  // namespace

QString fromCp1252(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    out[i] = QChar(kToUnicode[in[i]]);
  }
  return text;
}

QByteArray toCp1252(const QString& text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  const QChar* in = text.constData();
  char* out = bytes.data();
  qsizetype written = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = in[i].unicode();
    // A character beyond the BMP is one character, so one '?', not two.
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && in[i + 1].isLowSurrogate()) {
      // Skips the low half of the pair, which the '?' below already stands for.
      ++i;
      out[written++] = '?';
      continue;
    }
    out[written++] = static_cast<char>(kFromUnicode[unit]);
  }
  // The buffer was sized by UTF-16 units, so each pair leaves one byte over: "a😀b" has four units
  // but gives three bytes.
  bytes.truncate(written);
  return bytes;
}

QChar cp1252ToChar(std::uint8_t code) {
  return QChar(kToUnicode[code]);
}

std::uint8_t charToCp1252(QChar c, bool* ok) {
  // A '?' from the table is ambiguous, so success also depends on whether the character itself was
  // '?'.
  const std::uint8_t code = kFromUnicode[c.unicode()];
  if (ok) {
    *ok = code != '?' || c.unicode() == u'?';
  }
  return code;
}

}  // namespace platform
