/*
 * Runs the recorder against a scripted input and a recording output, so that no sound hardware is
 * needed and no real time passes. Each test sets up what the input accepts, opens the recorder and
 * feeds bytes through the input's callback; play-back ends when the manual clock is moved on. The
 * last test alone uses the machine's own inputs, and just where there is no sound.
 */
#include "platform/sound/voicerecorder.h"
#include "platform/sound/mcierrors.h"
#include "platform/sound/recordingoutput.h"
#include "platform/sound/soundtestdata.h"

#include <gtest/gtest.h>

using namespace platform::sound;

namespace {

// An input that accepts the formats it is given and hands over what the
// test feeds it.
class ScriptedInput : public AudioInput {
public:
  explicit ScriptedInput(std::vector<std::pair<int, int>> accepted) : accepted_(std::move(accepted)) {}
  bool supports(const RecordFormat& f) const override {
    for (const auto& [bits, rate] : accepted_)
      if (f.bits == bits && f.sampleRate == rate && f.channels == 1) return true;
    return false;
  }
  bool start(const RecordFormat& f, std::function<void(const QByteArray&)> onData) override {
    // refuseStart is looked at here and not in supports(), so a format can be accepted and the
    // start still fail.
    if (refuseStart || !supports(f)) return false;
    sink = std::move(onData);
    return true;
  }
  void stop() override { sink = nullptr; }
  void feed(const QByteArray& bytes) {
    // After stop() there is no sink, and further bytes vanish as they would from a closed device.
    if (sink) sink(bytes);
  }
  bool refuseStart = false;
  std::function<void(const QByteArray&)> sink;

private:
  std::vector<std::pair<int, int>> accepted_;
};

class ScriptedInputs : public AudioInputs {
public:
  std::unique_ptr<AudioInput> openDefault() override {
    if (!present) return nullptr;
    auto input = std::make_unique<ScriptedInput>(accepted);
    // Copied when the input is opened: a test must set refuseStart and accepted before open().
    input->refuseStart = refuseStart;
    // The recorder owns the input; this pointer lets a test feed it and holds good until the
    // recorder closes or opens again.
    last = input.get();
    return input;
  }
  bool present = true;
  bool refuseStart = false;
  std::vector<std::pair<int, int>> accepted{{8, 22050}};
  ScriptedInput* last = nullptr;
};

// The order in which the programs try formats.
constexpr std::pair<int, int> formatsTried[] = {{16, 44100}, {16, 22050}, {8, 22050}, {16, 11025}, {8, 11025}};

// Gives the place in the list of the first format taken, counted from 1, or 0 when all are
// refused.
int firstAcceptedFormat(VoiceRecorder& recorder) {
  int tried = 0;
  for (const auto& [bits, rate] : formatsTried) {
    ++tried;
    if (recorder.setFormat(bits, rate) == mci::Ok) return tried;
  }
  return 0;
}

// The order of the members matters: the recorder keeps a reference to inputs and opens its channel
// on sink, so both are built before it and destroyed after it. Its limit is 1000 ms.
class VoiceRecorderTest : public ::testing::Test {
protected:
  ScriptedInputs inputs;
  ManualSoundClock clock;
  RecordingOutput sink{clock};
  VoiceRecorder recorder{inputs, sink, 1000};
};

}  // namespace

TEST_F(VoiceRecorderTest, ADeviceThatTakesOnlyEightBitsIsUsedAtTheThirdFormat) {
  ASSERT_EQ(recorder.open(), mci::Ok);
  // The input takes just 8 bits at 22050 Hz, which stands third in the list after two 16-bit
  // formats.
  EXPECT_EQ(firstAcceptedFormat(recorder), 3);
  EXPECT_EQ(recorder.format().bits, 8);
  ASSERT_EQ(recorder.record(), mci::Ok);
  EXPECT_TRUE(recorder.isRecording());
  // 2205 one-byte frames at 22050 Hz make the 100 ms expected below.
  inputs.last->feed(QByteArray(2205, char(200)));
  EXPECT_EQ(recorder.stop(), mci::Ok);
  EXPECT_FALSE(recorder.isRecording());
  EXPECT_EQ(recorder.recordedMs(), 100);
  bool played = false;
  QObject::connect(&recorder, &VoiceRecorder::playbackDone, [&] { played = true; });
  EXPECT_EQ(recorder.play(), mci::Ok);
  EXPECT_TRUE(recorder.isPlaying());
  // Moving the clock by the full length of the item brings its end, and with it the signal.
  clock.advance(100);
  EXPECT_TRUE(played);
  EXPECT_EQ(sink.summary(), (QStringList{QStringLiteral("start recording recording 0-100"),
                                         QStringLiteral("end recording")}));
  // The recording stays for another listen.
  EXPECT_EQ(recorder.play(), mci::Ok);
  EXPECT_EQ(sink.started().size(), 2u);
}

TEST_F(VoiceRecorderTest, EveryFormatRefusedLeavesRecordingOff) {
  inputs.accepted = {};
  ASSERT_EQ(recorder.open(), mci::Ok);
  EXPECT_EQ(firstAcceptedFormat(recorder), 0);
  // record() falls back on the default format when none was set, but this input refuses that one
  // as well.
  EXPECT_NE(recorder.record(), mci::Ok);
  EXPECT_FALSE(recorder.isRecording());
}

TEST_F(VoiceRecorderTest, ARefusedStartIsAnError) {
  inputs.refuseStart = true;
  ASSERT_EQ(recorder.open(), mci::Ok);
  ASSERT_EQ(recorder.setFormat(8, 22050), mci::Ok);
  EXPECT_EQ(recorder.record(), mci::Hardware);
  EXPECT_FALSE(recorder.isRecording());
}

TEST_F(VoiceRecorderTest, PlayWhileRecordingDoesNothingAndTheLimitStopsIt) {
  ASSERT_EQ(recorder.open(), mci::Ok);
  ASSERT_EQ(recorder.setFormat(8, 22050), mci::Ok);
  ASSERT_EQ(recorder.record(), mci::Ok);
  EXPECT_EQ(recorder.play(), mci::Ok);
  // The Ok from play() is no proof that something played; the empty event list shows that nothing
  // reached the output.
  EXPECT_TRUE(sink.events().empty());
  bool limited = false;
  QObject::connect(&recorder, &VoiceRecorder::limitReached, [&] { limited = true; });
  // The limit of 1000 ms is 22050 bytes here. The first block fits; of the second, 7050 bytes are
  // kept and the recording stops.
  inputs.last->feed(QByteArray(15000, char(128)));
  inputs.last->feed(QByteArray(15000, char(128)));
  EXPECT_TRUE(limited);
  EXPECT_FALSE(recorder.isRecording());
  EXPECT_EQ(recorder.recordedMs(), 1000);
}

// Fed a second at a time, a recording keeps everything up to its limit and
// stops there, whatever the program's own timer would do later.
TEST_F(VoiceRecorderTest, ARecordingKeepsItsWholeLimit) {
  struct Case {
    qint64 limitMs;
    int secondsFed;
    qint64 keptMs;
    bool limitReached;
  } const cases[] = {{20000, 25, 20000, true}, {40000, 31, 31000, false}, {40000, 45, 40000, true}};
  // At 22050 bytes a second, 20000 ms are full after 20 blocks and 40000 ms after 40. The 31
  // blocks of the middle case stay below the limit, so it is still recording at the end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limitMs);
    // A recorder of its own for each case, since the limit is fixed at construction. inputs.last
    // then points to this recorder's input.
    VoiceRecorder limited(inputs, sink, c.limitMs);
    int reached = 0;
    QObject::connect(&limited, &VoiceRecorder::limitReached, [&] { ++reached; });
    ASSERT_EQ(limited.open(), mci::Ok);
    ASSERT_EQ(limited.setFormat(8, 22050), mci::Ok);
    ASSERT_EQ(limited.record(), mci::Ok);
    for (int s = 0; s < c.secondsFed; ++s) inputs.last->feed(QByteArray(22050, '\x80'));
    EXPECT_EQ(limited.recordedMs(), c.keptMs);
    EXPECT_EQ(limited.isRecording(), !c.limitReached);
    // One signal, though up to five more blocks are fed after the stop: the input has no sink by
    // then.
    EXPECT_EQ(reached, c.limitReached ? 1 : 0);
  }
}

TEST_F(VoiceRecorderTest, RecordingAgainDiscardsTheFirstRecording) {
  ASSERT_EQ(recorder.open(), mci::Ok);
  ASSERT_EQ(recorder.setFormat(8, 22050), mci::Ok);
  ASSERT_EQ(recorder.record(), mci::Ok);
  inputs.last->feed(QByteArray(4410, char(128)));
  recorder.stop();
  ASSERT_EQ(recorder.open(), mci::Ok);  // a new device: nothing recorded yet
  EXPECT_EQ(recorder.recordedMs(), 0);
  // Opening again closed the old input and forgot its format, so it is set once more.
  ASSERT_EQ(recorder.setFormat(8, 22050), mci::Ok);
  ASSERT_EQ(recorder.record(), mci::Ok);
  inputs.last->feed(QByteArray(2205, char(128)));
  recorder.stop();
  // Just the second recording's 2205 bytes count; with the first 4410 still there it would be 300
  // ms.
  EXPECT_EQ(recorder.recordedMs(), 100);
}

TEST_F(VoiceRecorderTest, WithoutAnInputNothingOpens) {
  inputs.present = false;
  EXPECT_EQ(recorder.open(), mci::DeviceNotInstalled);
  EXPECT_FALSE(recorder.isOpen());
  // A failed open() leaves the recorder closed, and each later command says so with the same
  // error.
  EXPECT_EQ(recorder.setFormat(16, 44100), mci::InvalidDeviceId);
  EXPECT_EQ(recorder.record(), mci::InvalidDeviceId);
  EXPECT_EQ(recorder.stop(), mci::InvalidDeviceId);
  EXPECT_EQ(recorder.play(), mci::InvalidDeviceId);
  EXPECT_EQ(recorder.close(), mci::InvalidDeviceId);
}

TEST(VoiceRecorderOnThisMachine, NoInputDeviceGivesNoDeviceCleanly) {
  if (!soundtest::machineWithoutSound()) {
    GTEST_SKIP() << "this machine has sound";
  }
  ManualSoundClock clock;
  RecordingOutput sink(clock);
  // The inputs are the machine's own, while the output stays the recording one, so the result
  // hangs on the input side alone.
  VoiceRecorder recorder(deviceAudioInputs(), sink);
  EXPECT_EQ(recorder.open(), mci::DeviceNotInstalled);
  EXPECT_EQ(recorder.record(), mci::InvalidDeviceId);
}
