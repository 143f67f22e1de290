#include "platform/sound/mp3frames.h"
#include "platform/sound/soundtestdata.h"

#include <gtest/gtest.h>

using namespace platform::sound;

TEST(Mp3FrameHeader, ReadsTheFieldsThatPlaceFrames) {
  struct Case {
    unsigned char bytes[4];
    int version, layer, sampleRate, channels, frameBytes, samplesPerFrame;
  };
  const Case cases[] = {
      {{0xFF, 0xFB, 0x90, 0x64}, 1, 3, 44100, 2, 417, 1152},   // 128 kbit/s stereo
      {{0xFF, 0xFB, 0x92, 0xC4}, 1, 3, 44100, 1, 418, 1152},   // padded, mono
      {{0xFF, 0xF3, 0x80, 0xC4}, 2, 3, 22050, 1, 208, 576},    // 64 kbit/s MPEG-2
      {{0xFF, 0xE3, 0x40, 0xC4}, 25, 3, 11025, 1, 208, 576},   // 32 kbit/s MPEG-2.5
      {{0xFF, 0xFD, 0x84, 0x00}, 1, 2, 48000, 2, 384, 1152},   // layer II, 128 kbit/s
  };
  for (const auto& c : cases) {
    const auto h = parseMp3FrameHeader(c.bytes, 4);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->version, c.version);
    EXPECT_EQ(h->layer, c.layer);
    EXPECT_EQ(h->sampleRate, c.sampleRate);
    EXPECT_EQ(h->channels, c.channels);
    EXPECT_EQ(h->frameBytes, c.frameBytes);
    EXPECT_EQ(h->samplesPerFrame, c.samplesPerFrame);
  }
}

TEST(Mp3FrameHeader, RefusesWhatIsNoFrame) {
  const unsigned char cases[][4] = {
      {0x00, 0xFB, 0x90, 0x64},  // no sync
      {0xFF, 0xEB, 0x90, 0x64},  // reserved version
      {0xFF, 0xF9, 0x90, 0x64},  // reserved layer
      {0xFF, 0xFB, 0x00, 0x64},  // free format
      {0xFF, 0xFB, 0xF0, 0x64},  // bad bit rate
      {0xFF, 0xFB, 0x9C, 0x64},  // reserved sample rate
  };
  for (const auto& c : cases) EXPECT_FALSE(parseMp3FrameHeader(c, 4));
  const unsigned char valid[4] = {0xFF, 0xFB, 0x90, 0x64};
  EXPECT_FALSE(parseMp3FrameHeader(valid, 3));
}

TEST(Mp3Streams, GarbageAndTagsAroundFramesAreSkipped) {
  // Two hand-made frames of one clip with junk before them and an ID3v2 tag
  // between: still one clip from the start of the run.
  QByteArray frame(208, '\0');
  frame[0] = char(0xFF), frame[1] = char(0xF3), frame[2] = char(0x80), frame[3] = char(0xC4);
  QByteArray id3("ID3\x03\x00\x00\x00\x00\x00\x05", 10);
  id3 += QByteArray(5, 'x');
  const QByteArray run = QByteArray("junk") + frame + id3 + frame + frame;
  const auto spans = findMp3Streams(run);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].offset, 0);
  EXPECT_EQ(spans[0].length, run.size());
  EXPECT_EQ(spans[0].frames, 3);
  EXPECT_TRUE(findMp3Streams(QByteArray(1000, char(0xFF))).empty());
}

TEST(Mp3Streams, ACutLastFrameIsReadOnlyAsFarAsItsBytes) {
  // A damaged clip file or index ends inside a frame whose header promises
  // more. Each run lies in a larger buffer whose hidden rest carries an info
  // tag where the cut frame's tag would be: reading past the end would take
  // it for the start of another clip.
  QByteArray frame(208, '\0');  // MPEG-2 layer III mono, 64 kbit/s
  frame[0] = char(0xFF), frame[1] = char(0xF3), frame[2] = char(0x80), frame[3] = char(0xC4);
  const auto withTag = [](QByteArray f, int at, const char* tag) { return f.replace(at, 4, tag, 4); };
  const QByteArray twoClips = soundtest::fixture(1) + soundtest::fixture(2);
  struct Case {
    const char* what;
    QByteArray buffer;
    qint64 visible;
  };
  const Case cases[] = {
      {"Xing tag past a cut second frame", frame + withTag(frame, 13, "Xing"), 208 + 8},
      {"VBRI tag past a cut second frame", frame + withTag(frame, 36, "VBRI"), 208 + 30},
      {"two clips cut inside the second clip's info frame", twoClips, soundtest::fixture(1).size() + 12},
      {"a lone frame header at the very end", frame + frame.left(4), 208 + 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_LE(c.visible, c.buffer.size());
    const QByteArray run = QByteArray::fromRawData(c.buffer.constData(), c.visible);
    const auto spans = findMp3Streams(run);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].offset, 0);
    EXPECT_EQ(spans[0].length, c.visible);
  }
}
