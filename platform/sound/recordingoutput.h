#pragma once
// The test sink: keeps time like the silent backend and logs, in order, what
// every channel was asked to play, pause, resume and stop, and which items
// played to their end.
#include "platform/sound/silentoutput.h"

#include <QStringList>
#include <vector>

namespace platform::sound {

struct PlaybackEvent {
  enum Kind { Started, Paused, Resumed, Stopped, Finished, Volume };
  Kind kind = Started;
  QString channel;
  QString source;
  QByteArray clip;
  qint64 fromMs = 0;
  qint64 toMs = 0;
  qint64 durationMs = 0;
  qint64 atMs = 0;  // clock time of the event
  double volume = 1.0;  // the channel's volume at the event
};

class RecordingOutput : public SilentOutput {
public:
  using SilentOutput::SilentOutput;
  QString name() const override { return QStringLiteral("recording"); }
  std::unique_ptr<OutputChannel> openChannel(const QString& channelName) override;

  const std::vector<PlaybackEvent>& events() const { return events_; }
  void clear() { events_.clear(); }
  // The log as short lines for assertions: "start <channel> <source> <from>-<to>",
  // "pause <channel>", "resume <channel>", "stop <channel>", "end <channel>",
  // "volume <channel> <0.00-1.00>"; a start at another volume than 1 ends in
  // " at <volume>".
  QStringList summary() const;
  // Only the items started, in order.
  std::vector<PlaybackEvent> started() const;

private:
  friend class RecordingChannel;
  std::vector<PlaybackEvent> events_;
};

}  // namespace platform::sound
