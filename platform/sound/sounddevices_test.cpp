#include "platform/sound/outputchoice.h"
#include "platform/sound/sounddevices.h"
#include "platform/sound/soundtestdata.h"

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
  EXPECT_EQ(countMidiOutPorts(clients), 2);
  EXPECT_EQ(countMidiOutPorts(QString()), 0);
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
  overrideSoundDeviceCounts(std::nullopt);
  EXPECT_GE(waveOutDeviceCount(), 0);
}
