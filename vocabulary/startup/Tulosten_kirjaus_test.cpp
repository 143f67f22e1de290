/*
 * Checks how answers, help and finished exercises change the score, the topic figures and the
 * averages of the session. The fixture loads three words and opens an exercise of type 12 with ten
 * items; the tests then call the recording functions and read Harjoitustila and Istunnon_tulokset.
 * Rounding, limits and duplicates get most of the cases, because the stored figures are small
 * whole numbers.
 */
#include "vocabulary/startup/Harjoitustila.h"

#include "vocabulary/startup/Sorvantatesti.h"

namespace {

using namespace Qt::StringLiterals;

class Tulosten_kirjaus : public Sorvantatesti {
protected:
  void SetUp() override {
    Sorvantatesti::SetUp();
    Aseta_sanasto({Sana(u"hund"_s, u"koira"_s, 1, 3), Sana(u"katt"_s, u"kissa"_s, 2, 3), Sana(u"bil"_s, u"auto"_s, 1, 7)});
    // The order matters: the vocabulary must be there to size Käytetyt_sanat, and the help marks
    // are enlarged afterwards because this call cuts them to one entry.
    GLOBAL::Aloita_harjoitustila(12);
    auto& h = GLOBAL::Harjoitustila;
    h.Tehtävämäärä = 10;
    h.Tehtäväpisteet = 1000;
    // Ten items numbered from 1, plus the unused entry 0.
    h.Apu_käytetty.assign(11, 0);
  }
  static const AiheTulosTietue& Aihe(int t) { return MODULE1::Istunnon_tulokset.Aiheet[std::size_t(t)]; }
};

TEST_F(Tulosten_kirjaus, vastaus_ilman_sanaa_muuttaa_vain_pisteitä) {
  MODULE1::Kirjaa_vastaus(0, 1000, -1);
  const auto& h = GLOBAL::Harjoitustila;
  EXPECT_FLOAT_EQ(h.Pisteet, 1000);
  // The ten items of the exercise are counted at its first answer, not one by one.
  EXPECT_EQ(h.Istunnon_tehtävät, 10);
  EXPECT_EQ(h.Aloitettu, -1);
  EXPECT_EQ(h.Tuloksia, -1);
  for (const AiheTulosTietue& aihe : MODULE1::Istunnon_tulokset.Aiheet) EXPECT_EQ(aihe.Yrityksiä, 0);
}

TEST_F(Tulosten_kirjaus, pisteet_eivät_laske_alle_rajan) {
  // The loss would lead to -30040, so the floor must step in.
  GLOBAL::Harjoitustila.Pisteet = -29990;
  MODULE1::Kirjaa_vastaus(0, -50, 0);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -30000);
}

TEST_F(Tulosten_kirjaus, aiheen_prosentti_pyöristetään_parilliseen) {
  // 1 of 8 is 12.5 and goes down to 12, 3 of 8 is 37.5 and goes up to 38: both to the even number.
  const std::tuple<int, int, int> tapaukset[] = {{1, 8, 12}, {3, 8, 38}, {2, 3, 67}};
  for (auto [oikein, yrityksiä, prosentti] : tapaukset) {
    // Cleared for each case, since the attempts of the former one would change the percentage.
    MODULE1::Istunnon_tulokset = {};
    for (int i = 0; i < yrityksiä; ++i) MODULE1::Kirjaa_vastaus(1, 0, i < oikein ? -1 : 0);
    EXPECT_EQ(Aihe(3).Prosentti, prosentti) << oikein << "/" << yrityksiä;
    EXPECT_EQ(Aihe(3).Oikein, oikein);
    EXPECT_EQ(Aihe(3).Yrityksiä, yrityksiä);
  }
}

TEST_F(Tulosten_kirjaus, väärä_sana_listataan_kerran_ja_enintään_51) {
  MODULE1::Kirjaa_vastaus(1, -330, 0);
  // The same word again must not take a second slot; "katt" therefore lands in slot 2.
  MODULE1::Kirjaa_vastaus(1, -330, 0);
  MODULE1::Kirjaa_vastaus(2, -330, 0);
  EXPECT_EQ(Aihe(3).Virhesanat[1], (VirhesanaTietue{u"hund"_s, 1}));
  EXPECT_EQ(Aihe(3).Virhesanat[2], (VirhesanaTietue{u"katt"_s, 2}));
  EXPECT_TRUE(Aihe(3).Virhesanat[3].Sana.isEmpty());
  EXPECT_TRUE(Aihe(3).Virhesanat[0].Sana.isEmpty());

  std::vector<SanaTietue> sanat;
  // Topic 7 has no wrong words yet, so the 52 different ones meet an empty list.
  for (int i = 1; i <= 52; ++i) sanat.push_back(Sana(u"ord%1"_s.arg(i), u"sana"_s, 1, 7));
  Aseta_sanasto(sanat);
  for (int i = 1; i <= 52; ++i) MODULE1::Kirjaa_vastaus(static_cast<std::int16_t>(i), 0, 0);
  // The 52nd word finds no slot, yet its attempt is still counted.
  EXPECT_EQ(Aihe(7).Virhesanat[51].Sana, u"ord51"_s);
  EXPECT_EQ(Aihe(7).Yrityksiä, 52);
}

TEST_F(Tulosten_kirjaus, apu_vähennetään_kerran_tehtävää_kohden) {
  for (int i = 0; i < 3; ++i) MODULE1::Vähennä_avusta(-400, 2);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -400);
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Apuja, 1);
  // Another item has its own mark, so its help is charged anew.
  MODULE1::Vähennä_avusta(-400, 3);
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Apuja, 2);
}

TEST_F(Tulosten_kirjaus, apu_ensimmäisenä_aloittaa_mutta_ei_tee_tuloksia) {
  MODULE1::Vähennä_avusta(-400, 1);
  EXPECT_EQ(GLOBAL::Harjoitustila.Istunnon_tehtävät, 10);
  EXPECT_EQ(GLOBAL::Harjoitustila.Tuloksia, 0);
  MODULE1::Vähennä_avusta(-400, 2);
  // The second help finds the exercise already begun and must not add ten more items.
  EXPECT_EQ(GLOBAL::Harjoitustila.Istunnon_tehtävät, 10);
}

TEST_F(Tulosten_kirjaus, vastaus_avun_jälkeen_tekee_tuloksia) {
  // The results of the run are saved at the end only when Tuloksia is set.
  MODULE1::Vähennä_avusta(-400, 1);
  // Help has already begun the exercise, so this answer must set Tuloksia without counting the
  // items again.
  MODULE1::Kirjaa_vastaus(1, 1000, -1);
  EXPECT_EQ(GLOBAL::Harjoitustila.Tuloksia, -1);
  EXPECT_EQ(GLOBAL::Harjoitustila.Istunnon_tehtävät, 10);
}

TEST_F(Tulosten_kirjaus, tehtävän_prosentti_pisteistä) {
  // The pairs lie on both sides of the rounding limits: 9951 is 99.51 % and becomes 100, 9949 is
  // 99.49 % and becomes 99. A negative score is held at 0.
  const std::pair<int, int> tapaukset[] = {{10000, 100}, {9951, 100}, {9949, 99}, {50, 1}, {49, 0}, {-500, 0}};
  for (auto [pisteet, prosentti] : tapaukset) {
    MODULE1::Istunnon_tulokset = {};
    MODULE1::Kirjaa_tehtävän_tulos(12, static_cast<std::int16_t>(pisteet));
    // With a single result the average is the percentage itself.
    EXPECT_EQ(MODULE1::Istunnon_tulokset.Keskiarvo, prosentti) << pisteet;
    EXPECT_EQ(MODULE1::Istunnon_tulokset.Tehtäviä, 1) << pisteet;
    EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[11].Keskiarvo, prosentti) << pisteet;
    EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[11].Määrä, 1) << pisteet;
  }
}

TEST_F(Tulosten_kirjaus, nolla_pistettä_ei_kirjata) {
  MODULE1::Kirjaa_tehtävän_tulos(12, 0);
  EXPECT_EQ(MODULE1::Istunnon_tulokset, TulosTietue{});
}

TEST_F(Tulosten_kirjaus, keskiarvot_pyöristetään_parilliseen) {
  MODULE1::Kirjaa_tehtävän_tulos(1, 10000);
  MODULE1::Kirjaa_tehtävän_tulos(2, 6700);
  // The common average joins both types: 100 and 67 give 83.5, rounded to 84.
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Keskiarvo, 84);
  MODULE1::Istunnon_tulokset = {};
  MODULE1::Kirjaa_tehtävän_tulos(1, 5000);
  MODULE1::Kirjaa_tehtävän_tulos(1, 5100);
  // 50 and 51 give 50.5, which goes to the even 50.
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Keskiarvo, 50);
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[0].Keskiarvo, 50);
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[0].Määrä, 2);
}

TEST_F(Tulosten_kirjaus, pitkä_istunto_kirjaa_yhä_keskiarvot) {
  // 400 exercises at 100 % take the running sum past 16 bits.
  for (int i = 0; i < 400; ++i) MODULE1::Kirjaa_tehtävän_tulos(5, 10000);
  MODULE1::Kirjaa_tehtävän_tulos(5, 5000);
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tehtäviä, 401);
  // (400 * 100 + 50) / 401 is about 99.9, so the average stays at 100.
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Keskiarvo, 100);
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[4].Määrä, 401);
}

}  // namespace

namespace {

// Inherits the opened exercise of type 12, whose results are read from entry 11.
class Tehtävän_pysäytys : public Tulosten_kirjaus {};

TEST_F(Tehtävän_pysäytys, kirjaa_pyöristetyn_tuloksen_ja_pysäyttää_kellon) {
  int pysäytyksiä = 0;
  GLOBAL::Lopetuskellon_pysäytys = [&] { ++pysäytyksiä; };
  GLOBAL::Harjoitustila.Pisteet = 8450.5f;
  GLOBAL::Pysäytä_tehtävä();
  // The callback refers to a local counter, so it must be removed before the test returns.
  GLOBAL::Lopetuskellon_pysäytys = nullptr;
  EXPECT_EQ(pysäytyksiä, 1);
  // 8450.5 is first rounded to 8450 points; that is 84.5 %, which goes up to 85.
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[11].Keskiarvo, 85);
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tehtäviä, 1);
}

}  // namespace
