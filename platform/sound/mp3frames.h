#pragma once
// MPEG audio frame headers, read only as far as needed to find where one
// encoded clip ends and the next begins inside a file of clips laid back to
// back.
#include "platform/sound/pcm.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace platform::sound {

struct Mp3FrameHeader {
  int version = 0;  // 1 MPEG-1, 2 MPEG-2, 25 MPEG-2.5
  int layer = 0;    // 1..3
  bool crc = false;
  int bitrateKbps = 0;
  int sampleRate = 0;
  bool padding = false;
  int channels = 0;
  int frameBytes = 0;
  int samplesPerFrame = 0;
};

// The header at data[0..3]; nothing for a free-format or broken header.
std::optional<Mp3FrameHeader> parseMp3FrameHeader(const unsigned char* data, qint64 available);

// True when the frame at data carries an encoder info tag ("Xing", "Info",
// "VBRI"): the first frame of a clip an encoder wrote. Reads no further than
// available bytes from data, even where the header promises a longer frame.
bool isMp3InfoFrame(const unsigned char* data, qint64 available, const Mp3FrameHeader& header);

// The number of frames the info tag of that frame claims for its clip;
// nothing when the frame carries none or the tag gives no count.
std::optional<qint64> mp3InfoFrameCount(const unsigned char* data, qint64 available, const Mp3FrameHeader& header);

// One encoded clip inside a byte run: from an info frame (or an ID3v2 tag
// right before it, or the start of the run) up to the next clip.
struct Mp3StreamSpan {
  qint64 offset = 0;
  qint64 length = 0;
  PcmFormat format;
  int frames = 0;  // audio frames found, the info frame included
  qint64 claimedFrames = -1;  // what the clip's info tag claims; -1 none
  // An info tag that claims far more frames than the bytes hold belongs to
  // a damaged clip: the decoder must not go by it.
  bool infoTagFits() const { return claimedFrames < 0 || claimedFrames <= qint64(frames) + 1; }
};

// The clips of a run, in order; empty when no frame is found. A run without
// info frames is one clip; a change of sample rate or channel count also
// starts a new one.
std::vector<Mp3StreamSpan> findMp3Streams(const QByteArray& bytes);

}  // namespace platform::sound
