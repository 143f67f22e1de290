#pragma once
// What the games' tests share: an exercise of words as the launcher loads
// it, and the bytes of a big picture's placement file.
#include "engine/scoring/mHarjoitukset.h"
#include "lindro/games/mIsokuva.h"

#include <array>
#include <vector>

namespace pelitesti {

// Item i: the word, its two forms (word + "en", word + "ar"), clip
// ensimmäinen_ääni + i and the translation "suomeksi " + word.
inline HarjoitusTiedostoTietue Harjoitus(const std::vector<QString>& sanat, int ensimmäinen_ääni = 21) {
  HarjoitusTiedostoTietue h;
  h.Tehtävät.Mitoita(0, static_cast<int>(sanat.size()));
  for (std::size_t i = 0; i < sanat.size(); ++i) {
    TehtäväTietue& t = h.Tehtävät[static_cast<int>(i) + 1];
    const QString& s = sanat[i];
    t.Rivit.Mitoita(0, 0);
    t.Rivit[0] = {s, s + QStringLiteral("en"), s + QStringLiteral("ar"),
                  QString::number(ensimmäinen_ääni + static_cast<int>(i)), QString(), 0};
    t.Teksti = QStringLiteral("suomeksi ") + s;
  }
  return h;
}

// Records of five little-endian doubles each, as the placement file holds them.
inline QByteArray Kuvakohtatiedosto(const std::vector<std::array<double, 5>>& tietueet) {
  std::vector<KuvakohtaTietue> kohdat;
  for (const auto& t : tietueet) kohdat.push_back({t[0], t[1], t[2], t[3], t[4]});
  return mIsokuva::Kirjoita_sijainnit(kohdat);
}

}  // namespace pelitesti
