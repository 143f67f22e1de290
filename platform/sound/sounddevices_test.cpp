/*
 * Checks the device counts from two sides: the parser of the sequencer's client list against a
 * fixed text, and the live counts against whatever the machine has. Checks that need a machine
 * without sound skip themselves elsewhere. The last case starts this same program again as a child
 * process, because a library already loaded here would spoil its question.
 */
#include "platform/sound/outputchoice.h"
#include "platform/sound/sounddevices.h"
#include "platform/sound/soundtestdata.h"

#include <QCoreApplication>
#include <QProcess>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace platform::sound;

TEST(SoundDevices, MidiOutputsAreTheWritablePortsOfRealClients) {
  const QString clients = QStringLiteral(
      "Client info\n"
      "  cur  clients : 4\n"
      "\n"
      "Client   0 : \"System\" [Kernel]\n"
      "  Port   0 : \"Timer\" (Rwe-)\n"
      "  Port   1 : \"Announce\" (R-e-)\n"
      "Client  14 : \"Midi Through\" [Kernel]\n"
      "  Port   0 : \"Midi Through Port-0\" (RWe-)\n"
      "Client  24 : \"USB Keys\" [Kernel]\n"
      "  Port   0 : \"USB Keys MIDI 1\" (RWeX)\n"
      "  Port   1 : \"USB Keys MIDI 2\" (R-e-)\n"
      "Client 128 : \"FLUID Synth (1234)\" [User]\n"
      "  Port   0 : \"Synth input port (1234:0)\" (-We-)\n");
  // Two ports count: "USB Keys MIDI 1" (RWeX) and the synthesizer's input (-We-). "USB Keys MIDI
  // 2" has no W, and clients 0 and 14 are left out whatever their ports allow.
  EXPECT_EQ(countMidiOutPorts(clients), 2);
  EXPECT_EQ(countMidiOutPorts(QString()), 0);
  // A port line ahead of any client and a client line without a number add nothing.
  EXPECT_EQ(countMidiOutPorts(QStringLiteral("Port 0 : \"x\" (RWe-)\nClient\n")), 0);
}

TEST(SoundDevices, AMachineWithoutSoundCountsNoDevicesAndPlaysSilently) {
  const DeviceCounts counts = countSoundDevices();
  EXPECT_GE(counts.waveOut, 0);
  EXPECT_GE(counts.waveIn, 0);
  EXPECT_GE(counts.midiOut, 0);
  if (!soundtest::machineWithoutSound()) {
    GTEST_SKIP() << "this machine has sound";
  }
  EXPECT_EQ(counts.waveOut, 0);
  EXPECT_EQ(counts.waveIn, 0);
  EXPECT_EQ(counts.midiOut, 0);
  if (qgetenv("ORVI_SOUND_OUTPUT").isEmpty()) {
    EXPECT_EQ(defaultOutput().name(), QStringLiteral("silent"));
  }
}

TEST(SoundDevices, CountsCanBePretended) {
  overrideSoundDeviceCounts(DeviceCounts{2, 1, 0});
  EXPECT_EQ(waveOutDeviceCount(), 2);
  EXPECT_EQ(waveInDeviceCount(), 1);
  EXPECT_EQ(midiOutDeviceCount(), 0);
  // The pretended counts outlive a test, so they are taken back before another case asks the
  // machine.
  overrideSoundDeviceCounts(std::nullopt);
  EXPECT_GE(waveOutDeviceCount(), 0);
}

namespace {

constexpr const char* SynthCountChild = "ORVI_SYNTH_COUNT_CHILD";

// RTLD_NOLOAD loads nothing: the handle is null unless the library is already in this process.
bool synthesizerLoaded() { return dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_NOLOAD) != nullptr; }

}  // namespace

TEST(SoundDevices, WithoutAnOutputTheSynthesizerIsNotLoadedJustToBeCounted) {
  // The variable marks the child, which does the real check; the parent goes on below and starts
  // it.
  if (qEnvironmentVariableIsSet(SynthCountChild)) {
    if (waveOutDeviceCount() > 0) GTEST_SKIP() << "this machine has an audio output";
    ASSERT_FALSE(synthesizerLoaded());
    EXPECT_EQ(midiOutDeviceCount(), 0);
    EXPECT_FALSE(synthesizerLoaded());
    return;
  }
  // Other cases of this process may have loaded it: the count runs in a
  // process of its own.
  if (!dlopen("libfluidsynth.so.3", RTLD_LAZY | RTLD_LOCAL)) GTEST_SKIP() << "no FluidSynth (scripts/setup.sh installs it)";
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(SynthCountChild), QStringLiteral("1"));
  // With sharding inherited, the one filtered test could fall to another shard and the child would
  // run nothing.
  environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=SoundDevices.WithoutAnOutputTheSynthesizerIsNotLoadedJustToBeCounted")});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  // A run of no tests also exits with 0, so the text must show that one test passed or was
  // skipped.
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test")) || output.contains(QStringLiteral("[  SKIPPED ] 1 test")))
      << output.toStdString();
}
