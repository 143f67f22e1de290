/*
 * Searches images pixel by pixel, with a colour test from the caller or by comparing the raw
 * pixels of a block. Rectangles are clipped to the image, so parts outside it add nothing and one
 * wholly outside gives zero or an empty rectangle.
 */
#include "platform/testsupport/picturechecks.h"

#include <cmath>
#include <cstdlib>

namespace testsupport {

PixelTest nearColour(QColor wanted, int tolerance) {
  return [=](QColor c) {
    return std::abs(c.red() - wanted.red()) <= tolerance && std::abs(c.green() - wanted.green()) <= tolerance &&
           std::abs(c.blue() - wanted.blue()) <= tolerance;
  };
}

bool isDark(QColor c) { return qGray(c.rgb()) < 100; }

int countPixels(const QImage& picture, const QRect& within, const PixelTest& test) {
  const QRect r = within & picture.rect();
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += test(picture.pixelColor(x, y));
  return n;
}

QRect boundsOf(const QImage& picture, const QRect& within, const PixelTest& test) {
  const QRect r = within & picture.rect();
  // Starts null, and a null rectangle united with a pixel is that pixel, so the first hit sets the
  // bounds.
  QRect found;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (test(picture.pixelColor(x, y))) found |= QRect(x, y, 1, 1);
  return found;
}

int runsOf(const QImage& picture, const QRect& within, Qt::Orientation along, const PixelTest& test) {
  const QRect r = within & picture.rect();
  const bool rows = along == Qt::Vertical;
  int runs = 0;
  bool inRun = false;
  for (int i = 0; i < (rows ? r.height() : r.width()); ++i) {
    const QRect slice = rows ? QRect(r.left(), r.top() + i, r.width(), 1) : QRect(r.left() + i, r.top(), 1, r.height());
    const bool hit = countPixels(picture, slice, test) > 0;
    // A run is counted where a hit follows a miss: hits in slices 1, 2 and 5 make 2 runs.
    runs += hit && !inRun;
    inRun = hit;
  }
  return runs;
}

int mixedBlocks(const QImage& picture, const QRect& within) {
  const double r = picture.devicePixelRatio();
  // At ratio 1.5 the edges of 0, 1 and 2 are 0, 2 and 3, so pixel 0 takes image pixels 0 and 1,
  // and pixel 1 takes only 2. The 1e-6 stops a rounding error just above a whole number from
  // adding a pixel.
  const auto edge = [r](int v) { return int(std::ceil(v * r - 1e-6)); };
  int mixed = 0;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x) {
      const QRect block = QRect(QPoint(edge(x), edge(y)), QPoint(edge(x + 1) - 1, edge(y + 1) - 1)) & picture.rect();
      if (block.isEmpty()) continue;
      const QRgb first = picture.pixel(block.topLeft());
      bool same = true;
      for (int dy = block.top(); same && dy <= block.bottom(); ++dy)
        for (int dx = block.left(); same && dx <= block.right(); ++dx) same = picture.pixel(dx, dy) == first;
      mixed += !same;
    }
  return mixed;
}

}  // namespace testsupport
