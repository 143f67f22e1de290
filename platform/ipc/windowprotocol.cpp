/*
 * Builds and reads the five-byte frame header and holds the payload limits per request kind, which
 * sender and receiver both consult.
 */
#include "platform/ipc/windowprotocol.h"

namespace platform::windowprotocol {

QByteArray frame(char code, const QByteArray& payload) {
  QByteArray out;
  out.reserve(HeaderSize + payload.size());
  out.append(code);
  const auto n = static_cast<std::uint32_t>(payload.size());
  for (int i = 0; i < 4; ++i) out.append(static_cast<char>((n >> (8 * i)) & 0xFF));
  out.append(payload);
  return out;
}

std::optional<Header> readHeader(const QByteArray& bytes) {
  if (bytes.size() < HeaderSize) return std::nullopt;
  Header h;
  h.code = bytes.at(0);
  // The bytes 2C 01 00 00 give 0x2C + (1 << 8) = 300. Without the unsigned char step, a byte from
  // 0x80 up could sign-extend over the higher bits.
  for (int i = 0; i < 4; ++i)
    h.length |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(1 + i))) << (8 * i);
  return h;
}

int maxRequestPayload(char kind) {
  switch (kind) {
    case Probe:
    case Title:
      return 0;
    case Command:
      return CopyDataBufferSize;
    case Front:
      return MaxTitleBytes;
    default:
      return -1;
  }
}

int minRequestPayload(char kind) { return kind == Command ? 1 : 0; }

}  // namespace platform::windowprotocol
