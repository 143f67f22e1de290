/*
 * Runs a real receiver against real senders over sockets in a private runtime folder: normal
 * commands, titles and front requests, malformed and split requests, hung handlers, leftover
 * sockets and another user's connection. Since sending blocks the calling thread, the receiver
 * usually lives in a ReceiverThread; the last test builds its own thread to control the event
 * loops. Handlers run before the reply goes out, so a test may check what was recorded as soon as
 * a request returns Done.
 */
#include "platform/cipher/textcipher.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/ipc/testing/privateruntime.h"
#include "platform/ipc/testing/receiverthread.h"
#include "platform/ipc/windowmessage.h"
#include "platform/ipc/windowprotocol.h"
#include "platform/ipc/windowreceiver.h"
#include "platform/ipc/windowtags.h"

#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <future>
#include <thread>
#include <cstring>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wp = platform::windowprotocol;
using ipctesting::ReceiverThread;
using platform::Delivery;

namespace {

constexpr std::uint32_t Tag = platform::windowtag::Ruotsi;

// The copy data of a command as the sender forms it.
QByteArray copyDataOf(const QString& text) {
  // Zero bytes inside the enciphered text are taken out, so the one appended below is the single
  // zero and marks the end; textOf() cuts it off again before deciphering.
  QByteArray bytes = platform::encipherText(text);
  bytes.replace('\0', QByteArray());
  return bytes + '\0';
}

QString textOf(const QByteArray& copyData) { return platform::decipherText(copyData.left(copyData.size() - 1)); }

// A request written by hand, for what a well-behaved sender never sends.
QByteArray rawRequest(const QByteArray& bytes) {
  // Bypasses requestWindow(), whose length check would stop some of these requests before they
  // were sent. A failed connection returns a text that equals no reply frame, so the comparison in
  // the test fails.
  QLocalSocket socket;
  socket.connectToServer(platform::windowSocketPath(Tag));
  if (!socket.waitForConnected(2000)) return "no connection";
  socket.write(bytes);
  socket.waitForBytesWritten(2000);
  // Reads until the receiver closes the connection, so the result is the whole reply and would
  // show any surplus bytes too.
  QByteArray answer;
  while (socket.waitForReadyRead(2000)) answer += socket.readAll();
  return answer + socket.readAll();
}

class WindowReceiverTest : public testing::Test {
protected:
  // Set up before the test body and taken down after it, so receivers made in the body find their
  // socket folder inside it for their whole life.
  ipctesting::PrivateRuntime runtime;
  // Zero restores the default. The bound belongs to the process, so a shortened one would
  // otherwise carry over into the next test.
  void TearDown() override { platform::setReplyTimeout(0); }
};

}  // namespace

TEST_F(WindowReceiverTest, FoundByTagOnlyWhileListening) {
  EXPECT_FALSE(platform::windowExists(Tag));
  {
    ReceiverThread receiver(Tag);
    ASSERT_TRUE(receiver.listening());
    EXPECT_TRUE(platform::windowExists(Tag));
    EXPECT_FALSE(platform::windowExists(platform::windowtag::Saksa));
    // Tag 0 is turned away before a socket path is even formed.
    EXPECT_FALSE(platform::windowExists(0));
  }
  EXPECT_FALSE(platform::windowExists(Tag));
}

TEST_F(WindowReceiverTest, CommandsArriveDecipherableAndInOrder) {
  ReceiverThread receiver(Tag);
  ASSERT_TRUE(receiver.listening());
  // Covers characters outside ASCII and the longest text that fits: 254 bytes and the zero make
  // 255.
  const QStringList texts{QStringLiteral("open=§7#kohde"), QStringLiteral("sisällys"), QStringLiteral("quit"),
                          QString(254, u'x')};
  for (const QString& t : texts) EXPECT_EQ(platform::sendCopyData(Tag, copyDataOf(t)), Delivery::Done);
  const auto got = receiver.commands();
  ASSERT_EQ(got.size(), static_cast<size_t>(texts.size()));
  for (int i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(got[i], copyDataOf(texts[i]));
    EXPECT_EQ(textOf(got[i]), texts[i]);
  }
  EXPECT_EQ(got.back().size(), 255);  // a 254-byte text arrives whole
}

TEST_F(WindowReceiverTest, TooLongCommandIsRefusedBySender) {
  ReceiverThread receiver(Tag);
  // 255 characters and the zero make 256 bytes, one more than the limit, so the sender does not
  // even connect.
  EXPECT_EQ(platform::sendCopyData(Tag, copyDataOf(QString(255, u'x'))), Delivery::TooLong);
  EXPECT_TRUE(receiver.commands().empty());
}

TEST_F(WindowReceiverTest, MalformedOrTooLongRequestIsRefusedByReceiver) {
  ReceiverThread receiver(Tag);
  const QByteArray refused = wp::frame(wp::Refused);
  struct Case {
    const char* what;
    QByteArray request;
  };
  // 0x2C is 44, and 0x01 in the second byte adds 256: 300.
  const QByteArray header300("C\x2C\x01\x00\x00", 5);  // 300 bytes announced
  // Each case breaks one rule: the upper limit, an announced length that is refused without
  // waiting for the body, the lower limit of a command, the kind, and a payload where none is
  // allowed.
  for (const Case& c : {Case{"256 bytes", wp::frame(wp::Command, QByteArray(256, 'x'))},
                        Case{"300 bytes announced, few sent", header300 + "xyz"},
                        Case{"no terminating byte at all", wp::frame(wp::Command)},
                        Case{"unknown kind", wp::frame('Z', "x")},
                        Case{"probe with payload", wp::frame(wp::Probe, "x")}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rawRequest(c.request), refused);
  }
  EXPECT_TRUE(receiver.commands().empty());
  // Exactly 255 bytes pass although no zero ends them: the receiver checks the count, not the last
  // byte.
  EXPECT_EQ(rawRequest(wp::frame(wp::Command, QByteArray(255, 'x'))), wp::frame(wp::Done));
  EXPECT_EQ(receiver.commands().size(), 1u);
}

TEST_F(WindowReceiverTest, RequestInPiecesIsServed) {
  ReceiverThread receiver(Tag);
  QLocalSocket socket;
  socket.connectToServer(platform::windowSocketPath(Tag));
  ASSERT_TRUE(socket.waitForConnected(2000));
  const QByteArray request = wp::frame(wp::Command, "ab\0");
  // Writing byte by byte lets the receiver meet an unfinished header and then an unfinished
  // payload, which it must keep between signals.
  for (char c : request) {
    socket.write(&c, 1);
    socket.waitForBytesWritten(2000);
  }
  QByteArray answer;
  while (answer.size() < wp::HeaderSize && socket.waitForReadyRead(2000)) answer += socket.readAll();
  EXPECT_EQ(answer, wp::frame(wp::Done));
  EXPECT_EQ(receiver.commands().size(), 1u);
}

TEST_F(WindowReceiverTest, HungReceiverDoesNotHoldTheSender) {
  ReceiverThread receiver(Tag);
  receiver.hang(300);
  // The handler sleeps for 300 ms, well past this bound of 50 ms, so the sender gives up first.
  platform::setReplyTimeout(50);
  EXPECT_EQ(platform::sendCopyData(Tag, copyDataOf(QStringLiteral("quit"))), Delivery::TimedOut);
}

TEST_F(WindowReceiverTest, TitleAndFrontRequest) {
  ReceiverThread receiver(Tag, QStringLiteral("Orvi-ohjelmat Tarmelo 4 ruotsi"));
  EXPECT_EQ(platform::windowTitle(Tag), QStringLiteral("Orvi-ohjelmat Tarmelo 4 ruotsi"));
  EXPECT_FALSE(platform::windowTitle(platform::windowtag::Saksa));
  struct Case {
    QString title;
    bool found;
  };
  // The title asked for must be the end of the window's title; an empty one finds nothing. Two of
  // the four cases match, hence the two front requests counted below.
  for (const Case& c : {Case{QStringLiteral("Tarmelo 4 ruotsi"), true},
                        Case{QStringLiteral("Orvi-ohjelmat Tarmelo 4 ruotsi"), true},
                        Case{QStringLiteral("Tarmelo 4 saksa"), false}, Case{QString(), false}}) {
    SCOPED_TRACE(c.title.toStdString());
    EXPECT_EQ(platform::bringWindowToFront(Tag, c.title), c.found);
  }
  EXPECT_EQ(receiver.frontRequests(), 2);
}

TEST_F(WindowReceiverTest, SecondReceiverOfTheTagIsRefused) {
  ReceiverThread first(Tag);
  ASSERT_TRUE(first.listening());
  // Lives on the test's thread, while the first answers its probe from its own; on one shared
  // thread the probe would go unanswered.
  platform::WindowReceiver second(Tag);
  EXPECT_FALSE(second.listen());
  EXPECT_FALSE(second.errorText().isEmpty());
  EXPECT_FALSE(platform::WindowReceiver(0).listen());
}

TEST_F(WindowReceiverTest, SocketLeftBehindIsReplaced) {
  // A receiver that is gone without removing its socket: bound, never
  // listening any more.
  const QByteArray path = QFile::encodeName(platform::windowSocketPath(Tag));
  // Zeroed, so the path copied in is followed by a zero byte.
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.constData(), path.size());
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ::close(s);
  // Closing the descriptor leaves the file that bind() made, so the path exists while a connection
  // to it is refused.
  ASSERT_TRUE(QFile::exists(QFile::decodeName(path)));
  EXPECT_FALSE(platform::windowExists(Tag));
  ReceiverThread receiver(Tag);
  EXPECT_TRUE(receiver.listening());
  EXPECT_TRUE(platform::windowExists(Tag));
}

namespace {

// Exit codes of the child's attempt.
constexpr int Acknowledged = 0, Dropped = 1, AnsweredOtherwise = 2, CouldNotConnect = 11, CouldNotBecomeNobody = 10;

// Connects from a child process, as nobody (65534) when asked, and sends a
// command the raw way; only system calls after the fork.
int commandFromChild(const QByteArray& path, bool asNobody) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof addr.sun_path - 1));
  // Built before the fork, because allocating memory in the child of a process with threads could
  // deadlock.
  const QByteArray request = wp::frame(wp::Command, QByteArray("x\0", 2));
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Groups go first and the user id last: once setuid() has given up root, the other two calls
    // would no longer be permitted.
    if (asNobody && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(CouldNotBecomeNobody);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) ::_exit(CouldNotConnect);
    // Bounds the read, so a receiver that neither answers nor closes cannot hang the child and the
    // waitpid() below.
    timeval bound{5, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    // A peer that drops us before we write must not kill the child by SIGPIPE.
    if (::send(s, request.constData(), request.size(), MSG_NOSIGNAL) != request.size()) ::_exit(Dropped);
    char answer[16];
    // The first byte of a reply is its status. End of stream or a reset counts as dropped; another
    // error, such as the timeout, exits with 3.
    const ssize_t n = ::read(s, answer, sizeof answer);
    if (n > 0) ::_exit(answer[0] == wp::Done ? Acknowledged : AnsweredOtherwise);
    ::_exit(n == 0 || errno == ECONNRESET ? Dropped : 3);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // -1 stands for a child that did not exit by itself, for example one killed by a signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(WindowReceiverTest, ConnectionOfTheSameUserIsServed) {
  ReceiverThread receiver(Tag);
  // Shows that the raw client is served under the same user, so that a drop in the next test can
  // be put down to the change of user.
  EXPECT_EQ(commandFromChild(QFile::encodeName(platform::windowSocketPath(Tag)), false), Acknowledged);
  EXPECT_EQ(receiver.commands().size(), 1u);
}

TEST_F(WindowReceiverTest, ConnectionOfAnotherUserIsDropped) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user (nobody)";
  ReceiverThread receiver(Tag);
  const QString path = platform::windowSocketPath(Tag);
  // Open the way to the socket, so that only the peer check stands between.
  for (const QString& p : {runtime.folder().path(), platform::privateRuntimeFolder()})
    ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0711), 0);
  // Connecting needs write permission on the socket file and search permission on the folders
  // above it. The receiver must already be listening, or there would be no file to change.
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0777), 0);

  // Dropped, not CouldNotConnect: the system let the connection through and the receiver ended it.
  EXPECT_EQ(commandFromChild(QFile::encodeName(path), true), Dropped);
  EXPECT_TRUE(receiver.commands().empty());
  // The receiver goes on serving its own user.
  EXPECT_EQ(commandFromChild(QFile::encodeName(path), false), Acknowledged);
  EXPECT_EQ(receiver.commands().size(), 1u);
}

// A handler that waits in a loop of its own (a modal box) past the sender's
// bound and the receiver's idle limit: the sender gives up and goes, and
// the connection it left is gone by the time the handler returns. The
// receiver lives, and serves the next command.
TEST_F(WindowReceiverTest, HandlerInALoopOfItsOwnOutlivesTheSendersConnection) {
  std::promise<bool> ready;
  std::atomic<int> handled{0};
  std::thread window([&] {
    QEventLoop main;
    platform::WindowReceiver receiver(Tag);
    // The times build on each other: the sender leaves after about 50 ms, the idle limit falls at
    // 300 ms, and the first handler returns after 600 ms.
    receiver.setIdleLimit(300);
    receiver.setCommandHandler([&](const QByteArray&) {
      // The first command waits in the inner loop, which keeps the receiver's events running; the
      // second ends the thread's main loop.
      if (handled++ == 0) {
        QEventLoop box;
        QTimer::singleShot(600, &box, &QEventLoop::quit);
        box.exec();
      } else {
        main.quit();
      }
    });
    ready.set_value(receiver.listen());
    // Ends the thread even if the second command does not arrive, so that join() below returns.
    QTimer::singleShot(5000, &main, &QEventLoop::quit);
    main.exec();
  });
  ASSERT_TRUE(ready.get_future().get());
  {
    // Connected first and the request a moment later, as a busy sender's
    // arrives: the receiver reads it on the connection's own signal.
    QLocalSocket sender;
    sender.connectToServer(platform::windowSocketPath(Tag));
    ASSERT_TRUE(sender.waitForConnected(2000));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    sender.write(wp::frame(wp::Command, copyDataOf(QStringLiteral("open=§7"))));
    sender.flush();
    // No reply may come while the handler is still in its loop. Leaving the block then destroys
    // the socket, as a sender that gives up does.
    EXPECT_FALSE(sender.waitForReadyRead(50));
  }
  // Longer than the 600 ms of the inner loop, so the first handler has returned and its reply has
  // been skipped before the next command goes out.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  // Done arrives although this command's handler quits the main loop: quit() takes effect after
  // the queued call, which still writes the reply.
  EXPECT_EQ(platform::sendCopyData(Tag, copyDataOf(QStringLiteral("visible=true"))), Delivery::Done);
  window.join();
  EXPECT_EQ(handled.load(), 2);
}
