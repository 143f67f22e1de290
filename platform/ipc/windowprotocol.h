#pragma once
// The frames between a sender and a window's receiver. One connection
// carries one request and its reply:
//   request: kind (1 byte), payload length (32 bits, little-endian), payload
//   reply:   status (1 byte), payload length (32 bits, little-endian), payload
// A command's payload is its copy-data bytes, at most the 255 bytes of the
// receiving buffer; a longer one is refused by both ends.
#include <QByteArray>
#include <cstdint>
#include <optional>

namespace platform::windowprotocol {

enum Kind : char {
  Probe = 'P',    // is a window with this tag there
  Command = 'C',  // copy data for the window
  Title = 'T',    // the window's title (reply payload, UTF-8)
  Front = 'F',    // bring the window to the front if its title matches (payload UTF-8)
};

enum Status : char {
  Done = 'A',      // handled
  NotDone = 'N',   // understood, but not done (no window of that title)
  Refused = 'R',   // malformed, unknown or too long
};

constexpr int HeaderSize = 5;
constexpr int CopyDataBufferSize = 255;
constexpr int MaxTitleBytes = 1024;

struct Header {
  char code = 0;
  std::uint32_t length = 0;
};

QByteArray frame(char code, const QByteArray& payload = {});
// The header at the start of bytes, when that many bytes are there.
std::optional<Header> readHeader(const QByteArray& bytes);
// The largest payload a request kind may carry; -1 for an unknown kind.
int maxRequestPayload(char kind);
// The smallest: a command carries at least its terminating zero.
int minRequestPayload(char kind);

}  // namespace platform::windowprotocol
