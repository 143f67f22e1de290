/*
 * Runs the current test case a second time in a child process, ends that child by signals or by
 * taking its X server away, and collects how it ended and what it left on disk. An environment
 * variable tells the child its role, and one marked line on its standard output tells the parent
 * that the state is reached and which folders and files to read. Only after that line does the
 * parent end the child. The result object owns the child's folders and removes them when it goes,
 * so files must be read while it lives.
 */
#include "platform/testsupport/endedbydesktop.h"

#include "platform/runtime/programend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <functional>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Only the presence of this variable counts, not its value.
const char* const Role = "ORVI_ENDED_PROGRAM";
const QByteArray Ready = "orvi-ended-program-ready\t";

// An X server of the test's own, on the first free display.
class OwnXServer {
public:
  // Xvfb picks a free display and writes its number to the pipe. If the program is missing or the
  // pipe fails, display() stays empty, which callers take as no server.
  OwnXServer() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    int number[2];
    if (xvfb.isEmpty() || ::pipe(number) != 0) return;
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(number[0]);
      // Its notes on displays already taken stay out of the test's output.
      const int quiet = ::open("/dev/null", O_WRONLY);
      if (quiet >= 0) {
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
      }
      // The pipe's write end stays open across the exec, so its number can be passed on as text.
      const QByteArray fd = QByteArray::number(number[1]);
      const QByteArray path = xvfb.toLocal8Bit();
      ::execl(path.constData(), "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1024x768x24", "-nolisten",
              "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(number[1]);
    if (pid_ < 0) {
      ::close(number[0]);
      return;
    }
    // The parent has closed its own write end, so a server that dies early gives end of file here
    // instead of a read that waits forever. An answer of "7" and a newline becomes ":7".
    QByteArray text;
    char c;
    while (::read(number[0], &c, 1) == 1 && c != '\n') text += c;
    ::close(number[0]);
    if (!text.isEmpty()) display_ = u':' + QString::fromLatin1(text);
  }
  ~OwnXServer() { end(); }
  QString display() const { return display_; }
  // May be called twice: the pid is reset once the server is reaped, so the destructor then does
  // nothing. The check also matters because kill with 0 or -1 would signal a whole group of
  // processes.
  void end() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

private:
  pid_t pid_ = -1;
  QString display_;
};

}  // namespace

struct EndedProgramRun {
  // Starts the running case again in a process of its own, waits until it
  // hands over, runs `end`, then waits for the process to end.
  static EndedProgram run(QProcessEnvironment environment, const std::function<void(qint64 pid)>& end) {
    EndedProgram result;
    // Needs a running test case, whose name becomes the child's filter.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    environment.insert(QString::fromLatin1(Role), QStringLiteral("1"));
    // The one case runs there, whatever share of the cases this run has.
    for (const char* gtest : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT",
                              "GTEST_FILTER"})
      environment.remove(QString::fromLatin1(gtest));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                            QString::fromUtf8(test->name()))});
    QByteArray output;
    QDeadlineTimer deadline(30000);
    while (!result.ready && !deadline.hasExpired() && child.state() != QProcess::NotRunning) {
      child.waitForReadyRead(100);
      output += child.readAll();
      const qsizetype at = output.indexOf(Ready);
      // The line may arrive in pieces, so nothing is parsed until its newline is there.
      const qsizetype lineEnd = at < 0 ? -1 : output.indexOf('\n', at);
      if (lineEnd < 0) continue;
      // The fields are the folder, the runtime folder and then the files, cut at tabs; the paths
      // may hold neither tab nor newline.
      const QList<QByteArray> parts = output.mid(at + Ready.size(), lineEnd - at - Ready.size()).split('\t');
      result.ready = true;
      result.folder = QString::fromLocal8Bit(parts.value(0));
      result.runtimeFolder_ = QString::fromLocal8Bit(parts.value(1));
      for (qsizetype i = 2; i < parts.size(); ++i) result.files << QString::fromLocal8Bit(parts[i]);
    }
    // A child that never handed over is not ended this way; it gets the 20 seconds below and is
    // then killed.
    if (result.ready) end(child.processId());
    if (!child.waitForFinished(20000)) {
      child.kill();
      child.waitForFinished(5000);
    }
    output += child.readAll();
    result.output = QString::fromLocal8Bit(output);
    result.exited = child.exitStatus() == QProcess::NormalExit;
    // After a signal the exit code says nothing, so it stays -1.
    if (result.exited) result.exitCode = child.exitCode();
    return result;
  }
};

bool runsAsEndedProgram() { return qEnvironmentVariableIsSet(Role); }

void waitForDesktopEnd(const QString& folder, const QStringList& files) {
  // The program's own end ends this process.
  platform::setProgramEndHandler(nullptr);
  // File paths are made absolute because the parent reads them from its own current folder.
  QByteArray line = Ready + folder.toLocal8Bit() + '\t' + qgetenv("XDG_RUNTIME_DIR");
  for (const QString& file : files) line += '\t' + QFileInfo(file).absoluteFilePath().toLocal8Bit();
  std::printf("\n%s\n", line.constData());
  // Standard output is a pipe here and so buffered; without the flush the parent would wait in
  // vain for the line.
  std::fflush(stdout);
  // A case that hands over from inside a modal window waits in a loop of
  // its own there, as the program would.
  QEventLoop loop;
  loop.exec();
  std::fflush(nullptr);
  // Reached only when the loop returns without the process having ended. Code 3 tells this from a
  // proper end with 0, and no test code runs on after it.
  std::_Exit(3);
}

EndedProgram::EndedProgram(EndedProgram&& other) noexcept
    : ready(other.ready),
      folder(std::move(other.folder)),
      files(std::move(other.files)),
      exited(other.exited),
      exitCode(other.exitCode),
      noDisplay(other.noDisplay),
      output(std::move(other.output)),
      runtimeFolder_(std::move(other.runtimeFolder_)) {
  // The moved-from object's destructor must find no folders, or it would delete those the new
  // object now owns.
  other.folder.clear();
  other.runtimeFolder_.clear();
}

EndedProgram::~EndedProgram() {
  // The ended process left its temporary folders behind.
  if (!folder.isEmpty()) QDir(folder).removeRecursively();
  // A case without a private runtime folder reports the one it inherited from this process, which
  // must stay.
  if (!runtimeFolder_.isEmpty() && runtimeFolder_ != qEnvironmentVariable("XDG_RUNTIME_DIR"))
    QDir(runtimeFolder_).removeRecursively();
}

QByteArray EndedProgram::fileBytes(int i) const {
  // An index out of range gives an empty name, which fails to open and so yields empty bytes.
  QFile file(files.value(i));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first fault that applies is reported; on success `why` is left as it was.
bool endedWith(const EndedProgram& run, int exitCode, QString* why) {
  QString fault;
  if (!run.ready) fault = QStringLiteral("the case did not hand over");
  else if (!run.exited) fault = QStringLiteral("a signal ended the program, unsaved");
  else if (run.exitCode != exitCode) fault = QStringLiteral("it ended with %1, not %2").arg(run.exitCode).arg(exitCode);
  if (why && !fault.isEmpty()) *why = fault + QStringLiteral("\n") + run.output;
  return fault.isEmpty();
}

EndAgainstClose endAgainstClose(const QString& folder, const QString& registerPath,
                                const std::function<void(const std::function<void()>& atState)>& reach,
                                const std::function<void()>& close, const std::function<void()>& closeRest,
                                const std::function<FolderTree(FolderTree)>& asSame) {
  EndAgainstClose result;
  if (runsAsEndedProgram()) {
    reach([&] { waitForDesktopEnd(folder); });
    // The child gets here only if `reach` returned without calling its argument. It must exit now,
    // or it would go on into the parent's half below.
    ADD_FAILURE() << "the state was not reached";
    std::fflush(nullptr);
    std::_Exit(4);
  }
  bool ended = false;
  int code = -1;
  // The program's end arrives here as an exception, either out of `reach` while `close` runs or
  // out of closeRest.
  try {
    reach(close);
    closeRest();
  } catch (const platform::ProgramEnded& end) {
    ended = true;
    code = end.exitCode;
  }
  if (!ended || code != 0) {
    result.fault = ended ? QStringLiteral("the close ended the program with %1").arg(code)
                         : QStringLiteral("the close did not end the program");
    return result;
  }
  const auto read = [&asSame](const QString& path) {
    FolderTree tree = readFolderTree(path);
    return asSame ? asSame(std::move(tree)) : tree;
  };
  const FolderTree closed = read(folder + registerPath);
  // `run` must outlive the comparison, since its destructor removes the folder read below. In the
  // differences "-" marks what only the close left, "+" what only the signal's end left.
  const EndedProgram run = endBySignals({SIGTERM});
  if (!endedWith(run, 0, &result.fault)) return result;
  result.differences = treeDifferences(closed, read(run.folder + registerPath));
  return result;
}

EndedProgram endBySignals(const std::vector<int>& sent) {
  return EndedProgramRun::run(QProcessEnvironment::systemEnvironment(), [&](qint64 pid) {
    for (int signal : sent) ::kill(static_cast<pid_t>(pid), signal);
  });
}

EndedProgram endByDisplayLoss() {
  OwnXServer server;
  if (server.display().isEmpty()) {
    EndedProgram none;
    // `ready` is false as well, so callers look at noDisplay before they judge the run.
    none.noDisplay = true;
    return none;
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("DISPLAY"), server.display());
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // The server goes only once the case has handed over; `server` must live until the run returns.
  return EndedProgramRun::run(environment, [&](qint64) { server.end(); });
}

}  // namespace testsupport
