/*
 * Converts by adding half the divisor before integer division; a rate of zero or less gives 0.
 */
#include "platform/sound/pcm.h"

namespace platform::sound {

qint64 msToFrames(qint64 ms, int sampleRate) {
  if (sampleRate <= 0) return 0;
  // 1 ms at 44100 gives (44100 + 500) / 1000 = 44 frames.
  return (ms * sampleRate + 500) / 1000;
}

qint64 framesToMs(qint64 frames, int sampleRate) {
  if (sampleRate <= 0) return 0;
  return (frames * 1000 + sampleRate / 2) / sampleRate;
}

}  // namespace platform::sound
