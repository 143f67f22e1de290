/*
 * Gives drawn controls the behaviour of buttons, makes greyed pictures for disabled ones and sets
 * tooltips. The press functions are called with a phase for mouse down, move and up, and return
 * true only for a release inside the control, which is the click. Between calls the pressed state
 * lives in the control's Tag, so other code must not use the Tag of such a control.
 */
#include "vocabulary/frame/Painikkeet.h"

#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/VIESTIT.h"

#include "platform/drawing/bitmap.h"
#include "platform/drawing/rasterop.h"
#include "platform/forms/control.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace MODULE1 {

namespace {

constexpr std::int32_t Valkoinen = 0xFFFFFF, Harmaa = 0x808080;

void Väritä_viivat(platform::ControlArray<platform::LineControl>* Viiva, bool upotettu) {
  if (Viiva == nullptr) return;
  const std::int32_t ylävasen = upotettu ? Harmaa : Valkoinen, alaoikea = upotettu ? Valkoinen : Harmaa;
  for (int i = 0; i < 4; ++i) {
    if (!Viiva->exists(i)) continue;
    (*Viiva)(i).setBorderColor(i == 0 || i == 3 ? ylävasen : alaoikea);
  }
}

// The button is not hidden while it changes size: a hidden widget loses the
// mouse, and the release would go to whatever lies under the pointer.
void Muuta_kokoa(platform::Control& painike, double muutos) {
  painike.Move(painike.Left(), painike.Top(), painike.Width() + muutos, painike.Height() + muutos);
}

bool Sisällä(const platform::Control& p, float X, float Y) { return X > 0 && X < p.Width() && Y > 0 && Y < p.Height(); }

}  // namespace

// The control shrinks by 30 twips when pressed and grows back when released or left, so 600
// becomes 570 and then 600 again. The Tag tells whether the shrink is in force.
bool Paina_painiketta(platform::ControlArray<platform::LineControl>* Viiva, platform::Control& painike, int hiiri,
                      float X, float Y, int vaihe) {
  if (hiiri != 1) return false;
  switch (vaihe) {
    case Painettu:
      Muuta_kokoa(painike, -30);
      Väritä_viivat(Viiva, true);
      painike.setTag(Alhaalla);
      return false;
    case Liikkuu:
      if (Sisällä(painike, X, Y)) {
        Väritä_viivat(Viiva, true);
        // Moves arrive repeatedly, so the size changes only when the Tag does; otherwise the
        // button would shrink with every move.
        if (painike.Tag() != Alhaalla) Muuta_kokoa(painike, -30);
        painike.setTag(Alhaalla);
      } else {
        Väritä_viivat(Viiva, false);
        if (painike.Tag() == Alhaalla) Muuta_kokoa(painike, 30);
        painike.setTag(Ylhäällä);
      }
      return false;
    case Vapautettu: {
      // The full size comes back first, so the release is tested against the unpressed button.
      if (painike.Tag() == Alhaalla) Muuta_kokoa(painike, 30);
      const bool sisällä = Sisällä(painike, X, Y);
      if (sisällä) Väritä_viivat(Viiva, false);
      painike.setTag(Ylhäällä);
      return sisällä;
    }
    default:
      return false;
  }
}

// Swaps pictures instead of size and lines. During a move a picture is loaded only when the
// pointer crosses the edge, not for each event.
bool Paina_kuvapainiketta(platform::Image& painike, int hiiri, float X, float Y, std::int16_t ylös, std::int16_t alas,
                          int vaihe) {
  if (hiiri != 1) return false;
  const bool sisällä = X >= 0 && X <= painike.Width() && Y >= 0 && Y <= painike.Height();
  const auto lataa = [&](std::int16_t n) { IMAGES::Lataa_kuva(painike, QStringLiteral("W"), QStringLiteral("S"), n); };
  switch (vaihe) {
    case Painettu:
      lataa(alas);
      painike.setTag(Alhaalla);
      return false;
    case Liikkuu:
      if (!sisällä) {
        if (painike.Tag() != Ylhäällä) {
          lataa(ylös);
          painike.setTag(Ylhäällä);
        }
      } else if (painike.Tag() != Alhaalla) {
        lataa(alas);
        painike.setTag(Alhaalla);
      }
      return false;
    case Vapautettu:
      if (sisällä) lataa(ylös);
      painike.setTag(Ylhäällä);
      return sisällä;
    default:
      return false;
  }
}

// Combines two layers with a bitwise AND: the picture on white, and a grey of 137 with the caption
// in white. White picture areas turn to 137, black stays 0 and a value of 200 becomes 136. Under
// the white caption the picture keeps its own colours, which makes the letters stand out.
QImage Harmaa_kuva(const QImage& kuva, int leveys, int korkeus, const QString& kuvateksti) {
  // A control of zero size still gets a bitmap of one pixel.
  leveys = std::max(leveys, 1);
  korkeus = std::max(korkeus, 1);
  // The picture at its own size from the top-left corner, not stretched;
  // both in the screen's pixels, so that the caption is sharp when scaled.
  const double näyttö = platform::screenPixelRatio();
  platform::Bitmap apudis(leveys, korkeus, Qt::white, näyttö);
  if (!kuva.isNull()) {
    QPainter p(&apudis.image());
    p.drawImage(0, 0, kuva);
  }
  platform::Bitmap diskuva(leveys, korkeus, QColor(137, 137, 137), näyttö);
  if (!kuvateksti.trimmed().isEmpty()) {
    const double tpx = platform::TwipsPerPixelX(), tpy = platform::TwipsPerPixelY();
    const auto koko = SCREENS::Sovita_fonttikoko(kuvateksti, QStringLiteral("Arial"),
                                                 static_cast<std::int32_t>(leveys * tpx),
                                                 static_cast<std::int32_t>(korkeus * tpy), 2, 60);
    QFont fontti(QStringLiteral("Arial"));
    // The fitted size is in points; at 96 dots per inch 12 points make 16 pixels.
    fontti.setPixelSize(std::max(1, static_cast<int>(std::lround(koko * 96.0 / 72.0))));
    // The painter lives in this block so that it has finished before the bitmap is combined below.
    QPainter p(&diskuva.image());
    p.setFont(fontti);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, leveys, korkeus), Qt::AlignCenter, kuvateksti);
  }
  diskuva.bitBlt(0, 0, leveys, korkeus, apudis, 0, 0, platform::rop::SrcAnd);
  return diskuva.image();
}

void Harmaanna_kuva(platform::Image& kontrolli, const QString& kuvateksti) {
  // The picture is made for the control's present pixel size, so the control must have its final
  // size first.
  const QRect px = kontrolli.pixelGeometry();
  kontrolli.setPicture(Harmaa_kuva(kontrolli.Picture(), px.width(), px.height(), kuvateksti));
  kontrolli.setEnabled(false);
}

void Harmaanna_kuva(platform::PictureBox& kontrolli, const QString& kuvateksti) {
  const QRect px = kontrolli.pixelGeometry();
  kontrolli.setPicture(Harmaa_kuva(kontrolli.Picture(), px.width(), px.height(), kuvateksti));
  kontrolli.setEnabled(false);
}

}  // namespace MODULE1

namespace VELMARO {

void Aseta_vihjeteksti(platform::Control& kontrolli, float, float, std::int16_t viesti, std::int16_t näytä) {
  if (näytä != 0 && GLOBAL::Perusasetukset.PopUp_ohjeet != 0) {
    const auto& v = VIESTIT::Viestit;
    const QString teksti = viesti >= 0 && viesti < static_cast<int>(v.size()) ? v[viesti].Teksti : QString();
    // Runs on mouse moves, so the text is set only when it differs. A number outside the table
    // gives an empty tooltip.
    if (kontrolli.ToolTipText() != teksti) kontrolli.setToolTipText(teksti);
  } else {
    kontrolli.setToolTipText(QString());
  }
}

}  // namespace VELMARO
