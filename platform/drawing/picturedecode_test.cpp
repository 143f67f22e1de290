/*
 * Checks the picture readers on bytes built in memory, so no sample files are needed. Small
 * helpers append little-endian fields to form headers and palettes, or let Qt write a complete
 * image file. The tests then compare decoded pixels with known colours, or expect no value when
 * the bytes are damaged. Rows are spelled in hex, including the padding that brings them to a
 * multiple of 4 bytes.
 */
#include "platform/drawing/picturedecode.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

void put32(QByteArray& b, std::uint32_t v) {
  char bytes[4];
  qToLittleEndian(v, bytes);
  b.append(bytes, 4);
}
void put16(QByteArray& b, std::uint16_t v) {
  char bytes[2];
  qToLittleEndian(v, bytes);
  b.append(bytes, 2);
}

// Appends the 40 bytes of a BITMAPINFOHEADER in their fixed order. The compression field lands at
// offset 16 (4 + 4 + 4 + 2 + 2), which some tests overwrite afterwards. A negative height keeps
// its two's complement bits through the cast and marks rows stored top-down.
QByteArray infoHeader(int width, int height, int bits, std::uint32_t colorsUsed = 0) {
  QByteArray h;
  put32(h, 40);
  put32(h, std::uint32_t(width));
  put32(h, std::uint32_t(height));
  put16(h, 1);
  put16(h, std::uint16_t(bits));
  put32(h, 0);  // BI_RGB
  put32(h, 0);
  put32(h, 0);
  put32(h, 0);
  put32(h, colorsUsed);
  put32(h, 0);
  return h;
}

// Entries are stored blue, green, red and a zero byte. Those beyond the given colours are black,
// so 3 colours with 256 entries still give 1024 bytes.
QByteArray paletteOf(const std::vector<QRgb>& colours, int entries) {
  QByteArray p;
  for (int i = 0; i < entries; ++i) {
    const QRgb c = i < int(colours.size()) ? colours[i] : 0;
    p.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
  }
  return p;
}

QByteArray imageBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

TEST(DecodePicture, ReadsAJpegMadeInMemory) {
  QImage image(64, 32, QImage::Format_RGB32);
  image.fill(qRgb(200, 30, 30));
  const auto bitmap = decodePicture(imageBytes(image, "JPG"));
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->size(), QSize(64, 32));
  const QRgb middle = bitmap->pixel(32, 16);
  // JPEG is lossy, so a filled colour may come back a few steps off.
  EXPECT_NEAR(qRed(middle), 200, 8);
  EXPECT_NEAR(qGreen(middle), 30, 8);
}

TEST(DecodePicture, RefusesWhatIsNoPicture) {
  EXPECT_FALSE(decodePicture(QByteArray()));
  EXPECT_FALSE(decodePicture(QByteArray("not a picture at all")));
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  // Forty bytes keep the JPEG signature but end before the image data, so being recognised by
  // content must not be enough.
  EXPECT_FALSE(decodePicture(imageBytes(image, "JPG").left(40)));
}

TEST(EncodeBmp, RoundTripsThroughTheBitmapReaders) {
  Bitmap b(3, 2, Qt::white);
  b.setPixel(0, 0, QColor(255, 0, 0));
  b.setPixel(2, 1, QColor(0, 0, 255));
  const QByteArray bmp = encodeBmp(b);
  ASSERT_TRUE(bmp.startsWith("BM"));
  // The same file goes through Qt's reader and through the DIB reader. Three pixels take 9 bytes
  // and are padded to 12, so a reader that ignored padding would shift the second row.
  for (const auto& decoded : {decodePicture(bmp), decodeBitmapFile(bmp)}) {
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->image(), b.image());
  }
}

TEST(DecodePackedDib, Reads24BitRowsBottomUpWithPadding) {
  // 2 x 2: the first row in the data is the bottom one; rows pad to 4 bytes.
  QByteArray dib = infoHeader(2, 2, 24);
  // Pixels are stored blue first, so 0000FF is red. Two pixels take 6 bytes, and two zero bytes
  // pad the row to 8.
  dib.append(QByteArray::fromHex("0000FF" "00FF00" "0000"));  // bottom: red, green
  dib.append(QByteArray::fromHex("FF0000" "FFFFFF" "0000"));  // top: blue, white
  const auto b = decodePackedDib(dib);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->pixel(0, 1), qRgb(255, 0, 0));
  EXPECT_EQ(b->pixel(1, 1), qRgb(0, 255, 0));
  EXPECT_EQ(b->pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(b->pixel(1, 0), qRgb(255, 255, 255));
}

TEST(DecodePackedDib, ReadsTopDownAnd32Bit) {
  QByteArray dib = infoHeader(1, -2, 32);
  // The fourth byte of these pixels is zero, yet the expected colours are opaque, because qRgb
  // sets alpha to 255.
  dib.append(QByteArray::fromHex("0000FF00"));  // top: red
  dib.append(QByteArray::fromHex("FF000000"));  // bottom: blue
  const auto b = decodePackedDib(dib);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(b->pixel(0, 1), qRgb(0, 0, 255));
}

TEST(DecodePackedDib, Reads8BitPalettes) {
  // The colours-used count of 2 means that only 8 palette bytes precede the row; assuming 256
  // entries would look for it 1024 bytes after the header.
  QByteArray dib = infoHeader(3, 1, 8, 2);
  dib.append(paletteOf({qRgb(10, 20, 30), qRgb(200, 100, 50)}, 2));
  dib.append(QByteArray::fromHex("010005" "00"));  // index 5 lies past the palette
  const auto b = decodePackedDib(dib);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->pixel(0, 0), qRgb(200, 100, 50));
  EXPECT_EQ(b->pixel(1, 0), qRgb(10, 20, 30));
  // An index without a palette entry gives black and does not refuse the whole picture.
  EXPECT_EQ(b->pixel(2, 0), qRgb(0, 0, 0));
}

TEST(DecodePackedDib, Reads16BitAsFiveFiveFiveOrByBitFields) {
  QByteArray plain = infoHeader(2, 1, 16);
  // Without masks, red is bits 10 to 14. The bytes 00 7C read as 0x7C00, a red of 31, which must
  // widen to 255 and not stop at 248.
  plain.append(QByteArray::fromHex("007C" "1F00"));  // 0x7C00 red, 0x001F blue
  const auto a = decodePackedDib(plain);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(a->pixel(1, 0), qRgb(0, 0, 255));
  QByteArray fields = infoHeader(2, 1, 16);
  // Only the low byte of the little-endian compression field needs changing, as the other three
  // are already zero.
  fields[16] = 3;  // BI_BITFIELDS: 5-6-5 masks follow the header
  put32(fields, 0xF800);
  put32(fields, 0x07E0);
  put32(fields, 0x001F);
  fields.append(QByteArray::fromHex("E007" "00F8"));  // 0x07E0 green, 0xF800 red
  const auto b = decodePackedDib(fields);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(b->pixel(1, 0), qRgb(255, 0, 0));
}

TEST(DecodeBitmapFile, StoredBitmapsHaveA256EntryPaletteBeforeTheRows) {
  // A 4-bit bitmap whose palette was written with 256 entries anyway.
  QByteArray file("BM");
  put32(file, 0);
  put32(file, 0);
  // This offset is 118, while 256 entries put the row at 14 + 40 + 1024 = 1078. Reading at 118
  // would hit the zero entries of the palette and make both pixels black.
  put32(file, 14 + 40 + 64);  // an offset that fits 16 entries: not the real one
  file.append(infoHeader(2, 1, 4));
  file.append(paletteOf({qRgb(0, 0, 0), qRgb(255, 255, 0), qRgb(0, 255, 255)}, 256));
  // The high four bits are the left pixel: 0x12 gives index 1, then index 2.
  file.append(QByteArray::fromHex("12000000"));
  const auto b = decodeBitmapFile(file, DibPalette::Always256);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->pixel(0, 0), qRgb(255, 255, 0));
  EXPECT_EQ(b->pixel(1, 0), qRgb(0, 255, 255));
}

TEST(DecodePackedDib, RefusesDamagedHeadersAndShortData) {
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  QByteArray shortRows = infoHeader(4, 4, 24);
  shortRows.append(QByteArray(47, '\0'));  // one byte short of 4 rows of 12
  QByteArray hugePalette = infoHeader(1, 1, 8, 100000);
  hugePalette.append(QByteArray(8, '\0'));
  QByteArray rle = infoHeader(1, 1, 8);
  rle[16] = 1;  // BI_RLE8
  // A full palette and row are present, so the compression value is the only reason to refuse.
  rle.append(QByteArray(1024 + 4, '\0'));
  // A row takes 300,000 bytes and the picture 30,000,000,000, more than 32 bits can hold, so the
  // size has to be worked out in a wider type to be compared with the data.
  QByteArray enormous = infoHeader(100000, 100000, 24);
  const std::vector<Case> cases = {
      {"empty", QByteArray()},
      {"header cut", infoHeader(1, 1, 24).left(39)},
      {"rows short", shortRows},
      {"zero width", infoHeader(0, 1, 24) + QByteArray(4, '\0')},
      {"zero height", infoHeader(1, 0, 24) + QByteArray(4, '\0')},
      {"bits 7", infoHeader(1, 1, 7) + QByteArray(4, '\0')},
      {"palette too large", hugePalette},
      {"compressed", rle},
      {"enormous", enormous},
  };
  for (const Case& c : cases) EXPECT_FALSE(decodePackedDib(c.bytes)) << c.what;
  EXPECT_FALSE(decodeBitmapFile(QByteArray("BM")));
  // These 62 bytes are long enough for both headers, but the signature is wrong.
  EXPECT_FALSE(decodeBitmapFile(QByteArray("XX") + QByteArray(60, '\0')));
}

}  // namespace
}  // namespace platform
