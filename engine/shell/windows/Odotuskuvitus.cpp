/*
 * Paints two pieces of artwork with QPainter and returns each as a new bitmap: a bordered panel
 * with a vertical gradient, and a horizontal strip of spinner frames. Each bitmap is first filled
 * with the same pale colour, which stays visible in the strip when no backdrop image is passed.
 * Nothing is kept between calls.
 */
#include "engine/shell/windows/Odotuskuvitus.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

namespace Odotuskuvitus {

platform::Bitmap Tausta(QSize koko) {
  platform::Bitmap kuva(koko.width(), koko.height(), QColor(236, 241, 250));
  QPainter p(&kuva.image());
  QLinearGradient liuku(0, 0, 0, koko.height());
  liuku.setColorAt(0, QColor(250, 252, 255));
  liuku.setColorAt(1, QColor(206, 219, 240));
  p.fillRect(kuva.rect(), liuku);
  p.setPen(QColor(70, 96, 150));
  // A one pixel pen draws the right and bottom edges one pixel beyond the rectangle, so the size
  // is reduced by 1 to keep the border inside the bitmap.
  p.drawRect(kuva.rect().adjusted(0, 0, -1, -1));
  p.setPen(QColor(255, 255, 255));
  p.drawRect(kuva.rect().adjusted(1, 1, -2, -2));
  return kuva;
}

platform::Bitmap Kehykset(QSize solu, int kehyksiä, const QImage& pohja) {
  platform::Bitmap nauha(solu.width() * kehyksiä, solu.height(), QColor(236, 241, 250));
  QPainter p(&nauha.image());
  if (!pohja.isNull())
    for (int kehys = 0; kehys < kehyksiä; ++kehys) p.drawImage(QRect(QPoint(solu.width() * kehys, 0), solu), pohja);
  p.setRenderHint(QPainter::Antialiasing);
  const double säde = std::min(solu.width(), solu.height()) * 0.34;
  // Small cells keep visible dots: a 20 pixel cell gives a ring radius of 6.8 and a dot radius of
  // 1.5, raised to 2.
  const double pisteen_säde = std::max(2.0, säde * 0.22);
  for (int kehys = 0; kehys < kehyksiä; ++kehys) {
    const QPointF keski(solu.width() * (kehys + 0.5), solu.height() * 0.5);
    p.setPen(Qt::NoPen);
    // Adding kehyksiä before the remainder keeps the age from going negative: with 8 frames, frame
    // 1 gives dot 1 age 0, dot 0 age 1 and dot 7 age 2.
    for (int piste = 0; piste < kehyksiä; ++piste) {
      // The lit dot and the two before it fade as a tail.
      const int ikä = (kehys - piste + kehyksiä) % kehyksiä;
      const QColor väri = ikä == 0 ? QColor(30, 80, 170) : ikä == 1 ? QColor(90, 130, 200)
                          : ikä == 2                   ? QColor(150, 175, 220)
                                                       : QColor(200, 210, 230);
      // The quarter turn back puts dot 0 at the top; y grows downwards, so later dots follow
      // clockwise.
      const double kulma = 2 * M_PI * piste / kehyksiä - M_PI / 2;
      p.setBrush(väri);
      p.drawEllipse(keski + QPointF(säde * std::cos(kulma), säde * std::sin(kulma)), pisteen_säde, pisteen_säde);
    }
  }
  return nauha;
}

}  // namespace Odotuskuvitus
