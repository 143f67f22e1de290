// The rule presentations' data file: read whole, bounds kept, subtitle texts
// deciphered from index 1 only, a broken file refused, the timing rules.
#include "engine/help/rule/Sääntöajastus.h"
#include "engine/help/rule/basSääntö.h"
#include "platform/cipher/textcipher.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Makes the stored form of a text, the reverse of what Pura does: the cipher's bytes seen as
// code-page-1252 characters.
QString Salattu(const QString& teksti) { return platform::fromCp1252(platform::encipherText(teksti)); }

// Builds one presentation whose rows and slides both start at alaraja. An empty slide list leaves
// Diat as default-made, while Tekstit is sized in either case.
EsitysTietue Esitys(const QString& tunnus, std::vector<TekstiriviTietue> rivit, std::vector<DiaTietue> diat,
                    int alaraja = 1) {
  EsitysTietue e;
  e.Videotunnus = tunnus;
  e.Tekstit.Mitoita(alaraja, alaraja + int(rivit.size()) - 1);
  for (std::size_t i = 0; i < rivit.size(); ++i) e.Tekstit[alaraja + int(i)] = rivit[i];
  if (!diat.empty()) {
    e.Diat.Mitoita(alaraja, alaraja + int(diat.size()) - 1);
    for (std::size_t i = 0; i < diat.size(); ++i) e.Diat[alaraja + int(i)] = diat[i];
  }
  return e;
}

// Three presentations from alaraja on: one with a row and a slide, one with neither, and one whose
// only row sits at index 0. With alaraja 1 they belong to exercises 1 to 3, with 0 to 0 to 2.
DiaesitysTietue Tiedosto(int alaraja) {
  DiaesitysTietue d;
  d.Esitykset.Mitoita(alaraja, alaraja + 2);
  d.Esitykset[alaraja] = Esitys(u"7-a"_s, {{1, 2.5, Salattu(u"Jag är här."_s), Salattu(u"Olen täällä."_s)}}, {{0, 3}});
  d.Esitykset[alaraja + 1] = Esitys(u"12"_s, {}, {});
  // Swaps the array that was sized 1 to 0 for a default-made one.
  d.Esitykset[alaraja + 1].Tekstit = {};
  d.Esitykset[alaraja + 2] = Esitys(u"3"_s, {{0, 1, Salattu(u"Hej"_s), Salattu(u"Hei"_s)}}, {}, 0);
  return d;
}

class Sääntödata : public testing::Test {
protected:
  // The record is global, so it is cleared to keep one test's data out of the next.
  void TearDown() override { basSääntö::Nollaa(); }
  testsupport::TempFolder kansio;
};

TEST_F(Sääntödata, luetaan_ja_puretaan_indeksistä_yksi) {
  kansio.write(u"SWEPicDat.dat"_s, basSääntö::Kirjoita(Tiedosto(1)));
  QString polku = kansio.programPath() + u"SWEPicDat.dat"_s;
  ASSERT_TRUE(basSääntö::Lue_PicDat(polku));
  basSääntö::Pura_tekstit();
  const auto& e = basSääntö::Diaesitys.Esitykset;
  EXPECT_EQ(e.Alaraja, 1);
  EXPECT_EQ(e.Yläraja(), 3);
  ASSERT_NE(basSääntö::Esitys(2), nullptr);
  EXPECT_EQ(basSääntö::Esitys(2)->Videotunnus, u"12"_s);
  EXPECT_EQ(e[1].Tekstit[1].Vieras, u"Jag är här."_s);
  EXPECT_EQ(e[1].Tekstit[1].Suomennos, u"Olen täällä."_s);
  // Row 0 is read but left as stored.
  EXPECT_EQ(e[3].Tekstit[0].Vieras, Salattu(u"Hej"_s));
  // The array ends at 3, so 4 is outside it and gives no pointer.
  EXPECT_EQ(basSääntö::Esitys(4), nullptr);
  EXPECT_EQ(basSääntö::Videonumero(e[1].Videotunnus), u"7"_s);
  EXPECT_EQ(basSääntö::Videonumero(u"12"_s), u"12"_s);
}

TEST_F(Sääntödata, toinen_luku_korvaa_ensimmäisen_ja_puuttuva_ei_muuta) {
  kansio.write(u"a.dat"_s, basSääntö::Kirjoita(Tiedosto(1)));
  kansio.write(u"b.dat"_s, basSääntö::Kirjoita(Tiedosto(0)));
  QString a = kansio.programPath() + u"a.dat"_s, b = kansio.programPath() + u"b.dat"_s;
  // The file with lower bound 0 goes first, so the comparison after the second read shows that the
  // bounds are replaced along with the contents.
  ASSERT_TRUE(basSääntö::Lue_PicDat(b));
  ASSERT_TRUE(basSääntö::Lue_PicDat(a));
  EXPECT_EQ(basSääntö::Diaesitys, Tiedosto(1));
  QString puuttuva = kansio.programPath() + u"ei.dat"_s;
  EXPECT_FALSE(basSääntö::Lue_PicDat(puuttuva));
  EXPECT_EQ(basSääntö::Diaesitys, Tiedosto(1));
}

// Each case damages the same good file in one way. The first cuts the last byte, which belongs to
// the video id at the file's end.
TEST_F(Sääntödata, rikkinäinen_tiedosto_hylätään_kokonaan) {
  const QByteArray ehjä = basSääntö::Kirjoita(Tiedosto(1));
  struct Tapaus {
    const char* vika;
    QByteArray tavut;
  } tapaukset[] = {
      {"ends inside a text", ehjä.left(ehjä.size() - 1)},
      {"ends inside a descriptor", ehjä.left(5)},
      {"a count beyond the bytes", [&] {
         QByteArray b = ehjä;
         // Byte 2 is the low byte of the element count, after the 16-bit dimension count: 3
         // presentations become 127, which need at least 127 * 6 = 762 bytes.
         b[2] = char(0x7F);
         return b;
       }()},
      {"two dimensions", [&] {
         QByteArray b = ehjä;
         b[0] = 2;
         return b;
       }()},
  };
  for (const Tapaus& t : tapaukset) {
    kansio.write(u"x.dat"_s, t.tavut);
    QString polku = kansio.programPath() + u"x.dat"_s;
    // Filled before each try, so that the empty array afterwards proves the refused read cleared
    // it.
    basSääntö::Diaesitys = Tiedosto(1);
    EXPECT_FALSE(basSääntö::Lue_PicDat(polku)) << t.vika;
    EXPECT_FALSE(basSääntö::On_esityksiä()) << t.vika;
  }
}

TEST(Sääntöajastus, rivit_ja_diat_ajan_mukaan) {
  // The rows overlap from 2 to 2.5 and the slides from 2 to 3. In the overlap the later row wins
  // but the earlier slide: 12504 is 2.50 s into the clip and gives row B with slide 1.
  const EsitysTietue e = Esitys(u"7"_s, {{1, 2.5, u"A"_s, u"a"_s}, {2, 4, u"B"_s, u"b"_s}}, {{0, 3}, {2, 5}});
  struct Tapaus {
    std::int32_t sijainti;
    QString vieras;
    int dia;
  } tapaukset[] = {{11000, u"A"_s, 1}, {12504, u"B"_s, 1}, {12499, u"B"_s, 1}, {10994, QString(), 1}, {10995, u"A"_s, 1},
                   {13000, u"B"_s, 1}, {14500, QString(), 2}, {15010, QString(), 0}};
  for (const Tapaus& t : tapaukset) {
    // The clip starts at 10000 and times go to hundredths: 10994 counts as 0.99, before row A,
    // while 10995 counts as 1.00 and shows it.
    const double aika = Sääntöajastus::Esitysaika(t.sijainti, 10000);
    EXPECT_EQ(Sääntöajastus::Rivit(&e, aika).Vieras, t.vieras) << t.sijainti;
    EXPECT_EQ(Sääntöajastus::Dia(&e, aika), t.dia) << t.sijainti;
  }
  // 1.00 to 2.50 inclusive; 2.51 is past.
  const EsitysTietue yksi = Esitys(u"7"_s, {{1, 2.5, u"A"_s, u"a"_s}}, {});
  EXPECT_EQ(Sääntöajastus::Rivit(&yksi, Sääntöajastus::Esitysaika(2504, 0)).Vieras, u"A"_s);
  EXPECT_EQ(Sääntöajastus::Rivit(&yksi, Sääntöajastus::Esitysaika(2510, 0)).Vieras, QString());
  EXPECT_EQ(Sääntöajastus::Rivit(nullptr, 1).Vieras, QString());
  EXPECT_EQ(Sääntöajastus::Dia(nullptr, 1), 0);
}

TEST(Sääntöajastus, variantit_leikkeet_ja_nuppi) {
  EXPECT_EQ(Sääntöajastus::Variantti(true, true), u"03"_s);
  EXPECT_EQ(Sääntöajastus::Variantti(true, false), u"01"_s);
  EXPECT_EQ(Sääntöajastus::Variantti(false, true), u"02"_s);
  EXPECT_EQ(Sääntöajastus::Variantti(false, false), std::nullopt);
  EXPECT_EQ(Sääntöajastus::Leikenumero(u"12"_s, u"03"_s), 1203);
  // A clip without length has no speed. In the next case the knob has 5300 - 300 = 5000 twips to
  // travel in 10 seconds, so 500 a second.
  EXPECT_EQ(Sääntöajastus::Liukunopeus(5000, 300, 1000, 1000), std::nullopt);
  EXPECT_DOUBLE_EQ(*Sääntöajastus::Liukunopeus(5300, 300, 1000, 11000), 500.0);
  // The knob's left edge stays between the track's left, 1000, and 1000 + 5000 - 300 = 5700, where
  // its right edge meets the track's end.
  EXPECT_EQ(Sääntöajastus::Rajaa_nuppi(900, 300, 1000, 5000), 1000);
  EXPECT_EQ(Sääntöajastus::Rajaa_nuppi(5800, 300, 1000, 5000), 5700);
  EXPECT_EQ(Sääntöajastus::Rajaa_nuppi(3000, 300, 1000, 5000), 3000);
  EXPECT_EQ(Sääntöajastus::Dian_nimi(u"7"_s, 2), u"007\\2.jpg"_s);
}

}  // namespace

namespace {

// The demo install's presentation of exercise 14 reads and deciphers.
TEST(Sääntödemo, harjoituksen_14_esitys) {
  // The macro is joined to the path at compile time, so the build has to define it as a string
  // literal.
  QString polku = QStringLiteral(ORVI_PELVIO3_CONTENT "/Saanto/SWEPicDat.dat");
  QFile tiedosto(polku);
  ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
  // Lue is called directly, so a format error reaches the test as an exception and not as a bare
  // false.
  basSääntö::Diaesitys = basSääntö::Lue(tiedosto.readAll());
  basSääntö::Pura_tekstit();
  const EsitysTietue* e = basSääntö::Esitys(14);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(basSääntö::Videonumero(e->Videotunnus), u"9"_s);
  EXPECT_EQ(e->Tekstit.Yläraja(), 3);
  EXPECT_EQ(e->Diat.Yläraja(), 3);
  EXPECT_EQ(Sääntöajastus::Rivit(e, 12).Vieras, u"Jag är hemma i dag. I dag är jag hemma."_s);
  EXPECT_EQ(Sääntöajastus::Rivit(e, 1).Suomennos, u"Ruotsin päälauseessa verbi on aina toisella paikalla."_s);
  // No fixture clears the shared record here, so the test does it.
  basSääntö::Nollaa();
}

}  // namespace
