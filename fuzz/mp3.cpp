// The MP3 frame reader and the clip timeline that the clip player builds on
// a clip file's bytes, with a decode of its first and last milliseconds.
#include "fuzz/fuzzsupport.h"
#include "platform/sound/mp3frames.h"
#include "platform/sound/mp3timeline.h"

ORVI_FUZZ_TARGET(mp3) {
  platform::sound::findMp3Streams(input);
  const auto timeline = platform::sound::Mp3Timeline::fromBytes(input);
  if (!timeline) return;
  timeline->clipPlaces();
  timeline->decodeMs(0, 50);
  timeline->decodeMs(timeline->durationMs() - 50, timeline->durationMs() + 50);
}
