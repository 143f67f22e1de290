/*
 * Forks children that prepare, wait at a shared gate and then run their tasks together, and
 * gathers one report from each over pipes. Every child has a ready pipe and a report pipe; the
 * gate is a single pipe whose closing releases them all. The parent first collects the ready
 * signals, opens the gate, collects reports until the deadline, then kills and reaps what is left.
 * A report travels as bytes that start with R for a result or F for a fault, which runTask writes
 * and reportOf decodes.
 */
#include "platform/testsupport/together.h"

#include "platform/testsupport/childprocess.h"

#include "platform/files/descriptors.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Each forked child has its own copy, so what a task stores here reaches the parent only inside
// the report.
QString childText;

// Ends the number in a report. The reader splits at the first one, so the text after it may
// contain the character too.
constexpr char Separator = '\x1e';

struct Child {
  pid_t pid = -1;
  int ready = -1;   // one byte when prepared
  int report = -1;  // the report, then end of file
  QByteArray received;
  bool readyReceived = false;
  bool ended = false;
};

// In the child: the task's result and text, or why it did not return.
QByteArray runTask(const std::function<int(int)>& task, int index) {
  GivingUpBoxes boxes;
  platform::setMessageBoxService(&boxes);
  childText.clear();
  QByteArray out;
  try {
    const int result = task(index);
    QString text = childText;
    if (text.isEmpty()) text = boxes.prompts.join(QStringLiteral(" | "));
    // A task that returns 3 and says "ok" sends R3, the separator, then ok.
    out = "R" + QByteArray::number(result) + Separator + text.toUtf8();
  } catch (const std::exception& e) {
    out = QByteArray("Fthe task threw: ") + e.what();
  } catch (...) {
    out = "Fthe task threw";
  }
  return out;
}

// Never negative, because poll takes a negative timeout as "wait for ever".
int remaining(std::chrono::steady_clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Reads from the children's pipes until each has closed the one asked for
// (ready or report) or time is up.
void collect(std::vector<Child>& children, bool readyPipes, std::chrono::steady_clock::time_point end) {
  for (;;) {
    std::vector<pollfd> fds;
    std::vector<Child*> owners;
    for (Child& c : children) {
      const int fd = readyPipes ? c.ready : c.report;
      // Children that have already delivered drop out, so the list shrinks each round and the loop
      // ends when it is empty.
      if (fd < 0 || (readyPipes ? c.readyReceived : c.ended)) continue;
      fds.push_back({fd, POLLIN, 0});
      owners.push_back(&c);
    }
    if (fds.empty()) return;
    const int left = remaining(end);
    if (left == 0 || ::poll(fds.data(), fds.size(), left) <= 0) return;
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (readyPipes) {
        owners[i]->readyReceived = true;  // a byte, or the end: a child that died getting ready
      } else if (n > 0) {
        owners[i]->received.append(buffer, n);
      } else {
        // End of file is the only sign that a report is complete, since a long one may arrive in
        // several reads.
        owners[i]->ended = true;
      }
    }
  }
}

ChildReport reportOf(const Child& c, int status) {
  ChildReport r;
  // The pid is also still -1 for a child that was never started because its pipes could not be
  // made.
  if (c.pid < 0) {
    r.fault = QStringLiteral("fork failed");
  } else if (c.received.startsWith('R')) {
    const qsizetype sep = c.received.indexOf(Separator);
    r.finished = true;
    // With "R12", the separator and a text, sep is 3, so two characters are taken from index 1:
    // "12".
    r.result = c.received.mid(1, sep - 1).toInt();
    r.text = QString::fromUtf8(c.received.mid(sep + 1));
  } else if (c.received.startsWith('F')) {
    r.fault = QString::fromUtf8(c.received.mid(1));
  } else if (WIFSIGNALED(status)) {
    r.fault = QStringLiteral("the child ended on signal %1").arg(WTERMSIG(status));
  } else {
    r.fault = QStringLiteral("the child ended without a report (status %1)").arg(status);
  }
  return r;
}

}  // namespace

void reportText(const QString& text) { childText = text; }

std::vector<ChildReport> runTogether(int count, const std::function<void(int)>& prepare,
                                     const std::function<int(int)>& task, std::chrono::milliseconds budget) {
  // One deadline covers both phases, so slow preparation leaves the tasks less time.
  const auto end = std::chrono::steady_clock::now() + budget;
  // Nothing is ever written to the gate. Children block reading it and wake at end of file, which
  // comes only once every copy of the write end is closed; that is why each child closes its own
  // copy first.
  int gate[2];
  if (::pipe(gate) != 0) return std::vector<ChildReport>(static_cast<std::size_t>(count), {false, 0, {}, QStringLiteral("no pipe")});
  std::vector<Child> children(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    int ready[2], report[2];
    if (::pipe(ready) != 0) break;
    if (::pipe(report) != 0) {
      ::close(ready[0]);
      ::close(ready[1]);
      // The children not yet started keep their defaults, so the caller still gets `count`
      // reports.
      break;
    }
    // Output still buffered here would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(gate[1]);
      ::close(ready[0]);
      ::close(report[0]);
      // The fork also copied the parent's read ends for the earlier children, which this child has
      // no use for.
      for (int j = 0; j < i; ++j) {
        ::close(children[static_cast<std::size_t>(j)].ready);
        ::close(children[static_cast<std::size_t>(j)].report);
      }
      QByteArray out;
      try {
        if (prepare) prepare(i);
      } catch (...) {
        out = "Fthe preparation threw";
      }
      // Sent even when the preparation threw, so that the parent does not wait for this child
      // until the deadline.
      platform::writeAll(ready[1], "r");
      ::close(ready[1]);
      char go;
      // Returns 0 when the gate closes; only a read interrupted by a signal is repeated.
      while (::read(gate[0], &go, 1) < 0 && errno == EINTR) {
      }
      if (out.isEmpty()) out = runTask(task, i);
      // The child leaves through _exit, so it does not run the exit handlers and static
      // destructors it inherited from the test process.
      platform::writeAll(report[1], out);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(report[1]);
    Child& c = children[static_cast<std::size_t>(i)];
    c.pid = pid;
    c.ready = ready[0];
    c.report = report[0];
    if (pid < 0) {
      ::close(c.ready);
      ::close(c.report);
      c.ready = c.report = -1;
    }
  }
  ::close(gate[0]);
  // Returns at the deadline too, so the gate opens even if some child never got ready.
  collect(children, true, end);
  ::close(gate[1]);  // all let go at once
  collect(children, false, end);

  std::vector<ChildReport> reports;
  for (Child& c : children) {
    int status = 0;
    if (c.pid > 0) {
      // Without the kill, waitpid could block for ever on a child that hangs.
      if (!c.ended) ::kill(c.pid, SIGKILL);
      ::waitpid(c.pid, &status, 0);
    }
    if (c.ready >= 0) ::close(c.ready);
    if (c.report >= 0) ::close(c.report);
    ChildReport r = reportOf(c, status);
    // Replaces the message about the signal, which would only describe the kill above.
    if (!r.finished && c.pid > 0 && !c.ended) r.fault = QStringLiteral("the child did not report in time");
    reports.push_back(r);
  }
  return reports;
}

std::vector<ChildReport> runOneAfterAnother(int count, const std::function<int(int)>& task,
                                            std::chrono::milliseconds budget) {
  std::vector<ChildReport> reports;
  const auto end = std::chrono::steady_clock::now() + budget;
  for (int i = 0; i < count; ++i) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // The runs share one budget. Once it is spent, each further run still gets a millisecond, and
    // the lambda passes on the real index because the lone child is always number 0.
    const std::vector<ChildReport> one =
        runTogether(1, nullptr, [&task, i](int) { return task(i); }, std::max(left, std::chrono::milliseconds(1)));
    reports.push_back(one.front());
  }
  return reports;
}

}  // namespace testsupport
