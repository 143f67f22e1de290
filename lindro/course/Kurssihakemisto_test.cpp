// The course index, the running numbers over courses and the course table
// in its count-less form.
#include "lindro/course/Kurssihakemisto.h"

#include "platform/files/records.h"

#include <gtest/gtest.h>

namespace {

struct Kurssihakemisto : ::testing::Test {
  void TearDown() override { mValikkoMain::Nollaa_kurssit(); }
  // Courses with the given section counts, one course line each.
  static void Kurssit(std::initializer_list<int> jaksoja) {
    QStringList rivit;
    int c = 0;
    for (int n : jaksoja) {
      rivit << QStringLiteral("%1;0;0;Kurssi %1").arg(++c);
      for (int s = 1; s <= n; ++s) rivit << QStringLiteral("Jakso %1").arg(s) + QStringLiteral(" nimi");
    }
    mValikkoMain::Lue_kurssihakemiston_rivit(rivit);
  }
};

TEST_F(Kurssihakemisto, RunningNumbersFollowTheCoursesBefore) {
  Kurssit({4, 3, 4, 4, 4, 5});
  struct Tapaus {
    int luokka, jakso, argumentti;
    int jakson_numero, harjoituksen_numero;
  };
  // Course 2, section 3: 4 + 3 = 7 and (4 + 3 - 1) x 20 + 5 = 125; course
  // 3, section 1, exercise 1: 141; the last section of course 6 is 24.
  for (const Tapaus& t : {Tapaus{2, 3, 5, 7, 125}, {3, 1, 1, 8, 141}, {6, 5, 20, 24, 480}, {1, 1, 1, 1, 1}}) {
    mYleinen::Nykyinen_luokka = static_cast<std::int16_t>(t.luokka);
    mYleinen::Nykyinen_jakso = static_cast<std::int16_t>(t.jakso);
    EXPECT_EQ(mValikkoMain::Jakson_numero(static_cast<std::int16_t>(t.jakso)), t.jakson_numero);
    EXPECT_EQ(mValikkoMain::Harjoituksen_numero(static_cast<std::int16_t>(t.argumentti)), t.harjoituksen_numero);
  }
}

TEST_F(Kurssihakemisto, CommentsBlanksAndNumberedNamesAsTheIndexReadsThem) {
  mValikkoMain::Lue_kurssihakemiston_rivit({QStringLiteral("ennen kurssia"), QStringLiteral("; kommentti"),
                                            QStringLiteral(" 1;2;3;Kotona "), QStringLiteral(""),
                                            QStringLiteral("Perhe"), QStringLiteral("  ;ei jakso"),
                                            QStringLiteral("Koulu"), QStringLiteral("2 jakso"),
                                            QStringLiteral("9;0;0;Liian suuri"), QStringLiteral("Hukassa")});
  const KurssiTietue& yksi = mValikkoMain::Kurssit[1];
  EXPECT_EQ(yksi.Nimi, QStringLiteral("Kotona"));
  EXPECT_EQ(yksi.Arvo1, 2);
  EXPECT_EQ(yksi.Arvo2, 3);
  ASSERT_EQ(yksi.Jaksoja, 2);
  EXPECT_EQ(yksi.Jaksot[2], QStringLiteral("Koulu"));
  // "2 jakso" is a course line: course 2 with no name and no sections.
  EXPECT_EQ(mValikkoMain::Kurssit[2].Jaksoja, 0);
  EXPECT_TRUE(mValikkoMain::Kurssit[2].Nimi.isEmpty());
}

// A hex number past 32 bits, which the runtime's Val refuses, is no number:
// its line is a section name, and the index after it still reads.
TEST_F(Kurssihakemisto, ANumberTooBigForTheRuntimeIsNoNumber) {
  mValikkoMain::Lue_kurssihakemiston_rivit({QStringLiteral("1;&H123456789;0;Kurssi 1"), QStringLiteral("Jakso yksi"),
                                            QStringLiteral("&H123456789"), QStringLiteral("2;0;&HFFFFFFFFF;Kurssi 2"),
                                            QStringLiteral("Jakso kaksi")});
  EXPECT_EQ(mValikkoMain::Kurssit[1].Nimi, QStringLiteral("Kurssi 1"));
  EXPECT_EQ(mValikkoMain::Kurssit[1].Arvo1, 0);
  EXPECT_EQ(mValikkoMain::Kurssit[1].Jaksoja, 2);
  EXPECT_EQ(mValikkoMain::Kurssit[2].Nimi, QStringLiteral("Kurssi 2"));
  EXPECT_EQ(mValikkoMain::Kurssit[2].Jaksoja, 1);
}

TEST_F(Kurssihakemisto, ANinthSectionIsLeftOut) {
  Kurssit({9});
  EXPECT_EQ(mValikkoMain::Kurssit[1].Jaksoja, 8);
}

TEST(Kurssitaulu, CellsOfTheFlatTableGoToTheirCourseSectionAndExercise) {
  std::vector<HarjoitusKohtaTietue> kohdat(Kurssitaulutiedosto::Lindron_kohtia);
  kohdat[1].Otsikko = QStringLiteral("ensimmäinen");
  kohdat[61].Otsikko = QStringLiteral("Eläimet");
  kohdat[360].Numero = 360;
  modEAAspecial::Täytä_kurssitaulukko(kohdat);
  EXPECT_EQ(modEAAspecial::Kurssitaulukko[1][1][1].Otsikko, QStringLiteral("ensimmäinen"));
  EXPECT_EQ(modEAAspecial::Kurssitaulukko[2][1][1].Otsikko, QStringLiteral("Eläimet"));
  EXPECT_EQ(modEAAspecial::Kurssitaulukko[6][3][20].Numero, 360);
}

}  // namespace
