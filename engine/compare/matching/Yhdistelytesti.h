#pragma once
// Exercise sets built in memory for the matching tests, loaded as the
// launcher leaves them in mHarjoitukset::Ladattu_harjoitus.
#include "engine/compare/matching/mYhdistely.h"
#include "engine/scoring/Pisteytystesti.h"

namespace yhdistelytesti {

// One gap row: the word, its hint, its clip-number text, its base form.
struct Rivi {
  QString sana;
  QString vihje;
  QString ääni;
  QString perusmuoto;
};

struct Kohta {
  QString lause;
  QString merkitty;
  std::vector<Rivi> rivit;
  std::int16_t sarjalippu = 0;
  QString lauseen_ääni;
};

inline HarjoitusTiedostoTietue Harjoitus(const std::vector<Kohta>& kohdat,
                                         const QString& tyyppi = QStringLiteral("yhdistely")) {
  HarjoitusTiedostoTietue h;
  h.Otsikko.Tyyppinimi = tyyppi;
  h.Otsikko.Teksti2 = QStringLiteral("Verbin muodot");
  h.Otsikko.Aiheet = Taulukko<TekstipariTietue>(0, {{QStringLiteral("3.1"), QStringLiteral("a")}});
  std::vector<TehtäväTietue> tehtävät(1);
  for (const Kohta& k : kohdat) {
    TehtäväTietue t;
    std::vector<TehtäväriviTietue> rivit;
    for (const Rivi& r : k.rivit) rivit.push_back({r.sana, r.vihje, QString(), r.ääni, r.perusmuoto, 0});
    t.Rivit = Taulukko(0, rivit);
    t.Tehtäväteksti = {k.lause, k.merkitty, QStringLiteral("vihje: ") + k.lause, k.lauseen_ääni};
    t.Teksti = QStringLiteral("suomeksi");
    t.Luku3 = k.sarjalippu;
    t.Parit = Taulukko<TekstipariTietue>(0, {{QStringLiteral("3.2"), QString()}});
    tehtävät.push_back(t);
  }
  h.Tehtävät = Taulukko(0, tehtävät);
  return h;
}

class Yhdistelyympäristö : public Pisteytystesti {
protected:
  void SetUp() override {
    Pisteytystesti::SetUp();
    mYhdistely::Nollaa();
  }
  void TearDown() override {
    mYhdistely::Nollaa();
    Pisteytystesti::TearDown();
  }

  // Loads the set with score slots for every item, as the exercise-set
  // reader leaves them.
  static bool Lataa(const HarjoitusTiedostoTietue& h) {
    mHarjoitukset::Ladattu_harjoitus = h;
    mYleisetTolp::Alusta_pistepaikat(static_cast<std::int16_t>(h.Tehtävät.Alkiot.size() - 1), {});
    return mYhdistely::Lataa_yhdistely(mYhdistely::Harjoitusnumero, 0);
  }
};

}  // namespace yhdistelytesti
