/*
 * Turns the loaded exercise and its placement file into data a picture can be drawn from, and
 * decides hits, card order and layout. Täytä_tietorakenne and Lue_sijainnit both fill lists
 * counted from 1, so an item and its spot share an index. Sekoitus deals the order of the cards,
 * and Vihjekartat then links items and dealt captions both ways. Apart from the loaded exercise,
 * the settings and the random generator, the functions work on their arguments alone.
 */
#include "lindro/games/mIsokuva.h"

#include "engine/crossword/Tekstin_luku.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "platform/files/filereads.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace mIsokuva {

std::vector<IsokuvaTietue> Täytä_tietorakenne() {
  std::vector<IsokuvaTietue> kohteet(1);
  const auto& tehtävät = mHarjoitukset::Ladattu_harjoitus.Tehtävät;
  // The size includes the empty slot 0, so at size 20 there are 19 items and one more still fits.
  for (int i = 1; i <= tehtävät.Yläraja() && static_cast<int>(kohteet.size()) <= Kohtia_enintään; ++i) {
    // A skipped index leaves no gap: if 2 is absent, exercise item 3 becomes kohteet[2].
    if (!tehtävät.Onko(i)) continue;
    const TehtäväTietue& t = tehtävät[i];
    const TehtäväriviTietue rivi = t.Rivit.Onko(0) ? t.Rivit[0] : TehtäväriviTietue{};
    kohteet.push_back({rivi.Teksti1, t.Teksti, rivi.Teksti2, rivi.Teksti3, Tekstin_luku(rivi.Teksti4)});
  }
  return kohteet;
}

QString Sijaintitiedosto(std::int16_t harjoitus) {
  return mAsetukset::Kansiot.Data + QString::number(harjoitus) + QStringLiteral(".ikd");
}

bool Lue_sijainnit(const QByteArray& tavut, int n, double leveys, double korkeus, Kuvakohdat& kohdat) {
  n = std::clamp(n, 0, Kohtia_enintään);
  // Two items need 80 bytes. Bytes beyond the n records are ignored, and n = 0 succeeds even with
  // no bytes.
  if (tavut.size() < static_cast<qsizetype>(n) * Tietueen_koko) return false;
  // Values are gathered in a copy, so a bad second record does not leave the first one already
  // changed. Slots above n keep what they had.
  Kuvakohdat luetut = kohdat;
  const auto luku = [&](int k, int kenttä) {
    // Spot k is counted from 1 but records from 0: field 3 of spot 2 starts at byte 40 + 24 = 64.
    const std::uint64_t bitit = qFromLittleEndian<std::uint64_t>(tavut.constData() + (k - 1) * Tietueen_koko + 8 * kenttä);
    double arvo;
    std::memcpy(&arvo, &bitit, sizeof arvo);
    return arvo;
  };
  for (int k = 1; k <= n; ++k) {
    const KuvakohtaTietue t{luku(k, 0), luku(k, 1), luku(k, 2), luku(k, 3), luku(k, 4)};
    // Besides NaN and infinities, anything beyond 1000 in magnitude rejects the whole file.
    for (double arvo : {t.X, t.Y, t.Koko, t.Vastaus_X, t.Vastaus_Y})
      if (!std::isfinite(arvo) || std::abs(arvo) > 1000) return false;
    // Fractions of the picture become twips of its current size.
    luetut[static_cast<std::size_t>(k)] = {t.X * leveys, t.Y * korkeus, t.Koko * korkeus, t.Vastaus_X * leveys,
                                           t.Vastaus_Y * korkeus};
  }
  kohdat = luetut;
  return true;
}

bool Lue_sijaintitiedosto(const QString& polku, int n, double leveys, double korkeus, Kuvakohdat& kohdat) {
  const auto tavut = platform::readWholeFile(polku);
  return tavut && Lue_sijainnit(*tavut, n, leveys, korkeus, kohdat);
}

// Element 0 becomes the first record, unlike Kuvakohdat, where spot 1 is in element 1. Nothing is
// scaled or checked here.
QByteArray Kirjoita_sijainnit(const std::vector<KuvakohtaTietue>& kohdat) {
  QByteArray tavut(static_cast<qsizetype>(kohdat.size()) * Tietueen_koko, '\0');
  for (std::size_t k = 0; k < kohdat.size(); ++k) {
    const KuvakohtaTietue& t = kohdat[k];
    int kenttä = 0;
    for (double arvo : {t.X, t.Y, t.Koko, t.Vastaus_X, t.Vastaus_Y}) {
      std::uint64_t bitit;
      std::memcpy(&bitit, &arvo, sizeof bitit);
      qToLittleEndian(bitit, tavut.data() + static_cast<qsizetype>(k) * Tietueen_koko + 8 * kenttä++);
    }
  }
  return tavut;
}

bool Osuu(const KuvakohtaTietue& k, double x, double y, double kerroin) {
  const double d = kerroin * k.Koko;
  return k.X - d <= x && x <= k.X + d && k.Y - d <= y && y <= k.Y + d;
}

// The tests run from large to small, so 31 gives 27, 30 gives 28 and 20 gives 19.
std::int16_t Pienennä_fonttikokoa(std::int16_t koko) {
  if (koko > 30) return static_cast<std::int16_t>(koko - 4);
  if (koko >= 21) return static_cast<std::int16_t>(koko - 2);
  return static_cast<std::int16_t>(koko - 1);
}

Sijainti Pidä_kuvan_sisällä(double vasen, double ylä, double leveys, double korkeus, double kuvan_leveys,
                            double kuvan_korkeus, double sisäleveys, double sisäkorkeus) {
  const double mx = std::round(kuvan_leveys * 0.02), my = std::round(kuvan_korkeus * 0.02);
  // Only a position at or below 0 moves to the margin; a left edge of 50 stays, even with a margin
  // of 100.
  if (vasen <= 0) vasen = mx;
  if (ylä <= 0) ylä = my;
  // Right and bottom are tested last and so decide when both sides apply.
  if (vasen + leveys >= sisäleveys - mx) vasen = sisäleveys - leveys - mx;
  if (ylä + korkeus >= sisäkorkeus - my) ylä = sisäkorkeus - korkeus - my;
  return {vasen, ylä};
}

std::vector<int> Sekoitus(int n) {
  std::vector<int> p(1, 0);
  std::vector<bool> käytetty(static_cast<std::size_t>(n) + 1, false);
  for (int i = 1; i <= n; ++i) {
    int r;
    // Draws again until an unused number comes, so the number of Rnd calls varies and with it the
    // generator's later sequence. With n = 6, a draw of 0.5 gives 3 + 1 = 4.
    do {
      r = static_cast<int>(platform::vb::Int(platform::vb::Rnd() * n)) + 1;
      r = std::clamp(r, 1, n);
    } while (käytetty[static_cast<std::size_t>(r)]);
    käytetty[static_cast<std::size_t>(r)] = true;
    p.push_back(r);
  }
  return p;
}

void Vihjekartat(const std::vector<QString>& sanat, const std::vector<QString>& kortit,
                 std::vector<std::int16_t>& kohteen_vihje, std::vector<std::int16_t>& vihjeen_kohde) {
  // Two empty lists give -1 here, which the max below turns into maps holding only element 0.
  const int n = static_cast<int>(std::min(sanat.size(), kortit.size())) - 1;
  kohteen_vihje.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
  vihjeen_kohde.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
  const auto ensimmäinen = [n](const std::vector<QString>& lista, const QString& teksti) {
    for (int j = 1; j <= n; ++j)
      if (lista[static_cast<std::size_t>(j)] == teksti) return static_cast<std::int16_t>(j);
    // 0 means no match, which works because element 0 of either list is never searched.
    return std::int16_t{0};
  };
  for (int i = 1; i <= n; ++i) {
    kohteen_vihje[static_cast<std::size_t>(i)] = ensimmäinen(kortit, sanat[static_cast<std::size_t>(i)]);
    vihjeen_kohde[static_cast<std::size_t>(i)] = ensimmäinen(sanat, kortit[static_cast<std::size_t>(i)]);
  }
}

}  // namespace mIsokuva
