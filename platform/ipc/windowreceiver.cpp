/*
 * Serves window requests on a local socket, all on the receiver's own thread. accept() drops
 * strangers and gives each connection a buffer and a time limit; readFrom() gathers the bytes
 * until one request is whole, then answers it or queues the command handler. Each answer goes
 * through reply(), which also closes the connection. The buffer lives as a property on the socket,
 * and its validity tells whether the connection still awaits its request.
 */
#include "platform/ipc/windowreceiver.h"

#include "platform/ipc/peercredentials.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/ipc/windowmessage.h"
#include "platform/ipc/windowprotocol.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

namespace platform {

namespace wp = windowprotocol;

namespace {
// A valid QByteArray, even an empty one, means the request is still being gathered; an invalid
// QVariant means it was taken or refused, and later bytes are discarded.
const char* const BufferProperty = "orviRequest";
}

WindowReceiver::WindowReceiver(std::uint32_t tag, QObject* parent) : QObject(parent), tag_(tag) {}

WindowReceiver::~WindowReceiver() { close(); }

bool WindowReceiver::listen() {
  // Lets go of this object's own socket first: the probe below would otherwise wait for a reply
  // that this same thread could not give.
  close();
  error_.clear();
  if (tag_ == 0) {
    error_ = QStringLiteral("window tag 0");
    return false;
  }
  path_ = windowSocketPath(tag_, &error_);
  if (path_.isEmpty()) return false;
  if (QFile::exists(path_)) {
    // A socket file alone does not prove that somebody holds the tag, so a real request is sent,
    // which blocks until it is answered or fails.
    if (windowExists(tag_)) {
      error_ = QStringLiteral("another window holds the tag");
      return false;
    }
    QLocalServer::removeServer(path_);
  }
  server_ = new QLocalServer(this);
  // The folder keeps others out; the socket itself is the user's alone too.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(path_)) {
    error_ = server_->errorString();
    delete server_;
    server_ = nullptr;
    return false;
  }
  connect(server_, &QLocalServer::newConnection, this, &WindowReceiver::accept);
  return true;
}

void WindowReceiver::close() {
  if (!server_) return;
  server_->close();  // removes the socket file
  delete server_;
  server_ = nullptr;
}

bool WindowReceiver::isListening() const { return server_ && server_->isListening(); }

void WindowReceiver::setCommandHandler(std::function<void(const QByteArray&)> handler) {
  onCommand_ = std::move(handler);
}

void WindowReceiver::setFrontHandler(std::function<void()> handler) { onFront_ = std::move(handler); }

void WindowReceiver::setWindowTitle(const QString& title) { title_ = title; }

QString WindowReceiver::windowTitle() const { return title_; }

bool WindowReceiver::titleMatches(const QString& asked) const {
  // With the title "Orvi-ohjelmat Tarmelo 4 ruotsi", "Tarmelo 4 ruotsi" matches as its ending. The
  // check for empty is needed because each string ends with the empty one.
  return !asked.isEmpty() && title_.endsWith(asked);
}

void WindowReceiver::accept() {
  // One signal may stand for several waiting connections, so the queue is emptied. server_ is
  // tested each round because it may have been closed meanwhile.
  while (QLocalSocket* socket = server_ ? server_->nextPendingConnection() : nullptr) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!isPeerSameUser(socket->socketDescriptor())) {
      // Another user learns nothing, not even a refusal.
      refuse(socket, QStringLiteral("connection of another user"), false);
      continue;
    }
    // The socket is the timer's context, so the timer dies with it. The limit also runs while a
    // command is being handled: the connection is then aborted without counting as refused, and
    // the sender gets no reply.
    QTimer::singleShot(idleLimitMs_, socket, [this, socket] {
      if (socket->property(BufferProperty).isValid())
        refuse(socket, QStringLiteral("request not finished in time"), false);
      else
        socket->abort();
    });
    socket->setProperty(BufferProperty, QByteArray());
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
    // Bytes that arrived before readyRead was connected would give no further signal of their own.
    if (socket->bytesAvailable() > 0) readFrom(socket);
  }
}

void WindowReceiver::readFrom(QLocalSocket* socket) {
  const QVariant held = socket->property(BufferProperty);
  if (!held.isValid()) {
    socket->readAll();  // answered already; the rest is ignored
    return;
  }
  QByteArray buffer = held.toByteArray();
  // Never read past one request: a too long one is refused by its header.
  const auto header = wp::readHeader(buffer + socket->peek(wp::HeaderSize));
  if (!header) {
    // With 3 header bytes held, at most 2 more are taken, so the buffer stops at the header's end.
    buffer += socket->read(wp::HeaderSize - buffer.size());
    socket->setProperty(BufferProperty, buffer);
    return;
  }
  const int most = wp::maxRequestPayload(header->code);
  if (most < 0 || header->length > static_cast<std::uint32_t>(most) ||
      header->length < static_cast<std::uint32_t>(wp::minRequestPayload(header->code))) {
    refuse(socket, most < 0 ? QStringLiteral("unknown request") : QStringLiteral("request too long"), true);
    return;
  }
  const qsizetype total = wp::HeaderSize + header->length;
  // For a 4-byte payload total is 9; with 5 bytes held, at most 4 are read, and fewer leave the
  // request waiting for the next signal.
  buffer += socket->read(total - buffer.size());
  if (buffer.size() < total) {
    socket->setProperty(BufferProperty, buffer);
    return;
  }
  // Marks the request as taken before anything is answered, so further bytes cannot start a second
  // one on this connection.
  socket->setProperty(BufferProperty, QVariant());
  const QByteArray payload = buffer.mid(wp::HeaderSize);
  switch (header->code) {
    case wp::Probe:
      reply(socket, wp::Done);
      break;
    case wp::Command: {
      // The handler runs from the event loop, not inside the socket's own
      // signal: it may wait in a loop of its own (a modal box) while the
      // sender gives up and its connection is deleted, or the receiver
      // itself goes. The reply goes only where both are still there.
      const QPointer<QLocalSocket> connection(socket);
      QMetaObject::invokeMethod(
          this,
          [this, connection, payload] {
            const QPointer<WindowReceiver> self(this);
            // Works on a copy, so a handler that calls setCommandHandler() does not destroy the
            // function it is running in.
            if (const auto handler = onCommand_) handler(payload);
            if (self && connection) reply(connection, wp::Done);
          },
          Qt::QueuedConnection);
      break;
    }
    case wp::Title:
      reply(socket, wp::Done, title_.toUtf8());
      break;
    case wp::Front:
      if (titleMatches(QString::fromUtf8(payload))) {
        if (onFront_) onFront_();
        reply(socket, wp::Done);
      } else {
        reply(socket, wp::NotDone);
      }
      break;
  }
}

void WindowReceiver::refuse(QLocalSocket* socket, const QString& why, bool answer) {
  ++refused_;
  // Invalidated before replying or aborting, so the idle timer does not count the same connection
  // as refused again.
  socket->setProperty(BufferProperty, QVariant());
  if (answer) {
    reply(socket, wp::Refused);
  } else {
    socket->abort();
    socket->deleteLater();
  }
  emit refused(why);
}

void WindowReceiver::reply(QLocalSocket* socket, char status, const QByteArray& payload) {
  socket->write(wp::frame(status, payload));
  socket->flush();
  // Closes after pending bytes are written; the disconnected signal then deletes the socket.
  socket->disconnectFromServer();
}

}  // namespace platform
