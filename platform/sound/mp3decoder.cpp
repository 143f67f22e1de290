/*
 * Decodes MP3 clips held in memory by feeding mpg123 through read and seek callbacks instead of a
 * file. decodeMp3 finds the clips and has decodeMp3Stream append each one's samples to the same
 * vector, in the first clip's format. decodeMp3Stream opens a fresh handle per call, seeks when
 * the range does not start at 0, and reads until the range is filled or the data ends.
 */
#include "platform/sound/mp3decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace platform::sound {

namespace {

struct MemoryReader {
  const char* data = nullptr;
  qint64 size = 0;
  qint64 pos = 0;
};

// Returns 0 at the end of the span, which mpg123 takes as the end of the file, so decoding cannot
// run on into the next clip's bytes.
mpg123_ssize_t readMemory(void* handle, void* buffer, size_t count) {
  auto* r = static_cast<MemoryReader*>(handle);
  const qint64 n = std::min<qint64>(qint64(count), r->size - r->pos);
  if (n <= 0) return 0;
  std::memcpy(buffer, r->data + r->pos, size_t(n));
  r->pos += n;
  return mpg123_ssize_t(n);
}

// A target equal to size is allowed, as that is the end position. A refused seek leaves pos where
// it was.
off_t seekMemory(void* handle, off_t offset, int whence) {
  auto* r = static_cast<MemoryReader*>(handle);
  qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? r->pos : r->size;
  const qint64 target = base + offset;
  if (target < 0 || target > r->size) return -1;
  r->pos = target;
  return off_t(target);
}

struct HandleDeleter {
  void operator()(mpg123_handle* h) const {
    mpg123_close(h);
    mpg123_delete(h);
  }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

Handle openStream(MemoryReader& reader, const Mp3StreamSpan& span, PcmFormat target) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { mpg123_init(); });
  int error = MPG123_OK;
  Handle h(mpg123_new(nullptr, &error));
  if (!h) return {};
  long flags = MPG123_GAPLESS | MPG123_QUIET;
  // A damaged clip's info tag would have the decoder work through the
  // frames it claims: its frames are decoded as they are, as far as they go.
  if (!span.infoTagFits()) flags = MPG123_QUIET | MPG123_IGNORE_INFOFRAME;
  if (target.channels != span.format.channels)
    flags |= target.channels == 1 ? MPG123_MONO_MIX : MPG123_FORCE_STEREO;
  mpg123_param(h.get(), MPG123_FLAGS, flags, 0);
  if (target.sampleRate != span.format.sampleRate)
    mpg123_param(h.get(), MPG123_FORCE_RATE, target.sampleRate, 0);
  // Emptying the format table and then allowing a single entry makes mpg123 convert to the target
  // rate, channel count and 16-bit samples, whatever the clip itself holds.
  mpg123_format_none(h.get());
  if (mpg123_format(h.get(), target.sampleRate, target.channels == 1 ? MPG123_MONO : MPG123_STEREO,
                    MPG123_ENC_SIGNED_16) != MPG123_OK)
    return {};
  if (mpg123_replace_reader_handle(h.get(), readMemory, seekMemory, nullptr) != MPG123_OK) return {};
  if (mpg123_open_handle(h.get(), &reader) != MPG123_OK) return {};
  return h;
}

}  // namespace

bool decodeMp3Stream(const QByteArray& bytes, const Mp3StreamSpan& span, PcmFormat target, qint64 fromFrame,
                     qint64 toFrame, std::vector<std::int16_t>& out) {
  if (!target.valid() || span.offset < 0 || span.length <= 0 || span.offset + span.length > bytes.size())
    return false;
  if (toFrame >= 0 && toFrame <= fromFrame) return true;
  // The handle keeps a pointer to this reader, so it is declared first and destroyed last.
  MemoryReader reader{bytes.constData() + span.offset, span.length, 0};
  Handle h = openStream(reader, span, target);
  if (!h) return false;
  if (fromFrame > 0 && mpg123_seek(h.get(), off_t(fromFrame), SEEK_SET) < 0) return false;
  // Counted in samples, not frames: frames 100 to 300 in stereo want 400. -1 stands for the clip's
  // end.
  const qint64 wanted = toFrame < 0 ? -1 : (toFrame - fromFrame) * target.channels;
  qint64 got = 0;
  unsigned char buffer[16384];
  int emptyReads = 0;  // frames inside the encoder delay give no output
  for (;;) {
    size_t done = 0;
    const int result = mpg123_read(h.get(), buffer, sizeof buffer, &done);
    qint64 samples = qint64(done / sizeof(std::int16_t));
    // The last read usually brings more than the range needs; the surplus is dropped.
    if (wanted >= 0) samples = std::min(samples, wanted - got);
    const auto* first = reinterpret_cast<const std::int16_t*>(buffer);
    out.insert(out.end(), first, first + samples);
    got += samples;
    if (wanted >= 0 && got >= wanted) break;
    emptyReads = done > 0 ? 0 : emptyReads + 1;
    // MPG123_NEW_FORMAT announces the output format and is no error. The limit of 64 empty reads
    // in a row keeps the loop finite when no sound comes.
    if ((result == MPG123_NEW_FORMAT || result == MPG123_OK) && emptyReads < 64) continue;
    // The end, or data that no longer decodes: keep what came before it.
    break;
  }
  return got > 0 || wanted == 0;
}

std::optional<PcmAudio> decodeMp3(const QByteArray& bytes) {
  const auto spans = findMp3Streams(bytes);
  if (spans.empty()) return std::nullopt;
  PcmAudio audio;
  audio.format = spans.front().format;
  // The result is not needed: a clip that fails adds no samples, and the check below catches the
  // case where all of them fail.
  for (const auto& span : spans) decodeMp3Stream(bytes, span, audio.format, 0, -1, audio.samples);
  if (audio.samples.empty()) return std::nullopt;
  return audio;
}

}  // namespace platform::sound
