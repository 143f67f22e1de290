/*
 * Lays clips end to end by their decoded length and decodes ranges of the whole. fromBytes decodes
 * each clip once to count its frames, because gapless trimming makes the length differ from what
 * the frame count suggests. decodeFrames then splits a range among the clips it touches, and
 * decodeMs only converts to frames first.
 */
#include "platform/sound/mp3timeline.h"

#include "platform/sound/mp3decoder.h"

#include <algorithm>

namespace platform::sound {

std::optional<Mp3Timeline> Mp3Timeline::fromBytes(const QByteArray& bytes) {
  const auto spans = findMp3Streams(bytes);
  if (spans.empty()) return std::nullopt;
  Mp3Timeline t;
  t.bytes_ = bytes;
  t.format_ = spans.front().format;
  std::vector<std::int16_t> scratch;
  for (const auto& span : spans) {
    scratch.clear();
    decodeMp3Stream(bytes, span, t.format_, 0, -1, scratch);
    const qint64 frames = qint64(scratch.size()) / t.format_.channels;
    if (frames == 0) continue;  // a clip that does not decode takes no time
    // The running total before this clip is its start; it grows only afterwards.
    t.clips_.push_back({span, t.frames_, frames});
    t.frames_ += frames;
  }
  if (t.frames_ == 0) return std::nullopt;
  return t;
}

std::vector<Mp3Timeline::ClipPlace> Mp3Timeline::clipPlaces() const {
  std::vector<ClipPlace> places;
  // One clip's end and the next one's start come from the same frame number, so their milliseconds
  // agree.
  for (const auto& clip : clips_)
    places.push_back({clip.span.offset, clip.span.length, framesToMs(clip.firstFrame, format_.sampleRate),
                      framesToMs(clip.firstFrame + clip.frames, format_.sampleRate)});
  return places;
}

std::optional<PcmAudio> Mp3Timeline::decodeFrames(qint64 fromFrame, qint64 toFrame) const {
  fromFrame = std::clamp<qint64>(fromFrame, 0, frames_);
  toFrame = std::clamp<qint64>(toFrame, 0, frames_);
  if (toFrame <= fromFrame) return std::nullopt;
  PcmAudio audio;
  audio.format = format_;
  audio.samples.reserve(size_t((toFrame - fromFrame) * format_.channels));
  for (const auto& clip : clips_) {
    const qint64 clipEnd = clip.firstFrame + clip.frames;
    if (clipEnd <= fromFrame || clip.firstFrame >= toFrame) continue;
    // For a clip at 1000 with 500 frames, the range 1200 to 1800 becomes 200 to 500; the next
    // clip, starting at 1500, gives 0 to 300.
    const qint64 localFrom = std::max<qint64>(0, fromFrame - clip.firstFrame);
    const qint64 localTo = std::min(clip.frames, toFrame - clip.firstFrame);
    // Marks where this clip's samples begin, so the resize below pads only its own part.
    const size_t before = audio.samples.size();
    decodeMp3Stream(bytes_, clip.span, format_, localFrom, localTo, audio.samples);
    // Keep every later clip at its place on the time line even if this one
    // came out short.
    audio.samples.resize(before + size_t((localTo - localFrom) * format_.channels), 0);
  }
  return audio;
}

std::optional<PcmAudio> Mp3Timeline::decodeMs(qint64 fromMs, qint64 toMs) const {
  return decodeFrames(msToFrames(fromMs, format_.sampleRate), msToFrames(toMs, format_.sampleRate));
}

}  // namespace platform::sound
