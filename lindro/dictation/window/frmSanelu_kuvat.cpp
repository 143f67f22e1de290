// The marks on the pictures of the picture kinds: the green ellipse of a
// found picture, the red cross of a missed one, the border of a pick, and
// the unmarked copy that takes a pick's border away again.
#include "lindro/dictation/window/frmSanelu.h"

#include "platform/forms/twips.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace lindro {

namespace {

// A dashed pen of width 10 in the colour (&HBBGGRR).
QPen Katkoviiva(std::int32_t väri) {
  QPen kynä(QColor(väri & 0xFF, (väri >> 8) & 0xFF, (väri >> 16) & 0xFF), 10);
  kynä.setStyle(Qt::DashLine);
  return kynä;
}

double Px(double twips, bool vaaka) {
  return std::nearbyint(twips / (vaaka ? platform::TwipsPerPixelX() : platform::TwipsPerPixelY()));
}

}  // namespace

void frmSanelu::Merkitse_oikea_kuva(int i) {
  if (!kuva.exists(i)) return;
  platform::PictureBox& k = kuva(i);
  k.Cls();
  const double W = k.Width(), H = k.Height();
  {
    QPainter p(&k.drawingBitmap().image());
    p.setPen(Katkoviiva(0x8000));
    p.setBrush(Qt::NoBrush);
    const double x1 = Px(W / 7, true), y1 = Px(H / 7, false), x2 = Px(W - W / 7, true), y2 = Px(H - H / 7, false);
    p.drawEllipse(QRectF(x1, y1, x2 - x1, y2 - y1));
  }
  k.Refresh();
}

void frmSanelu::Merkitse_ohitettu_kuva(int i) {
  if (!kuva.exists(i)) return;
  platform::PictureBox& k = kuva(i);
  k.Cls();
  const double W = k.Width(), H = k.Height();
  {
    QPainter p(&k.drawingBitmap().image());
    p.setPen(Katkoviiva(0x0000FF));
    p.drawLine(QPointF(Px(W / 3.5, true), Px(H / 7, false)), QPointF(Px(W - W / 3.5, true), Px(H - H / 7, false)));
    p.drawLine(QPointF(Px(W - W / 3.5, true), Px(H / 7, false)), QPointF(Px(W / 3.5, true), Px(H - H / 7, false)));
  }
  k.Refresh();
}

void frmSanelu::Tyhjennä_kuva(int i) {
  if (kuva.exists(i)) kuva(i).Cls();
}

void frmSanelu::Piirrä_kuvan_reunus(int i, std::int32_t väri) {
  if (!kuva.exists(i)) return;
  platform::PictureBox& k = kuva(i);
  k.setDrawWidth(10);
  const double w = k.ScaleWidth(), h = k.ScaleHeight();
  k.Line(0, 0, w, 0, väri);
  k.Line(w, 0, w, h, väri);
  k.Line(0, h, w, h, väri);
  k.Line(0, 0, 0, h, väri);
}

void frmSanelu::Tallenna_kuva(int i) {
  if (kuva.exists(i)) Kuvan_kopio = kuva(i).bitmap().image().copy();
}

void frmSanelu::Palauta_kuva(int i) {
  if (!kuva.exists(i) || Kuvan_kopio.isNull()) return;
  kuva(i).bitmap().image() = Kuvan_kopio;
  kuva(i).Refresh();
}

void frmSanelu::Vapauta_kopio() { Kuvan_kopio = QImage(); }

}  // namespace lindro
