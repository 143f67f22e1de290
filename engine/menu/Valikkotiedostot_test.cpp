// The menu files, the exercise index and menu paths, the level-code test
// and the colour numbers.
#include "engine/menu/mGrafiikka.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "platform/testsupport/tempfolder.h"
#include "tools/content/formats/lines_file.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The readers leave their results in module globals, which the tests compare directly. TearDown
// therefore resets the four modules used here, or one test's grid and exercises would carry over
// into the next.
class Valikkotiedostot : public testing::Test {
protected:
  void TearDown() override {
    mValikkoMain::Nollaa();
    mHarjoitukset::Nollaa();
    mAsetukset::Nollaa();
    mMain::Nollaa();
  }
  // Column cells as (text, number, flag line) triples.
  static mYleinen::Rivit Ruudukko(int C, int R, const std::vector<std::vector<std::array<QString, 3>>>& sarakkeet) {
    // C is the index of the last column, so the caller passes C + 1 columns; nothing here checks
    // that. A column of two cells adds seven lines: its count and two triples.
    mYleinen::Rivit r{QString::number(C), QString::number(R)};
    for (const auto& sarake : sarakkeet) {
      r << QString::number(sarake.size());
      for (const auto& solu : sarake) r << solu[0] << solu[1] << solu[2];
    }
    return r;
  }
};

TEST_F(Valikkotiedostot, tasolista_rivinvaihtojen_mukaan) {
  // The closing empty string is what splitting at line breaks leaves after a final break. Four
  // strings thus give three levels, placed from index 1 after a leading 0.
  mValikkoMain::Lue_tasolista({u"3"_s, u"1"_s, u"2"_s, QString()});
  EXPECT_EQ(mValikkoMain::Tasolista, (std::vector<std::int16_t>{0, 3, 1, 2}));
  // Without the final line break the last line is not read.
  mValikkoMain::Lue_tasolista({u"3"_s, u"1"_s, u"2"_s});
  EXPECT_EQ(mValikkoMain::Tasolista, (std::vector<std::int16_t>{0, 3, 1}));
  // A line that is no number still takes its place in the list, with the value 0.
  mValikkoMain::Lue_tasolista({u"x"_s, QString()});
  EXPECT_EQ(mValikkoMain::Tasolista, (std::vector<std::int16_t>{0, 0}));
}

TEST_F(Valikkotiedostot, tyyppilista) {
  // The leading 2 is the highest index, so three types of three lines each follow. The count keeps
  // that 2 while the list holds three entries.
  mValikkoMain::Lue_tyyppilista({u"2"_s, u"aukko"_s, u"Aukko"_s, u"A"_s, u"cloze"_s, u"Cloze"_s, u"C"_s, u"Kuuntelu"_s,
                                 u"Kuuntelu"_s, u"K"_s, QString()});
  ASSERT_EQ(mValikkoMain::Harjoitustyyppitiedot.size(), 3u);
  EXPECT_EQ(mValikkoMain::Harjoitustyyppien_määrä, 2);
  EXPECT_EQ(mValikkoMain::Harjoitustyyppitiedot[1].Kurssinimi, u"cloze"_s);
  EXPECT_EQ(mValikkoMain::Harjoitustyyppitiedot[1].Tyyppinimi, u"Cloze"_s);
  EXPECT_EQ(mValikkoMain::Harjoitustyyppitiedot[2].Valikkomerkki, u"K"_s);
  // A count the lines cannot hold ends where they end.
  mValikkoMain::Lue_tyyppilista({u"30"_s, u"a"_s, u"A"_s, u"A"_s});
  // 30 was announced, but the three lines left make one entry.
  EXPECT_EQ(mValikkoMain::Harjoitustyyppitiedot.size(), 1u);
}

TEST_F(Valikkotiedostot, arvosteluasteikko) {
  // Unlike in the type list, the 2 here is the true number of limit and grade pairs. They are
  // stored from index 1, so limit 49 and grade 4 share index 1, and index 0 holds 0 and an empty
  // grade.
  mValikkoMain::Lue_arvosanat({u"Kouluarvosana"_s, u"2"_s, u"49"_s, u"4"_s, u"100"_s, u"10"_s});
  EXPECT_EQ(mValikkoMain::Arvosteluasteikon_nimi, u"Kouluarvosana"_s);
  EXPECT_EQ(mValikkoMain::Arvosanarajat, (std::vector<std::int16_t>{0, 49, 100}));
  EXPECT_EQ(mValikkoMain::Arvosanat, (QStringList{QString(), u"4"_s, u"10"_s}));
}

TEST_F(Valikkotiedostot, ruudukko) {
  // The middle column is empty but still has its count line, 0; without it the reader would take
  // the next column's lines for this one.
  mValikkoMain::Lue_ruudukko(Ruudukko(2, 3,
                                      {{{u"Verbit"_s, u"1"_s, QString()}, {u"Nomini"_s, u"2"_s, u"#true#"_s}},
                                       {},
                                       {{u"Preesens"_s, u"5"_s, u"#TRUE#"_s}}}));
  EXPECT_EQ(mValikkoMain::Viimeinen_sarake, 2);
  EXPECT_EQ(mValikkoMain::Rivimäärä, 3);
  EXPECT_EQ(mValikkoMain::Solumäärät, (std::vector<std::int16_t>{2, 0, 1}));
  // "#TRUE#" in other letters is a menu cell.
  EXPECT_FALSE(mValikkoMain::Solu(0, 2)->On_harjoitus);
  EXPECT_TRUE(mValikkoMain::Solu(2, 1)->On_harjoitus);
  EXPECT_EQ(mValikkoMain::Solu(2, 1)->Numero, 5);
  // Rows count from 1. Row 0 exists and holds a default record.
  EXPECT_EQ(*mValikkoMain::Solu(0, 0), ValikkosoluTietue{});
  // A column of more cells than the grid's rows keeps its first rows.
  mValikkoMain::Lue_ruudukko(Ruudukko(0, 1, {{{u"a"_s, u"1"_s, u"#TRUE#"_s}, {u"b"_s, u"2"_s, u"#TRUE#"_s}}}));
  EXPECT_EQ(mValikkoMain::Solumäärä(0), 1);
  // A row outside the grid gives a null pointer and not an empty record, so callers have to test
  // the result.
  EXPECT_EQ(mValikkoMain::Solu(0, 2), nullptr);
}

TEST_F(Valikkotiedostot, tiedostot_luetaan_salattuina) {
  testsupport::TempFolder kansio;
  const auto kirjoita = [&](const QString& nimi, const QString& teksti) {
    kansio.write(nimi, content::encodeLinesFile(teksti, nullptr).value());
  };
  mAsetukset::Kansiot.Data = kansio.programPath();
  mAsetukset::Tuotevakiot.Kielitunnus = u"SWE"_s;
  mAsetukset::Tuotevakiot.Kirjanumero = u"3"_s;
  mMain::Tasokirjaimet = u"AK"_s;
  // The file name joins the language code and the level letters: SWE and AK. The final line break
  // is needed for level 2 to be read.
  kirjoita(u"SWEAK.PVN"_s, u"1\n2\n"_s);
  // Last column 0, one row, one cell: the smallest grid that holds an exercise.
  kirjoita(u"3_AK.var"_s, u"0\n1\n1\nVerbit\n4\n#TRUE#\n"_s);
  // Form_Load copies this from Kansiot.Data; no window is loaded here, so the test sets it.
  mValikkoMain::Valikkokansio = kansio.programPath();
  mValikkoMain::Lue_tasotiedosto();
  EXPECT_EQ(mValikkoMain::Tasolista, (std::vector<std::int16_t>{0, 1, 2}));
  EXPECT_TRUE(mValikkoMain::Valikkoruudukon_nimi().endsWith(u"3_AK.var"_s));
  mValikkoMain::Lue_valikkoruudukko(mValikkoMain::Valikkoruudukon_nimi());
  EXPECT_EQ(mValikkoMain::Solu(0, 1)->Teksti, u"Verbit"_s);
}

TEST_F(Valikkotiedostot, harjoitusindeksi_myöhempi_rivi_voittaa) {
  auto& kohdat = mHarjoitukset::Harjoituskohdat;
  kohdat.resize(4);
  kohdat[1].Numero = 3;
  kohdat[2].Numero = 1;
  kohdat[3].Numero = 3;
  mValikkoMain::Luo_harjoitusindeksi();
  // The index goes from exercise number to table row. Numbers 1 and 3 are in rows 2 and 3, number
  // 2 has no row and stays 0, and row 1, which also has number 3, is overwritten by row 3.
  EXPECT_EQ(mHarjoitukset::Harjoitusindeksi, (std::vector<std::int16_t>{0, 2, 0, 3}));
}

TEST_F(Valikkotiedostot, valikkopolut) {
  // Column 0 row 3 opens column 5, row 2 of column 5 opens column 8, and the
  // exercise is row 4 of column 8; exercise 9 stands in column 0.
  std::vector<std::vector<std::array<QString, 3>>> sarakkeet(9);
  sarakkeet[0] = {{u"a"_s, u"1"_s, QString()}, {u"b"_s, u"2"_s, QString()}, {u"c"_s, u"5"_s, QString()},
                  {u"d"_s, u"9"_s, u"#TRUE#"_s}};
  sarakkeet[5] = {{u"x"_s, u"6"_s, QString()}, {u"y"_s, u"8"_s, QString()}};
  sarakkeet[8] = {{u"1"_s, u"11"_s, u"#TRUE#"_s}, {u"2"_s, u"12"_s, u"#TRUE#"_s}, {u"3"_s, u"13"_s, u"#TRUE#"_s},
                  {u"4"_s, u"7"_s, u"#TRUE#"_s}};
  mValikkoMain::Lue_ruudukko(Ruudukko(8, 5, sarakkeet));
  auto& kohdat = mHarjoitukset::Harjoituskohdat;
  kohdat.resize(5);
  kohdat[1].Numero = 7;
  kohdat[1].Tasokoodi = u"K"_s;
  kohdat[2].Numero = 9;
  kohdat[2].Tasokoodi = u"AK"_s;
  // Number 8 also stands in row 2 of column 5, but there it is a column to open. A search that
  // ignored the flag would give this exercise a path.
  kohdat[3].Numero = 8;
  kohdat[3].Tasokoodi = u"A"_s;   // not in the grid
  kohdat[4].Numero = 11;
  kohdat[4].Tasokoodi = u"E"_s;  // level not admitted
  mHarjoitukset::Harjoituskohtien_määrä = 4;
  // E is missing as a word of its own, although EK and KE contain the letter; exercise 11
  // therefore gets no path even though it stands in the grid.
  mMain::Tasokoodit = u"A AK KA K AK KA EK KE"_s;
  mValikkoMain::Luo_harjoitusindeksi();
  mValikkoMain::Luo_harjoitus_valikko_vastaavuus();
  // Paths are stored by table row, not by exercise number. Exercise 7 in row 1 is found from the
  // bottom up: row 4 of column 8, row 2 of column 5, row 3 of column 0, written from the top as
  // 3.2.4.
  EXPECT_EQ(mHarjoitukset::Valikkopolut, (QStringList{QString(), u"3.2.4."_s, u"4."_s, QString(), QString()}));
  EXPECT_EQ(mValikkoMain::Valikkopolku(7), u"3.2.4."_s);
  // An unknown number gives an empty path.
  EXPECT_EQ(mValikkoMain::Valikkopolku(99), QString());
}

TEST_F(Valikkotiedostot, myöhempi_yläsolu_haetaan_nykyiseen_sarakkeeseen_asti) {
  // The exercise is row 1 of column 2, which row 2 of column 4 opens; column 4
  // is opened by column 3 (numbered lower than 4 but higher than 2), and
  // column 3 by row 2 of column 0.
  std::vector<std::vector<std::array<QString, 3>>> sarakkeet(5);
  sarakkeet[0] = {{u"a"_s, u"1"_s, QString()}, {u"b"_s, u"3"_s, QString()}};
  sarakkeet[2] = {{u"e"_s, u"21"_s, u"#TRUE#"_s}};
  sarakkeet[3] = {{u"x"_s, u"4"_s, QString()}};
  sarakkeet[4] = {{u"p"_s, u"6"_s, QString()}, {u"q"_s, u"2"_s, QString()}};
  mValikkoMain::Lue_ruudukko(Ruudukko(4, 2, sarakkeet));
  auto& kohdat = mHarjoitukset::Harjoituskohdat;
  kohdat.resize(2);
  kohdat[1].Numero = 21;
  kohdat[1].Tasokoodi = u"A"_s;
  mHarjoitukset::Harjoituskohtien_määrä = 1;
  mMain::Tasokoodit = u"A"_s;
  mValikkoMain::Luo_harjoitusindeksi();
  mValikkoMain::Luo_harjoitus_valikko_vastaavuus();
  // From the top: row 2 of column 0 opens 3, row 1 of column 3 opens 4, row 2 of column 4 opens 2,
  // and the exercise is row 1 there. A search for the opening cell among lower-numbered columns
  // alone would miss column 4.
  EXPECT_EQ(mValikkoMain::Valikkopolku(21), u"2.1.2.1."_s);
}

// Codes match as whole words and by case: K is not found inside AK or KA. An empty list means the
// levels in mMain::Tasokoodit, where a leading space does no harm.
TEST_F(Valikkotiedostot, tasokoodien_sanatesti) {
  EXPECT_TRUE(mValikkoMain::Onko_listassa(u"KA"_s, u"A AK KA"_s));
  EXPECT_FALSE(mValikkoMain::Onko_listassa(u"K"_s, u"A AK KA"_s));
  EXPECT_FALSE(mValikkoMain::Onko_listassa(u"ka"_s, u"A AK KA"_s));
  mMain::Tasokoodit = u" E EK KE"_s;
  EXPECT_TRUE(mValikkoMain::Onko_listassa(u"EK"_s, QString()));
  EXPECT_FALSE(mValikkoMain::Onko_listassa(u"A"_s, QString()));
}

TEST_F(Valikkotiedostot, värit) {
  // Red is the lowest byte, then green, then blue: 128 + 256 * 128 + 65536 * 126 = 8290432. Adding
  // 256 raises green alone, to 129.
  EXPECT_EQ(mGrafiikka::Pura_väri(8290432), (Värikomponentit{128, 128, 126}));
  EXPECT_EQ(mGrafiikka::Pura_väri(8290688), (Värikomponentit{128, 129, 126}));
  // Components are limited to 0 to 255 before they are joined: 300 counts as 255 here, and -5 as 0
  // below. Without that, an overflow would spill into the neighbouring component.
  EXPECT_EQ(mGrafiikka::Muodosta_väri(255, 0, 300), 255 + 65536 * 255);
  EXPECT_EQ(mGrafiikka::Muodosta_väri(-5, 1, 0), 256);
}

}  // namespace
