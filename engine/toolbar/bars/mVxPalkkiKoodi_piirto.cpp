// The painters of the button bar and the caption bar: every paint composes
// the bar anew from the skin's regions and the table's states, and records
// where each entry ended up for the hit tests.
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/Palkkipiirto.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"

#include <cmath>

namespace mVxPalkkiKoodi {

namespace {

using namespace Palkkipiirto;
namespace ia = Infopalkin_alueet;
namespace painiketila = Painiketila;

// The info field's middle: most of the strip's free width (all of it in
// Lindro, whose strip has no filler).
int Kentän_keskiosa() {
  // With 400 pixels free the middle takes 380, and the filler in Piirrä_infonauha takes the other
  // twentieth plus one, 21. Both painters of the field call this, so their widths agree.
  const std::int32_t vara = Painiketaulu.Infovara;
  return mTuote::On_lindro() ? vara : Pyöristä(0.95 * vara);
}

// Takes a code at the start of koodi: "#n010" gives regular weight, italic, no underline and the
// colour of "n". Any digit but "0", even a missing one, switches its style on, and a colour of -1
// keeps the current one.
void Aseta_koodin_tyyli(platform::PictureBox& palkki, const QString& koodi) {
  palkki.setFontBold(koodi.mid(2, 1) != QStringLiteral("0"));
  palkki.setFontItalic(koodi.mid(3, 1) != QStringLiteral("0"));
  palkki.setFontUnderline(koodi.mid(4, 1) != QStringLiteral("0"));
  const std::int32_t väri = Kirjaimen_väri(koodi.mid(1, 1));
  if (väri != -1) palkki.setForeColor(väri);
}

// The info text in its styles; a "@" code lights the indicator. The
// appended "#n000" leaves the bar white and regular for what follows.
void Piirrä_infoteksti(platform::PictureBox& palkki) {
  if (!Tilarivi_käytössä()) return;
  const PainiketauluTietue& t = Painiketaulu;
  QString s = t.Infoteksti + QStringLiteral("#n000");
  const qsizetype pituus = t.Infoteksti.size();
  // Counts only the characters of codes, not plain text, which is what lets the loop reach the
  // appended code. For "#r100ab" pituus is 7: the code brings the count to 5, "ab" leaves it
  // there, and the appended code takes it to 10 and ends the loop.
  qsizetype käytetty = 0;
  // The same 11 pixels that Sovita_infoteksti subtracts at each side when it fits the text; change
  // them together.
  double x = t.Infokohteet[Infokohde::Infokenttä].Vasen + 11;
  while (käytetty < pituus) {
    const qsizetype p = s.indexOf(u'#');
    if (p < 0) {
      Tulosta(palkki, x, 19, s);
      x += palkki.TextWidth(s);
      käytetty = pituus;
    } else if (p > 0) {
      const QString osa = s.left(p);
      s = s.mid(p);
      Tulosta(palkki, x, 19, osa);
      // Measured before the next code is read, while the font is still the one this piece was
      // printed in.
      x += palkki.TextWidth(osa);
    } else {
      // The lit picture goes over the unlit one, so the indicator must be painted before the text.
      // The digits of a "@" code are ignored.
      if (s.mid(1, 1) == QStringLiteral("@"))
        Kopioi(palkki.bitmap(), t.Infokohteet[Infokohde::Merkkivalo].Vasen, 0, Palkkikuvat().Infopalkki,
               ia::Merkkivalo_päällä);
      else
        Aseta_koodin_tyyli(palkki, s);
      s = s.mid(5);
      käytetty += 5;
    }
  }
}

void Piirrä_mittarin_viivat(platform::PictureBox& palkki, int g) {
  const std::int16_t taso = Painiketaulu.Pistemittarin_taso;
  if (taso <= 0 || !mVxPalkkiKutsut::Harjoitus_käynnissä) return;
  const std::int32_t vihreä = 0x0000FF00;
  // One line for every second level, upwards from y = 34: level 5 gives lines at 34, 32 and 30,
  // and the top level 15 ends at 20.
  for (int k = 0; k <= taso; k += 2) palkki.Line(g - 1, 34 - k, g + 17, 34 - k, vihreä);
}

// Besides painting, this writes the Vasen and Oikea that the mouse code tests against, so a
// changed width or spacing takes effect for clicks only after a paint.
void Piirrä_painikerivi(platform::Bitmap& pinta) {
  using namespace Palkkimitat;
  namespace pa = Palkin_alueet;
  PainiketauluTietue& t = Painiketaulu;
  const PalkkikuvatTietue& kuvat = Palkkikuvat();
  const int W = t.Palkin_leveys;
  const int y = Painikerivin_yläreuna;
  // The tiles deliberately overrun, and the end pieces are laid over them. At W = 800 a tile
  // starts at 785, and the right end covers it from 786.
  const int laattoja = static_cast<int>(std::floor((W - 30) / 77.0)) + 1;
  for (int i = 0; i <= laattoja; ++i) Kopioi(pinta, 15 + 77 * i, y, kuvat.Palkki, pa::Tausta);
  Kopioi(pinta, 0, y, kuvat.Palkki, pa::Vasen_pää);
  Kopioi(pinta, W - 14, y, kuvat.Palkki, pa::Oikea_pää);
  int x = Pään_leveys;
  for (int n = 1; n <= t.Painikkeet.Määrä; ++n) {
    PainikeTietue& p = t.Painikkeet[n];
    p.Vasen = static_cast<std::int16_t>(x);
    // A disabled button draws nothing and shows the background, but still takes its full width, so
    // its neighbours do not shift.
    if (p.Tila == painiketila::Normaali) {
      Kopioi(pinta, x, y, kuvat.Palkki, pa::Painike);
      Piirrä_ikoni(pinta, QPoint(x, y) + Ikonin_alueet::Siirros_normaali, p.Kasvo);
    } else if (p.Tila == painiketila::Painettu) {
      Kopioi(pinta, x, y, kuvat.Palkki, pa::Painike_painettu);
      Piirrä_ikoni(pinta, QPoint(x, y) + Ikonin_alueet::Siirros_painettu, p.Kasvo);
    }
    x += Painikkeen_leveys;
    p.Oikea = static_cast<std::int16_t>(x);
    // The gap after a button is its share of the spare width, rounded down: a quarter of 102 gives
    // 25. It lies outside the span, so clicks there miss.
    x += static_cast<int>(std::floor(p.Väliosuus * static_cast<float>(t.Painikevara)));
  }
}

// Copies regions of the info-strip picture from left to right.
class Infonauha {
public:
  explicit Infonauha(platform::Bitmap& pinta) : pinta_(pinta) {}
  // The pen position. Each part moves it on by its own width, so leaving one out shifts everything
  // to its right. Piirrä_infokenttä sets it directly to repaint in place.
  int x = 0;
  void Osa(const Kuva_alue& alue) {
    Kopioi(pinta_, x, 0, kuva(), alue);
    x += alue.Leveys;
  }
  // A region stretched to a width.
  void Venytetty(const Kuva_alue& alue, int leveys) {
    Venytä(pinta_, x, 0, leveys, alue.Korkeus, kuva(), alue);
    x += leveys;
  }
  // The separator colour across a width: the look of a disabled entry.
  void Tyhjä(int leveys) { Venytetty(Infopalkin_alueet::Erotin, leveys); }
  // Alku and Loppu must enclose the drawing of an entry; whatever is drawn between them becomes
  // its clickable span.
  void Alku(PainikeTietue& kohta) { kohta.Vasen = static_cast<std::int16_t>(x); }
  void Loppu(PainikeTietue& kohta) { kohta.Oikea = static_cast<std::int16_t>(x); }

private:
  static const cMemoryPic& kuva() { return Palkkikuvat().Infopalkki; }
  platform::Bitmap& pinta_;
};

// A state other than the three draws nothing and leaves an empty span, which no click can hit.
void Piirrä_nuoli(Infonauha& nauha, PainikeTietue& kohta, const Kuva_alue& normaali, const Kuva_alue& painettu) {
  nauha.Alku(kohta);
  if (kohta.Tila == painiketila::Normaali) nauha.Osa(normaali);
  else if (kohta.Tila == painiketila::Painettu) nauha.Osa(painettu);
  else if (kohta.Tila == painiketila::Pois) nauha.Venytetty(ia::Kentän_keski, 8);
  nauha.Loppu(kohta);
}

void Piirrä_pistemittari(Infonauha& nauha, platform::PictureBox& palkki) {
  PainikeTietue& mittari = Painiketaulu.Infokohteet[Infokohde::Pistemittari];
  nauha.Alku(mittari);
  if (mittari.Tila != painiketila::Pois) {
    nauha.Osa(ia::Kentän_vasen);
    const int g = nauha.x;
    nauha.Venytetty(ia::Kentän_keski, 16);
    // Drawn between the fill and the right edge: the fill would wipe the lines, and the edge
    // covers their overrun on the right.
    Piirrä_mittarin_viivat(palkki, g);
    nauha.Osa(ia::Kentän_oikea);
  } else {
    nauha.Tyhjä(38);
  }
  nauha.Loppu(mittari);
}

// Places everything from left to right, each part starting where the last one ended. The indicator
// and field spans must be recorded before Piirrä_infoteksti, which takes its positions from them.
void Piirrä_infonauha(platform::PictureBox& palkki) {
  PainiketauluTietue& t = Painiketaulu;
  auto& kohteet = t.Infokohteet;
  auto& painikkeet = t.Infopainikkeet;
  Infonauha nauha(palkki.bitmap());
  nauha.Osa(ia::Vasen_pää);
  nauha.Osa(ia::Erotin);
  nauha.Alku(kohteet[Infokohde::Merkkivalo]);
  nauha.Osa(ia::Merkkivalo_pois);
  nauha.Loppu(kohteet[Infokohde::Merkkivalo]);
  nauha.Osa(ia::Erotin);
  PainikeTietue& kenttä = kohteet[Infokohde::Infokenttä];
  nauha.Alku(kenttä);
  nauha.Osa(ia::Kentän_vasen);
  nauha.Venytetty(ia::Kentän_keski, Kentän_keskiosa());
  nauha.Osa(ia::Kentän_oikea);
  nauha.Loppu(kenttä);
  Piirrä_infoteksti(palkki);
  if (mTuote::On_lindro()) {
    nauha.Osa(ia::Erotin);
    nauha.Osa(ia::Erotin);
    Piirrä_pistemittari(nauha, palkki);
    nauha.Osa(ia::Oikea_pää);
    // This strip ends at the gauge, so no button or number field span is written on this path.
    return;
  }
  nauha.Osa(ia::Erotin);
  nauha.Osa(ia::Koriste);
  nauha.Tyhjä(Pyöristä(0.05 * t.Infovara) + 1);

  PainikeTietue& merkit = painikkeet[1];
  nauha.Alku(merkit);
  if (merkit.Tila == painiketila::Normaali) nauha.Osa(ia::Erikoismerkit);
  else if (merkit.Tila == painiketila::Painettu) nauha.Osa(ia::Erikoismerkit_painettu);
  else nauha.Tyhjä(56);
  nauha.Loppu(merkit);
  nauha.Osa(ia::Erotin);

  // The practice/test toggle; states 0 and 1 draw nothing and take no room.
  PainikeTietue& vaihto = painikkeet[2];
  nauha.Alku(vaihto);
  switch (vaihto.Tila) {
    case painiketila::Harjoitus: nauha.Osa(ia::Harjoitus); break;
    case painiketila::Harjoitus_painettu: nauha.Osa(ia::Harjoitus_painettu); break;
    case painiketila::Testi: nauha.Osa(ia::Testi); break;
    case painiketila::Testi_painettu: nauha.Osa(ia::Testi_painettu); break;
    case painiketila::Pois: nauha.Tyhjä(21); break;
    default: break;
  }
  nauha.Loppu(vaihto);

  nauha.Osa(ia::Erotin);
  nauha.Osa(ia::Kentän_vasen);
  Piirrä_nuoli(nauha, painikkeet[3], ia::Edellinen, ia::Edellinen_painettu);
  nauha.Alku(kohteet[Infokohde::Numerokenttä]);
  // Piirrä_harjoitusnumero repaints this area alone from the recorded Vasen with the same width of
  // 48, so the two must stay equal.
  nauha.Venytetty(ia::Kentän_keski, 48);
  nauha.Loppu(kohteet[Infokohde::Numerokenttä]);
  Piirrä_nuoli(nauha, painikkeet[4], ia::Seuraava, ia::Seuraava_painettu);
  nauha.Osa(ia::Kentän_oikea);
  Piirrä_numeroteksti(palkki);
  nauha.Osa(ia::Erotin);
  Piirrä_pistemittari(nauha, palkki);
  nauha.Osa(ia::Oikea_pää);
}

}  // namespace

// Paints both halves into the bitmap before the one Refresh. The info text is not shortened here;
// it has to be fitted beforehand by Sovita_infoteksti.
void Piirrä_painikepalkki(Palkki_ikkuna& ikkuna) {
  platform::PictureBox& palkki = ikkuna.Painikepalkki();
  Piirrä_painikerivi(palkki.bitmap());
  Piirrä_infonauha(palkki);
  palkki.Refresh();
}

// Repaints only the indicator and the field, at the places the last full paint recorded, so one
// must have come first. The unlit indicator is drawn each time, or a text without "@" would leave
// the old light on.
void Piirrä_infokenttä(Palkki_ikkuna& ikkuna) {
  const PainiketauluTietue& t = Painiketaulu;
  platform::PictureBox& palkki = ikkuna.Painikepalkki();
  Infonauha nauha(palkki.bitmap());
  nauha.x = t.Infokohteet[Infokohde::Merkkivalo].Vasen;
  nauha.Osa(ia::Merkkivalo_pois);
  nauha.x = t.Infokohteet[Infokohde::Infokenttä].Vasen;
  nauha.Osa(ia::Kentän_vasen);
  nauha.Venytetty(ia::Kentän_keski, Kentän_keskiosa());
  nauha.Osa(ia::Kentän_oikea);
  Piirrä_infoteksti(palkki);
  palkki.Refresh();
}

// Needs Otsikon_leveys, which Aseta_palkkien_paikat sets before its call. The entries are painted
// after the text, so they stay visible over a long caption.
void Piirrä_otsikkopalkki(Palkki_ikkuna& ikkuna) {
  namespace oa = Otsikkopalkin_alueet;
  PainiketauluTietue& t = Painiketaulu;
  const PalkkikuvatTietue& kuvat = Palkkikuvat();
  platform::PictureBox& otsikko = ikkuna.Otsikkopalkki();
  platform::Bitmap& pinta = otsikko.bitmap();
  const int W = t.Otsikon_leveys;
  const QString teksti = mAsetukset::Tuotevakiot.Ikkunaotsikko + QStringLiteral(" - ") + Otsikkoteksti;
  Venytä(pinta, 0, 0, W, Palkkimitat::Otsikon_korkeus, kuvat.Otsikkopalkki, oa::Tausta);
  Tulosta(otsikko, kuvat.Kielikuva.Width() + 6, 12, teksti);
  // The desktop lists the window by the caption it draws.
  ikkuna.Lomake().widget()->setWindowTitle(teksti.simplified());
  int x = W - 1;
  Kopioi(pinta, x, 0, kuvat.Otsikkopalkki, oa::Tausta);
  // Placed from the right edge inwards, each 20 wide. At W = 800 entry 3 spans 778 to 798, entry 2
  // spans 757 to 777 and entry 1 spans 736 to 756.
  for (int n = 3; n >= 1; --n) {
    PainikeTietue& kohta = t.Otsikkokohdat[n];
    kohta.Oikea = static_cast<std::int16_t>(x - 1);
    x = kohta.Oikea - 20;
    if (kohta.Tila == painiketila::Normaali) Kopioi(pinta, x, 0, kuvat.Otsikkopalkki, oa::Kohta(n, false));
    else if (kohta.Tila == painiketila::Painettu) Kopioi(pinta, x, 0, kuvat.Otsikkopalkki, oa::Kohta(n, true));
    kohta.Vasen = static_cast<std::int16_t>(x);
    if (n > 1) Kopioi(pinta, x, 0, kuvat.Otsikkopalkki, oa::Tausta);
  }
  // Comes after the stretched background, which would otherwise cover the picture; the caption
  // text starts 6 pixels to its right.
  pinta.bitBlt(0, 6, kuvat.Kielikuva.Width(), kuvat.Kielikuva.Height(), kuvat.Kielikuva.hdc(), 0, 0);
  otsikko.Refresh();
}

}  // namespace mVxPalkkiKoodi
