// The device output on a real sound server: a private PulseAudio server
// with a null output, whose monitor a short-latency recorder captures. What
// was heard is read from the capture: when a clip began after its request,
// how long it sounded, and that a chain's next clip waits for the end of the
// one before. Skipped where no user sound server can run.
#include "platform/sound/clipplayer.h"
#include "platform/sound/deviceoutput.h"
#include "platform/sound/pulseserver.h"
#include "platform/sound/sounddevices.h"
#include "platform/sound/soundtestdata.h"
#include "platform/testsupport/tempfolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform::sound;

namespace {

constexpr int captureRate = 44100;

void waitFor(int ms, const std::function<bool()>& done = [] { return false; }) {
  const QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired() && !done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
}

// The server, in a folder of its own; the process talks to it through
// PULSE_SERVER while the object lives.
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
    waitFor(5000, [&] { return (up = pulse::askServer(200).has_value()); });
    return up;
  }
  void stop() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
    server_.waitForFinished(2000);
  }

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

// How long the fixture sounds above the same threshold, in ms.
qint64 loudSpanMs(int fixture) {
  const auto timeline = Mp3Timeline::fromBytes(soundtest::fixture(fixture));
  const auto pcm = timeline->decodeMs(0, timeline->durationMs());
  const int channels = pcm->format.channels;
  qint64 first = -1, last = -1;
  for (size_t i = 0; i < pcm->samples.size(); ++i)
    if (std::abs(pcm->samples[i]) > 300) {
      if (first < 0) first = qint64(i) / channels;
      last = qint64(i) / channels;
    }
  return (last - first) * 1000 / pcm->format.sampleRate;
}

qint64 ms(qint64 frames) { return frames * 1000 / captureRate; }

class HeardOutput : public ::testing::Test {
protected:
  void SetUp() override {
    if (!PrivateServer::installed()) GTEST_SKIP() << "no pulseaudio and parec here (scripts/setup.sh installs them)";
    if (!server.start()) GTEST_SKIP() << "a user sound server cannot start on this machine";
    ASSERT_GT(waveOutDeviceCount(), 0);
  }
  // Until the null output has left the long blocks it renders while idle.
  static void settle() { waitFor(2300); }

  PrivateServer server;
};

TEST_F(HeardOutput, AClipStartsAtOnceAndIsHeardWholeBeforeTheNextOfItsChain) {
  Capture capture;
  settle();
  DeviceOutput device;
  ClipPlayer answer(QStringLiteral("clips"), device);
  ASSERT_TRUE(answer.openClip(soundtest::fixture(2)));
  ClipPlayer context(QStringLiteral("clips2"), device);
  ASSERT_TRUE(context.openClip(soundtest::fixture(1)));
  const qint64 requested = capture.now();
  ASSERT_EQ(answer.play(), 0);
  // The context is asked for after the answer's length counted from the
  // request, and waits while the answer is still heard.
  bool contextStarted = false;
  QTimer chain;
  chain.setInterval(int(answer.lengthMs()));
  QObject::connect(&chain, &QTimer::timeout, [&] {
    if (answer.mode() == ClipPlayer::Playing) {
      chain.setInterval(50);
      return;
    }
    chain.stop();
    contextStarted = true;
    context.play();
  });
  chain.start();
  bool contextDone = false;
  QObject::connect(&context, &ClipPlayer::done, [&](int n) { contextDone = n == ClipPlayer::Successful; });
  waitFor(6000, [&] { return contextDone; });
  ASSERT_TRUE(contextStarted);
  ASSERT_TRUE(contextDone);
  waitFor(300);
  capture.now();

  const auto [first, last] = capture.loud(requested);
  ASSERT_GE(first, 0) << "nothing was heard";
  EXPECT_LT(ms(first - requested), 200) << "heard after the request";
  // The answer: its whole sound, then a gap, then the context's.
  qint64 gapAt = -1;
  for (qint64 i = first; i + captureRate / 20 < last && gapAt < 0; ++i) {
    const auto quiet = capture.loud(i, i + captureRate / 20);
    if (quiet.first < 0) gapAt = i;
  }
  ASSERT_GT(gapAt, 0) << "the answer and the context overlap";
  const auto answerHeard = capture.loud(first, gapAt);
  EXPECT_NEAR(double(ms(answerHeard.second - answerHeard.first)), double(loudSpanMs(2)), 40.0);
  const auto contextHeard = capture.loud(gapAt);
  EXPECT_NEAR(double(ms(contextHeard.second - contextHeard.first)), double(loudSpanMs(1)), 40.0);
}

// A stop, a close of the window that plays, or leaving it: the sound ends
// at once, not when what the server holds has played out.
TEST_F(HeardOutput, AStoppedClipFallsSilentAtOnce) {
  Capture capture;
  settle();
  DeviceOutput device;
  ClipPlayer player(QStringLiteral("rule"), device);
  ASSERT_TRUE(player.openClip(soundtest::allFixtures()));
  const qint64 requested = capture.now();
  ASSERT_EQ(player.play(), 0);
  waitFor(400);
  const qint64 stopped = capture.now();
  ASSERT_EQ(player.stop(), 0);
  waitFor(800);
  capture.now();
  const auto [first, last] = capture.loud(requested);
  ASSERT_GE(first, 0) << "nothing was heard";
  EXPECT_LT(ms(last - stopped), 200) << "heard after the stop";
  EXPECT_EQ(player.mode(), ClipPlayer::Stopped);
}

TEST_F(HeardOutput, AfterTheServerRestartsTheNextClipIsHeard) {
  DeviceOutput device;
  ClipPlayer player(QStringLiteral("clips"), device);
  ASSERT_TRUE(player.openClip(soundtest::fixture(1)));
  server.stop();
  // Without a server the clip keeps its time silently.
  bool done = false;
  QObject::connect(&player, &ClipPlayer::done, [&](int n) { done = n == ClipPlayer::Successful; });
  ASSERT_EQ(player.play(), 0);
  waitFor(3000, [&] { return done; });
  EXPECT_TRUE(done);

  ASSERT_TRUE(server.start());
  Capture capture;
  const qint64 requested = capture.now();
  done = false;
  ASSERT_EQ(player.play(), 0);
  waitFor(5000, [&] { return done; });
  EXPECT_TRUE(done);
  waitFor(300);
  capture.now();
  const auto [first, last] = capture.loud(requested);
  ASSERT_GE(first, 0) << "nothing was heard after the restart";
  EXPECT_NEAR(double(ms(last - first)), double(loudSpanMs(1)), 40.0);
}

}  // namespace
