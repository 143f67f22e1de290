#pragma once
// Voice recording as the programs did it with a wave-audio device: open a new
// recording, set a mono PCM format, record from the start, stop, play it back
// any number of times, close. The recording lives only in memory; opening
// anew discards it. A recording stops by itself at its time limit, so a
// forgotten recording cannot fill the memory.
#include "platform/sound/deviceinput.h"
#include "platform/sound/outputchoice.h"
#include "platform/sound/soundoutput.h"

#include <QObject>

namespace platform::sound {

class VoiceRecorder : public QObject {
  Q_OBJECT
public:
  static constexpr qint64 defaultLimitMs = 20000;

  explicit VoiceRecorder(AudioInputs& inputs = deviceAudioInputs(), OutputBackend& output = defaultOutput(),
                         qint64 limitMs = defaultLimitMs, QObject* parent = nullptr);
  ~VoiceRecorder() override;

  // Each returns 0 or an MCI error number (mcierrors.h).
  int open();                          // no input device: DeviceNotInstalled
  int setFormat(int bits, int sampleRate);  // mono; refused: WaveInputsUnsuitable
  int record();                        // from position 0, discarding what was recorded
  int stop();                          // ends recording or play-back
  int play();                          // the recording from its start; done() at its end
  int close();

  bool isOpen() const { return input_ != nullptr; }
  qint64 limitMs() const { return limitMs_; }
  bool isRecording() const { return recording_; }
  bool isPlaying() const { return playing_; }
  RecordFormat format() const { return format_; }
  const QByteArray& recordedBytes() const { return recorded_; }
  qint64 recordedMs() const;

signals:
  void limitReached();  // the recording stopped at its time limit
  void playbackDone();

private:
  void append(const QByteArray& data);

  AudioInputs& inputs_;
  std::unique_ptr<OutputChannel> channel_;
  std::unique_ptr<AudioInput> input_;
  qint64 limitMs_;
  RecordFormat format_;
  bool formatSet_ = false;
  bool recording_ = false;
  bool playing_ = false;
  QByteArray recorded_;
};

}  // namespace platform::sound
