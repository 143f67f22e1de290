#include "platform/testsupport/picturechecks.h"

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
    runs += hit && !inRun;
    inRun = hit;
  }
  return runs;
}

}  // namespace testsupport
