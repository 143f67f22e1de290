// The exercise number typed on the main menu.
#include "engine/login/mKirjautuminen.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/text/vbnumbers.h"

#include <cmath>

namespace mVxPalkkiKutsut {

namespace {

// Without a loaded main menu there is no window to pass on, so only the shared table takes the
// text.
void Näytä_numero(const QString& teksti) {
  if (Palkki_ikkuna* valikko = Päävalikko()) mVxPalkkiKoodi::Aseta_harjoitusnumero(teksti, *valikko);
  else mVxPalkkiKoodi::Painiketaulu.Harjoitusnumeroteksti = teksti;
}

// An empty field with the caret at its start, waiting for digits.
void Tyhjä_kenttä() {
  mVxPalkkiKoodi::Painiketaulu.Kohdistimen_paikka = 0;
  mVxPalkkiKoodi::Painiketaulu.Kohdistin_näkyvissä = true;
  Näytä_numero(QString());
}

// The chosen levels sit at indexes 1 to 3, and any nonzero value counts as chosen.
bool Tasolla(const HarjoitusKohtaTietue& kohta) {
  const auto& tasot = mKirjautuminen::Valitut_tasot;
  return mHarjoitukset::Onko_taso_valittu(kohta.Tasokoodi, QString(), {tasot[1] != 0, tasot[2] != 0, tasot[3] != 0});
}

}  // namespace

// A running exercise keeps its number untouched. Otherwise the table is reset even when the menu
// is not loaded; only the repaint needs the window.
void Tyhjennä_harjoitusnumero() {
  if (Harjoitus_käynnissä) return;
  mVxPalkkiKoodi::Painiketaulu.Kohdistimen_paikka = 0;
  mVxPalkkiKoodi::Painiketaulu.Kohdistin_näkyvissä = true;
  mVxPalkkiKoodi::Painiketaulu.Harjoitusnumeroteksti.clear();
  if (Palkki_ikkuna* valikko = Päävalikko()) mVxPalkkiKoodi::Piirrä_harjoitusnumero(*valikko);
}

// Leading zeros go first, but the last character always stays: "007" becomes "7", while "0" stays
// "0" and is turned down below as no valid row.
void Siirry_harjoitusnumeroon(const QVariant& numero) {
  QString teksti = numero.toString();
  while (teksti.size() > 1 && teksti.startsWith(u'0')) teksti.remove(0, 1);
  // No digits at all hides the caret and puts it at -1, unlike a refused number, which leaves an
  // empty field with the caret showing at 0.
  if (teksti.isEmpty()) {
    mVxPalkkiKoodi::Painiketaulu.Kohdistin_näkyvissä = false;
    mVxPalkkiKoodi::Painiketaulu.Kohdistimen_paikka = -1;
    Näytä_numero(QString());
    return;
  }
  // The length is tested after the zeros are gone, so "0123" passes as 123 and "1234" is refused.
  if (teksti.size() >= 4) {
    Tyhjä_kenttä();
    return;
  }
  // At most three characters: the value always fits.
  const auto n = static_cast<std::int32_t>(std::nearbyint(platform::vb::Val(teksti)));
  // The text is rebuilt from the number, so the field shows exactly what was looked up.
  teksti = QString::number(n);
  const auto& kohdat = mHarjoitukset::Harjoituskohdat;
  // Rows are indexed by n itself, so element 0 is never picked. This test must stay ahead of
  // Tasolla() below, which reads the row.
  const bool rivillä = n >= 1 && n <= mHarjoitukset::Harjoituskohtien_määrä && static_cast<std::size_t>(n) < kohdat.size();
  if (!rivillä || !Tasolla(kohdat[static_cast<std::size_t>(n)])) {
    Tyhjä_kenttä();
    return;
  }
  // The menu is given the row's own Numero, while the field shows the typed n.
  Palkin_palvelut::Valitse_valikkokohta(kohdat[static_cast<std::size_t>(n)].Numero);
  Näytä_numero(teksti);
}

}  // namespace mVxPalkkiKutsut
