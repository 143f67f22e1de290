#include "platform/ipc/instancechannel.h"

#include "platform/ipc/peercredentials.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/ipc/windowprotocol.h"
#include "platform/runtime/programend.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWindow>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace wp = windowprotocol;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

InstanceBounds bounds;

// A token or startup id is printable ASCII without spaces, and short.
constexpr int maxActivationBytes = 240;

QByteArray plainToken(const QByteArray& text) {
  if (text.size() > maxActivationBytes) return {};
  for (const char c : text)
    if (c <= ' ' || c > '~') return {};
  return text;
}

// Read as the program starts, before Qt's X11 platform clears the startup
// id from the environment.
const StartActivation startActivation{plainToken(qgetenv("XDG_ACTIVATION_TOKEN")),
                                      plainToken(qgetenv("DESKTOP_STARTUP_ID"))};

// The newcomer's activation while its question is judged; main thread only
// reads it, under the holder's mutex.
StartActivation judgedActivation;

int msLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::max<long long>(0, left));
}

// Names become file names of a few safe characters; any other is hashed.
QString fileNameOf(const QString& name) {
  static const QString safe = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-");
  bool plain = !name.isEmpty() && name.size() <= 40;
  for (const QChar c : name) plain = plain && safe.contains(c);
  if (plain) return name;
  return QStringLiteral("h-") +
         QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

int openLockFile(const QByteArray& path, bool fresh) {
  const int flags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (fresh ? O_EXCL : 0);
  return ::open(path.constData(), flags, 0600);
}

bool tryLock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

std::uint64_t inodeOf(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_ino) : 0;
}

// Waits for the lock until the deadline; true when it was had.
bool lockBy(int fd, Clock::time_point deadline) {
  for (;;) {
    if (tryLock(fd)) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(milliseconds(10));
  }
}

bool sockaddrOf(const QByteArray& path, sockaddr_un& addr) {
  addr = {};
  addr.sun_family = AF_UNIX;
  if (path.isEmpty() || path.size() >= static_cast<qsizetype>(sizeof addr.sun_path)) return false;
  std::memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
  return true;
}

// Reads exactly n bytes until the deadline; false on a close, an error or
// the deadline.
bool readExactly(int fd, char* into, int n, Clock::time_point deadline) {
  int got = 0;
  while (got < n) {
    pollfd p{fd, POLLIN, 0};
    const int left = msLeft(deadline);
    if (left == 0 || ::poll(&p, 1, left) <= 0) return false;
    const ssize_t r = ::recv(fd, into + got, static_cast<size_t>(n - got), MSG_DONTWAIT);
    if (r == 0) return false;
    if (r < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return false;
    }
    got += static_cast<int>(r);
  }
  return true;
}

bool sendAll(int fd, const QByteArray& bytes) {
  return ::send(fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT) ==
         bytes.size();
}

enum class Answer { Serving, ServingOutOfSight, NotServing, NoChannel, NoAnswer };

// What follows the question: the newcomer's activation, and whether it
// starts hidden.
QByteArray questionFrames(bool hidden) {
  QByteArray frames = wp::frame(InstanceQuestion);
  if (!startActivation.empty()) frames += wp::frame(InstanceActivation, activationPayload(startActivation));
  if (hidden) frames += wp::frame(InstanceHidden);
  return frames;
}

// The newcomer's question to the holder of the lock file at `channel`.
Answer ask(const QByteArray& channel, int waitMs, bool hidden) {
  sockaddr_un addr;
  if (!sockaddrOf(channel, addr)) return Answer::NoChannel;
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (s < 0) return Answer::NoAnswer;
  const auto deadline = Clock::now() + milliseconds(waitMs);
  Answer answer = Answer::NoAnswer;
  if (::connect(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    // A full queue of a holder that takes nothing is no answer; a missing
    // or dead socket is no channel.
    answer = errno == EAGAIN ? Answer::NoAnswer : Answer::NoChannel;
  } else if (isPeerSameUser(s) && sendAll(s, questionFrames(hidden))) {
    // Only the five bytes of a known answer count; anything else, a close
    // or silence is no answer.
    char reply[wp::HeaderSize];
    if (readExactly(s, reply, wp::HeaderSize, deadline)) {
      const auto header = wp::readHeader(QByteArray(reply, wp::HeaderSize));
      if (header && header->length == 0 && header->code == wp::Done) answer = Answer::Serving;
      if (header && header->length == 0 && header->code == wp::NotDone) answer = Answer::NotServing;
    }
    // A copy that serves out of sight says so in the same write, and then
    // closes: no wait for a copy that says nothing more.
    char more[wp::HeaderSize];
    if (answer == Answer::Serving &&
        readExactly(s, more, wp::HeaderSize, std::min(deadline, Clock::now() + milliseconds(200)))) {
      const auto header = wp::readHeader(QByteArray(more, wp::HeaderSize));
      if (header && header->length == 0 && header->code == InstanceOutOfSight) answer = Answer::ServingOutOfSight;
    }
  }
  ::close(s);
  return answer;
}

// Newcomers one at a time. A newcomer stuck while it holds the gate (stopped,
// say) must not lock the others out: after the bound they go on without it.
class Gate {
public:
  explicit Gate(const QByteArray& path) : fd_(openLockFile(path, false)) {
    const int waitMs = 2 * bounds.answerMs + bounds.releaseMs + 1000;
    if (fd_ >= 0 && !lockBy(fd_, Clock::now() + milliseconds(waitMs))) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~Gate() {
    if (fd_ >= 0) ::close(fd_);
  }
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;

private:
  int fd_;
};

// The holder: the lock, the channel and the thread that serves it.
class Holder {
public:
  Holder(int lockFd, QByteArray lockPath, InstanceProgram program)
      : lockFd_(lockFd),
        inode_(inodeOf(lockFd)),
        lockPath_(std::move(lockPath)),
        channel_(QFile::encodeName(instanceChannelPath(QFile::decodeName(lockPath_), inode_))),
        program_(std::move(program)),
        bounds_(bounds),
        started_(Clock::now()) {}

  ~Holder() { stop(); }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

  // Opens the channel; without one the copy runs, and a newcomer takes over.
  void open() {
    sockaddr_un addr;
    if (!sockaddrOf(channel_, addr) || ::pipe2(wake_, O_CLOEXEC) != 0) return;
    // A socket of this name is a leftover of an earlier holder of this very
    // file, which is gone: its lock is ours.
    ::unlink(channel_.constData());
    listen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_ < 0) return;
    if (::bind(listen_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 8) != 0) {
      ::close(listen_);
      listen_ = -1;
      return;
    }
    ::chmod(channel_.constData(), 0600);
    thread_ = std::thread([this] { serve(); });
  }

  void stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    if (wake_[1] >= 0) (void)!::write(wake_[1], "x", 1);
    if (thread_.joinable()) thread_.join();
    // The channel goes before the lock: a successor binds the same name
    // only once it has the lock.
    if (listen_ >= 0) {
      ::unlink(channel_.constData());
      ::close(listen_);
      listen_ = -1;
    }
    for (int& fd : wake_) {
      if (fd >= 0) ::close(fd);
      fd = -1;
    }
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
  }

  // On the main thread.
  void serveQuestion() {
    {
      std::unique_lock lock(mutex_);
      if (stage_ != Stage::Asked) return;
      stage_ = Stage::Judging;
    }
    {
      std::lock_guard lock(mutex_);
      judgedActivation = asking_;
    }
    const InstanceServing serving = program_.serving ? program_.serving()
                                    : hasVisibleWindow()  ? InstanceServing::Shown
                                                          : InstanceServing::No;
    {
      std::lock_guard lock(mutex_);
      judgedActivation = {};
      // Too late: the newcomer has gone on; if it took the lock over, the
      // thread finds that out.
      if (stage_ != Stage::Judging) return;
      verdict_ = serving;
      stage_ = Stage::Judged;
    }
    changed_.notify_all();
  }

  // Once: a test's end returns (by its exception), and a late call from the
  // event loop must not end again.
  bool takeEnd() { return endDue_.exchange(false); }
  const InstanceProgram& program() const { return program_; }

private:
  enum class Stage { Idle, Asked, Judging, Judged };

  void serve() {
    for (;;) {
      if (takenOver()) {
        askEnd();
        return;
      }
      pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
      const int n = ::poll(fds, 2, 1000);
      if (isStopping() || (n > 0 && fds[1].revents != 0)) return;
      if (n <= 0 || (fds[0].revents & POLLIN) == 0) continue;
      const int c = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      const bool ending = answer(c);
      ::close(c);
      if (ending) {
        askEnd();
        return;
      }
    }
  }

  // Answers one connection; true when this copy said it does not serve.
  bool answer(int c) {
    // Another user learns nothing.
    if (!isPeerSameUser(c)) return false;
    char question[wp::HeaderSize];
    if (!readExactly(c, question, wp::HeaderSize, Clock::now() + milliseconds(std::min(1000, bounds_.answerMs))))
      return false;
    const auto header = wp::readHeader(QByteArray(question, wp::HeaderSize));
    if (!header || header->code != InstanceQuestion || header->length != 0) return false;
    const StartActivation activation = readActivation(c);
    // A copy still starting serves; one that another program started
    // hidden has nothing to show meanwhile, and says so.
    InstanceServing serving = program_.hiddenStart ? InstanceServing::OutOfSight : InstanceServing::Shown;
    if (activation.hidden || Clock::now() - started_ >= milliseconds(bounds_.startGraceMs)) {
      const std::optional<InstanceServing> judged = judgeOnMainThread(activation);
      // A main thread that does not answer is a hung copy: nothing is said.
      if (!judged) return false;
      serving = *judged;
    }
    QByteArray reply = wp::frame(serving == InstanceServing::No ? wp::NotDone : wp::Done);
    if (serving == InstanceServing::OutOfSight) reply += wp::frame(InstanceOutOfSight);
    return sendAll(c, reply) && serving == InstanceServing::No;
  }

  // The frames a newcomer sends with its question, if any (its activation,
  // that it starts hidden): they are there with the question or not at all.
  static StartActivation readActivation(int c) {
    StartActivation activation;
    for (int frames = 0; frames < 2; ++frames) {
      char head[wp::HeaderSize];
      if (!readExactly(c, head, wp::HeaderSize, Clock::now() + milliseconds(50))) break;
      const auto header = wp::readHeader(QByteArray(head, wp::HeaderSize));
      if (header && header->code == InstanceHidden && header->length == 0) {
        activation.hidden = true;
        continue;
      }
      if (!header || header->code != InstanceActivation || header->length > 2 * maxActivationBytes + 1) break;
      QByteArray payload(static_cast<qsizetype>(header->length), '\0');
      if (!readExactly(c, payload.data(), static_cast<int>(header->length), Clock::now() + milliseconds(50))) break;
      const StartActivation passed = activationFromPayload(payload);
      activation.waylandToken = passed.waylandToken;
      activation.startupId = passed.startupId;
    }
    return activation;
  }

  std::optional<InstanceServing> judgeOnMainThread(const StartActivation& activation) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return std::nullopt;
    {
      std::lock_guard lock(mutex_);
      stage_ = Stage::Asked;
      asking_ = activation;
    }
    QMetaObject::invokeMethod(app, [] { serveInstanceQuestion(); }, Qt::QueuedConnection);
    // Shorter than the newcomer's wait, so that the answer reaches it.
    const auto deadline = Clock::now() + milliseconds(std::max(1, bounds_.answerMs * 3 / 4));
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, deadline, [this] { return stage_ == Stage::Judged || stopping_; });
    const bool judged = stage_ == Stage::Judged;
    stage_ = Stage::Idle;
    if (!judged) return std::nullopt;
    return verdict_;
  }

  // Another file stands at the lock's name: a newcomer found this copy
  // hung and took over.
  bool takenOver() const {
    struct stat st {};
    return ::stat(lockPath_.constData(), &st) == 0 && static_cast<std::uint64_t>(st.st_ino) != inode_;
  }

  void askEnd() {
    endDue_ = true;
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(app, [] { serveInstanceQuestion(); }, Qt::QueuedConnection);
  }

  bool isStopping() {
    std::lock_guard lock(mutex_);
    return stopping_;
  }

  int lockFd_;
  std::uint64_t inode_;
  QByteArray lockPath_;
  QByteArray channel_;
  InstanceProgram program_;
  // The thread's own copy: tests change the bounds while a claim holds.
  InstanceBounds bounds_;
  Clock::time_point started_;
  int listen_ = -1;
  int wake_[2] = {-1, -1};
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  Stage stage_ = Stage::Idle;
  InstanceServing verdict_ = InstanceServing::Shown;
  StartActivation asking_;
  std::atomic<bool> endDue_{false};
};

std::unique_ptr<Holder>& holder() {
  static std::unique_ptr<Holder> h;
  return h;
}

// The lock at `path` for this process, or -1 when there is no telling or
// (`another` not Running) a working copy holds it.
int takeLock(const QByteArray& path, bool hidden, InstanceClaim& another) {
  another = InstanceClaim::Running;
  int fd = openLockFile(path, false);
  if (fd < 0) return -1;
  if (tryLock(fd)) return fd;
  if (errno != EWOULDBLOCK) {
    ::close(fd);
    return -1;
  }
  const QByteArray channel = QFile::encodeName(instanceChannelPath(QFile::decodeName(path), inodeOf(fd)));
  const Answer answer = ask(channel, bounds.answerMs, hidden);
  if (answer == Answer::Serving || answer == Answer::ServingOutOfSight) {
    ::close(fd);
    another = answer == Answer::Serving ? InstanceClaim::AnotherServes : InstanceClaim::AnotherServesOutOfSight;
    return -1;
  }
  // A holder that is ending lets go when its process ends.
  if (answer == Answer::NotServing && lockBy(fd, Clock::now() + milliseconds(bounds.releaseMs))) return fd;
  // Dead to the user but alive: the file is replaced. The holder keeps a
  // lock on a file that has no name any more, and learns that it was taken
  // over by the other file at the name.
  ::close(fd);
  ::unlink(path.constData());
  fd = openLockFile(path, true);
  if (fd < 0) return -1;
  if (tryLock(fd)) return fd;
  ::close(fd);
  return -1;
}

}  // namespace

QString instanceLockPath(const QString& name) {
  const QString folder = privateRuntimeFolder();
  if (folder.isEmpty()) return {};
  return folder + u'/' + fileNameOf(name) + QStringLiteral(".lock");
}

QString instanceChannelPath(const QString& lockPath, std::uint64_t lockInode) {
  return QFileInfo(lockPath).path() + QStringLiteral("/instance-") + QString::number(lockInode, 16);
}

InstanceClaim claimInstance(const QString& name, InstanceProgram program) {
  if (holder()) return InstanceClaim::Running;
  const QString lock = instanceLockPath(name);
  if (lock.isEmpty()) return InstanceClaim::Running;
  const QByteArray path = QFile::encodeName(lock);
  // The gate is held until the channel is open, so the next newcomer asks
  // a holder that can answer.
  Gate gate(path.left(path.size() - 5) + ".gate");
  InstanceClaim another = InstanceClaim::Running;
  const int fd = takeLock(path, program.hiddenStart, another);
  if (another != InstanceClaim::Running) return another;
  if (fd < 0) return InstanceClaim::Running;
  holder() = std::make_unique<Holder>(fd, path, std::move(program));
  holder()->open();
  // A program that returns from main ends its Qt first; the thread must not
  // reach for it meanwhile.
  static bool routine = false;
  if (!routine && QCoreApplication::instance()) {
    qAddPostRoutine([] { releaseInstance(); });
    routine = true;
  }
  return InstanceClaim::Running;
}

void releaseInstance() { holder().reset(); }

bool holdsInstance() { return static_cast<bool>(holder()); }

bool instanceHeldElsewhere(const QString& name) {
  const QString lock = instanceLockPath(name);
  if (lock.isEmpty()) return false;
  const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A kernel lock is per open file: this fresh one meets any holder's.
  const bool held = !tryLock(fd) && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

void serveInstanceQuestion() {
  Holder* h = holder().get();
  if (!h) return;
  h->serveQuestion();
  if (!h->takeEnd()) return;
  const std::function<void()> end = h->program().end;
  if (end) end();
  endProgram(0);
}

bool hasVisibleWindow() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  for (const QWindow* w : QGuiApplication::topLevelWindows())
    if (w->isVisible() && w->type() != Qt::ToolTip) return true;
  return false;
}

StartActivation ownStartActivation() { return startActivation; }

StartActivation newcomerActivation() { return judgedActivation; }

QByteArray activationPayload(const StartActivation& activation) {
  return plainToken(activation.waylandToken) + '\n' + plainToken(activation.startupId);
}

StartActivation activationFromPayload(const QByteArray& payload) {
  const qsizetype line = payload.indexOf('\n');
  if (line < 0) return {};
  return {plainToken(payload.left(line)), plainToken(payload.mid(line + 1))};
}

void setInstanceBounds(const InstanceBounds& b) { bounds = b; }

InstanceBounds instanceBounds() { return bounds; }

}  // namespace platform
