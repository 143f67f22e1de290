#pragma once
// The time line of an MP3 file that holds many clips back to back: where each
// clip starts in decoded sample frames, so that a millisecond range maps to
// the same samples that decoding the clips one after another gives.
#include "platform/sound/mp3frames.h"
#include "platform/sound/pcm.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace platform::sound {

class Mp3Timeline {
public:
  struct Clip {
    Mp3StreamSpan span;
    qint64 firstFrame = 0;
    qint64 frames = 0;
  };

  // Decodes every clip once to learn its exact length; nothing when no clip
  // decodes. The bytes are kept (shared, not copied) for range decoding.
  static std::optional<Mp3Timeline> fromBytes(const QByteArray& bytes);

  PcmFormat format() const { return format_; }
  qint64 frames() const { return frames_; }
  qint64 durationMs() const { return framesToMs(frames_, format_.sampleRate); }
  const std::vector<Clip>& clips() const { return clips_; }

  // Where each encoded clip lies in the bytes and on the time line: what a
  // package's byte index and a clip index's millisecond ranges hold.
  struct ClipPlace {
    qint64 byteOffset = 0;
    qint64 byteLength = 0;
    qint64 startMs = 0;
    qint64 endMs = 0;
  };
  std::vector<ClipPlace> clipPlaces() const;

  // The samples of [fromFrame, toFrame), clamped to the file; nothing when
  // the clamped range is empty or does not decode.
  std::optional<PcmAudio> decodeFrames(qint64 fromFrame, qint64 toFrame) const;
  std::optional<PcmAudio> decodeMs(qint64 fromMs, qint64 toMs) const;

private:
  QByteArray bytes_;
  PcmFormat format_;
  qint64 frames_ = 0;
  std::vector<Clip> clips_;
};

}  // namespace platform::sound
