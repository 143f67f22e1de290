/*
 * Checks the decoder, the clip finder and the time line against each other on three fixture clips
 * and on their concatenation. The samples of each clip decoded alone are the reference: joined,
 * cut out or asked for by milliseconds, the clips must give the same samples. The later tests take
 * the info tags away, flip bytes, cut the run short and read a damaged package from the fuzz
 * corpus.
 */
#include "platform/sound/mp3decoder.h"
#include "platform/sound/mp3timeline.h"
#include "platform/sound/soundtestdata.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform::sound;
using soundtest::allFixtures;
using soundtest::fixture;

namespace {

// Turns a failed decode into an empty vector so that results compare directly. Two failures
// compare equal, so a test that relies on this should also check that the reference is not empty.
std::vector<std::int16_t> samplesOf(const QByteArray& mp3) {
  const auto pcm = decodeMp3(mp3);
  return pcm ? pcm->samples : std::vector<std::int16_t>{};
}

}  // namespace

TEST(Mp3Decoder, FixturesAreThere) {
  // An empty fixture would let comparisons of empty results pass, so it is reported here by its
  // number.
  for (int n = 1; n <= 3; ++n) ASSERT_FALSE(fixture(n).isEmpty()) << n;
}

TEST(Mp3Decoder, StandAloneClipDecodesWithoutEncoderDelayOrPadding) {
  const auto pcm = decodeMp3(fixture(1));
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->format, (PcmFormat{22050, 1}));
  const auto spans = findMp3Streams(fixture(1));
  ASSERT_EQ(spans.size(), 1u);
  // Raw frames (the info frame not counted) hold delay and padding besides
  // the sound; gapless output is shorter than them by at least the delay.
  const qint64 rawFrames = qint64(spans[0].frames - 1) * 576;
  // Strictly less: equal lengths would mean that nothing was trimmed.
  EXPECT_LT(pcm->frames(), rawFrames);
  // Fewer than three frames, 1728 samples, may go to delay and padding together; a larger loss
  // would mean that sound was cut.
  EXPECT_GT(pcm->frames(), rawFrames - 3 * 576);
}

TEST(Mp3Decoder, ConcatenationSplitsIntoItsClips) {
  const auto spans = findMp3Streams(allFixtures());
  ASSERT_EQ(spans.size(), 3u);
  // The three spans must cover the run without gap or overlap: each starts where the one before
  // ends, and the last reaches the final byte.
  EXPECT_EQ(spans[0].offset, 0);
  EXPECT_EQ(spans[1].offset, fixture(1).size());
  EXPECT_EQ(spans[2].offset, fixture(1).size() + fixture(2).size());
  EXPECT_EQ(spans[2].offset + spans[2].length, allFixtures().size());
}

TEST(Mp3Decoder, ClipCutFromAPackageDecodesToTheStandAloneSamples) {
  const QByteArray package = allFixtures();
  qint64 start = 0;
  for (int n = 1; n <= 3; ++n) {
    // The cut uses the fixture sizes, not findMp3Streams, so this test does not depend on the
    // concatenation being split correctly.
    const QByteArray cut = package.mid(start, fixture(n).size());
    start += fixture(n).size();
    const auto standAlone = samplesOf(fixture(n));
    ASSERT_FALSE(standAlone.empty());
    EXPECT_EQ(samplesOf(cut), standAlone) << "clip " << n;
  }
}

TEST(Mp3Decoder, ConcatenationDecodesToTheClipsOneAfterAnother) {
  std::vector<std::int16_t> expected;
  for (int n = 1; n <= 3; ++n) {
    const auto s = samplesOf(fixture(n));
    expected.insert(expected.end(), s.begin(), s.end());
  }
  EXPECT_EQ(samplesOf(allFixtures()), expected);
}

TEST(Mp3Decoder, NothingThatDecodesGivesNothing) {
  EXPECT_FALSE(decodeMp3(QByteArray()));
  EXPECT_FALSE(decodeMp3(QByteArray(5000, 'x')));
  // Three bytes are one short of a frame header, so no frame can be found.
  EXPECT_FALSE(decodeMp3(fixture(1).left(3)));
}

TEST(Mp3Decoder, ClipHandedOverOneByteShortStillDecodesAlmostWhole) {
  const auto whole = samplesOf(fixture(2));
  // The missing byte leaves the last frame incomplete, while the info tag still describes the
  // whole clip.
  const auto shortened = samplesOf(fixture(2).chopped(1));
  ASSERT_FALSE(shortened.empty());
  // Up to two frames of 576 samples may be lost at the end, but the shortened clip must not come
  // out longer than the whole one.
  EXPECT_GE(shortened.size() + 2 * 576, whole.size());
  EXPECT_LE(shortened.size(), whole.size());
}

TEST(Mp3Timeline, ClipsStartWhereTheStandAloneClipsBeforeThemEnd) {
  const auto timeline = Mp3Timeline::fromBytes(allFixtures());
  ASSERT_TRUE(timeline);
  ASSERT_EQ(timeline->clips().size(), 3u);
  qint64 expectedStart = 0;
  for (int n = 1; n <= 3; ++n) {
    const auto& clip = timeline->clips()[size_t(n - 1)];
    // Start and length are checked in frames, where the sums are exact; milliseconds would add a
    // rounding error per clip.
    EXPECT_EQ(clip.firstFrame, expectedStart) << n;
    EXPECT_EQ(clip.frames, decodeMp3(fixture(n))->frames()) << n;
    expectedStart += clip.frames;
  }
  EXPECT_EQ(timeline->frames(), expectedStart);
}

TEST(Mp3Timeline, ClipPlacesGiveByteAndMillisecondRangesBackToBack) {
  const auto timeline = Mp3Timeline::fromBytes(allFixtures());
  ASSERT_TRUE(timeline);
  const auto places = timeline->clipPlaces();
  ASSERT_EQ(places.size(), 3u);
  qint64 offset = 0, ms = 0;
  for (int n = 1; n <= 3; ++n) {
    const auto& p = places[size_t(n - 1)];
    EXPECT_EQ(p.byteOffset, offset);
    EXPECT_EQ(p.byteLength, fixture(n).size());
    EXPECT_EQ(p.startMs, ms);
    // The two ends are rounded to milliseconds separately, so their difference may be one off the
    // duration of the clip alone.
    EXPECT_NEAR(double(p.endMs - p.startMs), double(decodeMp3(fixture(n))->durationMs()), 1.0);
    offset += p.byteLength;
    // The next clip must start on the very millisecond where this one ends, so rounding leaves no
    // gap between clips.
    ms = p.endMs;
  }
  EXPECT_EQ(ms, timeline->durationMs());
}

TEST(Mp3Timeline, MillisecondRangesLandOnTheExpectedSamples) {
  const auto timeline = Mp3Timeline::fromBytes(allFixtures());
  ASSERT_TRUE(timeline);
  const auto all = samplesOf(allFixtures());
  const int rate = timeline->format().sampleRate;
  // At 22050 Hz a millisecond is 22.05 frames, so a clip start rounded to milliseconds and turned
  // back into frames can land a little beside the true boundary. That is why even a whole clip's
  // range may touch its neighbours.
  const qint64 clip2Start = framesToMs(timeline->clips()[1].firstFrame, rate);
  const qint64 clip3Start = framesToMs(timeline->clips()[2].firstFrame, rate);
  struct Case {
    const char* what;
    qint64 fromMs, toMs;
  };
  const Case cases[] = {
      {"first clip whole", 0, clip2Start},
      {"second clip whole, across a clip boundary at both ends", clip2Start, clip3Start},
      {"inside the second clip", clip2Start + 100, clip2Start + 300},
      {"across the boundary of clips 2 and 3", clip3Start - 150, clip3Start + 150},
      {"the last clip to the file's end", clip3Start, timeline->durationMs()},
  };
  for (const auto& c : cases) {
    const auto range = timeline->decodeMs(c.fromMs, c.toMs);
    ASSERT_TRUE(range) << c.what;
    const qint64 from = msToFrames(c.fromMs, rate);
    // The duration is rounded, so turning it back into frames may pass the end. The limit matches
    // the clamping in decodeFrames and keeps the slice below inside the vector.
    const qint64 to = std::min(msToFrames(c.toMs, rate), timeline->frames());
    // Start and end on the frames the milliseconds name (well within a few
    // ms: exact), with the very samples of the whole decode there.
    EXPECT_EQ(range->frames(), to - from) << c.what;
    const std::vector<std::int16_t> slice(all.begin() + from, all.begin() + to);
    EXPECT_EQ(range->samples, slice) << c.what;
  }
}

TEST(Mp3Timeline, RangesOutsideTheFileAreClampedOrEmpty) {
  const auto timeline = Mp3Timeline::fromBytes(allFixtures());
  ASSERT_TRUE(timeline);
  // An empty range and a reversed one both give nothing rather than an empty result.
  EXPECT_FALSE(timeline->decodeMs(500, 500));
  EXPECT_FALSE(timeline->decodeMs(600, 500));
  // Both ends lie past the file and clamp to its last frame, which leaves an empty range.
  EXPECT_FALSE(timeline->decodeMs(timeline->durationMs() + 10, timeline->durationMs() + 100));
  // Only the end is clamped here, so the 100 ms before the end remain.
  const auto tail = timeline->decodeMs(timeline->durationMs() - 100, timeline->durationMs() + 5000);
  ASSERT_TRUE(tail);
  EXPECT_NEAR(double(tail->durationMs()), 100.0, 1.0);
}

TEST(Mp3Timeline, ClipsWithoutInfoTagsPlayAsOneRunOnTheSameTimeLine) {
  // Without their info frames the clips cannot be told apart: the run is
  // one clip, decoded without gapless trimming, and ranges still match it.
  QByteArray run;
  for (int n = 1; n <= 3; ++n) {
    const QByteArray clip = fixture(n);
    const auto* data = reinterpret_cast<const unsigned char*>(clip.constData());
    const auto header = parseMp3FrameHeader(data, clip.size());
    ASSERT_TRUE(header && isMp3InfoFrame(data, clip.size(), *header));
    // Drops the first frame, which holds the info tag and no sound, and keeps all the others.
    run += clip.mid(header->frameBytes);
  }
  const auto spans = findMp3Streams(run);
  ASSERT_EQ(spans.size(), 1u);
  const auto timeline = Mp3Timeline::fromBytes(run);
  ASSERT_TRUE(timeline);
  const auto all = samplesOf(run);
  EXPECT_EQ(timeline->frames(), qint64(all.size()));
  // Without a tag there is no delay or padding to remove, so each frame gives its full 576
  // samples.
  EXPECT_EQ(timeline->frames(), qint64(spans[0].frames) * 576);
  const auto range = timeline->decodeMs(700, 1300);
  ASSERT_TRUE(range);
  // 700 ms is frame 15435 and 1300 ms is frame 28665, so 13230 samples are compared.
  const qint64 from = msToFrames(700, 22050), to = msToFrames(1300, 22050);
  EXPECT_EQ(range->samples, std::vector<std::int16_t>(all.begin() + from, all.begin() + to));
}

TEST(Mp3Timeline, DamagedBytesDecodeWithoutHarm) {
  // Files are untrusted: damaged frames, cut runs and stray tags must never
  // break the decoder, whatever sound comes out.
  const QByteArray good = allFixtures();
  // Step 7 puts several wrong bytes into each frame, headers included, while 1001 leaves longer
  // stretches whole between the damaged places.
  for (int step : {7, 97, 1001}) {
    QByteArray bad = good;
    for (qsizetype i = step; i < bad.size(); i += step) bad[i] = char(bad[i] ^ 0x5A);
    const auto timeline = Mp3Timeline::fromBytes(bad);
    // Finding no clip at all is an accepted outcome. When there is a time line, it must have a
    // length and a range decode must return.
    if (timeline) {
      EXPECT_GT(timeline->frames(), 0);
      timeline->decodeMs(timeline->durationMs() / 3, timeline->durationMs());
    }
    for (qsizetype cut : {qsizetype(1), bad.size() / 2, bad.size() - 1}) decodeMp3(bad.left(cut));
  }
  // The length is given because the literal contains zero bytes and would otherwise end at the
  // first. Four size bytes of 0x7F make 268435455, so the scan steps past the end at once and sees
  // none of the good frames behind the tag.
  QByteArray tagged = QByteArray("ID3\x04\x00\x00\x7F\x7F\x7F\x7F", 10) + good;  // a tag longer than the file
  EXPECT_FALSE(decodeMp3(tagged));
}

// The encoders' own clips carry a frame count that fits their bytes, so
// they decode gaplessly by it.
TEST(Mp3Frames, TheFixturesInfoTagsFitTheirFrames) {
  for (int n = 1; n <= 3; ++n) {
    const auto spans = findMp3Streams(fixture(n));
    ASSERT_EQ(spans.size(), 1u) << n;
    // A clip without a count has -1 here and passes infoTagFits as well, so the count's presence
    // is checked first.
    EXPECT_GE(spans[0].claimedFrames, 0) << n;
    EXPECT_TRUE(spans[0].infoTagFits()) << n;
  }
}

// A damaged package whose clip's info tag claims about four thousand
// million frames in a few hundred bytes: it decodes as far as its frames
// go (it once held the decoder for most of a minute).
TEST(Mp3Timeline, AnInfoTagClaimingMoreThanItsBytesHoldEndsWithTheBytes) {
  QFile file(QStringLiteral(FUZZ_CORPUS "/soundpackage/info-tag-claims-too-many-frames"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray input = file.readAll();
  // The package follows a separator of 8 bytes in the corpus file; adding 8 skips it.
  const QByteArray package = input.mid(input.indexOf("\n--8<--\n") + 8);
  const auto spans = findMp3Streams(package);
  EXPECT_TRUE(std::any_of(spans.begin(), spans.end(), [](const Mp3StreamSpan& s) { return !s.infoTagFits(); }));
  const auto timeline = Mp3Timeline::fromBytes(package);
  ASSERT_TRUE(timeline.has_value());
  // 1152 is the largest frame size parseMp3FrameHeader gives, so the bound holds for each layer
  // and version. At 22050 Hz, 100 frames may last 5225 ms at most, the last one being allowed for
  // rounding.
  qint64 frames = 0;
  for (const auto& span : spans) frames += span.frames;
  // No more than its frames can hold.
  EXPECT_LE(timeline->durationMs(), frames * 1152 * 1000 / timeline->format().sampleRate + 1);
  EXPECT_TRUE(timeline->decodeMs(0, 30).has_value());
}
