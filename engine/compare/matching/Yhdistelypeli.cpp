/*
 * Runs the word-to-sentence matching exercise. Asettele sizes the colour vectors from the loaded
 * mYhdistely items and Sekoita_sanat deals the items over the word labels, so label k shows item
 * Sanajärjestys[k] while sentence s shows item s. Presses and drags set Valittu_sana and
 * Valittu_lause; double clicks, drops and Enter bring a pair to Tarkista_pari, which settles it
 * through Oikea_pari or Väärä_pari. Those update counts and colours, send a score event and call
 * back into the window. The items must be loaded before a layout.
 */
#include "engine/compare/matching/Yhdistelypeli.h"

#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace vb = platform::vb;

// Reads Värisarja at the call, so the result follows the colour set in force. Normaali leaves the
// switch and shares the final return.
std::uint32_t Värisarjan_väri(Yhdistelyväri väri) {
  switch (väri) {
    case Yhdistelyväri::Oikein: return mAsetukset::Värisarja[1];
    case Yhdistelyväri::Väärin: return mAsetukset::Värisarja[3];
    case Yhdistelyväri::Korostettu: return mAsetukset::Värisarja[6];
    case Yhdistelyväri::Normaali: break;
  }
  return mAsetukset::Värisarja[4];
}

Yhdistelypeli::Yhdistelypeli(Yhdistelyikkuna& ikkuna) : ikkuna_(ikkuna) {
  // The default sink passes a fresh true with each event, so nothing carries over between events.
  // Pisteytä is public and can be replaced before play begins.
  Pisteytä = [](std::int16_t kohta, std::int16_t tapahtuma, float paino) {
    bool sakotetaan = true;
    mPisteytys::Päivitä_pisteet(kohta, tapahtuma, sakotetaan, paino);
  };
}

// The one place that zeroes Väärin_lkm; Vaihda_harjoitus leaves it alone.
void Yhdistelypeli::Aloita() {
  Valittu_sana = Valittu_lause = -1;
  Oikein_lkm = Väärin_lkm = 0;
  Asettele();
}

void Yhdistelypeli::Asettele() {
  // Labels count from 1, so the vectors get one spare element: 3 items give size 4. Kohtien_lkm()
  // is derived from sanat_, which must therefore be sized before the shuffle.
  const std::size_t n = static_cast<std::size_t>(std::max<int>(0, mYhdistely::Kohtien_lkm));
  sanat_.assign(n + 1, Yhdistelyväri::Normaali);
  lauseet_.assign(n + 1, Yhdistelyväri::Normaali);
  Sekoita_sanat();
}

void Yhdistelypeli::Vaihda_harjoitus() {
  // The labels are laid out anew, so a selection would point at nothing.
  Valittu_sana = Valittu_lause = -1;
  // Reads the item count of mYhdistely, so the new exercise has to be loaded by now.
  Asettele();
  Oikein_lkm = 0;
}

void Yhdistelypeli::Sekoita_sanat() {
  // Drawn from the generator the program seeded at start.
  const int n = Kohtien_lkm();
  Sanajärjestys.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int k = 1; k <= n; ++k) {
    std::int16_t v = 0;
    // Draws 0..n and repeats until the number is new. Element 0 holds 0 and lies inside the
    // searched range, so a drawn 0 is rejected like a duplicate. With n = 3, draws 2, 2, 0, 3, 1
    // give {0, 2, 3, 1}.
    do {
      v = static_cast<std::int16_t>(vb::Int(double(n + 1) * double(vb::Rnd())));
    } while (v > n || std::find(Sanajärjestys.begin(), Sanajärjestys.begin() + k, v) != Sanajärjestys.begin() + k);
    Sanajärjestys[static_cast<std::size_t>(k)] = v;
  }
}

// Points into the shared item list, so the pointer must not be kept across a load. Index 0 yields
// null, which lets callers pass on the 0 that Sanan_kohta returns for a missing label.
const YhdistelykohtaTietue* Yhdistelypeli::Kohta(int k) const {
  return k >= 1 && static_cast<std::size_t>(k) < mYhdistely::Yhdistelykohdat.size()
             ? &mYhdistely::Yhdistelykohdat[static_cast<std::size_t>(k)]
             : nullptr;
}

std::int16_t Yhdistelypeli::Sanan_kohta(int k) const {
  return On_sana(k) && static_cast<std::size_t>(k) < Sanajärjestys.size() ? Sanajärjestys[static_cast<std::size_t>(k)]
                                                                         : std::int16_t(0);
}

// Oikein in the vector is itself the solved mark; there is no separate flag, so code that
// recolours labels must spare it.
bool Yhdistelypeli::Sana_ratkaistu(int k) const { return On_sana(k) && sanat_[k] == Yhdistelyväri::Oikein; }
bool Yhdistelypeli::Lause_ratkaistu(int s) const { return On_lause(s) && lauseet_[s] == Yhdistelyväri::Oikein; }
Yhdistelyväri Yhdistelypeli::Sanan_väri(int k) const { return On_sana(k) ? sanat_[k] : Yhdistelyväri::Normaali; }
Yhdistelyväri Yhdistelypeli::Lauseen_väri(int s) const { return On_lause(s) ? lauseet_[s] : Yhdistelyväri::Normaali; }

QString Yhdistelypeli::Sanan_teksti(int k) const {
  const YhdistelykohtaTietue* kohta = Kohta(Sanan_kohta(k));
  return kohta ? vb::Trim(kohta->Vastaus) : QString();
}

QString Yhdistelypeli::Lauseen_teksti(int s) const {
  const YhdistelykohtaTietue* kohta = Kohta(s);
  if (!kohta) return {};
  // Solving swaps the gapped text for the full sentence, so the caption changes with the colour.
  return vb::Trim(Lause_ratkaistu(s) ? kohta->Kokonainen_lause : kohta->Aukkolause);
}

int Yhdistelypeli::Ensimmäinen_ratkaisematon_sana() const {
  for (int k = 1; k <= Kohtien_lkm(); ++k)
    if (!Sana_ratkaistu(k)) return k;
  return 0;
}

mYhdistely::Tilarivin_arvot Yhdistelypeli::Tilarivi() const {
  return mYhdistely::Tilarivi(mYhdistely::Harjoitusnumero, Oikein_lkm, Väärin_lkm, mYhdistely::Aihe);
}

// Drops the selection too. A caller that wants a word selected afterwards must set Valittu_sana
// after this call.
void Yhdistelypeli::Palauta_sanojen_värit() {
  for (auto& väri : sanat_)
    if (väri != Yhdistelyväri::Oikein) väri = Yhdistelyväri::Normaali;
  Valittu_sana = -1;
}

void Yhdistelypeli::Palauta_lauseiden_värit() {
  for (auto& väri : lauseet_)
    if (väri != Yhdistelyväri::Oikein) väri = Yhdistelyväri::Normaali;
  Valittu_lause = -1;
}

void Yhdistelypeli::Palauta_väärät_värit() {
  for (auto* värit : {&sanat_, &lauseet_})
    for (auto& väri : *värit)
      if (väri == Yhdistelyväri::Väärin) väri = Yhdistelyväri::Normaali;
}

void Yhdistelypeli::Tarkista_pari(int sana, int lause) {
  // An absent selection is -1 and fails the range test, so callers may pass their selection
  // unchecked. A refused pair costs nothing and leaves the status line alone.
  if (!On_sana(sana) || !On_lause(lause) || Sana_ratkaistu(sana) || Lause_ratkaistu(lause)) return;
  // Any word whose text equals the sentence's answer fits it, letter case
  // and surrounding spaces aside.
  const QString vastaus = vb::Trim(vb::LCase(Kohta(lause)->Vastaus));
  if (vastaus == vb::Trim(vb::LCase(Sanan_teksti(sana))))
    Oikea_pari(sana, lause);
  else
    Väärä_pari(sana, lause);
  // Comes last so that the status line is rebuilt from the updated counts.
  ikkuna_.AsetaINFO();
}

void Yhdistelypeli::Oikea_pari(int sana, int lause) {
  ++Oikein_lkm;
  // Marked before the resets below, which spare only Oikein.
  sanat_[sana] = Yhdistelyväri::Oikein;
  lauseet_[lause] = Yhdistelyväri::Oikein;
  // Scored on the sentence, since the word label may come from another item with the same answer
  // text.
  Pisteytä(static_cast<std::int16_t>(lause), Pistetapahtuma::Ratkaistu, 100);
  if (mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet == 1)
    ikkuna_.Soita_lause(static_cast<std::int16_t>(lause));
  Palauta_lauseiden_värit();
  Palauta_sanojen_värit();
  // A pair can be solved only once, so the count reaches the number of items exactly when the last
  // sentence is solved.
  if (Oikein_lkm == mYhdistely::Kohtien_lkm) ikkuna_.Harjoitus_valmis();
}

void Yhdistelypeli::Väärä_pari(int sana, int lause) {
  ++Väärin_lkm;
  Palauta_lauseiden_värit();
  Palauta_sanojen_värit();
  // Set after the resets, which would otherwise wipe the wrong colour at once. The selection stays
  // cleared, so a retry needs a new pick.
  sanat_[sana] = Yhdistelyväri::Väärin;
  lauseet_[lause] = Yhdistelyväri::Väärin;
  // The attempt is charged to the sentence's item.
  Pisteytä(static_cast<std::int16_t>(lause), Pistetapahtuma::Virhe, 100);
  ikkuna_.Käynnistä_värien_palautus();
}

Painalluksen_seuraus Yhdistelypeli::Sana_painettu(int k, int painike) {
  if (!On_sana(k)) return Painalluksen_seuraus::Ei_muuta;
  Hakusana.clear();
  Hakusana2.clear();
  if (painike != Hiiren_painike::Vasen) {
    Valittu_sana = k;
    // Leaves before any reset, so opening the menu on a solved word keeps a highlighted sentence
    // as it is.
    if (Sana_ratkaistu(k)) return Painalluksen_seuraus::Sanavalikko;
  }
  Sana_klikattu = true;
  if (painike == Hiiren_painike::Vasen && Sana_ratkaistu(k)) {
    Valittu_sana = k;
    return Painalluksen_seuraus::Kuuntele;
  }
  Palauta_sanojen_värit();
  // A selected sentence stays selected while a word is picked.
  const int lause = Valittu_lause;
  // Clears Valittu_lause as well, hence the copy taken first. A solved sentence that was selected
  // is not put back.
  Palauta_lauseiden_värit();
  if (On_lause(lause) && !Lause_ratkaistu(lause)) {
    lauseet_[lause] = Yhdistelyväri::Korostettu;
    Valittu_lause = lause;
  }
  sanat_[k] = Yhdistelyväri::Korostettu;
  const YhdistelykohtaTietue* kohta = Kohta(Sanan_kohta(k));
  // Only an item with exactly one gap has a single base form to look up; otherwise Hakusana2 stays
  // empty.
  if (kohta && kohta->Aukot.size() == 1) Hakusana2 = kohta->Aukot[0].Perusmuoto;
  Valittu_sana = k;
  return painike == Hiiren_painike::Oikea ? Painalluksen_seuraus::Sanavalikko : Painalluksen_seuraus::Ei_muuta;
}

// Unlike a press, a drag gives up the selected sentence, because the drop names its own.
bool Yhdistelypeli::Sana_liikkuu_painettuna(int k) {
  if (!On_sana(k) || Sana_ratkaistu(k)) return false;
  Palauta_sanojen_värit();
  Palauta_lauseiden_värit();
  sanat_[k] = Yhdistelyväri::Korostettu;
  Valittu_sana = k;
  return true;
}

void Yhdistelypeli::Sana_vapautettu(int k, int painike, bool kuuntelu_sallittu) {
  if (painike != Hiiren_painike::Vasen || !On_sana(k) || Sana_ratkaistu(k)) return;
  if (mAsetukset::Tuotevakiot.Testitila != 0 || !kuuntelu_sallittu) return;
  // The clips belong to the item, so the label index is translated first.
  ikkuna_.Soita_sanat(Sanan_kohta(k));
}

void Yhdistelypeli::Sana_kaksoisnapsautettu(int k) {
  if (!Sana_ratkaistu(k)) Tarkista_pari(k, Valittu_lause);
}

// Does not check s; Lause_painettu has done so. The selected word is left alone, so a word and a
// sentence can be picked in either order.
void Yhdistelypeli::Valitse_lause(int s) {
  Sana_klikattu = false;
  Palauta_lauseiden_värit();
  Valittu_lause = s;
  if (!Lause_ratkaistu(s)) lauseet_[s] = Yhdistelyväri::Korostettu;
}

Painalluksen_seuraus Yhdistelypeli::Lause_painettu(int s, int painike) {
  if (!On_lause(s)) return Painalluksen_seuraus::Ei_muuta;
  Hakusana.clear();
  Hakusana2.clear();
  const auto& paikat = mPisteytys::Pistepaikat;
  // A missing slot reads as 0 rather than being indexed. Slot 0 supplies the gauge's second value.
  const auto osuus = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < paikat.size() ? paikat[i].Jäljellä : 0.0f; };
  ikkuna_.Päivitä_pistemittari(osuus(s), osuus(0));
  if (painike == Hiiren_painike::Vasen) {
    Valitse_lause(s);
    return Lause_ratkaistu(s) ? Painalluksen_seuraus::Kuuntele : Painalluksen_seuraus::Ei_muuta;
  }
  if (painike == Hiiren_painike::Oikea) {
    // The popup selects the sentence first but never voices it.
    Valitse_lause(s);
    return Painalluksen_seuraus::Lausevalikko;
  }
  return Painalluksen_seuraus::Ei_muuta;
}

void Yhdistelypeli::Sana_pudotettu_lauseelle(int s) {
  // Relies on Valittu_sana, which Sana_liikkuu_painettuna set when the drag began.
  if (!Lause_ratkaistu(s)) Tarkista_pari(Valittu_sana, s);
}

void Yhdistelypeli::Lause_kaksoisnapsautettu(int s) { Tarkista_pari(Valittu_sana, s); }

void Yhdistelypeli::Enter() { Tarkista_pari(Valittu_sana, Valittu_lause); }

void Yhdistelypeli::Taustaa_napsautettu() {
  Palauta_lauseiden_värit();
  Palauta_sanojen_värit();
}

Vihjetiedot Yhdistelypeli::Sanan_vihjeet(int k) const {
  Vihjetiedot v;
  v.Ratkaistu = Sana_ratkaistu(k);
  if (const YhdistelykohtaTietue* kohta = Kohta(Sanan_kohta(k))) {
    v.Vastaus = kohta->Vastaus;
    // With several gaps, only the first supplies the hint and base form.
    if (!kohta->Aukot.empty()) {
      v.Vihje = kohta->Aukot[0].Vihje;
      v.Perusmuoto = kohta->Aukot[0].Perusmuoto;
    }
  }
  return v;
}

Vihjetiedot Yhdistelypeli::Lauseen_vihjeet(int s) const {
  Vihjetiedot v;
  v.Ratkaistu = Lause_ratkaistu(s);
  // Lindro's sentences show only the messages.
  if (const YhdistelykohtaTietue* kohta = Kohta(s); kohta && !mTuote::On_lindro()) v.Vihje = kohta->Vihje;
  return v;
}

std::vector<Valikon_sana> Yhdistelypeli::Valikon_sanat(const QString& kuvateksti, const QString& sana, int paikka) {
  QStringList osat;
  mYleinen::Jaa_osiin(kuvateksti, osat, QStringLiteral(" "));
  std::vector<Valikon_sana> sanat;
  for (int i = 0; i < osat.size(); ++i) {
    QString osa = osat[i];
    mYhdistely::Poista_loppuvälimerkki(osa);
    if (osa.isEmpty() || osa == QStringLiteral("_____") || osa == QStringLiteral("-")) continue;
    // The index i counts pieces as split, skipped ones included: in "Hän _____ kotona." the word
    // "kotona" is at 2, not 1.
    sanat.push_back({QString(osa).remove(u'_'), osa == sana && paikka == i});
  }
  return sanat;
}

// No lower limit is applied, so a loop that shrinks text needs its own stop.
std::int16_t Yhdistelypeli::Pienennä_fonttikokoa(std::int16_t koko) {
  if (koko <= 20) return static_cast<std::int16_t>(koko - 1);
  if (koko <= 30) return static_cast<std::int16_t>(koko - 2);
  return static_cast<std::int16_t>(koko - 4);
}
