/*
 * Paints small square pictures in memory with QPainter, a new image at each call. Lipun_kuva picks
 * the colours and hands them to a shared painter for stripes or a cross, while the Union Jack has
 * its own. The flags are opaque and fill the square; the book stands on a transparent ground.
 */
#include "vocabulary/dictionary/Liput.h"

#include <QPainter>

namespace Sanakirjan_kuvat {

namespace {

constexpr int Koko = 32;

// Three bands of equal width, across (rows) or down (columns); the middle
// band may take another share.
QImage Raidat(QColor a, QColor b, QColor c, bool sarakkeet, double keski = 1.0 / 3) {
  QImage kuva(Koko, Koko, QImage::Format_RGB32);
  QPainter p(&kuva);
  // An outer band gets half of what the middle leaves: with keski 0.5 the limits are 0, 8, 24, 32.
  // The bands share their limits and cover the picture, so the image needs no fill first.
  const double reuna = (1 - keski) / 2 * Koko;
  const double rajat[4] = {0, reuna, Koko - reuna, double(Koko)};
  const QColor värit[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    const QRectF osa = sarakkeet ? QRectF(rajat[i], 0, rajat[i + 1] - rajat[i], Koko)
                                 : QRectF(0, rajat[i], Koko, rajat[i + 1] - rajat[i]);
    p.fillRect(osa, värit[i]);
  }
  return kuva;
}

// A Nordic cross on its ground.
QImage Risti(QColor pohja, QColor risti) {
  QImage kuva(Koko, Koko, QImage::Format_RGB32);
  kuva.fill(pohja);
  QPainter p(&kuva);
  // The upright stands left of the centre, 9 pixels before it and 17 after; the crossbar is
  // centred, 13 above and 13 below.
  p.fillRect(QRectF(9, 0, 6, Koko), risti);
  p.fillRect(QRectF(0, 13, Koko, 6), risti);
  return kuva;
}

QImage Union_Jack() {
  QImage kuva(Koko, Koko, QImage::Format_RGB32);
  kuva.fill(QColor(0x01, 0x21, 0x69));
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  // The order matters, as each layer covers the one before. The narrower red line leaves white on
  // both sides of the diagonal, and the upright cross goes on last, over the point where the
  // diagonals meet.
  p.setPen(QPen(Qt::white, 7));
  p.drawLine(0, 0, Koko, Koko);
  p.drawLine(Koko, 0, 0, Koko);
  p.setPen(QPen(QColor(0xC8, 0x10, 0x2E), 2.5));
  p.drawLine(0, 0, Koko, Koko);
  p.drawLine(Koko, 0, 0, Koko);
  p.fillRect(QRectF(12, 0, 8, Koko), Qt::white);
  p.fillRect(QRectF(0, 12, Koko, 8), Qt::white);
  p.fillRect(QRectF(13.5, 0, 5, Koko), QColor(0xC8, 0x10, 0x2E));
  p.fillRect(QRectF(0, 13.5, Koko, 5), QColor(0xC8, 0x10, 0x2E));
  return kuva;
}

}  // namespace

QImage Lipun_kuva(Lippu lippu) {
  switch (lippu) {
  case Lippu::Englanti: return Union_Jack();
  case Lippu::Ruotsi: return Risti(QColor(0x00, 0x6A, 0xA7), QColor(0xFE, 0xCC, 0x00));
  case Lippu::Suomi: return Risti(Qt::white, QColor(0x00, 0x2F, 0x6C));
  case Lippu::Saksa: return Raidat(Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00), false);
  case Lippu::Ranska: return Raidat(QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xED, 0x29, 0x39), true);
  case Lippu::Espanja: return Raidat(QColor(0xAA, 0x15, 0x1B), QColor(0xF1, 0xBF, 0x00), QColor(0xAA, 0x15, 0x1B), false, 0.5);
  }
  // A value outside the enumeration gets a null image.
  return QImage();
}

QImage Kirjan_kuva() {
  QImage kuva(Koko, Koko, QImage::Format_ARGB32);
  kuva.fill(Qt::transparent);
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  // An open book: two pages on a dark cover, a line of text on each.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x80, 0x20, 0x20));
  p.drawRoundedRect(QRectF(1, 6, 30, 22), 2, 2);
  p.setBrush(QColor(0xFF, 0xFF, 0xF0));
  p.drawRect(QRectF(3, 7, 12.5, 19));
  p.drawRect(QRectF(16.5, 7, 12.5, 19));
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  // y takes 11, 15 and 19, so each page gets three lines.
  for (int y = 11; y <= 22; y += 4) {
    p.drawLine(QPointF(5, y), QPointF(14, y));
    p.drawLine(QPointF(18, y), QPointF(27, y));
  }
  return kuva;
}

}  // namespace Sanakirjan_kuvat
