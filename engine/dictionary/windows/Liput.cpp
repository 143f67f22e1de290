// Nordic crosses, tricolours and a plain cross for the flags.
#include "engine/dictionary/windows/Liput.h"

#include <QPainter>

namespace Liput {

namespace {

constexpr int Koko = 32;

QImage Pohja(QColor väri) {
  QImage kuva(Koko, Koko, QImage::Format_RGB32);
  kuva.fill(väri);
  return kuva;
}

// The level bar is centred, while x is the left edge of the upright: with leveys 8 and x 9 the
// bars cover rows 12 to 19 and columns 9 to 16, left of the middle.
QImage Risti(QColor tausta, QColor risti, int leveys, int x) {
  QImage kuva = Pohja(tausta);
  QPainter p(&kuva);
  p.fillRect(0, (Koko - leveys) / 2, Koko, leveys, risti);
  p.fillRect(x, 0, leveys, Koko, risti);
  return kuva;
}

// Three bands, across (vaaka) or down.
QImage Raidat(QColor a, QColor b, QColor c, bool vaaka, int keskimmäinen = Koko / 3) {
  QImage kuva = Pohja(a);
  QPainter p(&kuva);
  // Rounds down, and the last band takes what is left: a middle of 11 gives bands of 10, 11 and
  // 11, so the whole width is covered.
  const int reuna = (Koko - keskimmäinen) / 2;
  if (vaaka) {
    p.fillRect(0, reuna, Koko, keskimmäinen, b);
    p.fillRect(0, reuna + keskimmäinen, Koko, Koko - reuna - keskimmäinen, c);
  } else {
    p.fillRect(reuna, 0, keskimmäinen, Koko, b);
    p.fillRect(reuna + keskimmäinen, 0, Koko - reuna - keskimmäinen, Koko, c);
  }
  return kuva;
}

}  // namespace

QImage Suomi() { return Risti(Qt::white, QColor(0, 53, 128), 8, 9); }
QImage Ruotsi() { return Risti(QColor(0, 106, 167), QColor(254, 204, 0), 6, 10); }
QImage Saksa() { return Raidat(Qt::black, QColor(221, 0, 0), QColor(255, 206, 0), true, 11); }
QImage Ranska() { return Raidat(QColor(0, 35, 149), Qt::white, QColor(237, 41, 57), false, 11); }
// A middle band of 16 leaves 8 on each side, the 1:2:1 division.
QImage Espanja() { return Raidat(QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27), true, 16); }

// Both bars are centred, with 13 pixels on either side of the 6 (13 + 6 + 13 = 32); a change to
// Koko would need new numbers here.
QImage Englanti() {
  QImage kuva = Pohja(Qt::white);
  QPainter p(&kuva);
  p.fillRect(0, 13, Koko, 6, QColor(200, 16, 46));
  p.fillRect(13, 0, 6, Koko, QColor(200, 16, 46));
  return kuva;
}

}  // namespace Liput
