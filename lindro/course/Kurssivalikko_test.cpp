// The menus' rules: grades, results, trophies, texts, numbers and places.
#include "lindro/course/Kurssivalikko.h"

#include "engine/menu/mValikkoMain.h"
#include "engine/scoring/Oppilastulokset.h"
#include "lindro/course/Kurssihakemisto.h"

#include <gtest/gtest.h>

namespace {

// Sets a small grade scale in the shared tables: T up to 49, H up to 69, K up to 89 and E up to
// 100. Element 0 is a filler, as the lookup starts at 1.
struct Kurssivalikkotesti : ::testing::Test {
  void SetUp() override {
    mValikkoMain::Arvosanarajat = {0, 49, 69, 89, 100};
    mValikkoMain::Arvosanat = {QString(), QStringLiteral("T"), QStringLiteral("H"), QStringLiteral("K"),
                               QStringLiteral("E")};
  }
  // The tests write straight into these globals, so all of them are emptied here, also those that
  // only one test fills.
  void TearDown() override {
    mValikkoMain::Arvosanarajat.clear();
    mValikkoMain::Arvosanat.clear();
    mYleisetTolp::Oppilastulokset = {};
    modEAAspecial::Kurssitaulukko = {};
  }
};

TEST_F(Kurssivalikkotesti, GradeIsTheFirstLimitReached) {
  EXPECT_EQ(Kurssivalikko::Arvosana(0), QStringLiteral("T"));
  // 70 is past the limit 69, so the next limit, 89, decides.
  EXPECT_EQ(Kurssivalikko::Arvosana(70), QStringLiteral("K"));
  // Above the last limit no grade fits.
  EXPECT_EQ(Kurssivalikko::Arvosana(101), QString());
}

TEST_F(Kurssivalikkotesti, TrophyNeedsAllTwentyAndAGoodAverage) {
  struct Tapaus {
    std::vector<std::int32_t> tulokset;
    QString pokaali;
  };
  const std::vector<std::int32_t> parilliset(20, 90);
  std::vector<std::int32_t> yksi_puuttuu(20, 100);
  // One result of 0 leaves 19 done, so the trophy is refused although the average of those done is
  // 100.
  yksi_puuttuu[7] = 0;
  // 19 x 70 + 89 = 1419, average 70.95 -> 71.
  std::vector<std::int32_t> kolmas(20, 70);
  // The average reaches 71 only through this one result; the last case, twenty times 69, stays
  // just under the lowest trophy limit.
  kolmas[0] = 89;
  for (const Tapaus& t : {Tapaus{parilliset, QStringLiteral("Pokaali1.jpg")}, {yksi_puuttuu, QString()},
                          {std::vector<std::int32_t>(20, 80), QStringLiteral("Pokaali2.jpg")},
                          {kolmas, QStringLiteral("Pokaali3.jpg")}, {std::vector<std::int32_t>(20, 69), QString()}})
    EXPECT_EQ(Kurssivalikko::Pokaali(Kurssivalikko::Tilasto(t.tulokset)), t.pokaali);
}

TEST_F(Kurssivalikkotesti, ResultsRoundHalvesToEven) {
  modEAAspecial::Kurssitaulukko[1][1][1].Numero = 1;
  modEAAspecial::Kurssitaulukko[1][1][2].Numero = 2;
  // Indexed by exercise number: 0.5 rounds to 0 and 1.5 to 2, both to the even neighbour.
  mYleisetTolp::Oppilastulokset.Harjoitustulokset = {0, 0.5, 1.5};
  EXPECT_EQ(Kurssivalikko::Tulos(1), 0);
  EXPECT_EQ(Kurssivalikko::Tulos(2), 2);
  // 99 is past the end of the three stored results.
  EXPECT_EQ(Kurssivalikko::Tulos(99), 0);
  // Exercise 1 rounds to 0 and so counts as not done, and the unset cells lead to the 0 in element
  // 0. Only exercise 2 is left, with its 2 as the average.
  const Kurssivalikko::Jakson_tilasto t = Kurssivalikko::Tilasto(1, 1);
  EXPECT_EQ(t.Tehdyt, 1);
  EXPECT_EQ(t.Keskiarvo, 2);
}

TEST_F(Kurssivalikkotesti, InfoLines) {
  // The result 0 must show as a dash, and "L/K y" must turn into a capital Y.
  const QString harjoitus = Kurssivalikko::Harjoituksen_infoteksti(QStringLiteral("Eläimet"),
                                                                   QStringLiteral("L/K ymmärtäminen"), 0);
  EXPECT_EQ(harjoitus, QStringLiteral("#n000Harjoitus: #K100¤Eläimet¤#n000   Tyyppi: #o100Ymmärtäminen#n000   "
                                      "Arvosana: #v100-"));
  // With nothing done the grade "K" passed in is not shown. "#v1000" is the code "#v100" followed
  // by the text "0".
  EXPECT_EQ(Kurssivalikko::Jakson_infoteksti(2, QStringLiteral("K"), 0),
            QStringLiteral("#n000Valikko: #o100¤Jakso 2¤#n000   Arvosana: #v1000#n000   Tehty: #v1000#n000 / 20 harjoitusta."));
}

TEST_F(Kurssivalikkotesti, NumbersNamesAndPlaces) {
  EXPECT_EQ(Kurssivalikko::Tietoiskun_numero(1, 1), 361);
  EXPECT_EQ(Kurssivalikko::Tietoiskun_numero(2, 3), 366);
  EXPECT_EQ(Kurssivalikko::Tietoiskun_numero(6, 3), 378);
  // Section 4 is outside the three the numbering covers.
  EXPECT_EQ(Kurssivalikko::Tietoiskun_numero(2, 4), 0);
  EXPECT_EQ(Kurssivalikko::Jaksokuva(1, 1), QStringLiteral("Ruotsi01.jpg"));
  EXPECT_EQ(Kurssivalikko::Jaksokuva(6, 3), QStringLiteral("Ruotsi18.jpg"));
  EXPECT_EQ(Kurssivalikko::Jakson_sanat(QStringLiteral("Perhe 2")), QStringList{QStringLiteral("Perhe 2")});
  // Joining removes an element during the loop, so two numbers in one name check that the second
  // is still found.
  EXPECT_EQ(Kurssivalikko::Jakson_sanat(QStringLiteral("Osa 1 ja 3")),
            (QStringList{QStringLiteral("Osa 1"), QStringLiteral("ja 3")}));
  // One case for each length: empty, one, two, and more than three characters.
  for (const auto& [sisään, ulos] : std::vector<std::pair<QString, QString>>{
           {QString(), QStringLiteral("   ")}, {QStringLiteral("K"), QStringLiteral(" K ")},
           {QStringLiteral("K+"), QStringLiteral(" K+")}, {QStringLiteral("Hyvä"), QStringLiteral("Hyvä")}})
    EXPECT_EQ(Kurssivalikko::Kolmimerkkinen(sisään), ulos);
  // The ring runs clockwise from the top left corner.
  const QPointF eka = Kurssivalikko::Renkaan_paikka(1, 800, 600), kuudes = Kurssivalikko::Renkaan_paikka(6, 800, 600);
  const QPointF kymmenes = Kurssivalikko::Renkaan_paikka(10, 800, 600);
  const QPointF kuudestoista = Kurssivalikko::Renkaan_paikka(16, 800, 600);
  // For this area buttons 1 and 6 are at x 30 and 680, both at y 25.
  EXPECT_LT(eka.x(), kuudes.x());
  EXPECT_DOUBLE_EQ(eka.y(), kuudes.y());
  // Buttons 6 and 10 close the right side, at y 25 and 417.
  EXPECT_DOUBLE_EQ(kymmenes.x(), kuudes.x());
  EXPECT_GT(kymmenes.y(), kuudes.y());
  // Button 16 ends the bottom row straight under button 1.
  EXPECT_DOUBLE_EQ(kuudestoista.x(), eka.x());
}

}  // namespace
