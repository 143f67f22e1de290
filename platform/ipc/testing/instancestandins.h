#pragma once
// Tests: the two ends of the instance channel as plain processes, forked
// from the test and making only system calls after the fork. A stand-in
// holder has the program's lock and answers each question as it is told; a
// stand-in newcomer asks the holder of the lock one question.
#include "platform/ipc/instancechannel.h"
#include "platform/ipc/windowprotocol.h"
#include "platform/runtime/programend.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ipctesting {

namespace standin {

inline bool addressOf(const QString& path, sockaddr_un& addr) {
  const QByteArray local = QFile::encodeName(path);
  addr = {};
  addr.sun_family = AF_UNIX;
  if (local.size() >= static_cast<qsizetype>(sizeof addr.sun_path)) return false;
  std::memcpy(addr.sun_path, local.constData(), static_cast<size_t>(local.size()));
  return true;
}

inline std::uint64_t inodeOf(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_ino) : 0;
}

inline void finish(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  pid = -1;
}

}  // namespace standin

class StandInHolder {
public:
  enum class Manner {
    Serving,       // answers that it serves
    OutOfSight,    // answers that it serves with nothing to show
    NotServing,    // answers that it does not, and stays
    Silent,        // takes the question and says nothing
    NeverAccepts,  // its channel takes no connection
    Garbage,       // answers bytes that are no answer
    LongAnswer,    // announces an answer of a megabyte
    Closes,        // closes at once
    NoChannel,     // has the lock and no channel at all
  };

  StandInHolder(const QString& name, Manner manner) {
    const QByteArray lock = QFile::encodeName(platform::instanceLockPath(name));
    const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      return;
    }
    int listener = -1;
    if (manner != Manner::NoChannel) {
      const QString channel = platform::instanceChannelPath(QFile::decodeName(lock), standin::inodeOf(fd));
      sockaddr_un addr;
      listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      ::unlink(QFile::encodeName(channel).constData());
      if (!standin::addressOf(channel, addr) || listener < 0 ||
          ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener, 8) != 0) {
        ::close(fd);
        if (listener >= 0) ::close(listener);
        return;
      }
    }
    namespace wp = platform::windowprotocol;
    const QByteArray reply = manner == Manner::Serving      ? wp::frame(wp::Done)
                             : manner == Manner::OutOfSight ? wp::frame(wp::Done) + wp::frame(platform::InstanceOutOfSight)
                             : manner == Manner::NotServing ? wp::frame(wp::NotDone)
                             : manner == Manner::Garbage    ? QByteArray("hello")
                             : manner == Manner::LongAnswer ? QByteArray("A\x00\x00\x10\x00", 5)
                                                            : QByteArray();
    pid_ = ::fork();
    if (pid_ == 0) {
      // The lock and the listening socket are the child's from here on.
      for (;;) {
        if (manner == Manner::NeverAccepts || manner == Manner::NoChannel) {
          ::pause();
          continue;
        }
        const int c = ::accept(listener, nullptr, nullptr);
        if (c < 0) continue;
        // The question and whatever frames come with it.
        char question[512];
        (void)!::read(c, question, sizeof question);
        if (manner == Manner::Silent) continue;  // the connection stays open, unanswered
        if (!reply.isEmpty()) (void)!::send(c, reply.constData(), static_cast<size_t>(reply.size()), MSG_NOSIGNAL);
        ::close(c);
      }
    }
    ::close(fd);
    if (listener >= 0) ::close(listener);
  }
  ~StandInHolder() { standin::finish(pid_); }
  StandInHolder(const StandInHolder&) = delete;
  StandInHolder& operator=(const StandInHolder&) = delete;

  bool ready() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

private:
  pid_t pid_ = -1;
};

class StandInNewcomer {
public:
  // Asks the holder of `name`'s lock (this test's own process, say); the
  // answer comes while the test serves the question. A hidden newcomer
  // says that it starts hidden.
  explicit StandInNewcomer(const QString& name, bool hidden = false) {
    const QByteArray lock = QFile::encodeName(platform::instanceLockPath(name));
    const int fd = ::open(lock.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    const QString channel = platform::instanceChannelPath(QFile::decodeName(lock), standin::inodeOf(fd));
    ::close(fd);
    sockaddr_un addr;
    if (!standin::addressOf(channel, addr)) return;
    const QByteArray question = platform::windowprotocol::frame(platform::InstanceQuestion) +
                                (hidden ? platform::windowprotocol::frame(platform::InstanceHidden) : QByteArray());
    pid_ = ::fork();
    if (pid_ == 0) {
      const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) ::_exit(NoChannel);
      timeval bound{20, 0};
      ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
      if (::send(s, question.constData(), static_cast<size_t>(question.size()), MSG_NOSIGNAL) != question.size())
        ::_exit(NoAnswer);
      char answer[5];
      ssize_t got = 0;
      while (got < 5) {
        const ssize_t n = ::read(s, answer + got, static_cast<size_t>(5 - got));
        if (n <= 0) ::_exit(NoAnswer);
        got += n;
      }
      if (answer[0] == platform::windowprotocol::Done) {
        // The holder closes after its answer: a second frame is there or not.
        char more[5];
        ssize_t extra = 0;
        while (extra < 5) {
          const ssize_t n = ::read(s, more + extra, static_cast<size_t>(5 - extra));
          if (n <= 0) break;
          extra += n;
        }
        ::_exit(extra == 5 && more[0] == platform::InstanceOutOfSight ? ServingOutOfSight : Serving);
      }
      if (answer[0] == platform::windowprotocol::NotDone) ::_exit(NotServing);
      ::_exit(NoAnswer);
    }
  }
  ~StandInNewcomer() { standin::finish(pid_); }
  StandInNewcomer(const StandInNewcomer&) = delete;
  StandInNewcomer& operator=(const StandInNewcomer&) = delete;

  enum Result { Asking = -1, Serving = 10, NotServing = 11, NoAnswer = 12, NoChannel = 13, ServingOutOfSight = 14 };
  // Never blocks: Asking until the child has its answer.
  Result result() {
    if (result_ == Asking && pid_ > 0) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        result_ = WIFEXITED(status) ? static_cast<Result>(WEXITSTATUS(status)) : NoAnswer;
      }
    } else if (pid_ <= 0 && result_ == Asking) {
      result_ = NoChannel;
    }
    return result_;
  }

private:
  pid_t pid_ = -1;
  Result result_ = Asking;
};

struct Questioned {
  StandInNewcomer::Result answer = StandInNewcomer::Asking;
  std::optional<int> exitCode;  // when this process ended (ProgramEnded)
};

// A stand-in newcomer asks this process, the holder of `name`, which serves
// the question as its event loop would, until it has answered and, when it
// said it does not serve, ended through the program's end. A hidden
// newcomer asks as a start that another program made hidden.
inline Questioned askThisProcess(const QString& name, bool hidden = false) {
  Questioned q;
  StandInNewcomer newcomer(name, hidden);
  for (QDeadlineTimer bound(20000); !bound.hasExpired(); QThread::msleep(2)) {
    try {
      platform::serveInstanceQuestion();
    } catch (const platform::ProgramEnded& e) {
      q.exitCode = e.exitCode;
    }
    q.answer = newcomer.result();
    if (q.answer != StandInNewcomer::Asking && (q.answer != StandInNewcomer::NotServing || q.exitCode)) break;
  }
  return q;
}

}  // namespace ipctesting
