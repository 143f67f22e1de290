/*
 * Walks a run of bytes frame by frame and groups the frames into clips. findMp3Streams steps over
 * ID3v2 tags, parses a header, confirms it by what follows the frame, and then jumps by the
 * frame's length; where no header holds up, it moves on by one byte. An info tag in a frame, or a
 * change of format, opens a new clip. The parsers are told how many bytes are left, since a
 * damaged run can end anywhere.
 */
#include "platform/sound/mp3frames.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform::sound {

namespace {

constexpr int bitratesV1[3][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}};
// Serves MPEG-2 and MPEG-2.5 alike.
constexpr int bitratesV2[3][15] = {
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
constexpr int ratesV1[3] = {44100, 48000, 32000};

// Bytes of an ID3v2 tag starting at data, or 0 when there is none.
qint64 id3v2Length(const unsigned char* data, qint64 available) {
  if (available < 10 || std::memcmp(data, "ID3", 3) != 0) return 0;
  if (data[3] == 0xFF || data[4] == 0xFF) return 0;
  // Each size byte carries 7 bits, so a set top bit means that this is no tag.
  for (int i = 6; i < 10; ++i)
    if (data[i] & 0x80) return 0;
  // Size bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, and 267 with the header. The result may be
  // larger than available; the caller's scan then simply ends.
  const qint64 size = (qint64(data[6]) << 21) | (qint64(data[7]) << 14) | (qint64(data[8]) << 7) | data[9];
  const qint64 footer = (data[5] & 0x10) ? 10 : 0;
  return 10 + size + footer;
}

// Bit rate and padding may change from frame to frame within a clip. The channel count is left out
// too, so a frame is not refused because the next clip has another one.
bool sameKind(const Mp3FrameHeader& a, const Mp3FrameHeader& b) {
  return a.version == b.version && a.layer == b.layer && a.sampleRate == b.sampleRate;
}

}  // namespace

std::optional<Mp3FrameHeader> parseMp3FrameHeader(const unsigned char* data, qint64 available) {
  if (available < 4) return std::nullopt;
  if (data[0] != 0xFF || (data[1] & 0xE0) != 0xE0) return std::nullopt;
  const int versionBits = (data[1] >> 3) & 3;
  const int layerBits = (data[1] >> 1) & 3;
  const int bitrateIndex = data[2] >> 4;
  const int rateIndex = (data[2] >> 2) & 3;
  if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
    return std::nullopt;
  Mp3FrameHeader h;
  h.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
  h.layer = 4 - layerBits;
  // A cleared bit means that a checksum follows the header.
  h.crc = (data[1] & 1) == 0;
  h.bitrateKbps = (h.version == 1 ? bitratesV1 : bitratesV2)[h.layer - 1][bitrateIndex];
  // MPEG-2 halves the base rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
  h.sampleRate = ratesV1[rateIndex] / (h.version == 1 ? 1 : h.version == 2 ? 2 : 4);
  h.padding = (data[2] >> 1) & 1;
  h.channels = ((data[3] >> 6) & 3) == 3 ? 1 : 2;
  const int bps = h.bitrateKbps * 1000;
  if (h.layer == 1) {
    h.frameBytes = (12 * bps / h.sampleRate + (h.padding ? 1 : 0)) * 4;
    h.samplesPerFrame = 384;
  } else if (h.layer == 2 || h.version == 1) {
    // The division rounds down: 128 kbit/s at 44100 Hz gives 417 bytes, or 418 with padding.
    h.frameBytes = 144 * bps / h.sampleRate + (h.padding ? 1 : 0);
    h.samplesPerFrame = 1152;
  } else {
    // Half the samples take half the bytes: 64 kbit/s at 22050 Hz gives 208.
    h.frameBytes = 72 * bps / h.sampleRate + (h.padding ? 1 : 0);
    h.samplesPerFrame = 576;
  }
  if (h.frameBytes < 4) return std::nullopt;
  return h;
}

namespace {

enum class InfoTag { None, Vbri, Xing };

// Where the frame's info tag starts, and which it is.
std::pair<InfoTag, qint64> findInfoTag(const unsigned char* data, qint64 available, const Mp3FrameHeader& header) {
  // The last frame of a damaged run may be cut short: look only at its bytes.
  const qint64 end = std::min<qint64>(header.frameBytes, available);
  const auto has = [&](qint64 at, const char* tag) {
    return at + 4 <= end && std::memcmp(data + at, tag, 4) == 0;
  };
  // VBRI lies at a fixed distance from the header, whereas the Xing tag's place depends on the
  // side information.
  if (has(4 + 32, "VBRI")) return {InfoTag::Vbri, 4 + 32};
  if (header.layer != 3) return {InfoTag::None, 0};
  // For MPEG-2 mono without a checksum the tag is at 4 + 9 = 13, for MPEG-1 stereo at 4 + 32 = 36.
  const int sideInfo = header.version == 1 ? (header.channels == 1 ? 17 : 32) : (header.channels == 1 ? 9 : 17);
  const qint64 at = 4 + (header.crc ? 2 : 0) + sideInfo;
  if (has(at, "Xing") || has(at, "Info")) return {InfoTag::Xing, at};
  return {InfoTag::None, 0};
}

// Widened before shifting, so a count with the top bit set stays positive and cannot be mistaken
// for the -1 that means none.
qint64 bigEndian32(const unsigned char* p) {
  return (qint64(p[0]) << 24) | (qint64(p[1]) << 16) | (qint64(p[2]) << 8) | qint64(p[3]);
}

}  // namespace

bool isMp3InfoFrame(const unsigned char* data, qint64 available, const Mp3FrameHeader& header) {
  return findInfoTag(data, available, header).first != InfoTag::None;
}

std::optional<qint64> mp3InfoFrameCount(const unsigned char* data, qint64 available, const Mp3FrameHeader& header) {
  const auto [tag, at] = findInfoTag(data, available, header);
  const qint64 end = std::min<qint64>(header.frameBytes, available);
  // Xing: flags, then the frame count when flag 1 is set. VBRI: version,
  // delay, quality and byte count come before the frame count.
  if (tag == InfoTag::Xing && at + 12 <= end && (data[at + 7] & 1)) return bigEndian32(data + at + 8);
  // Tag 4, version 2, delay 2, quality 2 and byte count 4 make 14; the count ends at 18.
  if (tag == InfoTag::Vbri && at + 18 <= end) return bigEndian32(data + at + 14);
  return std::nullopt;
}

std::vector<Mp3StreamSpan> findMp3Streams(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qint64 size = bytes.size();
  std::vector<Mp3StreamSpan> spans;
  qint64 pendingTagStart = -1;  // an ID3v2 tag that may open the next clip
  qint64 pos = 0;
  while (pos < size) {
    if (const qint64 tag = id3v2Length(data + pos, size - pos); tag > 0) {
      if (pendingTagStart < 0) pendingTagStart = pos;
      pos += tag;
      continue;
    }
    auto header = parseMp3FrameHeader(data + pos, size - pos);
    if (header) {
      // A real frame is followed by another of its kind, or by the end.
      const qint64 next = pos + header->frameBytes;
      // With fewer than 4 bytes left there is no room for another header, so the frame counts as
      // the last one.
      if (next < size - 3) {
        const auto following = parseMp3FrameHeader(data + next, size - next);
        if (!(following && sameKind(*following, *header)) && id3v2Length(data + next, size - next) == 0)
          header.reset();
      }
    }
    if (!header) {
      ++pos;
      continue;
    }
    const bool startsClip = spans.empty() || isMp3InfoFrame(data + pos, size - pos, *header) ||
                            header->sampleRate != spans.back().format.sampleRate ||
                            header->channels != spans.back().format.channels;
    if (startsClip) {
      // The first clip takes in whatever lies before its first frame; a later one starts at the
      // ID3v2 tag before it, if there was one.
      const qint64 start = spans.empty() ? 0 : (pendingTagStart >= 0 ? pendingTagStart : pos);
      // The clip before ends exactly where this one starts, so the spans cover the run without
      // gaps.
      if (!spans.empty()) spans.back().length = start - spans.back().offset;
      spans.push_back({start, 0, {header->sampleRate, header->channels}, 0});
      spans.back().claimedFrames = mp3InfoFrameCount(data + pos, size - pos, *header).value_or(-1);
    }
    // A tag followed by an ordinary frame stays part of the current clip and must not become the
    // start of a later one.
    pendingTagStart = -1;
    ++spans.back().frames;
    pos += header->frameBytes;
  }
  // Bytes after the last frame belong to the last clip.
  if (!spans.empty()) spans.back().length = size - spans.back().offset;
  return spans;
}

}  // namespace platform::sound
