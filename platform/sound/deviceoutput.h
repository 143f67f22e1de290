#pragma once
// The backend of a machine with a sound server: each play opens a stream of
// its own on the server's default output, so a server that restarted plays
// the next item. A channel counts as played what has been heard (what was
// written less the server's latency), and it finishes when the last sample
// has been played out. When no server answers, or it goes away while
// playing, the channel goes on silently on the clock, so a lost device never
// leaves a player "playing" for ever.
#include "platform/sound/soundclock.h"
#include "platform/sound/soundoutput.h"

namespace platform::sound {

class DeviceOutput : public OutputBackend {
public:
  explicit DeviceOutput(SoundClock& fallbackClock = steadySoundClock()) : clock_(fallbackClock) {}
  QString name() const override { return QStringLiteral("device"); }
  std::unique_ptr<OutputChannel> openChannel(const QString& channelName) override;

private:
  SoundClock& clock_;
};

}  // namespace platform::sound
