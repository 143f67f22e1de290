#pragma once
// Pictures and documents the rich-text tests share.
#include "platform/richtext/richdocument.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>

namespace platform::richtest {

// A small picture in a stored format ("PNG", "JPEG", "BMP").
inline QByteArray pictureBytes(int width, int height, QColor color, const char* format = "PNG") {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, width - 1, height - 1);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

inline const QByteArray& squareSvg() {
  static const QByteArray svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
      "<rect width=\"40\" height=\"20\" fill=\"#00A000\"/></svg>";
  return svg;
}

}  // namespace platform::richtest
