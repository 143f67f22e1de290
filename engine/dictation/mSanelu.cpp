// Loading the dictation items and choosing the rows of a run.
#include "engine/dictation/mSanelu.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace mSanelu {

namespace {

namespace vb = platform::vb;

// A sentence comes from the item's own text record, a word from its row 0. A word item without
// that row still becomes an item, with empty text and clip 0.
SanelukohtaTietue Kohta(const TehtäväTietue& t, bool lauseet) {
  SanelukohtaTietue k;
  if (lauseet) {
    k.Teksti = t.Tehtäväteksti.Teksti1;
    k.Ääninumero = mYhdistely::Numero_tekstistä(t.Tehtäväteksti.Teksti4);
    k.Vihje = t.Tehtäväteksti.Teksti3;
  } else if (t.Rivit.Onko(0)) {
    const TehtäväriviTietue& rivi = t.Rivit[0];
    k.Teksti = rivi.Teksti1;
    k.Vihje = rivi.Teksti2;
    k.Ääninumero = mYhdistely::Numero_tekstistä(rivi.Teksti4);
  }
  k.Suomennos = t.Teksti;
  k.Vaihtoehdot = t.Tekstikoodit;
  k.Aiheet = t.Parit;
  k.Kuvanumero = t.Luku1;
  k.Joukko = t.Luku3;
  return k;
}

SaneluRiviTietue Rivi(std::int16_t kohta, const SanelukohtaTietue& k) {
  return {kohta, vb::Trim(k.Teksti), vb::Trim(k.Suomennos), vb::Trim(k.Vihje), k.Kuvanumero, k.Ääninumero};
}

}  // namespace

// Sanelurivit is left alone, so after a refused load the old rows still carry item numbers that no
// longer exist; Rivin_kohta answers nullptr for them.
void Alusta_sanelu() {
  Sanelukohdat.assign(1, SanelukohtaTietue{});
  Harjoituksen_aiheet = {};
  Harjoituksen_aiheet.Mitoita(0, 0);
  Harjoituksen_aihe.clear();
}

bool Lataa_sanelu(std::int16_t, bool Testijoukko) {
  Alusta_sanelu();
  const HarjoitusTiedostoTietue& h = mHarjoitukset::Ladattu_harjoitus;
  // Case is ignored but spaces are not: "SANELU" loads, "sanelu " is refused. The old items and
  // topics are already cleared by now.
  if (vb::LCase(h.Otsikko.Tyyppinimi) != QStringLiteral("sanelu")) return false;
  Harjoituksen_aiheet = h.Otsikko.Aiheet;
  Harjoituksen_aihe = h.Otsikko.Teksti2;

  const bool lauseet = vb::LCase(h.Otsikko.Tyyppiteksti) == QStringLiteral("lausesanelu");
  const auto& tehtävät = h.Tehtävät;
  for (int j = std::max(1, tehtävät.Alaraja); j <= tehtävät.Yläraja(); ++j) {
    const TehtäväTietue& t = tehtävät[j];
    // Leaves out just the other set's flag. An item flagged 2 passes in both modes, but gets no
    // row because the choice below wants an exact match.
    if (Testijoukko ? t.Luku3 == 0 : t.Luku3 == 1) continue;
    Sanelukohdat.push_back(Kohta(t, lauseet));
  }
  // The shuffle must come before the rows are chosen, as a row stores its item's place in the
  // shuffled list.
  Sekoita_kohdat();

  Sanelutapa = lauseet ? 2 : 1;
  const std::size_t raja = lauseet ? Lauseita_enintään : Sanoja_enintään;
  const std::int16_t joukko = Testijoukko ? 1 : 0;
  Sanelurivit.assign(1, SaneluRiviTietue{});
  // The list starts with one empty row that the first item fills, so its size is the number of
  // rows in use and the loop stops at 18 words or 9 sentences.
  for (std::size_t i = 1; i < Sanelukohdat.size() && Sanelurivit.size() < raja; ++i) {
    const SanelukohtaTietue& k = Sanelukohdat[i];
    if (k.Joukko != joukko) continue;
    // An empty first row is taken over by the next item.
    if (!Sanelurivit[0].Teksti.isEmpty()) Sanelurivit.emplace_back();
    Sanelurivit.back() = Rivi(static_cast<std::int16_t>(i), k);
  }
  // At least 1, even when no item qualified; the row then has Kohta 0.
  Rivimäärä = static_cast<std::int16_t>(Sanelurivit.size());
  Nimeä_pistepaikat();
  return true;
}

void Sekoita_kohdat() {
  // Drawn from the generator the program seeded at start.
  const int n = static_cast<int>(Sanelukohdat.size()) - 1;
  std::vector<int> valitut;
  std::vector<SanelukohtaTietue> uusi(1);
  for (int i = 1; i <= n; ++i) {
    int k = 0;
    do {
      // The product is rounded, so each item owns an equally wide band, and the half bands at the
      // ends give 0 and n + 1, which are drawn again. With n = 2, a product of 0.4 gives 0, 1.2
      // gives 1, 2.3 gives 2 and 2.8 gives 3. A number already taken is redrawn too, so every item
      // lands once in the new order.
      k = vb::CInt(double(n + 1) * double(vb::Rnd()));
    } while (k < 1 || k > n || std::find(valitut.begin(), valitut.end(), k) != valitut.end());
    valitut.push_back(k);
    uusi.push_back(Sanelukohdat[static_cast<std::size_t>(k)]);
  }
  Sanelukohdat = std::move(uusi);
}

QString Levein_teksti(const std::function<std::int32_t(const QString&)>& leveys) {
  QString levein;
  std::int32_t suurin = 0;
  for (const SaneluRiviTietue& rivi : Sanelurivit) {
    const std::int32_t l = leveys(rivi.Teksti);
    if (l > suurin) {
      suurin = l;
      levein = rivi.Teksti;
    }
  }
  return levein;
}

const SanelukohtaTietue* Rivin_kohta(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= Sanelurivit.size()) return nullptr;
  // A negative number would wrap to a huge one here and fail the upper bound below.
  const auto k = static_cast<std::size_t>(Sanelurivit[static_cast<std::size_t>(i)].Kohta);
  return k >= 1 && k < Sanelukohdat.size() ? &Sanelukohdat[k] : nullptr;
}

QStringList Pistepaikkojen_otsikot() {
  QStringList otsikot{QString()};
  for (const SaneluRiviTietue& rivi : Sanelurivit) {
    const std::size_t k = static_cast<std::size_t>(std::max<int>(0, rivi.Kohta));
    if (k < 1 || k >= Sanelukohdat.size()) continue;
    const auto& aiheet = Sanelukohdat[k].Aiheet;
    QString otsikko = aiheet.Alkiot.empty() ? QString() : aiheet.Alkiot.front().Teksti1;
    if (otsikko.isEmpty() && !Harjoituksen_aiheet.Alkiot.empty()) otsikko = Harjoituksen_aiheet.Alkiot.front().Teksti1;
    while (otsikot.size() <= static_cast<qsizetype>(k)) otsikot << QString();
    // The index is the item's number, not the row's: a lone row with Kohta 3 gives four elements,
    // with the title at 3 and the others empty.
    otsikot[static_cast<qsizetype>(k)] = otsikko;
  }
  return otsikot;
}

void Nimeä_pistepaikat() {
  const QStringList otsikot = Pistepaikkojen_otsikot();
  for (const SaneluRiviTietue& rivi : Sanelurivit)
    if (rivi.Kohta >= 1) mPisteytys::Aseta_pistepaikan_otsikko(rivi.Kohta, otsikot.value(rivi.Kohta));
}

}  // namespace mSanelu
