// Places the two bars of a window for its size.
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

#include <cmath>

namespace mVxPalkkiKoodi {

namespace {

// Rounds to the nearest whole number, halves to even.
std::int32_t Pyöristä(double arvo) { return static_cast<std::int32_t>(std::nearbyint(arvo)); }

void Aseta_fontti(platform::PictureBox& palkki) {
  platform::Font fontti;
  fontti.Name = QStringLiteral("MS SANS SERIF");
  fontti.Size = 10;
  palkki.setFont(fontti);
  palkki.setForeColor(0x00FFFFFF);
}

// Pixels in the window's own scale units. The bars are placed in pixels
// without switching the window's scale mode, which would move its other
// controls.
void Aseta_paikka(platform::Form& lomake, platform::PictureBox& palkki, int x, int y, int leveys, int korkeus) {
  const int mittakaava = lomake.ScaleMode();
  const auto yksikköinä = [mittakaava](int pikselit, bool vaaka) { return platform::fromPixels(pikselit, mittakaava, vaaka); };
  palkki.Move(yksikköinä(x, true), yksikköinä(y, false), yksikköinä(leveys, true), yksikköinä(korkeus, false));
}

}  // namespace

void Aseta_palkkien_paikat(Palkki_ikkuna& ikkuna) {
  using namespace Palkkimitat;
  platform::Form& lomake = ikkuna.Lomake();
  const auto leveys = static_cast<std::int32_t>(std::lround(platform::toPixels(lomake.ScaleWidth(), lomake.ScaleMode(), true)));
  PainiketauluTietue& t = Painiketaulu;
  t.Painikevara = leveys - Painikerivin_kiinteä;
  // Lindro's info strip has no number group, toggle or ornament.
  t.Infovara = mTuote::On_lindro() ? leveys - 118 : leveys - Pyöristä(305 + 1.5);
  t.Palkin_yläreuna = Pyöristä(lomake.Height() / platform::TwipsPerPixelY() - Palkin_korkeus);
  t.Palkin_leveys = leveys;
  Aseta_paikka(lomake, ikkuna.Painikepalkki(), 0, t.Palkin_yläreuna, leveys, Palkin_korkeus);
  Aseta_paikka(lomake, ikkuna.Otsikkopalkki(), 0, 0, leveys, Otsikon_korkeus);
  t.Otsikon_leveys = leveys;
  Piirrä_otsikkopalkki(ikkuna);
  Aseta_fontti(ikkuna.Painikepalkki());
  Aseta_fontti(ikkuna.Otsikkopalkki());
}

}  // namespace mVxPalkkiKoodi
