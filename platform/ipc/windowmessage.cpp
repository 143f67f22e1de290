/*
 * Sends one request per connection to the receiver behind a tag's socket and turns what comes
 * back, or fails to, into a Delivery. requestWindow() does all the socket work; the functions
 * below it pick a kind and payload and reduce the reply to a bool, a title or a Delivery.
 * Connecting, writing and reading share a single deadline taken from the bound that
 * setReplyTimeout() sets for the whole process, so a slow connection leaves less time for the
 * answer.
 */
#include "platform/ipc/windowmessage.h"

#include "platform/ipc/peercredentials.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/ipc/windowprotocol.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>

namespace platform {

namespace wp = windowprotocol;

namespace {
int timeoutMs = DefaultReplyTimeoutMs;

int remaining(const QDeadlineTimer& deadline) {
  // An expired deadline gives 1 rather than 0, so a wait begun at the last moment still polls
  // once, briefly.
  return static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
}
}  // namespace

void setReplyTimeout(int milliseconds) { timeoutMs = milliseconds > 0 ? milliseconds : DefaultReplyTimeoutMs; }
int replyTimeout() { return timeoutMs; }

WindowReply requestWindow(std::uint32_t tag, char kind, const QByteArray& payload) {
  const int most = wp::maxRequestPayload(kind);
  // A negative limit means an unknown kind; that is sent anyway and left to the receiver to
  // refuse.
  if (most >= 0 && payload.size() > most) return {Delivery::TooLong, {}};
  if (tag == 0) return {Delivery::NoReceiver, {}};
  const QString path = windowSocketPath(tag);
  if (path.isEmpty() || !QFile::exists(path)) return {Delivery::NoReceiver, {}};

  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(remaining(deadline))) {
    // A failure before the deadline means nobody serves the socket; after it, somebody may but was
    // too slow.
    return {deadline.hasExpired() ? Delivery::TimedOut : Delivery::NoReceiver, {}};
  }
  // The folder is the user's own, but a socket of someone else gets nothing.
  if (!isPeerSameUser(socket.socketDescriptor())) return {Delivery::NoReceiver, {}};

  socket.write(wp::frame(kind, payload));
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(remaining(deadline)))
      return {deadline.hasExpired() ? Delivery::TimedOut : Delivery::NoReceiver, {}};
  }
  QByteArray answer;
  for (;;) {
    answer += socket.readAll();
    if (const auto header = wp::readHeader(answer)) {
      // No reply carries more than a title, so a larger length is given up at once instead of
      // being collected.
      if (header->length > static_cast<std::uint32_t>(wp::MaxTitleBytes)) return {Delivery::Refused, {}};
      if (answer.size() >= wp::HeaderSize + static_cast<qsizetype>(header->length)) {
        const QByteArray body = answer.mid(wp::HeaderSize, header->length);
        switch (header->code) {
          case wp::Done: return {Delivery::Done, body};
          case wp::NotDone: return {Delivery::NotDone, body};
          default: return {Delivery::Refused, {}};
        }
      }
    }
    // Bytes that came before the close are still read on the next round; the verdict falls when
    // none are left.
    if (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0)
      return {Delivery::Refused, {}};  // closed without an answer
    if (deadline.hasExpired()) return {Delivery::TimedOut, {}};
    socket.waitForReadyRead(remaining(deadline));
  }
}

bool windowExists(std::uint32_t tag) { return requestWindow(tag, wp::Probe).delivery == Delivery::Done; }

Delivery sendCopyData(std::uint32_t tag, const QByteArray& copyData) {
  return requestWindow(tag, wp::Command, copyData).delivery;
}

std::optional<QString> windowTitle(std::uint32_t tag) {
  const WindowReply r = requestWindow(tag, wp::Title);
  if (r.delivery != Delivery::Done) return std::nullopt;
  return QString::fromUtf8(r.payload);
}

bool bringWindowToFront(std::uint32_t tag, const QString& title) {
  const QByteArray bytes = title.toUtf8();
  if (bytes.size() > wp::MaxTitleBytes) return false;
  return requestWindow(tag, wp::Front, bytes).delivery == Delivery::Done;
}

}  // namespace platform
