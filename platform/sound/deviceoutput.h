#pragma once
// The backend of a machine with a sound device: each channel plays through
// its own Qt audio sink on the default output. When the sink cannot start or
// fails while playing, the channel goes on silently on the clock, so a lost
// device never leaves a player "playing" for ever.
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
