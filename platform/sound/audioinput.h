#pragma once
// Where recorded sound comes from: the default input device (deviceinput.h)
// or a scripted source in tests.
#include "platform/sound/pcm.h"

#include <QByteArray>
#include <functional>
#include <memory>

namespace platform::sound {

// Mono or stereo PCM at `bits` 8 (unsigned) or 16 (signed) per sample.
struct RecordFormat {
  int bits = 16;
  int sampleRate = 44100;
  int channels = 1;
  int bytesPerFrame() const { return bits / 8 * channels; }
};

class AudioInput {
public:
  virtual ~AudioInput() = default;
  virtual bool supports(const RecordFormat& format) const = 0;
  // Starts capturing; data arrives on the event thread. False when refused.
  virtual bool start(const RecordFormat& format, std::function<void(const QByteArray&)> onData) = 0;
  virtual void stop() = 0;
};

class AudioInputs {
public:
  virtual ~AudioInputs() = default;
  // The default input, or nothing when the machine has none.
  virtual std::unique_ptr<AudioInput> openDefault() = 0;
};

}  // namespace platform::sound
