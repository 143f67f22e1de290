// Mouse input of the two bars: pressed and hover looks, hover info texts
// and balloon tooltips, and on release the press handed to the dispatcher.
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/Työkaluvihje.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/picturebox.h"

#include <QCursor>

namespace mVxPalkkiKoodi {

namespace {

namespace painiketila = Painiketila;

// Painettu_palkki holds one of these and Painettu_painike the entry within that bar. A release
// clears only the entry, so the bar number alone does not mean a press is under way.
enum Palkkinumero : std::int32_t { Palkki_painikkeet = 1, Palkki_info = 2, Palkki_otsikko = 3 };

// The vertical zones, all limits exclusive.
bool Painikerivillä(float y) { return y > 41 && y < 94; }
// At y = 41 neither this zone nor the button row matches, so a click on that row of pixels does
// nothing.
bool Infonauhalla(float y) { return y > 13 && y < 41; }
bool Otsikossa(float y) { return y > 0 && y < 40; }

// The last entry (in table order) whose span holds x; with vain_käytössä
// only entries that are not disabled count. 0 when none.
template <int N>
int Osuma(const Painikeryhmä<N>& ryhmä, float x, bool vain_käytössä) {
  // Entries count from 1, which leaves 0 free to mean no hit. Both limits are exclusive: an x
  // equal to Vasen or Oikea misses, and an entry whose two edges coincide can never be hit.
  int osuma = 0;
  for (int n = 1; n <= ryhmä.Määrä; ++n) {
    const PainikeTietue& p = ryhmä[n];
    if (vain_käytössä && p.Tila == painiketila::Pois) continue;
    if (x > p.Vasen && x < p.Oikea) osuma = n;
  }
  return osuma;
}

bool Vihjeet_käytössä() { return mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Painikevihjeet == 1; }

void Aseta_vihje(platform::PictureBox& palkki, const QString& teksti) { Työkaluvihje().setToolText(palkki, teksti); }

// The practice/test toggle's pressed look previews the mode it switches to.
std::int16_t Vaihdon_painettu(std::int16_t tila_nyt) {
  if (tila_nyt == painiketila::Harjoitus) return painiketila::Testi_painettu;
  if (tila_nyt == painiketila::Testi) return painiketila::Harjoitus_painettu;
  // Any other state, Pois or an already pressed look, passes through unchanged, so applying this
  // twice does no harm.
  return tila_nyt;
}
// A pointer that leaves the pressed toggle returns it to the mode it shows.
std::int16_t Vaihdon_palautus(std::int16_t tila_nyt) {
  // Exact inverse of Vaihdon_painettu. A pointer move applies this first and then Vaihdon_painettu
  // again if the pointer is still over the toggle, so the look stays the same there.
  if (tila_nyt == painiketila::Testi_painettu) return painiketila::Harjoitus;
  if (tila_nyt == painiketila::Harjoitus_painettu) return painiketila::Testi;
  return tila_nyt;
}

// Any name but Palkin_nimi means the caption bar here; both callers have already turned other
// names away.
void Piirrä_palkki(const QString& ohjain, Palkki_ikkuna& ikkuna) {
  if (ohjain == Palkin_nimi) Piirrä_painikepalkki(ikkuna);
  else Piirrä_otsikkopalkki(ikkuna);
}

// Resets only the plain Painettu state. The toggle's two pressed states are separate values and
// must survive this, because Palkki_MouseUp reads them afterwards to learn which mode was chosen.
template <int N>
void Vapauta_painetut(Painikeryhmä<N>& ryhmä) {
  for (int n = 1; n <= ryhmä.Määrä; ++n)
    if (ryhmä[n].Tila == painiketila::Painettu) ryhmä[n].Tila = painiketila::Normaali;
}

// What a pointer move showed: a hover text, a balloon tooltip.
struct Leijunta {
  // Palkki_MouseMove reads both flags at its end: without a text it repaints the info field,
  // without a tooltip it clears the balloons.
  bool teksti = false;
  bool vihje = false;
};

// With näytä_teksti false the text is left alone but still counts as shown. The info field uses
// this, so that hovering over it neither replaces its own text nor triggers the closing repaint.
void Leiju(const PainikeTietue& kohta, Palkki_ikkuna& ikkuna, platform::PictureBox& palkki, bool näytä_teksti,
           Leijunta& leijunta) {
  if (näytä_teksti) Näytä_infoteksti(kohta.Infoteksti, ikkuna);
  leijunta.teksti = true;
  if (Vihjeet_käytössä()) {
    Aseta_vihje(palkki, kohta.Vihjeteksti);
    leijunta.vihje = true;
  }
}

}  // namespace

// Hits are tested against the spans the last paint recorded. A press only stores the bar and entry
// and changes the look; the action waits for Palkki_MouseUp.
void Palkki_MouseDown(const QString& ohjain, Palkki_ikkuna& ikkuna, int, int, float x, float y) {
  PainiketauluTietue& t = Painiketaulu;
  if (ohjain == Palkin_nimi) {
    if (Painikerivillä(y)) {
      if (const int n = Osuma(t.Painikkeet, x, true)) {
        t.Painikkeet[n].Tila = painiketila::Painettu;
        Painettu_palkki = Palkki_painikkeet;
        Painettu_painike = static_cast<std::int16_t>(n);
        Piirrä_painikepalkki(ikkuna);
      }
    } else if (Infonauhalla(y)) {
      if (const int n = Osuma(t.Infopainikkeet, x, true)) {
        Painettu_painike = static_cast<std::int16_t>(n);
        Painettu_palkki = Palkki_info;
        PainikeTietue& p = t.Infopainikkeet[n];
        // Entry 2 is the practice/test toggle, which has a pressed look for each mode instead of
        // the common one.
        p.Tila = n == 2 ? Vaihdon_painettu(p.Tila) : painiketila::Painettu;
        Piirrä_painikepalkki(ikkuna);
      }
      // The number field is a target, not a button: it has no pressed look, so nothing is
      // repainted, and the press is stored under its own number.
      const int kohde = Osuma(t.Infokohteet, x, false);
      if (kohde == Infokohde::Numerokenttä && t.Infokohteet[kohde].Tila != painiketila::Pois) {
        Painettu_painike = Numerokentän_painallus;
        Painettu_palkki = Palkki_info;
      }
    }
  } else if (ohjain == Otsikkopalkin_nimi && Otsikossa(y)) {
    const int n = Osuma(t.Otsikkokohdat, x, false);
    if (n && t.Otsikkokohdat[n].Tila != painiketila::Pois) {
      t.Otsikkokohdat[n].Tila = painiketila::Painettu;
      Painettu_palkki = Palkki_otsikko;
      Painettu_painike = static_cast<std::int16_t>(n);
      Piirrä_otsikkopalkki(ikkuna);
    }
  }
}

// Pressed looks are released first, then the entry under the pointer is compared with the stored
// press, and the action runs only if they agree. Pressing entry 3 and releasing over entry 4 runs
// nothing.
void Palkki_MouseUp(const QString& ohjain, Palkki_ikkuna& ikkuna, int, int, float x, float y) {
  if (ohjain != Palkin_nimi && ohjain != Otsikkopalkin_nimi) return;
  PainiketauluTietue& t = Painiketaulu;
  Vapauta_painetut(t.Painikkeet);
  Vapauta_painetut(t.Infopainikkeet);
  Vapauta_painetut(t.Otsikkokohdat);
  if (ohjain == Palkin_nimi) {
    if (Painikerivillä(y) && Painettu_palkki == Palkki_painikkeet) {
      const int n = Osuma(t.Painikkeet, x, true);
      if (n && n == Painettu_painike) {
        t.Painikkeet[n].Tila = painiketila::Normaali;
        Suorita_painike(Palkki, n, ikkuna);
      }
    } else if (Infonauhalla(y) && Painettu_palkki == Palkki_info) {
      const int n = Osuma(t.Infopainikkeet, x, true);
      if (n && n == Painettu_painike) {
        PainikeTietue& p = t.Infopainikkeet[n];
        if (n == 2) {
          // Released over it, the toggle takes the mode its pressed look showed.
          if (p.Tila == painiketila::Harjoitus_painettu) {
            p.Tila = painiketila::Harjoitus;
            Suorita_painike(Infopalkki, Harjoitustilaan_painallus, ikkuna);
          } else if (p.Tila == painiketila::Testi_painettu) {
            p.Tila = painiketila::Testi;
            Suorita_painike(Infopalkki, Testitilaan_painallus, ikkuna);
          }
        } else {
          p.Tila = painiketila::Normaali;
          Suorita_painike(Infopalkki, n, ikkuna);
        }
      }
      if (Osuma(t.Infokohteet, x, false) == Infokohde::Numerokenttä && Painettu_painike == Numerokentän_painallus)
        Suorita_painike(Infopalkki, Numerokentän_painallus, ikkuna);
    }
  } else if (Otsikossa(y) && Painettu_palkki == Palkki_otsikko) {
    const int n = Osuma(t.Otsikkokohdat, x, false);
    if (n && n == Painettu_painike) {
      t.Otsikkokohdat[n].Tila = painiketila::Normaali;
      Suorita_painike(Otsikkopalkki, n, ikkuna);
    }
  }
  // Zero ends the press: hits start at 1, so no later move or release can match it.
  Painettu_painike = 0;
  // Tested after the action has run, since by then the window may be closing and must not be
  // painted.
  if (!Ikkuna_suljetaan) Piirrä_palkki(ohjain, ikkuna);
}

void Palkki_MouseMove(const QString& ohjain, Palkki_ikkuna& ikkuna, int painike, int, float x, float y) {
  if (ohjain != Palkin_nimi && ohjain != Otsikkopalkin_nimi) return;
  const QPoint paikka = QCursor::pos();
  // Compares screen positions, so a repeated event without real movement neither repaints nor
  // resets the hover texts.
  if (Viimeisin_hiiripaikka == paikka) return;
  Viimeisin_hiiripaikka = paikka;
  Tilarivi_näkyy = Kohtavihje_näkyy = Sanavihje_näkyy = false;

  PainiketauluTietue& t = Painiketaulu;
  platform::PictureBox& palkki = ikkuna.Painikepalkki();
  platform::PictureBox& otsikko = ikkuna.Otsikkopalkki();
  // Each move starts from the permanent text; an entry under the pointer may replace it below.
  t.Infoteksti = t.Pysyvä_infoteksti;
  t.Infokohteet[Infokohde::Infokenttä].Vihjeteksti = Poista_muotoilukoodit(t.Pysyvä_infoteksti);
  palkki.setToolTipText(QString());
  otsikko.setToolTipText(QString());

  // The pressed look returns below only while the pointer is over the
  // pressed entry.
  if (Painettu_palkki == Palkki_painikkeet) {
    // The entry may be 0 here, as a release leaves Painettu_palkki set, hence the pointer check.
    if (PainikeTietue* p = t.Painikkeet.Kohta(Painettu_painike)) p->Tila = painiketila::Normaali;
  } else if (Painettu_palkki == Palkki_info) {
    if (PainikeTietue* p = t.Infopainikkeet.Kohta(Painettu_painike))
      p->Tila = Painettu_painike == 2 ? Vaihdon_palautus(p->Tila) : painiketila::Normaali;
  } else if (Painettu_palkki == Palkki_otsikko) {
    if (PainikeTietue* p = t.Otsikkokohdat.Kohta(Painettu_painike)) p->Tila = painiketila::Normaali;
  }

  Leijunta leijunta;
  if (ohjain == Palkin_nimi) {
    if (Painikerivillä(y)) {
      if (const int n = Osuma(t.Painikkeet, x, true)) {
        Leiju(t.Painikkeet[n], ikkuna, palkki, true, leijunta);
        if (Painettu_palkki == Palkki_painikkeet && n == Painettu_painike) t.Painikkeet[n].Tila = painiketila::Painettu;
      }
    } else if (Infonauhalla(y)) {
      if (const int n = Osuma(t.Infopainikkeet, x, true)) {
        Leiju(t.Infopainikkeet[n], ikkuna, palkki, true, leijunta);
        if (Painettu_palkki == Palkki_info && n == Painettu_painike) {
          PainikeTietue& p = t.Infopainikkeet[n];
          // The reset above turned a pressed Testi_painettu into Harjoitus; this turns it back
          // into Testi_painettu while the pointer is over the toggle.
          p.Tila = n == 2 ? Vaihdon_painettu(p.Tila) : painiketila::Painettu;
        }
      }
      const int kohde = Osuma(t.Infokohteet, x, false);
      if (kohde && t.Infokohteet[kohde].Tila != painiketila::Pois)
        Leiju(t.Infokohteet[kohde], ikkuna, palkki, kohde != Infokohde::Infokenttä, leijunta);
    }
  } else if (Otsikossa(y)) {
    const int n = Osuma(t.Otsikkokohdat, x, false);
    if (n && t.Otsikkokohdat[n].Tila != painiketila::Pois) {
      Näytä_infoteksti(t.Otsikkokohdat[n].Infoteksti, ikkuna);
      leijunta.teksti = true;
      if (Vihjeet_käytössä()) {
        Aseta_vihje(otsikko, t.Otsikkokohdat[n].Vihjeteksti);
        leijunta.vihje = true;
      }
      if (Painettu_palkki == Palkki_otsikko && n == Painettu_painike) t.Otsikkokohdat[n].Tila = painiketila::Painettu;
    }
  }

  // Pressed looks can change during a move only while a button is held, so a plain hover skips the
  // full repaint.
  if (painike == 1) Piirrä_palkki(ohjain, ikkuna);
  // Nothing under the pointer has a text, so the permanent one restored above is painted back.
  if (!leijunta.teksti) Piirrä_infokenttä(ikkuna);
  if (!leijunta.vihje) {
    Aseta_vihje(palkki, QString());
    Aseta_vihje(otsikko, QString());
  }
}

}  // namespace mVxPalkkiKoodi
