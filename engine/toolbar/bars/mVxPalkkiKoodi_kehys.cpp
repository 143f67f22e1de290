// The bottom bar of the auxiliary windows (help, dictionary, feedback,
// report), which have no button bar of their own: drawn into the window,
// then copied into the picture controls that lie over it.
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Palkkipiirto.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/drawing/canvas.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace mVxPalkkiKoodi {

namespace {

using namespace Palkkipiirto;
namespace pa = Palkin_alueet;

constexpr int Korkeus = Palkkimitat::Painikerivin_korkeus;

platform::Control* Ohjain(platform::Form& ikkuna, const QString& nimi) {
  for (platform::Control* ohjain : ikkuna.Controls())
    if (ohjain->Name().compare(nimi, Qt::CaseInsensitive) == 0) return ohjain;
  return nullptr;
}

// What the window shows under the control becomes its picture.
void Täytä(platform::Form& ikkuna, platform::Control* ohjain) {
  if (!ohjain) return;
  const QImage alla = ikkuna.surface().bitmap().copy(ohjain->pixelGeometry());
  if (auto* kuva = dynamic_cast<platform::Image*>(ohjain)) kuva->setPicture(alla);
  else if (auto* ruutu = dynamic_cast<platform::PictureBox*>(ohjain)) ruutu->setPicture(alla);
}

// A picture button's face and icon at x, or nothing for another state.
bool Piirrä_painike(platform::Bitmap& pinta, int x, int top, std::int16_t tila, int kasvo, bool peilattu = false) {
  if (tila != 0 && tila != 1) return false;
  const bool painettu = tila == 1;
  Kopioi(pinta, x, top, Palkkikuvat().Palkki, painettu ? pa::Painike_painettu : pa::Painike);
  Piirrä_ikoni(pinta, QPoint(x, top) + (painettu ? Ikonin_alueet::Siirros_painettu : Ikonin_alueet::Siirros_normaali),
               kasvo, peilattu);
  return true;
}

// Lines of one pixel in the window's pixels, from the first point up to,
// not including, the last.
class Viivat {
public:
  explicit Viivat(platform::Form& ikkuna) : ikkuna_(ikkuna), tila_(ikkuna.surface().state()) { tila_.drawWidth = 1; }
  void Viiva(int x1, int y1, int x2, int y2, const QColor& väri) {
    platform::Canvas(ikkuna_.surface().bitmap(), tila_).line(QPointF(x1, y1), QPointF(x2, y2), väri);
  }
  void Laatikko(int x1, int y1, int x2, int y2, const QColor& väri) {
    platform::Canvas(ikkuna_.surface().bitmap(), tila_).box(QPointF(x1, y1), QPointF(x2, y2), väri, true);
  }

private:
  platform::Form& ikkuna_;
  platform::DrawState tila_;
};

// The sunken box of the dictionary's info line: shaded edges three deep
// and a grey inside.
void Piirrä_infolaatikko(Viivat& viivat, int x1, int y1, int x2, int y2) {
  const auto Reunat = [&viivat](int v, int y, int o, int a, const QColor& ylä, const QColor& ala) {
    viivat.Viiva(v, y, o, y, ylä);
    viivat.Viiva(v, y, v, a, ylä);
    viivat.Viiva(v, a, o, a, ala);
    viivat.Viiva(o, y, o, a, ala);
  };
  Reunat(x1, y1, x2, y2, QColor(150, 150, 150), QColor(215, 215, 215));
  Reunat(x1 - 1, y1 - 1, x2 + 1, y2 + 1, QColor(100, 100, 100), QColor(240, 240, 240));
  Reunat(x1 - 2, y1 - 2, x2 + 2, y2 + 2, QColor(50, 50, 50), QColor(255, 255, 255));
  viivat.Laatikko(x1 + 1, y1 + 1, x2 - 1, y2 - 1, QColor(150, 150, 150));
}

// A control's top at a pixel row, in the window's own units.
void Aseta_yläreuna(platform::Form& ikkuna, platform::Control& ohjain, int y) {
  ohjain.setTop(platform::fromPixels(y, ikkuna.ScaleMode(), false));
}

}  // namespace

void Aseta_formin_ulkoasu(std::int16_t sulje, std::int16_t kuuntele, std::int16_t palaa, bool infolaatikko,
                          platform::Form& ikkuna, std::int16_t tulosta) {
  ikkuna.setPicture(QImage());
  const int W = static_cast<int>(std::lround(platform::toPixels(ikkuna.ScaleWidth(), ikkuna.ScaleMode(), true)));
  const int H = static_cast<int>(std::lround(platform::toPixels(ikkuna.ScaleHeight(), ikkuna.ScaleMode(), false)));
  const int top = H - Korkeus;
  platform::Bitmap& pinta = ikkuna.surface().bitmap();

  const QString nimi = platform::vb::LCase(ikkuna.Name());
  const bool sanakirja = nimi == QStringLiteral("frmsanakirja");
  const bool raportti = nimi == QStringLiteral("frmraportti") || (mTuote::On_lindro() && nimi == QStringLiteral("frmohjelmainfo"));
  const bool sulkeva = raportti || nimi == QStringLiteral("frmpalaute") || nimi == QStringLiteral("frmapu");

  const PalkkikuvatTietue& kuvat = Palkkikuvat();
  const int laattoja = static_cast<int>(std::floor((W - 2 * 15) / 77.0)) + 1;
  for (int i = 0; i <= laattoja; ++i) Kopioi(pinta, 15 + 77 * i, top, kuvat.Palkki, pa::Tausta);
  Kopioi(pinta, 0, top, kuvat.Palkki, pa::Vasen_pää);
  Kopioi(pinta, W - 15, top, kuvat.Palkki, pa::Oikea_pää);

  int x = 15;
  if (Piirrä_painike(pinta, x, top, sulje, Kasvo::Takaisin)) x += 57;
  if (Piirrä_painike(pinta, x, top, tulosta, Kasvo::Tulostus)) x += 57;
  if (Piirrä_painike(pinta, x, top, kuuntele, Kasvo::Kuuntelu)) x += 57;
  const int x1 = x + 5, y1 = top + 11, x2 = W - 66, y2 = top + 40;
  if (infolaatikko) x = W - 61;

  // Drawn in pixels without switching the window's scale mode, which
  // would move its controls.
  Viivat viivat(ikkuna);
  if (infolaatikko) Piirrä_infolaatikko(viivat, x1, y1, x2, y2);
  // The back button shows the play icon turned to point left.
  if (Piirrä_painike(pinta, x, top, palaa, Kasvo::Toisto, true)) x += 57;
  viivat.Viiva(0, top - 2, W, top - 2, QColor(0, 0, 0));
  viivat.Viiva(0, top - 1, W, top - 1, QColor(255, 255, 255));
  viivat.Viiva(0, top, W, top, QColor(255, 255, 255));

  platform::Control* poistu = Ohjain(ikkuna, QStringLiteral("im_poistu"));
  if (sanakirja) {
    Täytä(ikkuna, poistu);
    Täytä(ikkuna, Ohjain(ikkuna, QStringLiteral("IM_PALAA")));
    Täytä(ikkuna, Ohjain(ikkuna, QStringLiteral("IM_SOITA")));
  }
  if (sulkeva && poistu) {
    Aseta_yläreuna(ikkuna, *poistu, top + 5);
    Täytä(ikkuna, poistu);
    if (platform::Control* tausta = Ohjain(ikkuna, QStringLiteral("IM_TAUSTA")))
      tausta->setHeight(platform::fromPixels(top, ikkuna.ScaleMode(), false));
  }
  if (raportti && poistu) {
    if (platform::Control* tulostus = Ohjain(ikkuna, QStringLiteral("Im_Tulosta"))) {
      tulostus->setTop(poistu->Top());
      Täytä(ikkuna, tulostus);
    }
  }
  ikkuna.Refresh();
}

}  // namespace mVxPalkkiKoodi
