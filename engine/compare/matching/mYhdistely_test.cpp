// The matching items: loading from the exercise set, the sentence with
// blanks, the answer text, the clips and the small shared services.
#include "engine/compare/matching/Yhdistelytesti.h"

#include "platform/testsupport/testhelpers.h"
#include "platform/text/vbnumbers.h"

namespace {

using namespace Qt::StringLiterals;
using namespace yhdistelytesti;
using testsupport::asciiTestName;

class Lataus : public Yhdistelyympäristö {};

// The first load fills the tables, so the second one shows that Lataa_yhdistely empties them
// before it looks at the type. The one record left is the empty element 0.
TEST_F(Lataus, muu_tyyppi_jättää_taulut_tyhjiksi) {
  EXPECT_TRUE(Lataa(Harjoitus({{u"Hän on kotona."_s, u"Hän (1) kotona."_s, {{u"on"_s}}}})));
  EXPECT_FALSE(Lataa(Harjoitus({{u"Hän on kotona."_s, u"Hän (1) kotona."_s, {{u"on"_s}}}}, u"sanelu"_s)));
  EXPECT_EQ(mYhdistely::Yhdistelykohdat.size(), 1u);
  EXPECT_TRUE(mYhdistely::Aihe.isEmpty());
  EXPECT_EQ(mYhdistely::Aiheet.Yläraja(), 0);
}

// The type name is lower-cased before the comparison but not trimmed, so a trailing space makes it
// another type.
TEST_F(Lataus, tyyppinimi_pienillä_kirjaimilla) {
  EXPECT_TRUE(Lataa(Harjoitus({{u"Hän on kotona."_s, u"Hän (1) kotona."_s, {{u"on"_s}}}}, u"Yhdistely"_s)));
  EXPECT_FALSE(Lataa(Harjoitus({{u"Hän on kotona."_s, u"Hän (1) kotona."_s, {{u"on"_s}}}}, u"yhdistely "_s)));
}

// The flagged middle item is skipped before it gets a number, so the third sentence moves up to
// item 2.
TEST_F(Lataus, harjoitusjoukko_jättää_sarjaliputetut_pois_järjestyksessä) {
  ASSERT_TRUE(Lataa(Harjoitus({{u"Jag är här."_s, u"Jag (1) här."_s, {{u"är"_s, u"olla"_s, u"12"_s, u"vara"_s}}},
                               {u"Du har tid."_s, u"Du (1) tid."_s, {{u"har"_s}}, 1},
                               {u"Vi bor här."_s, u"Vi (1) här."_s, {{u"bor"_s}}}})));
  // ASSERT stops the test here on a wrong count; the lines below index items 1 and 2 directly.
  ASSERT_EQ(mYhdistely::Kohtien_lkm, 2);
  const auto& kohdat = mYhdistely::Yhdistelykohdat;
  // With a single gap the answer is the word itself, and the marker's place in the sentence is not
  // consulted.
  EXPECT_EQ(kohdat[1].Vastaus, u"är"_s);
  EXPECT_EQ(kohdat[2].Vastaus, u"bor"_s);
  EXPECT_EQ(kohdat[1].Aukkolause, u"Jag _____ här."_s);
  EXPECT_EQ(kohdat[1].Kokonainen_lause, u"Jag är här."_s);
  EXPECT_EQ(kohdat[1].Vihje, u"vihje: Jag är här."_s);
  EXPECT_EQ(kohdat[1].Suomennos, u"suomeksi"_s);
  const AukkoriviTietue& rivi = kohdat[1].Aukot.at(0);
  EXPECT_EQ(rivi.Vihje, u"olla"_s);
  EXPECT_EQ(rivi.Sanan_ääni, 12);
  EXPECT_EQ(rivi.Perusmuoto, u"vara"_s);
  EXPECT_TRUE(rivi.Teksti2.isEmpty());
  EXPECT_EQ(kohdat[1].Aukkojen_lkm, 1);
  EXPECT_EQ(kohdat[1].Kohdan_aiheet.Alkiot.at(0).Teksti1, u"3.2"_s);
  EXPECT_EQ(mYhdistely::Aihe, u"Verbin muodot"_s);
  EXPECT_EQ(mYhdistely::Aiheet.Alkiot.at(0).Teksti1, u"3.1"_s);
  // Every slot, slot 0 too, takes the share of two items.
  for (const PistePaikkaTietue& paikka : mPisteytys::Pistepaikat) EXPECT_FLOAT_EQ(paikka.Jäljellä, 50.0f);
}

// The two topic lists end up empty in different ways. The exercise's own list was dimensioned 0 to
// 0 by Alusta_yhdistely and so holds one blank element, while the item's list was never
// dimensioned and holds none.
TEST_F(Lataus, lindron_kohdissa_ei_kielioppiaiheita) {
  mTuote::Nykyinen = Tuote::Lindro;
  ASSERT_TRUE(Lataa(Harjoitus({{u"Jag är här."_s, u"Jag (1) här."_s, {{u"är"_s}}}})));
  EXPECT_TRUE(mYhdistely::Aiheet.Alkiot.at(0).Teksti1.isEmpty());
  EXPECT_TRUE(mYhdistely::Yhdistelykohdat[1].Kohdan_aiheet.Alkiot.empty());
}

// Leaving out the only item is not a failed load: the result is still true, and the division 100 /
// n is skipped, so slot 1 keeps its 100.
TEST_F(Lataus, ilman_kohtia_pisteosuudet_jäävät) {
  ASSERT_TRUE(Lataa(Harjoitus({{u"Du har tid."_s, u"Du (1) tid."_s, {{u"har"_s}}, 1}})));
  EXPECT_EQ(mYhdistely::Kohtien_lkm, 0);
  ASSERT_EQ(mPisteytys::Pistepaikat.size(), 2u);
  EXPECT_FLOAT_EQ(mPisteytys::Pistepaikat[1].Jäljellä, 100.0f);
}

// One sentence with markers and the words for its gaps. The number of words, not of markers,
// decides how many gaps the loader handles, which is what lets a case leave a marker out.
struct Aukkotapaus {
  const char* nimi;
  QString merkitty;
  QStringList sanat;
  QString aukkolause;
  QString vastaus;
};

class Aukot : public Yhdistelyympäristö, public testing::WithParamInterface<Aukkotapaus> {};

// The answer follows from where each marker stands in the marked sentence. In "(1) är (2)." marker
// 1 is at position 1, so the answer starts as "Det"; marker 2 is at 8, so a space and "bra" are
// added. In "Jag (1) (2) hem." the markers are at 5 and 9, both past 4, so each word gets a space
// before it, the first one too.
TEST_P(Aukot, aukkolause_ja_vastaus) {
  const Aukkotapaus& t = GetParam();
  std::vector<Rivi> rivit;
  for (const QString& s : t.sanat) rivit.push_back({s});
  ASSERT_TRUE(Lataa(Harjoitus({{u"lause"_s, t.merkitty, rivit}})));
  EXPECT_EQ(mYhdistely::Yhdistelykohdat[1].Aukkolause, t.aukkolause);
  EXPECT_EQ(mYhdistely::Yhdistelykohdat[1].Vastaus, t.vastaus);
}

// Blanks are joined by looking three characters back from a marker. "Jag (1) (2) hem." first
// becomes "Jag _____ (2) hem."; marker 2 is now at position 11 and position 8 is an underscore, so
// the marker is dropped and the double space it leaves shrinks to one. In the case with a missing
// marker 2 the search gives 0, so the sentence stays as it is, while the answer starts again from
// "gått".
INSTANTIATE_TEST_SUITE_P(
    Tapaukset, Aukot,
    testing::Values(
        Aukkotapaus{"yksi_aukko", u"Hän (1) kotona."_s, {u"on"_s}, u"Hän _____ kotona."_s, u"on"_s},
        Aukkotapaus{"vierekkäiset_merkit_yhteen_aukkoon", u"Jag (1) (2) hem."_s, {u"har"_s, u"gått"_s},
                    u"Jag _____ hem."_s, u" har gått"_s},
        Aukkotapaus{"kiinni_olevat_merkit", u"(1)(2) nu."_s, {u"Kom"_s, u"in"_s}, u"_____ nu."_s, u"in"_s},
        Aukkotapaus{"merkki_alussa_ei_välilyöntiä", u"(1) är (2)."_s, {u"Det"_s, u"bra"_s}, u"_____ är _____."_s,
                    u"Det bra"_s},
        Aukkotapaus{"puuttuva_merkki_aloittaa_alusta", u"Jag (1) hem."_s, {u"har"_s, u"gått"_s}, u"Jag _____ hem."_s,
                    u"gått"_s},
        Aukkotapaus{"ei_aukkoja", u"Hej då."_s, {}, u"Hej då."_s, QString()}),
    [](const testing::TestParamInfo<Aukkotapaus>& i) { return asciiTestName(i.param.nimi); });

TEST(Poista_loppuvälimerkki, yksi_merkki_argumenttiin_ja_tulokseen) {
  const std::vector<std::pair<QString, QString>> tapaukset{
      {u"talo."_s, u"talo"_s}, {u"..."_s, u".."_s}, {QString(), QString()}, {u"Ja?!"_s, u"Ja?"_s},
      {u"hej,"_s, u"hej"_s},   {u"hej;"_s, u"hej;"_s}};
  for (const auto& [sana, odotettu] : tapaukset) {
    // The function shortens its argument in place, so each case works on its own copy, and both
    // the returned text and the changed argument are checked.
    QString argumentti = sana;
    EXPECT_EQ(mYhdistely::Poista_loppuvälimerkki(argumentti), odotettu) << sana.toStdString();
    EXPECT_EQ(argumentti, odotettu);
  }
}

// Halves go to the even neighbour, so 3.5 gives 4 but 2.5 gives 2. 99999 lies above 32767 and
// turns into 0 instead of wrapping, while -3 is in range and is kept.
TEST(Numero_tekstistä, alkava_luku_pyöristettynä_parilliseen) {
  const std::vector<std::pair<QString, int>> tapaukset{{u"12abc"_s, 12}, {u"3.5"_s, 4},     {u"2.5"_s, 2},
                                                       {QString(), 0},   {u"abc"_s, 0},     {u"99999"_s, 0},
                                                       {u" 7"_s, 7},     {u"1e99999"_s, 0}, {u"-3"_s, -3}};
  for (const auto& [teksti, odotettu] : tapaukset)
    EXPECT_EQ(mYhdistely::Numero_tekstistä(teksti), odotettu) << teksti.toStdString();
}

class Leikkeet : public Yhdistelyympäristö {};

// In item 1 the second word has no clip, so the list ends after clip 5, whose flag stays 0 because
// it is not the last word's; clip 7 is never reached. Item 3 has no word clip, but a clip given by
// the caller replaces the lookup and succeeds.
TEST_F(Leikkeet, sanat_ensimmäiseen_puuttuvaan_asti) {
  ASSERT_TRUE(Lataa(Harjoitus({{u"a b c"_s, u"(1) (2) (3)"_s, {{u"a"_s, {}, u"5"_s}, {u"b"_s}, {u"c"_s, {}, u"7"_s}}},
                               {u"a b"_s, u"(1) (2)"_s, {{u"a"_s, {}, u"5"_s}, {u"b"_s, {}, u"6"_s}}},
                               {u"a"_s, u"(1)"_s, {{u"a"_s}}, 0, u"9"_s}})));
  EXPECT_EQ(mYhdistely::Sanojen_leikkeet(1, 0), std::make_pair(std::vector<Jonoleike>{{5, 0}}, false));
  EXPECT_EQ(mYhdistely::Sanojen_leikkeet(2, 0), std::make_pair(std::vector<Jonoleike>{{5, 0}, {6, 1}}, true));
  EXPECT_EQ(mYhdistely::Sanojen_leikkeet(3, 0), std::make_pair(std::vector<Jonoleike>{}, false));
  EXPECT_EQ(mYhdistely::Sanojen_leikkeet(3, 4), std::make_pair(std::vector<Jonoleike>{{4, 1}}, true));
  EXPECT_EQ(mYhdistely::Lauseen_leike(3, 0), 9);
  EXPECT_EQ(mYhdistely::Lauseen_leike(2, 0), 0);
  EXPECT_EQ(mYhdistely::Lauseen_leike(2, 3), 3);
  // The product is read at each call, not at loading, so the items loaded above serve here too.
  // Now clip 5 also carries the last-flag.
  mTuote::Nykyinen = Tuote::Lindro;
  EXPECT_EQ(mYhdistely::Sanojen_leikkeet(2, 0), std::make_pair(std::vector<Jonoleike>{{5, 1}, {6, 1}}, true));
}

TEST_F(Leikkeet, tilarivin_arvot) {
  // Format takes its decimal sign from this locale, hence the commas expected below: 33.34 is
  // shown as "33,3".
  platform::vb::setRegionalLocale(QLocale(QLocale::Finnish, QLocale::Finland));
  mPisteytys::Pistepaikat.assign(2, {});
  mPisteytys::Pistepaikat[0].Ansaitut = 33.34f;
  mYleisetTolp::Oppilastulokset.Harjoitustulokset = {0, 0, 0, 0, 0, 87.5};
  EXPECT_EQ(mYhdistely::Tilarivi(5, 2, 1, u"Aihe"_s),
            (mYhdistely::Tilarivin_arvot{u"33,3"_s, u"87,5"_s, u"2"_s, u"1"_s, u"Aihe"_s}));
  // The results table has elements 0 to 5, so exercise 9 is outside it and its best result is
  // zero.
  EXPECT_EQ(mYhdistely::Tilarivi(9, 0, 0, {}).Paras_tulos, u"0,0"_s);
  // The locale outlives the test, so it is set back for those that follow; a failing EXPECT above
  // does not leave the test early.
  platform::vb::setRegionalLocale(QLocale::system());
}

}  // namespace
