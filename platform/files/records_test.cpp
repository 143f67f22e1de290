/*
 * Pins the binary record layout from both sides. A sample record with each kind of field is
 * written, read back, cut short and extended, so that the reader must accept the exact bytes and
 * nothing shorter or longer. Tables of hex bytes fix what the writer produces and which array
 * headers the reader takes or refuses. The rest covers size limits, special numbers, the whole
 * cp1252 range and saving to disk.
 */
#include "platform/files/records.h"

#include "platform/files/filereads.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace platform;

namespace {

// Adjacent literals in the tables join into one string before this call, so they can be split by
// field for reading.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// One record with every kind of field, as the loaders read them.
struct Sample {
  std::uint8_t b = 0;
  std::int16_t i16 = 0;
  std::uint16_t u16 = 0;
  std::int32_t i32 = 0;
  float f = 0;
  double d = 0;
  QString text;
  QString fixed;
  std::vector<ArrayDimension> dims;
  std::vector<std::int16_t> items;
};

// Must stay in step with readSample, field by field. It makes 47 bytes: 21 for the numbers, 8 for
// the text with its length, 4 for the fixed text, 10 for the array header and 4 for the two items.
QByteArray writeSample() {
  RecordWriter w;
  w.writeByte(0x7F);
  w.writeInt16(-2);
  // Above the signed 16-bit range: read as signed it would come back as -536.
  w.writeUInt16(65000);
  w.writeInt32(-100000);
  w.writeSingle(1.5f);
  w.writeDouble(-2.25);
  w.writeString(QStringLiteral("Äiti €"));
  w.writeFixedString(QStringLiteral("ab"), 4);
  w.writeArrayHeader({{2, 1}});
  w.writeInt16(10);
  w.writeInt16(20);
  return w.bytes();
}

Sample readSample(const QByteArray& bytes) {
  RecordReader r(bytes);
  Sample s;
  s.b = r.readByte();
  s.i16 = r.readInt16();
  s.u16 = r.readUInt16();
  s.i32 = r.readInt32();
  s.f = r.readSingle();
  s.d = r.readDouble();
  s.text = r.readString();
  s.fixed = r.readFixedString(4);
  // One dimension expected, with 2 bytes for each 16-bit item.
  s.dims = r.readArrayHeader(1, 2);
  // Indexing the first dimension relies on the sample having a dimensioned array; a dimension
  // count of 0 would give an empty vector.
  for (int i = 0; i < s.dims[0].count; ++i) s.items.push_back(r.readInt16());
  r.expectEnd();
  return s;
}

}  // namespace

TEST(RecordRoundTrip, EveryFieldKindReadsBackAsWritten) {
  const Sample s = readSample(writeSample());
  EXPECT_EQ(s.b, 0x7F);
  EXPECT_EQ(s.i16, -2);
  EXPECT_EQ(s.u16, 65000);
  EXPECT_EQ(s.i32, -100000);
  EXPECT_EQ(s.f, 1.5f);
  EXPECT_EQ(s.d, -2.25);
  EXPECT_EQ(s.text, QStringLiteral("Äiti €"));
  EXPECT_EQ(s.fixed, QStringLiteral("ab  "));
  // Asserted, since the next lines index the vector and must not run if it is empty.
  ASSERT_EQ(s.dims.size(), 1u);
  EXPECT_EQ(s.dims[0].count, 2);
  EXPECT_EQ(s.dims[0].lowerBound, 1);
  EXPECT_EQ(s.items, (std::vector<std::int16_t>{10, 20}));
}

TEST(RecordReaderTruncation, EveryShorterPrefixOfTheSampleThrows) {
  const QByteArray full = writeSample();
  // Cuts the record at each byte, inside fields as well as between them. A cut within the two
  // items already fails in the header check, which wants 4 bytes for them.
  for (int n = 0; n < full.size(); ++n)
    EXPECT_THROW(readSample(full.left(n)), RecordFormatError) << "prefix of " << n << " bytes";
  // Shows that the throws above come from the cut and not from the sample itself.
  EXPECT_NO_THROW(readSample(full));
}

TEST(RecordReaderTruncation, TrailingBytesAreRejected) {
  EXPECT_THROW(readSample(writeSample() + '\0'), RecordFormatError);
  RecordReader r(hex("0100"));
  r.readByte();
  EXPECT_THROW(r.expectEnd(), RecordFormatError);
}

TEST(RecordReaderTruncation, NegativeLengthsAreRejected) {
  RecordReader r(hex("00000000"));
  EXPECT_THROW(r.readFixedString(-1), RecordFormatError);
  EXPECT_THROW(r.readBytes(-1), RecordFormatError);
  // A refused length must not move the reader.
  EXPECT_EQ(r.position(), 0);
}

TEST(RecordReaderTruncation, TextLongerThanTheRestThrows) {
  RecordReader r(hex("0500414243"));  // claims 5 bytes, has 3
  EXPECT_THROW(r.readString(), RecordFormatError);
}

// The function makes the writer calls, and the hex string holds the exact bytes they must give.
struct GoldenCase {
  const char* name;
  std::function<void(RecordWriter&)> write;
  const char* bytes;
};

class RecordGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(RecordGolden, WriterProducesTheseBytes) {
  RecordWriter w;
  GetParam().write(w);
  // Both sides are compared as hex so that a mismatch prints readably.
  EXPECT_EQ(w.bytes().toHex(), hex(GetParam().bytes).toHex());
}

// Literal bytes catch a change made alike in reader and writer, which a round trip would miss.
// They show the low byte first: -2 is "feff", and 1.0f, with the bits 3F800000, is "0000803f".
INSTANTIATE_TEST_SUITE_P(
    Fields, RecordGolden,
    testing::Values(
        GoldenCase{"EmptyTextTakesTwoBytes", [](RecordWriter& w) { w.writeString({}); }, "0000"},
        GoldenCase{"TextIsCp1252", [](RecordWriter& w) { w.writeString(QStringLiteral("äÖ€")); }, "0300e4d680"},
        GoldenCase{"Int16LittleEndian", [](RecordWriter& w) { w.writeInt16(-2); }, "feff"},
        GoldenCase{"Int32LittleEndian", [](RecordWriter& w) { w.writeInt32(0x01020304); }, "04030201"},
        GoldenCase{"Single", [](RecordWriter& w) { w.writeSingle(1.0f); }, "0000803f"},
        GoldenCase{"Double", [](RecordWriter& w) { w.writeDouble(-2.0); }, "00000000000000c0"},
        GoldenCase{"FixedTextPadded", [](RecordWriter& w) { w.writeFixedString(QStringLiteral("ab"), 4); }, "61622020"},
        GoldenCase{"FixedTextCut", [](RecordWriter& w) { w.writeFixedString(QStringLiteral("abcdef"), 3); }, "616263"},
        GoldenCase{"OneElementLowerBoundOne",
                   [](RecordWriter& w) {
                     w.writeArrayHeader({{1, 1}});
                     w.writeByte(9);
                   },
                   "01000100000001000000" "09"},
        GoldenCase{"EmptyArrayIsZeroAlone", [](RecordWriter& w) { w.writeArrayHeader({}); }, "0000"},
        GoldenCase{"SmallRecord",
                   [](RecordWriter& w) {
                     w.writeInt16(1);
                     w.writeString(QStringLiteral("ä"));
                     // Two elements from index 0: the count "02000000" comes before the lower
                     // bound "00000000", and then the items 7 and -1 follow as "0700" and "ffff".
                     w.writeArrayHeader({{2, 0}});
                     w.writeInt16(7);
                     w.writeInt16(-1);
                   },
                   "0100" "0100e4" "0100" "02000000" "00000000" "0700" "ffff"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordWriter, TextOfMoreThan65535BytesThrows) {
  RecordWriter w;
  EXPECT_NO_THROW(w.writeString(QString(65535, QLatin1Char('a'))));
  // The 65535 bytes of text and the 2 bytes of its length.
  EXPECT_EQ(w.bytes().size(), 65537);
  EXPECT_THROW(w.writeString(QString(65536, QLatin1Char('a'))), RecordFormatError);
  EXPECT_EQ(w.bytes().size(), 65537);  // nothing of the refused text was written
}

TEST(RecordRoundTrip, SpecialNumbersSurvive) {
  RecordWriter w;
  w.writeSingle(-0.0f);
  w.writeSingle(std::numeric_limits<float>::infinity());
  w.writeDouble(std::numeric_limits<double>::quiet_NaN());
  w.writeInt32(std::numeric_limits<std::int32_t>::min());
  w.writeInt16(std::numeric_limits<std::int16_t>::min());
  RecordReader r(w.bytes());
  const float negZero = r.readSingle();
  // Zero equals negative zero, so this passes for both signs; the signbit check tells them apart.
  EXPECT_EQ(negZero, 0.0f);
  EXPECT_TRUE(std::signbit(negZero));
  EXPECT_TRUE(std::isinf(r.readSingle()));
  // NaN is not equal to itself, so it cannot be checked by comparison.
  EXPECT_TRUE(std::isnan(r.readDouble()));
  EXPECT_EQ(r.readInt32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(r.readInt16(), std::numeric_limits<std::int16_t>::min());
  EXPECT_NO_THROW(r.expectEnd());
}

TEST(RecordRoundTrip, AllCp1252BytesSurviveAText) {
  QByteArray all;
  for (int c = 0; c < 256; ++c) all.append(char(c));
  RecordWriter w;
  // The length is written by hand because the text is given as raw bytes. cp1252 leaves a few byte
  // values unassigned, such as 81 and 8D, and these too must decode to something that encodes back
  // to the same byte.
  w.writeUInt16(256);
  w.writeBytes(all);
  RecordReader r(w.bytes());
  const QString text = r.readString();
  RecordWriter again;
  again.writeString(text);
  EXPECT_EQ(again.bytes(), w.bytes());
}

// Header bytes with the arguments to read them by; each row must throw.
struct BadHeaderCase {
  const char* name;
  const char* bytes;
  int expectedDimensions;
  int minElementSize;
};

class RecordArrayHeaderRejects : public testing::TestWithParam<BadHeaderCase> {};

TEST_P(RecordArrayHeaderRejects, Throws) {
  RecordReader r(hex(GetParam().bytes));
  EXPECT_THROW(r.readArrayHeader(GetParam().expectedDimensions, GetParam().minElementSize), RecordFormatError);
}

// Most rows leave a few bytes after the header so that the count checks decide. 65536 times 65536
// would be 0 in 32 bits. 3 elements of 2 bytes need 6 where 5 are left. The largest count times 0
// is 0, so the check on each count has to catch it. For the upper bound, 2 elements fit the 2
// bytes left, but starting at 2147483647 the last index is one too high.
INSTANTIATE_TEST_SUITE_P(
    Headers, RecordArrayHeaderRejects,
    testing::Values(
        BadHeaderCase{"HugeCountFewBytes", "0100" "ffffff7f" "00000000" "01020304", 1, 1},
        BadHeaderCase{"NegativeCount", "0100" "ffffffff" "00000000" "0102", 1, 1},
        BadHeaderCase{"TwoDimensionsWhereOneExpected", "0200" "01000000" "00000000" "01000000" "00000000" "01", 1, 1},
        BadHeaderCase{"NegativeDimensionCount", "ffff" "01000000" "00000000" "01", 1, 1},
        BadHeaderCase{"CountTimesElementSizeTooLarge", "0100" "03000000" "00000000" "0102030405", 1, 2},
        BadHeaderCase{"ProductOfCountsOverflows32Bits",
                      "0200" "00000100" "00000000" "00000100" "00000000" "0102030405060708", 2, 1},
        BadHeaderCase{"ProductTooLargeThoughEachCountFits",
                      "0200" "03000000" "00000000" "03000000" "00000000" "0102030405060708", 2, 1},
        BadHeaderCase{"HugeCountTimesZero", "0200" "ffffff7f" "00000000" "00000000" "00000000" "01", 2, 1},
        BadHeaderCase{"UpperBoundBeyond32Bits", "0100" "02000000" "ffffff7f" "0102", 1, 1},
        BadHeaderCase{"HeaderCutShort", "0100" "01000000", 1, 1},
        BadHeaderCase{"DimensionCountCutShort", "01", 1, 1},
        BadHeaderCase{"ZeroElementSizeStillBounded", "0100" "ffffff7f" "00000000" "01", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct GoodHeaderCase {
  const char* name;
  const char* bytes;
  int expectedDimensions;
  int minElementSize;
  std::vector<ArrayDimension> dims;
  // Bytes left once the header is read; the elements must still be unread.
  int remainingAfter;
};

class RecordArrayHeaderAccepts : public testing::TestWithParam<GoodHeaderCase> {};

TEST_P(RecordArrayHeaderAccepts, ReadsTheDimensions) {
  RecordReader r(hex(GetParam().bytes));
  const auto dims = r.readArrayHeader(GetParam().expectedDimensions, GetParam().minElementSize);
  // Asserted first, as the loop indexes both vectors by the size of one.
  ASSERT_EQ(dims.size(), GetParam().dims.size());
  for (std::size_t i = 0; i < dims.size(); ++i) {
    EXPECT_EQ(dims[i].count, GetParam().dims[i].count);
    EXPECT_EQ(dims[i].lowerBound, GetParam().dims[i].lowerBound);
  }
  EXPECT_EQ(r.remaining(), GetParam().remainingAfter);
}

// The limits are inclusive: 3 elements of 2 bytes fit exactly 6. A lower bound of "feffffff" is
// -2, so 2 elements run from -2 to -1. A count of 0 is accepted with no bytes left, whatever the
// element size, and keeps its dimension, unlike the array that was never dimensioned.
INSTANTIATE_TEST_SUITE_P(
    Headers, RecordArrayHeaderAccepts,
    testing::Values(
        GoodHeaderCase{"ExactFit", "0100" "03000000" "00000000" "010203040506", 1, 2, {{3, 0}}, 6},
        GoodHeaderCase{"LowerBoundOne", "0100" "01000000" "01000000" "09", 1, 1, {{1, 1}}, 1},
        GoodHeaderCase{"NegativeLowerBound", "0100" "02000000" "feffffff" "0909", 1, 1, {{2, -2}}, 2},
        GoodHeaderCase{"NeverDimensionedIsEmpty", "0000" "0102", 1, 4, {}, 2},
        GoodHeaderCase{"ZeroElementsAtTheEnd", "0100" "00000000" "00000000", 1, 8, {{0, 0}}, 0},
        GoodHeaderCase{"TwoDimensions", "0200" "02000000" "00000000" "03000000" "01000000" "010203040506", 2, 1,
                       {{2, 0}, {3, 1}}, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordWriter, SaveToWritesTheBytesAndReadsBack) {
  testsupport::TempFolder tmp;
  const QByteArray bytes = writeSample();
  RecordWriter w;
  w.writeBytes(bytes);
  ASSERT_TRUE(w.saveTo(tmp.programPath() + QStringLiteral("oppilas.dat")));
  // Opened with the name in other case, so the saved file must be found regardless of case.
  const auto back = readWholeFile(tmp.programPath() + QStringLiteral("OPPILAS.DAT"));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, bytes);
  // A missing folder makes the save return false; it does not throw.
  EXPECT_FALSE(w.saveTo(tmp.programPath() + QStringLiteral("puuttuu\\oppilas.dat")));
}
