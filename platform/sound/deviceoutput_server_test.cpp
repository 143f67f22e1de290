// The device output on a real sound server: a private PulseAudio server
// with a null output, whose monitor a short-latency recorder captures. What
// was heard is read from the capture: when a clip began after its request,
// how long it sounded, and that a chain's next clip waits for the end of the
// one before. Skipped where no user sound server can run.
#include "platform/sound/clipplayer.h"
#include "platform/sound/deviceoutput.h"
#include "platform/sound/servertesting.h"
#include "platform/sound/sounddevices.h"
#include "platform/sound/soundtestdata.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace platform::sound;
using soundtest::Capture;
using soundtest::captureRate;
using soundtest::PrivateServer;
using soundtest::waitFor;

namespace {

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

qint64 ms(qint64 frames) { return soundtest::framesToMs(frames); }

class HeardOutput : public ::testing::Test {
protected:
  void SetUp() override {
    if (!PrivateServer::installed()) GTEST_SKIP() << "no pulseaudio and parec here (scripts/setup.sh installs them)";
    if (!server.start()) GTEST_SKIP() << "a user sound server cannot start on this machine";
    ASSERT_GT(waveOutDeviceCount(), 0);
  }
  static void settle() { PrivateServer::settle(); }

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
