#include "platform/cipher/textcipher.h"

#include "platform/files/filereads.h"
#include "platform/text/cp1252.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

// The scheme only keeps shipped content and stored texts from being read or
// edited by eye; it is a format constant shared by every program and every
// data file, not a secret.
constexpr std::array<std::uint8_t, 16> schedule = {0x4f, 0x72, 0x76, 0x69, 0x9d, 0x31, 0xc6, 0x5a,
                                                   0x17, 0xe3, 0x88, 0x2b, 0xf0, 0x6d, 0xb4, 0x0e};

// Key byte for position i, chained on the previous enciphered byte so that a
// change spreads along the text. Result in 0..254.
inline int keyAt(std::size_t i, std::uint8_t previous) {
  const unsigned mix = schedule[i % schedule.size()] + 131u * static_cast<unsigned>(i & 0xffff) +
                       7u * previous;
  return static_cast<int>(mix % 255u);
}

// Bytes 1..255 are rotated within 1..255, so a text with no NUL never gets
// one; NUL itself passes unchanged.
template <bool encipher>
void transform(QByteArray& bytes) {
  std::uint8_t previous = 0;
  char* data = bytes.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto in = static_cast<std::uint8_t>(data[i]);
    if (in == 0) continue;
    const int k = keyAt(static_cast<std::size_t>(i), previous);
    int out;
    if constexpr (encipher) {
      out = (in - 1 + k) % 255 + 1;
      previous = static_cast<std::uint8_t>(out);
    } else {
      out = (in - 1 - k + 255) % 255 + 1;
      previous = in;
    }
    data[i] = static_cast<char>(out);
  }
}

}  // namespace

void encipherInPlace(QByteArray& bytes) { transform<true>(bytes); }
void decipherInPlace(QByteArray& bytes) { transform<false>(bytes); }

std::optional<QString> decipherFile(const QString& programPath) {
  auto bytes = readWholeFile(programPath);
  if (!bytes) return std::nullopt;
  decipherInPlace(*bytes);
  return fromCp1252(*bytes);
}

QByteArray encipherText(const QString& text) {
  QByteArray bytes = toCp1252(text);
  encipherInPlace(bytes);
  return bytes;
}

QString decipherText(const QByteArray& enciphered) {
  QByteArray bytes = enciphered;
  decipherInPlace(bytes);
  return fromCp1252(bytes);
}

}  // namespace platform
