#pragma once
// The sending end: finds a window by its tag and sends it one request,
// waiting for the reply as a sent message waits for the window to handle
// it. The wait is bounded, so a receiver that hangs never freezes the
// sender; the sender's own events are not processed meanwhile.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

enum class Delivery {
  Done,        // the receiver handled it
  NotDone,     // the receiver answered that it could not do it
  NoReceiver,  // nobody listens under the tag (or not this user)
  Refused,     // the receiver refused the request
  TimedOut,    // no answer within the bound
  TooLong,     // not sent: more than the receiver's buffer holds
};

constexpr int DefaultReplyTimeoutMs = 2000;
// The bound for every request (tests shorten it); <= 0 restores the default.
void setReplyTimeout(int milliseconds);
int replyTimeout();

struct WindowReply {
  Delivery delivery = Delivery::NoReceiver;
  QByteArray payload;
};

// One request of a windowprotocol kind.
WindowReply requestWindow(std::uint32_t tag, char kind, const QByteArray& payload = {});

// A live receiver of this user holds the tag.
bool windowExists(std::uint32_t tag);
// Copy data of one command (1..255 bytes; longer is TooLong, nothing sent).
Delivery sendCopyData(std::uint32_t tag, const QByteArray& copyData);
// The window's title; nothing when no window answers.
std::optional<QString> windowTitle(std::uint32_t tag);
// Asks the window to come to the front; false when no window of the tag
// carries the title.
bool bringWindowToFront(std::uint32_t tag, const QString& title);

}  // namespace platform
