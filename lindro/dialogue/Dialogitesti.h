/*
 * Turns a short list of items into a full exercise record and stores it with its sub-kind in
 * globals. It must run before a model's Avaa, which reads the lines from there.
 */
#pragma once
// Dialogue exercises built in memory, as the launcher leaves them in
// mHarjoitukset::Ladattu_harjoitus.
#include "engine/scoring/mHarjoitukset.h"
#include "lindro/dialogue/mDialogi.h"

#include <QString>
#include <vector>

namespace dialogitesti {

struct Kohta {
  QString Rivi;
  std::int16_t Laji = 0;
  QString Vihje;
  QString Ääni;
  std::vector<std::pair<QString, std::int16_t>> Hyväksytyt;
};

inline void Harjoitus(const QString& otsikko, const std::vector<Kohta>& kohdat, std::int16_t alityyppi) {
  HarjoitusTiedostoTietue h;
  h.Otsikko.Teksti11 = otsikko;
  // The bounds are 0..n but items go to 1..n, as the dialogue counts its lines from 1; element 0
  // stays empty.
  h.Tehtävät.Mitoita(0, static_cast<int>(kohdat.size()));
  for (std::size_t i = 0; i < kohdat.size(); ++i) {
    TehtäväTietue& t = h.Tehtävät[static_cast<int>(i + 1)];
    t.Rivit.Mitoita(0, 0);
    t.Rivit[0].Teksti1 = kohdat[i].Rivi;
    t.Rivit[0].Teksti3 = kohdat[i].Vihje;
    t.Rivit[0].Teksti4 = kohdat[i].Ääni;
    t.Luku1 = kohdat[i].Laji;
    // Without accepted answers Tekstikoodit keeps its default state; otherwise it is filled from
    // 1.
    if (!kohdat[i].Hyväksytyt.empty()) {
      t.Tekstikoodit.Mitoita(1, static_cast<int>(kohdat[i].Hyväksytyt.size()));
      for (std::size_t j = 0; j < kohdat[i].Hyväksytyt.size(); ++j)
        t.Tekstikoodit[static_cast<int>(j + 1)] = {kohdat[i].Hyväksytyt[j].first, kohdat[i].Hyväksytyt[j].second};
    }
  }
  mHarjoitukset::Ladattu_harjoitus = h;
  mHarjoitukset::Nykyinen_alityyppi = alityyppi;
}

}  // namespace dialogitesti
