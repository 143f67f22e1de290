/*
 * Turns a list of text rows into a loaded exercise, one task with a single row for each, and
 * replaces whatever was loaded before. Call a builder before the model's Aloita.
 */
#pragma once
// Listening exercises built in memory, as the launcher leaves them in
// mHarjoitukset::Ladattu_harjoitus.
#include "engine/scoring/mHarjoitukset.h"

#include <QString>
#include <vector>

namespace kuuntelutesti {

struct Kohta {
  Kohta(QString t1 = {}, QString t2 = {}, QString t3 = {}, QString t4 = {}, QString suomennos = {},
        std::int16_t numero = 0)
      : Teksti1(std::move(t1)), Teksti2(std::move(t2)), Teksti3(std::move(t3)), Teksti4(std::move(t4)),
        Suomennos(std::move(suomennos)), Numero(numero) {}
  QString Teksti1, Teksti2, Teksti3, Teksti4;
  QString Suomennos;
  std::int16_t Numero = 0;
};

inline void Harjoitus(const std::vector<Kohta>& kohdat) {
  HarjoitusTiedostoTietue h;
  // The bounds are 0 and the row count; tasks are filled from 1 and element 0 keeps its defaults.
  h.Tehtävät.Mitoita(0, static_cast<int>(kohdat.size()));
  for (std::size_t i = 0; i < kohdat.size(); ++i) {
    TehtäväTietue& t = h.Tehtävät[static_cast<int>(i + 1)];
    t.Rivit.Mitoita(0, 0);
    t.Rivit[0].Teksti1 = kohdat[i].Teksti1;
    t.Rivit[0].Teksti2 = kohdat[i].Teksti2;
    t.Rivit[0].Teksti3 = kohdat[i].Teksti3;
    t.Rivit[0].Teksti4 = kohdat[i].Teksti4;
    t.Teksti = kohdat[i].Suomennos;
    t.Luku1 = kohdat[i].Numero;
  }
  mHarjoitukset::Ladattu_harjoitus = h;
}

// n pairs of words "sanaK" (heard, clip 10 + K) and "toinenK".
inline void Parit(int n) {
  // Each pair takes two neighbouring rows, so Parit(3) loads six tasks with clips 11 to 13. Only
  // the heard word carries a clip, a translation and a nonzero number.
  std::vector<Kohta> kohdat;
  for (int k = 1; k <= n; ++k) {
    kohdat.push_back({QStringLiteral("sana%1").arg(k), {}, {}, QString::number(10 + k), QStringLiteral("s%1").arg(k),
                      static_cast<std::int16_t>(k)});
    kohdat.push_back({QStringLiteral("toinen%1").arg(k), {}, {}, {}, {}, 0});
  }
  Harjoitus(kohdat);
}

}  // namespace kuuntelutesti
