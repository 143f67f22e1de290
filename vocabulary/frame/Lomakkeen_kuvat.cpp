/*
 * Draws small pictures in code with QPainter, each on a transparent canvas of fixed pixel size,
 * and returns them by value.
 */
#include "vocabulary/frame/Lomakkeen_kuvat.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace Lomakkeen_kuvat {

namespace {
QImage Läpinäkyvä(int leveys, int korkeus) {
  QImage kuva(leveys, korkeus, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so the fill must come before any painting.
  kuva.fill(Qt::transparent);
  return kuva;
}
}  // namespace

QImage Kuvaosoitin() {
  QImage kuva = Läpinäkyvä(32, 32);
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  // Tip at the lower left, tail to the upper right.
  const QPolygonF nuoli({{3, 29}, {3, 12}, {9, 18}, {24, 3}, {29, 8}, {14, 23}, {20, 29}});
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0xFF, 0xD0, 0x00));
  p.drawPolygon(nuoli);
  return kuva;
}

QImage Sivun_reunamerkki(bool vasen) {
  QImage kuva = Läpinäkyvä(16, 64);
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  // A ribbon with a notched end, lit from the book's spine.
  QPainterPath nauha;
  nauha.moveTo(3, 1);
  nauha.lineTo(13, 1);
  nauha.lineTo(13, 62);
  nauha.lineTo(8, 54);
  nauha.lineTo(3, 62);
  nauha.closeSubpath();
  // The gradient starts at the spine side, where the light colour lies: the left page's ribbon
  // runs from x = 13 to 3, the right page's from 3 to 13.
  QLinearGradient valo(vasen ? 13 : 3, 0, vasen ? 3 : 13, 0);
  valo.setColorAt(0, QColor(0xE0, 0x40, 0x30));
  valo.setColorAt(1, QColor(0x90, 0x18, 0x10));
  p.setPen(QPen(QColor(0x50, 0x10, 0x08), 1));
  p.setBrush(valo);
  p.drawPath(nauha);
  return kuva;
}

}  // namespace Lomakkeen_kuvat
