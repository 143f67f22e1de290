#pragma once
// Decoded sound: signed 16-bit samples, channels interleaved.
#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace platform::sound {

struct PcmFormat {
  int sampleRate = 0;
  int channels = 0;
  bool valid() const { return sampleRate > 0 && channels > 0; }
  bool operator==(const PcmFormat&) const = default;
};

// Milliseconds and sample frames convert by rounding to the nearest frame, so
// a range given in ms lands on the same frame however it was reached.
qint64 msToFrames(qint64 ms, int sampleRate);
qint64 framesToMs(qint64 frames, int sampleRate);

struct PcmAudio {
  PcmFormat format;
  std::vector<std::int16_t> samples;
  qint64 frames() const { return format.channels > 0 ? qint64(samples.size()) / format.channels : 0; }
  qint64 durationMs() const { return framesToMs(frames(), format.sampleRate); }
};

}  // namespace platform::sound
