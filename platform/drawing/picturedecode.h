#pragma once
// Pictures from bytes: JPEG and bitmap files through Qt's readers, and the
// system's device-independent bitmaps (an info header, a palette and the
// rows, bottom-up unless the height is negative) read here, since stored
// bitmaps lay them out in ways a file reader does not expect. The bytes are
// untrusted: every size is checked against what is there, and a fault gives
// nothing rather than a partial picture.
#include "platform/drawing/bitmap.h"

#include <QByteArray>
#include <optional>

namespace platform {

enum class DibPalette {
  FromHeader,  // the header's colours-used count, or 2^bits for 1, 4 and 8 bits
  Always256,   // 256 entries whenever the bits per pixel are fewer than 16
};

// JPEG, BMP, PNG or GIF, recognised by content.
std::optional<Bitmap> decodePicture(const QByteArray& bytes);
// A packed DIB: BITMAPINFOHEADER (or a larger version), the palette (or
// the three masks of BI_BITFIELDS), then the rows. 1, 4, 8, 16, 24 and 32
// bits per pixel, uncompressed or with bit fields.
std::optional<Bitmap> decodePackedDib(const QByteArray& bytes, DibPalette palette = DibPalette::FromHeader);
// A bitmap file: the 14-byte file header ("BM"), then a packed DIB. With
// FromHeader the rows start at the file header's offset; with Always256
// they follow the 256-entry palette directly, as stored bitmaps are read.
std::optional<Bitmap> decodeBitmapFile(const QByteArray& bytes, DibPalette palette = DibPalette::FromHeader);

// A 24-bit bitmap file of the picture (the Picture/Image clipboard form).
QByteArray encodeBmp(const Bitmap& bitmap);

}  // namespace platform
