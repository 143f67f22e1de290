#pragma once
// The MCI sequencer's place: a MIDI file played through a software
// synthesizer. FluidSynth is loaded at run time with a General MIDI sound
// font (the Debian packages libfluidsynth3 and timgm6mb-soundfont); the tune
// is rendered to PCM on a worker thread and played on an output channel, so
// the caller goes on at once. Without the library or a sound font there is
// no MIDI output: midiSynthesizerAvailable() is false and every play does
// nothing.
#include "platform/sound/pcm.h"
#include "platform/sound/soundoutput.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace platform::sound {

// FluidSynth and a sound font were found (looked up once).
bool midiSynthesizerAvailable();
// The sound font used: $ORVI_SOUNDFONT when it names a file, else the
// distribution's General MIDI font; empty when none is there.
QString midiSoundFont();

// The whole tune of a standard MIDI file as 16-bit stereo PCM at 44.1 kHz,
// at most `limitMs` long; nothing when the synthesizer is missing or the
// bytes are no MIDI file.
std::shared_ptr<const PcmAudio> renderMidi(const QByteArray& midi, qint64 limitMs = 60000);

class MidiSequencer {
public:
  explicit MidiSequencer(OutputBackend& output);
  ~MidiSequencer();
  MidiSequencer(const MidiSequencer&) = delete;
  MidiSequencer& operator=(const MidiSequencer&) = delete;

  // The sequencer's command strings: "open <program path> type sequencer
  // alias <name>", "play <name>", "stop <name>", "close <name>"; 0 or the
  // MCI error number. A file that cannot be read fails the open.
  int sendCommand(const QString& command);

  // The alias open, the file it names, and whether a play was asked for and
  // has not ended, stopped or closed.
  QString openAlias() const;
  QString openFile() const;
  bool isPlaying() const;

private:
  struct State;
  std::shared_ptr<State> state_;
};

// The program's sequencer on the default output.
MidiSequencer& midiSequencer();

}  // namespace platform::sound
