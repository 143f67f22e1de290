/*
 * Grows a crossword on a large work grid, one word at a time. An attempt starts with Aloita and
 * the first word; after that Etsi_risteys looks for a shared letter, Mahtuuko_sana tests the place
 * and Lisää_sana writes the word there. The grid holds letters and directions for the fit test,
 * the word list drives the search, and the box keeps the layout within its limits. The box is
 * widened by the fit test, not by the writing, so each place found should be used before the next
 * search.
 */
#include "engine/crossword/Työristikko.h"

#include "platform/text/vbstrings.h"

#include <algorithm>

namespace mGEN_IR {
namespace {

// Reads outside the work grid see an empty cell.
const TyöruutuTietue Tyhjä_ruutu{};

bool On_tyhjä(const TyöruutuTietue& r) { return r.Merkki.isNull(); }

}  // namespace

Työristikko::Työristikko(std::int16_t suurin_leveys, std::int16_t suurin_korkeus)
    : suurin_leveys(suurin_leveys), suurin_korkeus(suurin_korkeus) {
  Aloita();
}

void Työristikko::Aloita() {
  ruudukko.assign(static_cast<std::size_t>(Työsarakkeita) * Työrivejä, TyöruutuTietue{});
  sijoitetut.assign(1, SijoitettuSanaTietue{});
  laatikko = {};
}

const TyöruutuTietue& Työristikko::Ruutu(int sarake, int rivi) const {
  if (sarake < 0 || sarake >= Työsarakkeita || rivi < 0 || rivi >= Työrivejä) return Tyhjä_ruutu;
  return ruudukko[static_cast<std::size_t>(rivi) * Työsarakkeita + sarake];
}

// Unlike Ruutu this has no bounds test; places accepted by Mahtuuko_sana keep the letters inside
// the grid.
TyöruutuTietue& Työristikko::ruutu(int sarake, int rivi) {
  return ruudukko[static_cast<std::size_t>(rivi) * Työsarakkeita + sarake];
}

void Työristikko::kirjoita(const SijoitettuSanaTietue& sana) {
  for (int k = 1; k <= sana.Pituus; ++k) {
    const int c = sana.Suuntakoodi == Alas ? sana.Sarake : sana.Sarake + k - 1;
    const int r = sana.Suuntakoodi == Alas ? sana.Rivi + k - 1 : sana.Rivi;
    TyöruutuTietue& kohde = ruutu(c, r);
    kohde.Merkki = sana.Kirjaimet[k];
    // Added rather than set, so a down word (1) crossed by an across word (2) leaves 3, which the
    // fit test reads as a crossing.
    kohde.Suunnat = static_cast<std::int16_t>(kohde.Suunnat + sana.Suuntakoodi);
  }
}

// Resets the word list and the box but not the grid, so it belongs right after Aloita; letters
// left from an earlier attempt would distort the direction sums.
void Työristikko::Sijoita_ensimmäinen_sana(SijoitettuSanaTietue sana) {
  const auto pituus = static_cast<std::int16_t>(std::min<int>(platform::vb::Trim(sana.Sana).size(), Kirjainsoluja));
  sana.Suuntakoodi = Alas;
  sana.Sarake = Ensimmäisen_sarake;
  // Centres the word near row 40: seven letters start at row 37 and end at row 43.
  sana.Rivi = static_cast<std::int16_t>(40 - pituus / 2);
  sana.Pituus = pituus;
  Aseta_sanan_kirjaimet(sana.Sana, sana);
  sijoitetut.assign(1, SijoitettuSanaTietue{});
  sijoitetut.push_back(sana);
  kirjoita(sana);
  laatikko = {Ensimmäisen_sarake, sana.Rivi, 1, pituus};
}

bool Työristikko::Mahtuuko_sana(const QString& sana, std::int16_t suunta, std::int16_t sarake, std::int16_t rivi) {
  const int L = std::min<int>(sana.size(), Kirjainsoluja);
  const bool vaaka = suunta == Vaakaan;
  if (sarake < 1 || rivi < 1) return false;
  // Leaves room for the empty cell after the word: five letters across may start at column 95 at
  // the latest, filling 95 to 99 with column 100 behind them.
  if (vaaka ? sarake + L > 100 : rivi + L > 80) return false;
  auto polulla = [&](int k, int sivu) -> const TyöruutuTietue& {
    // Cell k of the path (from 1), or its neighbour on side -1 / +1.
    return vaaka ? Ruutu(sarake + k - 1, rivi + sivu) : Ruutu(sarake + sivu, rivi + k - 1);
  };
  // Without a gap at both ends the word would run on into another word's letters.
  if (!On_tyhjä(polulla(0, 0)) || !On_tyhjä(polulla(L + 1, 0))) return false;
  const std::int16_t oma = vaaka ? Vaakaan : Alas;
  const std::int16_t toinen = vaaka ? Alas : Vaakaan;
  for (int k = 1; k <= L; ++k) {
    const TyöruutuTietue& c = polulla(k, 0);
    if (!On_tyhjä(c) && c.Merkki != sana[k - 1]) return false;
  }
  for (int k = 1; k <= L; ++k) {
    const TyöruutuTietue& c = polulla(k, 0);
    for (const int sivu : {-1, 1}) {
      // A neighbour in the other direction is fine only if the path cell holds exactly that
      // direction: an empty cell (0) would touch the word without crossing it, and a cell already
      // crossed (3) is refused too.
      const std::int16_t s = polulla(k, sivu).Suunnat;
      // Two words of one direction never run side by side.
      if (s == oma) return false;
      // At the first and last letter a neighbouring crossing is left to the test below.
      if (k >= 2 && k <= L - 1 && s == 3) return false;
      // A word of the other direction may be touched only where it is crossed.
      if ((s == toinen || s == 3) && c.Suunnat != toinen) return false;
    }
  }
  // Worked out on a copy, so a refused word leaves the box as it was. Only the word's own axis can
  // grow, since a crossing already lies inside the box on the other. From column 50 and width 1,
  // five letters across from column 48 give left edge 48 and width 5.
  LaatikkoTietue uusi = laatikko;
  if (vaaka) {
    uusi.Vasen = std::min(laatikko.Vasen, sarake);
    uusi.Leveys = static_cast<std::int16_t>(
        std::max(laatikko.Vasen + laatikko.Leveys - 1, sarake + L - 1) - uusi.Vasen + 1);
  } else {
    uusi.Ylin = std::min(laatikko.Ylin, rivi);
    uusi.Korkeus = static_cast<std::int16_t>(
        std::max(laatikko.Ylin + laatikko.Korkeus - 1, rivi + L - 1) - uusi.Ylin + 1);
  }
  if (uusi.Leveys > suurin_leveys || uusi.Korkeus > suurin_korkeus) return false;
  laatikko = uusi;
  return true;
}

std::optional<Sijoituspaikka> Työristikko::Etsi_risteys(const QString& sana) {
  const int L = std::min<int>(sana.size(), Kirjainsoluja);
  auto kokeile = [&](const SijoitettuSanaTietue& e) -> std::optional<Sijoituspaikka> {
    for (int i = 1; i <= e.Pituus; ++i) {
      for (int j = 1; j <= L; ++j) {
        if (sana[j - 1] != e.Kirjaimet[i]) continue;
        Sijoituspaikka p;
        if (e.Suuntakoodi == Alas) {
          // Steps back so that the shared letters meet: for a down word at column 50, row 37, its
          // third letter matching the new word's second gives a start at column 49, row 39.
          p = {static_cast<std::int16_t>(e.Sarake - (j - 1)), static_cast<std::int16_t>(e.Rivi + (i - 1)), Vaakaan};
        } else {
          p = {static_cast<std::int16_t>(e.Sarake + (i - 1)), static_cast<std::int16_t>(e.Rivi - (j - 1)), Alas};
        }
        // The first fit must be returned at once, because the box has already been widened for it.
        if (Mahtuuko_sana(sana, p.Suuntakoodi, p.Sarake, p.Rivi)) return p;
      }
    }
    return std::nullopt;
  };
  // With no word placed, back() would be the blank entry 0.
  if (Sijoitettuja() < 1) return std::nullopt;
  if (auto p = kokeile(sijoitetut.back())) return p;
  for (int n = 1; n <= Sijoitettuja(); ++n) {
    if (auto p = kokeile(sijoitetut[n])) return p;
  }
  return std::nullopt;
}

// Tests nothing itself: the place must come from a search for this same word, with no other word
// added since.
void Työristikko::Lisää_sana(SijoitettuSanaTietue sana, const Sijoituspaikka& paikka) {
  sana.Sarake = paikka.Sarake;
  sana.Rivi = paikka.Rivi;
  sana.Suuntakoodi = paikka.Suuntakoodi;
  sana.Pituus = static_cast<std::int16_t>(std::min<int>(platform::vb::Trim(sana.Sana).size(), Kirjainsoluja));
  Aseta_sanan_kirjaimet(sana.Sana, sana);
  sijoitetut.push_back(sana);
  kirjoita(sana);
}

std::vector<SijoitettuSanaTietue> Työristikko::Alkuun_siirretyt() const {
  std::vector<SijoitettuSanaTietue> siirretyt = sijoitetut;
  for (std::size_t n = 1; n < siirretyt.size(); ++n) {
    // With the box's left edge at 48, a word in column 50 moves to column 3. Only the copy moves,
    // so the attempt can go on in work-grid coordinates.
    siirretyt[n].Sarake = static_cast<std::int16_t>(siirretyt[n].Sarake - laatikko.Vasen + 1);
    siirretyt[n].Rivi = static_cast<std::int16_t>(siirretyt[n].Rivi - laatikko.Ylin + 1);
  }
  return siirretyt;
}

}  // namespace mGEN_IR
