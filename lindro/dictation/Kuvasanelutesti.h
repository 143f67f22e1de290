/*
 * Turns a short list of items into a full exercise record and starts a dictation round from it. A
 * test lists its items as Kohta or takes them from Sanat; Lataa has Harjoitus build the record,
 * puts it in the global state and loads it, and the round can then be read from Kierroskohdat.
 * That state is shared by all tests, so the fixture resets it before and after each one. The fixed
 * random seed makes the draws repeatable.
 */
#pragma once
// Lindro's dictation exercises built in memory and loaded as the launcher
// leaves them in mHarjoitukset::Ladattu_harjoitus.
#include "engine/compare/mLausetarkastus.h"
#include "engine/scoring/Pisteytystesti.h"
#include "lindro/dictation/mSanelu.h"
#include "platform/text/random.h"

namespace kuvasanelutesti {

namespace ls = lindro::mSanelu;

struct Kohta {
  QString sana{};  // row text 1, or the sentence in kind 2
  QString ääni{};  // clip-number text
  std::int16_t kuva = 1;
  std::int16_t testi = 0;
  QStringList vaihtoehdot{};
  QString rivi2{}, rivi3{}, rivi5{};
};

inline HarjoitusTiedostoTietue Harjoitus(const std::vector<Kohta>& kohdat) {
  HarjoitusTiedostoTietue h;
  h.Otsikko.Tyyppinimi = QStringLiteral("Sanelu");
  // Starts with one empty record so that the items sit from index 1. The alternatives below are
  // shifted in the same way.
  std::vector<TehtäväTietue> tehtävät(1);
  for (const Kohta& k : kohdat) {
    TehtäväTietue t;
    t.Rivit = Taulukko<TehtäväriviTietue>(0, {{k.sana, k.rivi2, k.rivi3, k.ääni, k.rivi5, 0}});
    t.Tehtäväteksti = {k.sana, QString(), QStringLiteral("vihje"), k.ääni};
    std::vector<TekstikoodiTietue> v(1);
    for (const QString& a : k.vaihtoehdot) v.push_back({a, 0});
    t.Tekstikoodit = Taulukko(0, v);
    t.Teksti = QStringLiteral(" selite ");
    t.Luku1 = k.kuva;
    t.Luku3 = k.testi;
    tehtävät.push_back(t);
  }
  h.Tehtävät = Taulukko(0, tehtävät);
  return h;
}

// Sanat(2) gives "ord1" and "ord2", with clips and pictures 1 and 2.
inline std::vector<Kohta> Sanat(int n, const QString& alku = QStringLiteral("ord")) {
  std::vector<Kohta> kohdat;
  for (int i = 1; i <= n; ++i)
    kohdat.push_back({alku + QString::number(i), QString::number(i), static_cast<std::int16_t>(i)});
  return kohdat;
}

class Kuvasaneluympäristö : public Pisteytystesti {
protected:
  void SetUp() override {
    Pisteytystesti::SetUp();
    ls::Nollaa();
    mLausetarkastus::Nollaa();
    platform::vb::Randomize(11);
  }
  void TearDown() override {
    ls::Nollaa();
    mLausetarkastus::Nollaa();
    Pisteytystesti::TearDown();
  }
  static bool Lataa(const std::vector<Kohta>& kohdat, std::int16_t laji, std::int16_t testi = 0) {
    mHarjoitukset::Ladattu_harjoitus = Harjoitus(kohdat);
    mHarjoitukset::Nykyinen_tyyppi = 3;
    mHarjoitukset::Nykyinen_alityyppi = laji;
    // Only kind 2, the sentences, uses mode 2; the single-word and picture kinds share mode 1.
    ls::Sanelutila = laji == 2 ? 2 : 1;
    return ls::Lataa_sanelu(ls::Harjoituksen_numero, testi);
  }
  static QStringList Kierroksen_sanat() {
    QStringList sanat;
    for (const auto& e : ls::Kierroskohdat) sanat << e.Sana;
    return sanat;
  }
};

}  // namespace kuvasanelutesti
