// The device-independent bitmap reader.
#include "platform/drawing/picturedecode.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

constexpr int InfoHeaderSize = 40;
constexpr int FileHeaderSize = 14;
constexpr std::int64_t MaxSide = 32768;
// Both limits are needed: two sides of 32768 would pass the first yet give 2^30 pixels, sixteen
// times this one.
constexpr std::int64_t MaxPixels = 64ll * 1024 * 1024;
constexpr std::uint32_t BiRgb = 0, BiBitfields = 3;

// Reads little-endian fields at byte offsets that need no alignment. Nothing here checks bounds,
// so callers compare the offset with the size first. It holds a reference and must not outlive the
// bytes.
struct View {
  const QByteArray& bytes;
  std::uint32_t u32(qsizetype at) const {
    return qFromLittleEndian<std::uint32_t>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
  }
  std::int32_t i32(qsizetype at) const { return std::int32_t(u32(at)); }
  std::uint16_t u16(qsizetype at) const {
    return qFromLittleEndian<std::uint16_t>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
  }
  std::uint8_t u8(qsizetype at) const { return std::uint8_t(bytes[at]); }
};

struct Mask {
  std::uint32_t mask = 0;
  int shift = 0, bits = 0;
  explicit Mask(std::uint32_t m) : mask(m) {
    // For a mask of 0 countr_zero gives 32, and shifting a 32-bit value that far is undefined.
    if (m) {
      shift = std::countr_zero(m);
      bits = std::popcount(m >> shift);
    }
  }
  // Scales a field to 0..255. Mask 0x7C00 has shift 10 and 5 bits, so top is 31: a field of 31
  // gives 255 and 16 gives 16 x 255 / 31 = 131. An absent mask gives 0.
  int channel(std::uint32_t value) const {
    if (!mask || bits == 0) return 0;
    const std::uint32_t v = (value & mask) >> shift;
    const std::uint32_t top = (1u << std::min(bits, 31)) - 1;
    return int(v * 255 / top);
  }
};

// Decodes the DIB whose info header starts at headerAt; rowsAt < 0 means the
// rows follow the palette.
std::optional<Bitmap> decodeDibAt(const QByteArray& bytes, qsizetype headerAt, DibPalette paletteKind,
                                  qsizetype rowsAt) {
  const View v{bytes};
  const qsizetype size = bytes.size();
  // The fields read below all lie in these first 40 bytes. Subtracting from size instead of adding
  // to headerAt keeps the test from overflowing.
  if (headerAt < 0 || size - headerAt < InfoHeaderSize) return std::nullopt;
  const std::uint32_t headerSize = v.u32(headerAt);
  if (headerSize < InfoHeaderSize || headerSize > std::uint32_t(size - headerAt)) return std::nullopt;
  const std::int64_t width = v.i32(headerAt + 4);
  const std::int64_t rawHeight = v.i32(headerAt + 8);
  const int bitsPerPixel = v.u16(headerAt + 14);
  const std::uint32_t compression = v.u32(headerAt + 16);
  const std::uint32_t colorsUsed = v.u32(headerAt + 32);
  const bool topDown = rawHeight < 0;
  // The height was widened to 64 bits first, so even the lowest 32-bit value has a valid absolute
  // value.
  const std::int64_t height = std::llabs(rawHeight);
  if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide || width * height > MaxPixels)
    return std::nullopt;
  const bool paletted = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8;
  if (!paletted && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) return std::nullopt;
  if (compression != BiRgb && !(compression == BiBitfields && (bitsPerPixel == 16 || bitsPerPixel == 32)))
    return std::nullopt;

  // From here at moves past the header, then any masks, then the palette, and ends at the rows.
  qsizetype at = headerAt + headerSize;
  // Colour masks: 5-5-5 and 8-8-8 unless bit fields give others.
  std::uint32_t red = 0x7C00, green = 0x03E0, blue = 0x001F;
  if (bitsPerPixel == 32) red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;
  if (compression == BiBitfields) {
    // The masks sit in the header from version 4 on, else right after it.
    const qsizetype masksAt = headerSize >= 52 ? headerAt + 40 : at;
    if (size - masksAt < 12) return std::nullopt;
    red = v.u32(masksAt), green = v.u32(masksAt + 4), blue = v.u32(masksAt + 8);
    // Masks that follow a short header push the palette 12 bytes further on.
    if (headerSize < 52) at += 12;
  }
  std::int64_t paletteEntries = 0;
  if (paletteKind == DibPalette::Always256 && bitsPerPixel < 16) {
    // The header's colour count is ignored for this kind: 256 entries, 1024 bytes, are taken even
    // at 1 or 4 bits a pixel.
    paletteEntries = 256;
  } else if (paletted) {
    // A count of 0 means the full palette for the depth, such as 16 entries at 4 bits.
    paletteEntries = colorsUsed ? colorsUsed : (1 << bitsPerPixel);
    if (paletteEntries > 256) return std::nullopt;
  } else {
    paletteEntries = colorsUsed;  // an optional palette for other devices; skipped
    if (paletteEntries > 256) return std::nullopt;
  }
  if (size - at < paletteEntries * 4) return std::nullopt;
  std::vector<QRgb> palette;
  for (std::int64_t i = 0; i < paletteEntries; ++i) {
    const qsizetype e = at + qsizetype(i) * 4;
    // An entry is stored as blue, green, red and a fourth byte that is not used.
    palette.push_back(qRgb(v.u8(e + 2), v.u8(e + 1), v.u8(e)));
  }
  at += qsizetype(paletteEntries) * 4;
  // A given row offset wins over the place reached by walking the palette.
  if (rowsAt >= 0) at = rowsAt;

  // Rows are padded to whole 4-byte units: 5 pixels at 24 bits are 120 bits, which takes 16 bytes.
  const std::int64_t stride = ((width * bitsPerPixel + 31) / 32) * 4;
  // This one check covers every row read in the loop below.
  if (at < 0 || at > size || (size - at) < stride * height) return std::nullopt;

  QImage image(int(width), int(height), QImage::Format_RGB32);
  const Mask r(red), g(green), b(blue);
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  for (std::int64_t row = 0; row < height; ++row) {
    const uchar* src = data + at + row * stride;
    // Unless the height was negative, the first stored row is the bottom one and goes to height -
    // 1.
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(topDown ? row : height - 1 - row)));
    for (std::int64_t x = 0; x < width; ++x) {
      QRgb pixel = 0;
      if (paletted) {
        const int perByte = 8 / bitsPerPixel;
        const int byte = src[x / perByte];
        // The leftmost pixel sits in the highest bits: at 4 bits, x 0 shifts by 4 and x 1 by 0.
        const int shift = 8 - bitsPerPixel * (int(x % perByte) + 1);
        const std::size_t index = std::size_t((byte >> shift) & ((1 << bitsPerPixel) - 1));
        // An index past the palette shows black, as the system shows it.
        pixel = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
      } else if (bitsPerPixel == 24) {
        pixel = qRgb(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]);
      } else {
        const std::uint32_t value = bitsPerPixel == 16 ? qFromLittleEndian<std::uint16_t>(src + x * 2)
                                                       : qFromLittleEndian<std::uint32_t>(src + x * 4);
        pixel = qRgb(r.channel(value), g.channel(value), b.channel(value));
      }
      // Format_RGB32 expects the top byte to be 0xFF.
      out[x] = pixel | 0xFF000000u;
    }
  }
  return Bitmap(image);
}

}  // namespace

std::optional<Bitmap> decodePackedDib(const QByteArray& bytes, DibPalette palette) {
  return decodeDibAt(bytes, 0, palette, -1);
}

std::optional<Bitmap> decodeBitmapFile(const QByteArray& bytes, DibPalette palette) {
  // The size test comes first, so the two signature bytes exist when they are read.
  if (bytes.size() < FileHeaderSize + InfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  qsizetype rowsAt = -1;
  if (palette == DibPalette::FromHeader) {
    const View v{bytes};
    const std::uint32_t offset = v.u32(10);
    // An offset inside the headers or past the end is ignored, and the rows are then taken to
    // follow the palette.
    if (offset >= std::uint32_t(FileHeaderSize + InfoHeaderSize) && offset <= std::uint32_t(bytes.size()))
      rowsAt = qsizetype(offset);
  }
  // The offset counts from the start of the file, as rowsAt does, so the file header is not
  // subtracted.
  return decodeDibAt(bytes, FileHeaderSize, palette, rowsAt);
}

}  // namespace platform
