#pragma once
// For tests that hear what was played: a private PulseAudio server with a
// null output "speakers" in a folder of its own, and a short-latency
// recorder of that output's monitor. The cases that use them run alone (their
// ctest entry is RUN_SERIAL), skip where no user sound server can start, and
// stay out of the sanitizer run (suite name HeardOutput).
#include "platform/sound/pulseserver.h"
#include "platform/testsupport/tempfolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>
#include <functional>
#include <utility>

namespace soundtest {

constexpr int captureRate = 44100;

inline qint64 framesToMs(qint64 frames) { return frames * 1000 / captureRate; }

// Lets events run for up to ms, or until done() says so.
inline void waitFor(int ms, const std::function<bool()>& done = [] { return false; }) {
  const QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired() && !done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
}

// The server; the process talks to it through PULSE_SERVER while the object
// lives.
class PrivateServer {
public:
  PrivateServer() {
    folder_.write(QStringLiteral("default.pa"),
                  "load-module module-null-sink sink_name=speakers\n"
                  "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                      folder_.file(QStringLiteral("native")).toUtf8() + "\nset-default-sink speakers\n");
    QDir().mkpath(folder_.file(QStringLiteral("rt")));
    previous_ = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + folder_.file(QStringLiteral("native")).toUtf8());
  }
  ~PrivateServer() {
    stop();
    if (previous_.isEmpty()) qunsetenv("PULSE_SERVER");
    else qputenv("PULSE_SERVER", previous_);
  }
  PrivateServer(const PrivateServer&) = delete;
  PrivateServer& operator=(const PrivateServer&) = delete;
  static bool installed() {
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty();
  }
  bool start() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.file(QStringLiteral("rt")));
    environment.insert(QStringLiteral("HOME"), folder_.path());
    server_.setProcessEnvironment(environment);
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                   QStringLiteral("-F"), folder_.file(QStringLiteral("default.pa")),
                   QStringLiteral("--log-target=file:") + folder_.file(QStringLiteral("pa.log"))});
    if (!server_.waitForStarted(5000)) return false;
    bool up = false;
    waitFor(5000, [&] { return (up = platform::sound::pulse::askServer(200).has_value()); });
    return up;
  }
  void stop() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
    server_.waitForFinished(2000);
  }
  // Until the null output has left the long blocks it renders while idle.
  static void settle() { waitFor(2300); }

private:
  testsupport::TempFolder folder_;
  QProcess server_;
  QByteArray previous_;
};

// What the null output played, as mono samples at captureRate.
class Capture {
public:
  Capture() {
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("--latency-msec=10"), QStringLiteral("-d"), QStringLiteral("speakers.monitor"),
                     QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                     QStringLiteral("--rate=%1").arg(captureRate)});
    recorder_.waitForStarted(5000);
  }
  ~Capture() {
    recorder_.kill();
    recorder_.waitForFinished(2000);
  }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  // The frames captured so far.
  qint64 now() {
    QCoreApplication::processEvents();
    bytes_ += recorder_.readAllStandardOutput();
    return bytes_.size() / 2;
  }
  std::int16_t at(qint64 frame) const {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.constData()) + 2 * frame;
    return std::int16_t(p[0] | (p[1] << 8));
  }
  // The first and the last loud frame from `from` on; -1 for none.
  std::pair<qint64, qint64> loud(qint64 from, qint64 to = -1) const {
    const qint64 end = to < 0 ? bytes_.size() / 2 : to;
    qint64 first = -1, last = -1;
    for (qint64 i = from; i < end; ++i)
      if (std::abs(at(i)) > 300) {
        if (first < 0) first = i;
        last = i;
      }
    return {first, last};
  }

private:
  QProcess recorder_;
  QByteArray bytes_;
};

}  // namespace soundtest
