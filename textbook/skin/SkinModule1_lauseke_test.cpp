/*
 * Pins down the arithmetic of skin expressions, the replacing of references, the choice of window
 * by control name and the font size search. Expressions are compared as text, so their fixture
 * fixes a Finnish locale and restores the system one afterwards. References are answered by a
 * lambda that also records what it was asked, which lets the tests check the window, name and
 * index as well as the result.
 */
#include "textbook/skin/SkinModule1_lauseke.h"

#include "platform/text/vbnumbers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using SkinModule1::Olemusikkuna;

class Lauseke : public ::testing::Test {
protected:
  void SetUp() override {
    // Results use the regional decimal sign, so "7/2" is "3,5" only under a locale with a comma.
    platform::vb::setRegionalLocale(QLocale(QLocale::Finnish, QLocale::Finland));
    SkinModule1::Alusta_operaattorit();
  }
  void TearDown() override { platform::vb::setRegionalLocale(QLocale::system()); }
};

struct Rivi {
  const char* lauseke;
  const char* tulos;
};

TEST_F(Lauseke, LasketaanTaulukonJärjestyksessäVasemmaltaOikealle) {
  // Division and powers group from the left: "8/4/2" is 1 and "2^3^2" is 64. Either decimal sign
  // is read, so "1.5+1,5" is 3. A failed division yields the running value, 0 in "5/0". Text
  // without an operator keeps its blanks.
  const Rivi rivit[] = {
      {"2+3*4", "14"}, {"2*3^2", "18"}, {"8/4/2", "1"},  {"2^3^2", "64"},        {"10-2+3", "11"},
      {"10-2-3", "5"}, {"1,5*2", "3"},  {"1.5+1,5", "3"}, {"0,5+0,25+0,25", "1"}, {"-5+3", "-2"},
      {"7/2", "3,5"},  {"5/0", "0"},    {"2*3+5/0", "6"}, {" 12 ", " 12 "},      {"", ""},
      {"1000 + 120", "1120"},
  };
  for (const Rivi& r : rivit)
    EXPECT_EQ(SkinModule1::Laske_lauseke(QString::fromUtf8(r.lauseke)), QString::fromUtf8(r.tulos)) << r.lauseke;
}

TEST_F(Lauseke, PilkotaanOperaattoreihin) {
  QStringList operandit, operaattorit;
  SkinModule1::Pilko_lauseke(QStringLiteral("1+2*3"), operandit, operaattorit);
  EXPECT_EQ(operandit, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
  // The last operand has no operator after it, and an empty text fills that place.
  EXPECT_EQ(operaattorit, (QStringList{u"+"_s, u"*"_s, QString()}));
  SkinModule1::Pilko_lauseke(QStringLiteral("   "), operandit, operaattorit);
  EXPECT_TRUE(operandit.isEmpty());
}

TEST_F(Lauseke, ViittauksetKorvataanIkkunanArvoilla) {
  struct Kysely {
    Olemusikkuna ikkuna;
    QString nimi;
    std::int16_t indeksi;
    QString ominaisuus;
  };
  std::vector<Kysely> kyselyt;
  const auto lukija = [&](Olemusikkuna i, const QString& n, std::int16_t x, const QString& o) -> QString {
    kyselyt.push_back({i, n, x, o});
    // The property names are matched in lower case, the form in which Korvaa_viittaukset passes
    // them.
    if (o == u"left") return QStringLiteral("300");
    if (o == u"width") return QStringLiteral("4500");
    if (o == u"height") return QStringLiteral("1000");
    return {};
  };
  const QString arvo = SkinModule1::Korvaa_viittaukset(QStringLiteral("$(Pic_Tab1).left + 120"), lukija);
  EXPECT_EQ(arvo, u"300 + 120");
  EXPECT_EQ(SkinModule1::Laske_lauseke(arvo), u"420");
  ASSERT_EQ(kyselyt.size(), 1u);
  // The "pic_tab" prefix alone would give the navigation window; the exact name brings this
  // control back to FrmMain.
  EXPECT_EQ(kyselyt[0].ikkuna, Olemusikkuna::FrmMain);
  EXPECT_EQ(kyselyt[0].nimi, u"Pic_Tab1");
  EXPECT_EQ(kyselyt[0].indeksi, -1);

  kyselyt.clear();
  EXPECT_EQ(SkinModule1::Korvaa_viittaukset(QStringLiteral("$(frmnavigointi).width"), lukija), u"4500");
  EXPECT_EQ(kyselyt[0].ikkuna, Olemusikkuna::frmNavigointi);
  // The reader gets the fixed spelling, whatever the case in the expression.
  EXPECT_EQ(kyselyt[0].nimi, u"frmNavigointi");

  kyselyt.clear();
  EXPECT_EQ(SkinModule1::Korvaa_viittaukset(QStringLiteral("$(ImageNappi(3)).height - 40"), lukija), u"1000 - 40");
  // The index is cut from the name, so the reader gets "ImageNappi" and 3 separately.
  EXPECT_EQ(kyselyt[0].nimi, u"ImageNappi");
  EXPECT_EQ(kyselyt[0].indeksi, 3);

  // Without a blank the operator and number become part of the property
  // name, which reads as nothing.
  EXPECT_EQ(SkinModule1::Korvaa_viittaukset(QStringLiteral("$(Tausta).left+120"), lukija), u"");
}

// The pairs mix prefix rules with their exceptions: Pic_Tab1 against Pic_Tab_Nappi1, and
// btnMuistilappu against Btn_Etsi. Mixed spellings show that case does not matter.
TEST(Kontrollin_ikkuna, NimenMukaan) {
  const std::pair<const char16_t*, Olemusikkuna> rivit[] = {
      {u"Pic_Tab1", Olemusikkuna::FrmMain},      {u"Pic_Tab3", Olemusikkuna::FrmMain},
      {u"Pic_Tab_Nappi1", Olemusikkuna::frmNavigointi}, {u"Lbl_Tab_Otsikko", Olemusikkuna::frmNavigointi},
      {u"btnMuistilappu", Olemusikkuna::FrmMain}, {u"Btn_Etsi", Olemusikkuna::frmNavigointi},
      {u"TB_Etsi", Olemusikkuna::frmNavigointi}, {u"TV_etsi", Olemusikkuna::frmNavigointi},
      {u"Tausta", Olemusikkuna::FrmMain},        {u"lblKokoKirjasta", Olemusikkuna::frmNavigointi},
  };
  for (const auto& [nimi, ikkuna] : rivit)
    EXPECT_EQ(SkinModule1::Anna_kontrollin_ikkuna(QString::fromUtf16(nimi)), ikkuna)
        << QString::fromUtf16(nimi).toStdString();
}

TEST(Fonttikoko, SopivaSuurinKoko) {
  const auto aina_mahtuu = [](const QString&, double) { return std::pair<double, double>(1, 1); };
  // Everything fits, yet the result is 59: the search stops when the bounds are one apart and
  // returns the lower.
  EXPECT_EQ(SkinModule1::Sovita_fonttikoko(QStringLiteral("OK"), 1000, 1000, 1, 60, aina_mahtuu), 59.0f);
  // Width grows 100 twips a point: 1000 twips hold sizes below 10.
  const auto leveä = [](const QString&, double koko) { return std::pair<double, double>(koko * 100, 10); };
  // Size 10 is exactly 1000 wide and counts as too large, which leaves 9.
  EXPECT_EQ(SkinModule1::Sovita_fonttikoko(QStringLiteral("OK"), 1000, 1000, 1, 60, leveä), 9.0f);
  QString mitattu;
  const auto muista = [&](const QString& t, double) {
    mitattu = t;
    return std::pair<double, double>(1, 1);
  };
  // An empty text has no extent to judge by, so a sample with a tall letter and a descender is
  // measured in its place.
  SkinModule1::Sovita_fonttikoko(QString(), 100, 100, 0, 0, muista);
  EXPECT_EQ(mitattu, u"Äj");
}

}  // namespace
