/*
 * Computes rectangles, font size and separator lines for the picture-word window without touching
 * its controls. For kinds 1-3 Asettele_kuvat places the pictures and stores the free area in
 * Sana_alue, which Asettele_sanat then fills with labels in the order of Sanajärjestys, so the
 * pictures must be laid out first. Kinds 4 and 5 go through Asettele_sovellus45, which builds on
 * the grid and cell helpers and leaves the shared state alone.
 */
#include "lindro/pictureword/Kuvasanan_asettelu.h"

#include "lindro/pictureword/mKuvasana.h"
#include "platform/text/random.h"

#include <algorithm>
#include <cmath>

namespace lindro::mKuvasana {

namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
std::int32_t Pyöristä(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

}  // namespace

void Jaa_ruudukko(std::vector<KuvaSuorakulmio>& Solut, std::int16_t n, std::int32_t Leveys, std::int32_t Korkeus,
                  std::int32_t m, std::int32_t Suunta, std::int16_t Neliöt) {
  Solut.assign(n > 0 ? static_cast<std::size_t>(n) : 0u, KuvaSuorakulmio{});
  if (n <= 0) return;
  if (Suunta != 1) {
    std::int32_t w = (Leveys - (n + 1) * m) / n, h = Korkeus - 2 * m, a = m, b = m;
    if (Neliöt == -1) {
      if (w > h) {
        // The width left over by squaring is shared among the n + 1 gaps. With n 3, 1000 by 300
        // and m 100, w is 200 and h 100, so a becomes 175 and the squares start at 175, 450 and
        // 725, leaving 175 at the right.
        a = m + Pyöristä(double(n) * (w - h) / (n + 1));
        w = h;
      } else {
        b = m + Pyöristä((h - w) / 2.0);
        h = w;
      }
    }
    for (int k = 0; k < n; ++k) Solut[static_cast<std::size_t>(k)] = {(k + 1) * a + k * w, b, w, h};
  } else {
    const std::int32_t w = Leveys - 2 * m, h = (Korkeus - (n + 1) * m) / n;
    for (int k = 0; k < n; ++k) Solut[static_cast<std::size_t>(k)] = {m, (k + 1) * m + k * h, w, h};
  }
}

// Starts one row short of a square and grows rows, columns, rows until P fits. For P = 7: 2x1,
// 2x2, 3x2, then 3x3. Three steps are enough, as the last possible grid is a square larger than P.
Ruudukko Kuvaruudukko(int P) {
  if (P <= 0) return {};
  int c = static_cast<int>(std::floor(std::sqrt(double(P))));
  int r = c - 1;
  if (c * r < P) ++r;
  if (c * r < P) ++c;
  if (c * r < P) ++r;
  return {c, r};
}

Sanapalstat Sanojen_palstat(int n, std::int32_t W, std::int32_t H) {
  Sanapalstat s;
  if (n >= 11) {
    s.Palstat = 3;
    s.Leveys = Pyöristä(W / 3.0 - 200);
  } else if (n >= 5) {
    s.Palstat = 2;
    s.Leveys = Pyöristä(W / 2.0 - 100);
  } else {
    s.Palstat = 1;
    s.Leveys = W;
  }
  // Rounds (n + 1) / columns up, the extra one being the spare label: n = 5 gives 6 labels in 2
  // columns, so 3 rows.
  s.Rivit = (n + 1 + s.Palstat - 1) / s.Palstat;
  s.Rivin_korkeus = Pyöristä(double(H - (s.Rivit - 1) * 100) / s.Rivit);
  return s;
}

std::vector<std::int16_t> Arvo_sanajärjestys(int n) {
  std::vector<std::int16_t> järjestys;
  for (int i = 0; i <= n; ++i) {
    int k = 0;
    do {
      // Rnd stays below 1, so it is the rounding that lets n itself come up; used numbers are
      // drawn again.
      k = Pyöristä(double(platform::vb::Rnd()) * n);
    } while (std::find(järjestys.begin(), järjestys.end(), k) != järjestys.end());
    järjestys.push_back(static_cast<std::int16_t>(k));
  }
  return järjestys;
}

std::vector<KuvaSuorakulmio> Asettele_kuvat(std::int32_t leveys, std::int32_t korkeus) {
  std::vector<KuvaSuorakulmio> kuvat;
  KuvaSuorakulmio vapaa;
  mSanelu::SkaalaaKuvat(kuvat, vapaa, Kohteita, leveys, korkeus);
  // Asettele_sanat reads the free area from here.
  Sana_alue = vapaa;
  for (int p = 0; p < Kohteita && static_cast<std::size_t>(p) < Kuvapaikat.size() && static_cast<std::size_t>(p) < kuvat.size();
       ++p) {
    const KuvaSuorakulmio& r = kuvat[static_cast<std::size_t>(p)];
    Kuvapaikat[static_cast<std::size_t>(p)] = {p, r.Left, r.Top};
  }
  Kuvan_leveys = kuvat.empty() ? 0 : kuvat[0].Width;
  if (kuvat.size() > static_cast<std::size_t>(std::max<int>(Kohteita, 0))) kuvat.resize(static_cast<std::size_t>(std::max<int>(Kohteita, 0)));
  return kuvat;
}

int Seuraava_kohdekuva() {
  const int yläraja = static_cast<int>(Kohteet.size()) - 1;
  // Solved entries have an empty word and are passed over. When none is open the loop still ends,
  // with Kohdekuva on some solved entry, so the result alone does not promise an open word.
  for (int kerta = 0; kerta < yläraja + 2 && yläraja >= 0; ++kerta) {
    if (Kohdekuva >= 0 && Kohdekuva <= yläraja && !Kohteet[static_cast<std::size_t>(Kohdekuva)].Sana.isEmpty()) break;
    Kohdekuva = static_cast<std::int16_t>(Kohdekuva + 1 > yläraja ? 0 : Kohdekuva + 1);
  }
  return Kohdekuva;
}

}  // namespace lindro::mKuvasana

namespace lindro::mKuvasana {

Sanojen_asettelu Asettele_sanat(const Sanamitat& mitat) {
  Sanojen_asettelu a;
  const int n = Kohteita;
  const KuvaSuorakulmio& alue = Sana_alue;
  a.Palstat = Sanojen_palstat(n, alue.Width, alue.Height);
  const std::int32_t w = a.Palstat.Leveys;
  const QString levein = Levein_sana + u' ' + Leveimmän_liite;
  // The largest fitting size wins; if none fits, both the size and the label height stay 0.
  for (int s = 30; s >= 8; --s) {
    if (mitat.Leveys(levein, float(s)) <= w && mitat.Korkeus(Korkein_sana, float(s)) <= a.Palstat.Rivin_korkeus) {
      a.Fonttikoko = float(s);
      a.Korkeus = mitat.Korkeus(Korkein_sana, float(s));
      break;
    }
  }
  const int C = a.Palstat.Palstat;
  for (int i = 0; i <= n && static_cast<std::size_t>(i) < Sanajärjestys.size(); ++i) {
    const int sana = Sanajärjestys[static_cast<std::size_t>(i)];
    if (!mitat.Avoin(sana)) continue;  // its grid cell stays empty
    const int rivi = i / C, sarake = i % C;
    const QString teksti = mitat.Teksti ? mitat.Teksti(sana) : Kohteet[static_cast<std::size_t>(sana)].Sana;
    const std::int32_t leveys = mitat.Kutista ? mitat.Leveys(teksti, a.Fonttikoko) : w;
    // Labels are centred in their column: with w 1000 and a 600 wide text the offset is 200. Rows
    // step by the real label height plus 100, not by Rivin_korkeus.
    a.Paikat.push_back({sana, i,
                        {alue.Left + (w + 100) * sarake + (w - leveys) / 2, alue.Top + (a.Korkeus + 100) * rivi, leveys,
                         a.Korkeus}});
  }
  // Lines run mid-gap: with w 1000 the columns start at 0, 1100 and 2200, the lines at 1050 and
  // 2150.
  if (C > 1) a.Erotinviivat.push_back(alue.Left + w + 50);
  if (C == 3) a.Erotinviivat.push_back(alue.Left + 2 * w + 150);
  return a;
}

Sovellus45 Asettele_sovellus45(std::int32_t leveys, std::int32_t korkeus, int P, int Q) {
  constexpr std::int32_t m = 100;
  Sovellus45 a;
  std::int32_t G = Pyöristä(leveys * 2.0 / 3), K = Pyöristä(leveys / 3.0);
  if (Q == 0) {
    G = leveys;
    K = 0;
  }
  a.Ruudut = Kuvaruudukko(P);
  const int c = a.Ruudut.Sarakkeet, r = a.Ruudut.Rivit;
  for (int i = 1; i <= r && static_cast<int>(a.Kuvat.size()) < P; ++i) {
    std::vector<KuvaSuorakulmio> solut;
    Jaa_ruudukko(solut, static_cast<std::int16_t>(c), G, Pyöristä(double(korkeus) / r), m, 0, -1);
    for (int k = 0; k < c && static_cast<int>(a.Kuvat.size()) < P; ++k) {
      KuvaSuorakulmio solu = solut[static_cast<std::size_t>(k)];
      // The row top comes from the unrounded height, so rounding errors do not add up: 1000 in 3
      // rows gives 0, 333 and 667.
      solu.Top = Pyöristä(double(korkeus) / r * (i - 1)) + solu.Top;
      a.Kuvat.push_back(solu);
    }
  }
  if (Q > 0) {
    std::vector<KuvaSuorakulmio> solut;
    Jaa_ruudukko(solut, static_cast<std::int16_t>(Q), K, korkeus, m, 1, 0);
    for (KuvaSuorakulmio solu : solut) {
      // Moves the column into the right third; appending after the pictures keeps positions P
      // onwards for words.
      solu.Left += G;
      a.Kuvat.push_back(solu);
    }
  }
  return a;
}

}  // namespace lindro::mKuvasana
