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

TEST_F(Kurssihakemisto, ANinthSectionIsLeftOut) {
  Kurssit({9});
  EXPECT_EQ(mValikkoMain::Kurssit[1].Jaksoja, 8);
}

TEST(Kurssitaulu, RecordsGoToTheirCellsCourseFastest) {
  std::vector<HarjoitusKohtaTietue> tietueet(3);
  tietueet[0].Otsikko = QStringLiteral("ensimmäinen");
  tietueet[1].Otsikko = QStringLiteral("Eläimet");
  tietueet[1].Numero = 61;
  tietueet[2].Numero = 121;
  const QByteArray tavut = modEAAspecial::Kirjoita_kurssitaulu(tietueet);
  const auto luetut = modEAAspecial::Lue_kurssitaulu(tavut);
  ASSERT_EQ(luetut.size(), 360u);
  const auto kohdat = modEAAspecial::Harjoituskohdat_tietueista(luetut);
  ASSERT_EQ(kohdat.size(), 506u);
  EXPECT_EQ(kohdat[61].Otsikko, QStringLiteral("Eläimet"));
  EXPECT_EQ(kohdat[121].Numero, 121);
  EXPECT_EQ(kohdat[1].Otsikko, QStringLiteral("ensimmäinen"));
  EXPECT_TRUE(kohdat[0].Otsikko.isEmpty());
  modEAAspecial::Täytä_kurssitaulukko(kohdat);
  EXPECT_EQ(modEAAspecial::Kurssitaulukko[2][1][1].Otsikko, QStringLiteral("Eläimet"));
}

TEST(Kurssitaulu, AShortFileLeavesTheRestEmptyAndACutRecordIsRefused) {
  std::vector<HarjoitusKohtaTietue> yksi(1);
  yksi[0].Otsikko = QStringLiteral("yksi");
  const QByteArray kaikki = modEAAspecial::Kirjoita_kurssitaulu(yksi);
  // Only the first record's bytes.
  const QByteArray lyhyt = kaikki.left(2 + 0 + 2 + 0 + 2 + 4 + 2 + 2 + 0 + 2 + 0 + 8 + 2);
  const auto luetut = modEAAspecial::Lue_kurssitaulu(lyhyt);
  EXPECT_EQ(luetut[0].Otsikko, QStringLiteral("yksi"));
  EXPECT_TRUE(luetut[1].Otsikko.isEmpty());
  EXPECT_THROW(modEAAspecial::Lue_kurssitaulu(lyhyt.left(5)), platform::RecordFormatError);
  EXPECT_THROW(modEAAspecial::Lue_kurssitaulu(kaikki + QByteArray(1, 'x')), platform::RecordFormatError);
}

}  // namespace
