#pragma once
// The receiving end of a window's messages: listens on the socket of its
// window tag in the user's private folder and serves one request per
// connection. Connections of other users are dropped unanswered (peer
// credentials), malformed or too long requests are refused. Handlers run on
// the receiver's thread before the reply goes back, so a sender that waits
// for the reply knows the command was carried out, as with a sent message.
// A handler may run a loop of its own (a modal box): requests that come
// meanwhile are served inside it, and a sender that gave up gets no reply.
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace platform {

class WindowReceiver : public QObject {
  Q_OBJECT
public:
  explicit WindowReceiver(std::uint32_t tag, QObject* parent = nullptr);
  ~WindowReceiver() override;

  // False when the tag is 0, the private folder cannot be used or a live
  // receiver of this user already holds the tag; errorText() says which.
  // A socket left behind by a receiver that is gone is replaced.
  bool listen();
  void close();
  bool isListening() const;
  QString errorText() const { return error_; }
  QString socketPath() const { return path_; }
  std::uint32_t tag() const { return tag_; }

  // The copy data of one command: the bytes the sender put in its buffer,
  // as many as it counted (1..255, normally ending with a zero byte).
  void setCommandHandler(std::function<void(const QByteArray& copyData)> handler);
  // Called when a front request's title matched; raising the window is the
  // window's business.
  void setFrontHandler(std::function<void()> handler);
  // The window's title, as a title request reads it.
  void setWindowTitle(const QString& title);
  QString windowTitle() const;
  // Whether a front request with this title finds the window: the title
  // the sender holds is the window's own, possibly without a leading family
  // prefix; an empty one finds nothing.
  bool titleMatches(const QString& asked) const;

  // A connection that does not finish its request within this time is
  // dropped (a stuck client must not hold a socket for ever).
  void setIdleLimit(int milliseconds) { idleLimitMs_ = milliseconds; }
  // Connections dropped or refused so far (other users, malformed, too long).
  int refusedCount() const { return refused_; }

signals:
  void refused(const QString& reason);

private:
  void accept();
  void readFrom(QLocalSocket* socket);
  void refuse(QLocalSocket* socket, const QString& why, bool answer);
  void reply(QLocalSocket* socket, char status, const QByteArray& payload = {});

  std::uint32_t tag_;
  QLocalServer* server_ = nullptr;
  QString path_;
  QString error_;
  QString title_;
  std::function<void(const QByteArray&)> onCommand_;
  std::function<void()> onFront_;
  int idleLimitMs_ = 5000;
  int refused_ = 0;
};

}  // namespace platform
