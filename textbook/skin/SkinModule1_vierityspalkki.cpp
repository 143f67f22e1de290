/*
 * Composes the scroll bar's two pictures from stored bitmaps. The track gets a cut of the
 * stretched background; the thumb is assembled on a yellow canvas from the middle and two caps,
 * then copied pixel by pixel over its own cut of the background. Slot 0 of each PicScroll store
 * holds the loaded picture and slot 1 the copy made for the present thumb size. Geometry comes in
 * twips and is rounded to pixels before drawing.
 */
#include "textbook/skin/SkinModule1_vierityspalkki.h"

#include "textbook/skin/SkinModule2_napit.h"
#include "textbook/skin/frmApu.h"

#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

#include <QPainter>
#include <cmath>

namespace SkinModule1 {

namespace {

// In the default rounding mode a half goes to the even neighbour: 1.5 and 2.5 both give 2.
int Px(double twips) { return static_cast<int>(std::nearbyint(twips / platform::TwipsPerPixelX())); }
int Py(double twips) { return static_cast<int>(std::nearbyint(twips / platform::TwipsPerPixelY())); }

// The work boxes keep their design size (975 twips): a larger stretch is cut.
QImage Työkopio(const QImage& kuva, int leveys, int korkeus) {
  if (kuva.isNull() || leveys <= 0 || korkeus <= 0) return {};
  const int raja_x = Px(975), raja_y = Py(975);
  return kuva.scaled(leveys, korkeus).copy(0, 0, std::min(leveys, raja_x), std::min(korkeus, raja_y));
}

// The part of the background picture under a rectangle of the background,
// cut from the background's own stretch, at the rectangle's pixel size.
QImage Taustan_osa(const platform::PictureBox& tausta, const QImage& kuva, double x, double y, double w, double h) {
  if (kuva.isNull() || tausta.Width() <= 0 || tausta.Height() <= 0 || Px(w) <= 0 || Py(h) <= 0) return {};
  // Stretched to the control's size first, so that the rectangle's pixel position fits the
  // picture.
  const QImage venytetty = SkinModule2::Kuva_koossa(kuva, QSize(Px(tausta.Width()), Py(tausta.Height())));
  if (venytetty.isNull()) return {};
  QImage osa(Px(w), Py(h), QImage::Format_ARGB32);
  osa.fill(Qt::white);
  QPainter(&osa).drawImage(QPoint(0, 0), venytetty, QRect(Px(x), Py(y), Px(w), Py(h)));
  return osa;
}

}  // namespace

void Piirrä_vierityspalkki(platform::PictureBox& tausta, platform::PictureBox& kisko, platform::PictureBox& palkki) {
  frmApuTietue& k = frmApu::Kuvat;
  frmApu::Lataa_varastoon(k.PicScroll2[0], QStringLiteral("bar1_1280x1024.bmp"), 0, false);
  frmApu::Lataa_varastoon(k.PicScroll3[0], QStringLiteral("bar3_1280x1024.bmp"), 0, false);
  frmApu::Lataa_varastoon(k.PicScroll1[0], QStringLiteral("bar2_1280x1024.bmp"), 0, false);

  const QImage taustakuva = k.PictureTausta.Kuva.image();
  const QImage kiskon_kuva = Taustan_osa(tausta, taustakuva, kisko.Left(), kisko.Top(), kisko.Width(),
                                         std::nearbyint(kisko.Height()));
  kisko.setAutoRedraw(true);
  kisko.setPicture(kiskon_kuva);
  kisko.Refresh();

  const int w = Px(std::nearbyint(palkki.Width())), h = Py(palkki.Height());
  // The track is already drawn at this point; a thumb without area keeps its old picture.
  if (w <= 0 || h <= 0) return;
  const QImage keski = Työkopio(k.PicScroll1[0].Kuva.image(), w, h);
  const QImage ylä = Työkopio(k.PicScroll2[0].Kuva.image(), w, 10);
  const QImage ala = Työkopio(k.PicScroll3[0].Kuva.image(), w, 10);
  k.PicScroll1[1].Kuva = platform::Bitmap(keski);
  k.PicScroll2[1].Kuva = platform::Bitmap(ylä);
  k.PicScroll3[1].Kuva = platform::Bitmap(ala);

  QImage peukalo(w, h, QImage::Format_ARGB32);
  // Pixels that no part covers keep this colour and so let the background through.
  peukalo.fill(Läpinäkyvä_keltainen);
  {
    // The block ends the painter before the canvas is read.
    QPainter p(&peukalo);
    // The middle fills between the caps; the bottom cap wins where a short
    // thumb makes them meet.
    if (!keski.isNull() && h > 10) p.drawImage(QRect(0, 10, w, h - 10), keski);
    if (!ylä.isNull()) p.drawImage(0, 0, ylä);
    if (!ala.isNull()) p.drawImage(0, h - 10, ala);
  }
  // Yellow shows the background under the thumb.
  QImage tulos = Taustan_osa(tausta, taustakuva, palkki.Left() + kisko.Left(), palkki.Top() + kisko.Top(),
                             palkki.Width(), palkki.Height());
  if (tulos.isNull()) {
    tulos = QImage(w, h, QImage::Format_ARGB32);
    tulos.fill(Qt::white);
  }
  // The width was rounded twice for w but once for the cut, so the two can differ by a pixel; the
  // loop needs equal sizes.
  tulos = tulos.convertToFormat(QImage::Format_ARGB32).scaled(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb c = peukalo.pixel(x, y);
      // Alpha is left out of the comparison, and just the exact yellow is transparent, also inside
      // the bar pictures.
      if ((c & 0xFFFFFF) != (Läpinäkyvä_keltainen & 0xFFFFFF)) tulos.setPixel(x, y, c);
    }
  palkki.setVisible(false);
  palkki.setPicture(tulos);
  // The thumb ends up visible even if it was hidden before the call.
  palkki.setVisible(true);
}

}  // namespace SkinModule1
