/*
 * Hands whole image files to Qt's readers, turning a failed read into no value, and writes bitmaps
 * out as BMP bytes through a buffer in memory.
 */
#include "platform/drawing/picturedecode.h"

#include <QBuffer>
#include <QImage>

namespace platform {

std::optional<Bitmap> decodePicture(const QByteArray& bytes) {
  QImage image;
  if (bytes.isEmpty() || !image.loadFromData(bytes) || image.isNull()) return std::nullopt;
  return Bitmap(image);
}

QByteArray encodeBmp(const Bitmap& bitmap) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bitmap.image().convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
  return bytes;
}

}  // namespace platform
