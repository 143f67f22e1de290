/*
 * Drives the sequencer by command strings against a recording output, with a small tune built in
 * memory and written to a temporary folder. A rendered tune reaches the output only through the
 * event loop, because the worker posts its result there, so the tests that wait for a start, or
 * for its absence, pump events for a while. Where no synthesizer is found the render test is
 * skipped and the others still hold.
 */
#include "platform/sound/midisequencer.h"

#include "platform/sound/mcierrors.h"
#include "platform/sound/recordingoutput.h"
#include "platform/sound/soundclock.h"
#include "platform/testsupport/tempfolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace platform::sound;

// One quarter note (middle C) at 120 beats a minute: half a second.
QByteArray OneNote() {
  // Program change, note on, note off a quarter later, end of track.
  const QByteArray track = QByteArray::fromHex("00c00000903c648360803c0000ff2f00");
  // The track's length goes in as eight hex digits, four bytes with the highest first: 16 bytes
  // give "10", padded to "00000010".
  return QByteArray::fromHex("4d546864000000060000000101e0") + "MTrk" +
         QByteArray::fromHex(QByteArray::number(track.size(), 16).rightJustified(8, '0')) + track;
}

// The order of the members matters: each is built from the one before, and in the reverse order of
// destruction the sequencer stops its channel while the output and the clock still exist.
class Sequencer : public ::testing::Test {
protected:
  ManualSoundClock clock;
  RecordingOutput output{clock};
  MidiSequencer sequencer{output};
  testsupport::TempFolder folder;
};

TEST_F(Sequencer, CommandsOpenPlayAndCloseByAlias) {
  folder.write(QStringLiteral("Sound00.MID"), OneNote());
  folder.write(QStringLiteral("text.MID"), "no tune");
  const QString tune = folder.programPath() + QStringLiteral("Sound00.MID");
  EXPECT_EQ(sequencer.sendCommand(QStringLiteral("open ") + folder.programPath() +
                                  QStringLiteral("missing.MID type sequencer alias canyon")),
            mci::FileNotFound);
  // This file can be read but does not begin as a MIDI file, which open answers in the same way as
  // a missing one.
  EXPECT_EQ(sequencer.sendCommand(QStringLiteral("open ") + folder.programPath() +
                                  QStringLiteral("text.MID type sequencer alias canyon")),
            mci::FileNotFound);
  // The failed opens left no alias behind.
  EXPECT_EQ(sequencer.sendCommand(QStringLiteral("play canyon")), mci::InvalidDeviceId);
  EXPECT_EQ(sequencer.sendCommand(QStringLiteral("open ") + tune + QStringLiteral(" type sequencer alias canyon")),
            mci::Ok);
  EXPECT_EQ(sequencer.openAlias(), QStringLiteral("canyon"));
  EXPECT_EQ(sequencer.openFile(), tune);
  EXPECT_EQ(sequencer.sendCommand(QStringLiteral("play other")), mci::InvalidDeviceId);
  EXPECT_EQ(sequencer.sendCommand(QStringLiteral("play canyon")), mci::Ok);
  EXPECT_TRUE(sequencer.isPlaying());
  EXPECT_EQ(sequencer.sendCommand(QStringLiteral("close canyon")), mci::Ok);
  EXPECT_FALSE(sequencer.isPlaying());
  EXPECT_TRUE(sequencer.openAlias().isEmpty());
  // The closed alias is refused before the verb is looked at, so the unknown verb does not show in
  // the answer.
  EXPECT_EQ(sequencer.sendCommand(QStringLiteral("rewind canyon")), mci::InvalidDeviceId);
  EXPECT_EQ(sequencer.sendCommand(QString()), mci::UnrecognizedCommand);
}

TEST_F(Sequencer, ATuneIsRenderedAndPlayedOnTheChannel) {
  if (!midiSynthesizerAvailable()) GTEST_SKIP() << "no FluidSynth or sound font (scripts/setup.sh installs them)";
  const std::shared_ptr<const PcmAudio> pcm = renderMidi(OneNote());
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->format, (PcmFormat{44100, 2}));
  // The note, its release and the player's end: at least its half second,
  // a few seconds at most.
  EXPECT_GE(pcm->durationMs(), 500);
  EXPECT_LT(pcm->durationMs(), 6000);
  EXPECT_TRUE(std::any_of(pcm->samples.begin(), pcm->samples.end(), [](std::int16_t s) { return s != 0; }));
  // These 21 bytes are long enough and begin rightly, so they pass the header test and the null
  // must come from the rendering itself.
  EXPECT_FALSE(renderMidi(QByteArray("MThd but nothing else")));

  folder.write(QStringLiteral("Sound00.MID"), OneNote());
  const QString tune = folder.programPath() + QStringLiteral("Sound00.MID");
  ASSERT_EQ(sequencer.sendCommand(QStringLiteral("open ") + tune + QStringLiteral(" type sequencer alias canyon")),
            mci::Ok);
  ASSERT_EQ(sequencer.sendCommand(QStringLiteral("play canyon")), mci::Ok);
  // The caller goes on at once; the tune starts when it has been rendered.
  QElapsedTimer waited;
  waited.start();
  while (output.started().empty() && waited.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_EQ(output.started().size(), 1u);
  EXPECT_EQ(output.started()[0].source, tune);
  EXPECT_EQ(output.started()[0].channel, QStringLiteral("midi"));
  sequencer.sendCommand(QStringLiteral("close canyon"));
  EXPECT_TRUE(output.summary().contains(QStringLiteral("stop midi")));
}

TEST_F(Sequencer, ACloseBeforeTheRenderEndsPlaysNothing) {
  folder.write(QStringLiteral("Sound00.MID"), OneNote());
  const QString tune = folder.programPath() + QStringLiteral("Sound00.MID");
  sequencer.sendCommand(QStringLiteral("open ") + tune + QStringLiteral(" type sequencer alias canyon"));
  sequencer.sendCommand(QStringLiteral("play canyon"));
  // No event is processed between the play and this close, so a result of the render finds a newer
  // number and is dropped.
  sequencer.sendCommand(QStringLiteral("close canyon"));
  QElapsedTimer waited;
  // Leaves the worker time to finish and its queued result time to arrive, so that a wrong start
  // would show.
  waited.start();
  while (waited.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(output.started().empty());
}

}  // namespace
