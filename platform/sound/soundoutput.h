#pragma once
// Where decoded sound goes. A backend opens one channel per player; channels
// play at the same time, as the original's separate players did. Backends:
// the sound device (Qt audio sink), a silent one that only keeps time, and a
// recording one for tests that logs what would have been heard.
#include "platform/sound/pcm.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace platform::sound {

// What a channel is asked to play: the samples and, for logs and tests, where
// they came from.
struct PlayItem {
  QString source;       // file path, or a label for a clip held in memory
  QByteArray clip;      // the MP3 bytes of a clip held in memory, else empty
  qint64 fromMs = 0;    // range on the source's time line
  qint64 toMs = 0;
  std::shared_ptr<const PcmAudio> pcm;
  qint64 durationMs() const { return pcm ? pcm->durationMs() : 0; }
};

class OutputChannel {
public:
  virtual ~OutputChannel() = default;
  // Replaces whatever the channel plays. The finished callback fires once,
  // from the event thread, when the item has played to its end (not after
  // stop or a later start).
  virtual void start(PlayItem item) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void stop() = 0;
  // Milliseconds of the current item heard so far (pauses not counted),
  // never above its duration.
  virtual qint64 playedMs() const = 0;
  // Loudness from 0 (silent) to 1 (as recorded); it stays for later items.
  void setVolume(double volume) {
    volume_ = volume < 0 ? 0.0 : volume > 1 ? 1.0 : volume;
    volumeChanged();
  }
  double volume() const { return volume_; }
  void setFinishedCallback(std::function<void()> f) { finished_ = std::move(f); }

protected:
  virtual void volumeChanged() {}
  void notifyFinished() {
    if (finished_) finished_();
  }

private:
  std::function<void()> finished_;
  double volume_ = 1.0;
};

class OutputBackend {
public:
  virtual ~OutputBackend() = default;
  virtual QString name() const = 0;  // "device", "silent", "recording"
  virtual std::unique_ptr<OutputChannel> openChannel(const QString& channelName) = 0;
};

}  // namespace platform::sound
