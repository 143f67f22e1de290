#include "platform/sound/sounddevices.h"

#include "platform/sound/midisequencer.h"
#include "platform/sound/pulseserver.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace platform::sound {

namespace {

std::optional<DeviceCounts>& overridden() {
  static std::optional<DeviceCounts> counts;
  return counts;
}

}  // namespace

int countMidiOutPorts(const QString& clientsText) {
  static const QRegularExpression client(QStringLiteral(R"re(^Client\s+(\d+)\s*:\s*"([^"]*)")re"));
  static const QRegularExpression port(QStringLiteral(R"re(^\s+Port\s+\d+\s*:\s*"[^"]*"\s*\(([^)]*)\))re"));
  int count = 0;
  bool counting = false;
  for (const QString& line : clientsText.split(QLatin1Char('\n'))) {
    if (const auto m = client.match(line); m.hasMatch()) {
      const int id = m.captured(1).toInt();
      counting = id != 0 && !m.captured(2).startsWith(QStringLiteral("Midi Through"));
      continue;
    }
    // Capabilities: R read, W write, e/r/w exports; a writable port takes MIDI.
    if (const auto m = port.match(line); m.hasMatch() && counting && m.captured(1).size() >= 2 &&
                                         m.captured(1).at(1) == QLatin1Char('W'))
      ++count;
  }
  return count;
}

int waveOutDeviceCount() {
  if (overridden()) return overridden()->waveOut;
  const auto devices = pulse::askServer();
  if (!devices) return 0;
  // Counted at start-up: the first clip of the session is heard at once.
  if (devices->outputs > 0) pulse::keepOutputAwake();
  return devices->outputs;
}

int waveInDeviceCount() {
  if (overridden()) return overridden()->waveIn;
  const auto devices = pulse::askServer();
  return devices ? devices->inputs : 0;
}

int midiOutDeviceCount() {
  if (overridden()) return overridden()->midiOut;
  // The software synthesizer the sequencer plays on counts as one where
  // there is an audio output to hear it on.
  // The output is asked first: without one the synthesizer library is
  // never loaded just to be counted.
  const int synthesizer = waveOutDeviceCount() > 0 && midiSynthesizerAvailable() ? 1 : 0;
  if (!QFile::exists(QStringLiteral("/dev/snd/seq"))) return synthesizer;
  QFile clients(QStringLiteral("/proc/asound/seq/clients"));
  if (!clients.open(QIODevice::ReadOnly)) return synthesizer;
  // A proc file reports no size; read it to its end, a bounded amount.
  return synthesizer + countMidiOutPorts(QString::fromUtf8(clients.read(1 << 20)));
}

DeviceCounts countSoundDevices() { return {waveOutDeviceCount(), waveInDeviceCount(), midiOutDeviceCount()}; }

void overrideSoundDeviceCounts(std::optional<DeviceCounts> counts) { overridden() = counts; }

}  // namespace platform::sound
