/*
 * Logs each request to a channel and then passes it to the silent channel, which does the
 * timekeeping. The channels of one RecordingOutput append to its single event list, so the log
 * keeps the order of calls across channels. Finished events arrive from the clock through
 * reachedEnd, not from a caller. summary and started only read that list.
 */
#include "platform/sound/recordingoutput.h"

namespace platform::sound {

class RecordingChannel : public SilentChannel {
public:
  RecordingChannel(SoundClock& clock, std::shared_ptr<SilentBackendState> backend, RecordingOutput& log, QString name)
      : SilentChannel(clock, std::move(backend)), clock_(clock), log_(log), name_(std::move(name)) {}

  // The event copies what it needs before the item is moved into the base class.
  void start(PlayItem item) override {
    if (!backendAlive()) return;
    PlaybackEvent e = event(PlaybackEvent::Started);
    e.source = item.source;
    e.clip = item.clip;
    e.fromMs = item.fromMs;
    e.toMs = item.toMs;
    e.durationMs = item.durationMs();
    log_.events_.push_back(e);
    SilentChannel::start(std::move(item));
  }
  // Logs the request itself: a pause with nothing playing is recorded although the base class
  // ignores it. The same holds for resume and stop.
  void pause() override {
    if (!backendAlive()) return;
    log_.events_.push_back(event(PlaybackEvent::Paused));
    SilentChannel::pause();
  }
  void resume() override {
    if (!backendAlive()) return;
    log_.events_.push_back(event(PlaybackEvent::Resumed));
    SilentChannel::resume();
  }
  void stop() override {
    if (!backendAlive()) return;
    log_.events_.push_back(event(PlaybackEvent::Stopped));
    SilentChannel::stop();
  }

protected:
  void volumeChanged() override {
    if (!backendAlive()) return;
    log_.events_.push_back(event(PlaybackEvent::Volume));
  }
  // Logged before the base class notifies, so that an item started in response appears after this
  // end.
  void reachedEnd() override {
    PlaybackEvent e = event(PlaybackEvent::Finished);
    e.source = item().source;
    log_.events_.push_back(e);
    SilentChannel::reachedEnd();
  }

private:
  PlaybackEvent event(PlaybackEvent::Kind kind) const {
    PlaybackEvent e;
    e.kind = kind;
    e.channel = name_;
    e.atMs = clock_.nowMs();
    e.volume = volume();
    return e;
  }

  SoundClock& clock_;
  // Refers to the output that opened the channel and dangles once that is gone; the backendAlive
  // checks above keep late calls away from it.
  RecordingOutput& log_;
  QString name_;
};

std::unique_ptr<OutputChannel> RecordingOutput::openChannel(const QString& channelName) {
  return std::make_unique<RecordingChannel>(clock(), state(), *this, channelName);
}

QStringList RecordingOutput::summary() const {
  QStringList lines;
  for (const auto& e : events_) {
    switch (e.kind) {
      case PlaybackEvent::Started:
        // Channel "fx" playing "a" from 0 to 500 at half volume gives "start fx a 0-500 at 0.50".
        lines << QStringLiteral("start %1 %2 %3-%4").arg(e.channel, e.source).arg(e.fromMs).arg(e.toMs) +
                     (e.volume == 1.0 ? QString() : QStringLiteral(" at %1").arg(e.volume, 0, 'f', 2));
        break;
      case PlaybackEvent::Volume:
        lines << QStringLiteral("volume %1 %2").arg(e.channel).arg(e.volume, 0, 'f', 2);
        break;
      case PlaybackEvent::Paused: lines << QStringLiteral("pause ") + e.channel; break;
      case PlaybackEvent::Resumed: lines << QStringLiteral("resume ") + e.channel; break;
      case PlaybackEvent::Stopped: lines << QStringLiteral("stop ") + e.channel; break;
      case PlaybackEvent::Finished: lines << QStringLiteral("end ") + e.channel; break;
    }
  }
  return lines;
}

std::vector<PlaybackEvent> RecordingOutput::started() const {
  std::vector<PlaybackEvent> items;
  for (const auto& e : events_)
    if (e.kind == PlaybackEvent::Started) items.push_back(e);
  return items;
}

}  // namespace platform::sound
