// The diploma's values and its window, drawn and printed offscreen.
#include "lindro/course/frmRaportti.h"

#include "engine/menu/mValikkoMain.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/shell/mAsetukset.h"
#include "lindro/course/Kurssihakemisto.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/formtesting.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/testprinters.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

struct Diplomi : ::testing::Test {
  void SetUp() override {
    mValikkoMain::Arvosanarajat = {0, 50, 70, 90, 100};
    mValikkoMain::Arvosanat = {QString(), QStringLiteral("Välttävä"), QStringLiteral("Hyvä"), QStringLiteral("Kiitettävä"),
                               QStringLiteral("Erinomainen")};
    mYleinen::Nykyinen_luokka = 2;
    modEAAspecial::Kurssitaulukko[2][1][1].Numero = 61;
    modEAAspecial::Kurssitaulukko[2][3][20].Numero = 62;
    auto& t = mYleisetTolp::Oppilastulokset;
    t.Nimi = QStringLiteral("Oletus");
    t.Harjoitustulokset.assign(70, 0);
    t.Suorituskerrat.assign(70, 0);
  }
  void TearDown() override {
    mValikkoMain::Arvosanarajat.clear();
    mValikkoMain::Arvosanat.clear();
    modEAAspecial::Kurssitaulukko = {};
    mValikkoMain::Nollaa_kurssit();
    mYleisetTolp::Oppilastulokset = {};
    platform::CommonDialog::setPrinterDialog(nullptr);
    platform::formtesting::reset();
  }
};

TEST_F(Diplomi, CountAverageAndGradeOfTheCourse) {
  auto& t = mYleisetTolp::Oppilastulokset;
  Lindro::DiplomiTietue d = Lindro::Diplomin_tiedot();
  EXPECT_TRUE(d.Nimi.isEmpty());
  EXPECT_EQ(d.Harjoituksia, 0);
  // Nothing done: the grade of average 0, the first limit at least 0.
  EXPECT_EQ(d.Arvosana, QStringLiteral("Välttävä"));
  t.Nimi = QStringLiteral("oletus");
  // 75 and 86 give 80.5, rounded to the even 80: the third grade.
  t.Harjoitustulokset[61] = 75;
  t.Suorituskerrat[61] = 1;
  t.Harjoitustulokset[62] = 86;
  t.Suorituskerrat[62] = 2;
  d = Lindro::Diplomin_tiedot();
  EXPECT_EQ(d.Nimi, QStringLiteral("oletus"));
  EXPECT_EQ(d.Harjoituksia, 2);
  EXPECT_EQ(d.Keskiarvo, 80);
  EXPECT_EQ(d.Arvosana, QStringLiteral("Kiitettävä"));
  EXPECT_EQ(d.Rivit, (QStringList{QStringLiteral("on suorittanut"), QStringLiteral("Orvi-Lindro"),
                                  QStringLiteral("ohjelmasta 2. kurssista"), QStringLiteral("2 harjoitusta ja saanut "),
                                  QStringLiteral("arvosanan"), QStringLiteral("Kiitettävä")}));
}

// The print button: a cancel (the dialog raises its cancel error) leaves
// the diploma as it was; without a printer the page goes to a PDF file that
// a box names.
TEST_F(Diplomi, WindowDrawsAndPrintsItsSurface) {
  mAsetukset::IniAsetukset.Tulostus = 1;
  mYleisetTolp::Oppilastulokset.Nimi = QStringLiteral("Maija Meikäläinen");
  Lindro::frmRaportti& ikkuna = platform::forms::Load<Lindro::frmRaportti>();
  EXPECT_TRUE(ikkuna.TulostusPainike());
  EXPECT_GT(ikkuna.picTausta.Height(), 0);
  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog& d) {
    EXPECT_TRUE(d.CancelError);
    return false;
  });
  ikkuna.Im_Tulosta.MouseDown(1, 0, 10, 10);
  EXPECT_NO_THROW(ikkuna.Im_Tulosta.MouseUp(1, 0, 10, 10));
  EXPECT_TRUE(testsupport::boxes().shown().empty());
  EXPECT_EQ(platform::forms::Loaded<Lindro::frmRaportti>(), &ikkuna);

  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return true; });
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Tuloste tallennettiin tiedostoon"));
  ikkuna.Im_Tulosta.MouseDown(1, 0, 10, 10);
  ikkuna.Im_Tulosta.MouseUp(1, 0, 10, 10);
  const QString pdf = testsupport::printedFile(testsupport::boxes().lastPrompt());
  EXPECT_EQ(testsupport::pdfPages(pdf), 1);
  EXPECT_GT(QFileInfo(pdf).size(), 1000) << "the picture on the page";
  ikkuna.IM_poistu.MouseDown(1, 0, 10, 10);
  ikkuna.IM_poistu.MouseUp(1, 0, 10, 10);
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<Lindro::frmRaportti>(), nullptr);
}

// A print that fails, a file that cannot be written or a job the print
// server refuses, shows the failure's description under "Printer Error!",
// asks for the portrait page, and the window stays open.
TEST_F(Diplomi, APrinterFailureIsToldUnderPrinterError) {
  mAsetukset::IniAsetukset.Tulostus = 1;
  Lindro::frmRaportti& ikkuna = platform::forms::Load<Lindro::frmRaportti>();
  for (const testsupport::PrintFailure& vika : testsupport::printFailures()) {
    SCOPED_TRACE(vika.name);
    vika.arrange();
    testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Printer Error!"));
    ikkuna.Im_Tulosta.MouseDown(1, 0, 10, 10);
    ikkuna.Im_Tulosta.MouseUp(1, 0, 10, 10);
    ASSERT_FALSE(testsupport::boxes().shown().empty());
    const platform::MessageBoxRequest& laatikko = testsupport::boxes().shown().back().request;
    EXPECT_EQ(laatikko.title, QStringLiteral("Printer Error!"));
    EXPECT_TRUE(laatikko.prompt.endsWith(vika.why)) << laatikko.prompt.toStdString();
    EXPECT_EQ(platform::forms::Loaded<Lindro::frmRaportti>(), &ikkuna);
  }
  // The certificate's page is portrait whatever the printer's own.
  int suunta = -1;
  platform::CommonDialog::setPrinterDialog([&](platform::CommonDialog& d) {
    suunta = d.Orientation;
    return false;
  });
  ikkuna.Im_Tulosta.MouseUp(1, 0, 10, 10);
  EXPECT_EQ(suunta, platform::CommonDialog::Portrait);
}

// A long name is drawn smaller, but no smaller than can be read, and stays
// on the diploma.
TEST_F(Diplomi, LongNameStaysReadable) {
  const QString nimi = QStringLiteral("Bertta-Kristiina Maria-Magdaleena Ylä-Mäkelä-");
  ASSERT_EQ(nimi.size(), 45);
  mYleisetTolp::Oppilastulokset.Nimi = nimi;
  Lindro::frmRaportti& ikkuna = platform::forms::Load<Lindro::frmRaportti>();
  const double koko = ikkuna.Piirrä_nimi(nimi);
  EXPECT_GE(koko, 10.0);
  ikkuna.picTausta.setFontSize(koko);
  EXPECT_LE(ikkuna.picTausta.TextWidth(nimi), ikkuna.picTausta.ScaleWidth());
  // A short name keeps the large size the frame allows.
  EXPECT_GT(ikkuna.Piirrä_nimi(QStringLiteral("Aino")), 20.0);
  platform::forms::Unload(ikkuna);
}

}  // namespace
