// The demo's scoring table gives every exercise of Lindro's course table a
// row for its type, kind and level: wrong answers and helps cost points in
// every exercise, as the score event takes them from the table.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mYleinen.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Lindron_pisteytystaulu = Lindron_demokulku;

struct Tapahtumat {
  std::int16_t tyyppi, laji;
  int kohtia;
  int apuja;    // one help each on items 1..apuja
  int vääriä;   // wrong answers on the last item
};

// The run's score, every item solved after the events, by the score event.
float Pisteet(const Tapahtumat& t) {
  mHarjoitukset::Nykyinen_tyyppi = t.tyyppi;
  mHarjoitukset::Nykyinen_alityyppi = t.laji;
  mHarjoitukset::Nykyinen_taso = 1;
  EXPECT_TRUE(mYleisetTolp::Alusta_pistepaikat(static_cast<std::int16_t>(t.kohtia)));
  bool sakotetaan = true;
  float paino = 100.0F;
  for (int k = 1; k <= t.apuja; ++k) mPisteytys::Päivitä_pisteet(std::int16_t(k), 4, sakotetaan, paino);
  for (int i = 0; i < t.vääriä; ++i)
    mPisteytys::Päivitä_pisteet(std::int16_t(t.kohtia), 3, sakotetaan, paino);
  for (int k = 1; k <= t.kohtia; ++k) mPisteytys::Päivitä_pisteet(std::int16_t(k), 7, sakotetaan, paino);
  return mPisteytys::Pistepaikat[0].Ansaitut;
}

// The score by the event's rule: each item's share 100 / n, less the
// table's help per cent of it once per helped item and the wrong-answer
// per cent of it for each wrong answer.
double Odotetut(const Tapahtumat& t, double apu, double väärä) {
  const double osuus = 100.0 / t.kohtia;
  return osuus * (t.kohtia - t.apuja * apu - t.vääriä * väärä);
}

TEST_F(Lindron_pisteytystaulu, virheet_ja_avut_maksavat_jokaisessa_harjoituksessa) {
  mMain::Main();
  Kirjaudu();
  // Every exercise of the course table, opened by the launcher, finds its
  // row: the windows are stood in for by one that reads the penalties.
  int avattuja = 0;
  for (std::int16_t tyyppi = 1; tyyppi <= 18; ++tyyppi)
    mValikkoMain::Rekisteröi_harjoitusikkuna(tyyppi, [&avattuja](const HarjoitusKohtaTietue& kohta) {
      ++avattuja;
      const std::string nimi = kohta.Otsikko.toStdString() + " " + kohta.Tyyppinimi.toStdString();
      EXPECT_GT(mPisteytys::Hae_sakkoprosentti(3), 0.0F) << nimi;
      EXPECT_GT(mPisteytys::Hae_sakkoprosentti(4), 0.0F) << nimi;
    });
  for (int jakso = 1; jakso <= 3; ++jakso)
    for (int e = 1; e <= 20; ++e) {
      mYleinen::Nykyinen_jakso = std::int16_t(jakso);
      mValikkoMain::Käynnistä_harjoitus(Kurssivalikko::Harjoitusnumero(1, jakso, e), u"Hip hei"_s);
    }
  EXPECT_EQ(avattuja, 60);
  // The four runs of the pupil: sentence dictation with 11 helps and 2
  // wrong answers, sentence pictures with one wrong answer, a dialogue with
  // one wrong answer and 3 helps, which-one with one wrong and 6 helps.
  for (const Tapahtumat& t : {Tapahtumat{3, 2, 12, 11, 2}, Tapahtumat{12, 2, 12, 0, 1}, Tapahtumat{17, 1, 8, 3, 1},
                              Tapahtumat{14, 1, 6, 6, 1}}) {
    const float saatu = Pisteet(t);
    EXPECT_NEAR(saatu, Odotetut(t, 0.15, 0.20), 0.01) << t.tyyppi << "/" << t.laji;
    EXPECT_LT(std::lround(saatu), 100) << t.tyyppi << "/" << t.laji;
  }
}

}  // namespace
