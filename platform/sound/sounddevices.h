#pragma once
// How many sound devices the machine has: the counts by which the programs
// switch sound, recording and start music off.
#include <QString>
#include <optional>

namespace platform::sound {

struct DeviceCounts {
  int waveOut = 0;
  int waveIn = 0;
  int midiOut = 0;
};

// Audio outputs and inputs of the sound server, asked anew at each call (a
// sink's monitor counts as no input); MIDI outputs: the
// software synthesizer of midisequencer.h when it and an audio output are
// there, and the ALSA
// sequencer's ports. 0 when there is no sound system at all.
DeviceCounts countSoundDevices();
int waveOutDeviceCount();
int waveInDeviceCount();
int midiOutDeviceCount();

// Counts the ports of the sequencer's client list ("/proc/asound/seq/clients")
// that accept MIDI for output, leaving out the kernel's own system client and
// the pass-through client, which make no sound.
int countMidiOutPorts(const QString& clientsText);

// Tests and tools pretend a machine (nothing: ask the system again).
void overrideSoundDeviceCounts(std::optional<DeviceCounts> counts);

}  // namespace platform::sound
