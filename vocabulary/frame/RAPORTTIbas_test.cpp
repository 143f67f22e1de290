/*
 * Checks the report drawing by its recorded texts, its image and a PDF file, without looking at
 * the layout itself. The tests fill the global session record and then draw. Esikatsele runs the
 * preview steps in the order the window uses, from starting the output to ending it, and returns
 * the page counter as the number of pages reached. What was drawn is then looked up in
 * Piirretyt_tekstit, which starts anew with each output, so a test can draw twice and count
 * afresh.
 */
#include "vocabulary/frame/RAPORTTIbas.h"

#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Harjoitustila.h"

#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/printing.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QFile>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {

class Raporttilomake : public platform::Form {
public:
  // The box starts out square, so the ratio of 0.7 (210 to 300) checked later can only come from
  // the drawing having reshaped it.
  Raporttilomake() : Form(QStringLiteral("Raporttilomake")), Sivu(*this) { Sivu.Move(0, 0, 6000, 6000); }
  platform::PictureBox Sivu;
};

class Raportti : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    // Recording is a global switch: it must be on before the first output begins, and TearDown
    // turns it off for the tests that follow.
    RAPORTTIbas::Kirjaa_tekstit = true;
    GLOBAL::Kielen_nimi = u"ruotsi"_s;
    MODULE1::Nykyinen_oppilas.Nimi = MODULE1::Kiinteä(u"Anna Alanko"_s, 50);
    MODULE1::Istunnon_tulokset = {};
  }
  void TearDown() override {
    RAPORTTIbas::Kirjaa_tekstit = false;
    Kehystesti::TearDown();
  }
  // Topic a with attempts and `virheitä` wrong words.
  static void Aihe(int a, int virheitä) {
    auto& aihe = MODULE1::Istunnon_tulokset.Aiheet[a];
    aihe.Nimi = u"Aihe %1"_s.arg(a);
    // These values make the heading "Aihe 3 (75 %, 12 kohtaa)" for topic 3, and the count 2 makes
    // its first word "sana1 (2)".
    aihe.Prosentti = 75;
    aihe.Yrityksiä = 12;
    for (int i = 1; i <= virheitä; ++i) aihe.Virhesanat[i] = {u"sana%1"_s.arg(i), 2};
  }
  // The preview drawn to page n; the pages counted.
  int Esikatsele(std::int16_t n) {
    auto& l = platform::forms::Load<Raporttilomake>();
    EXPECT_TRUE(RAPORTTIbas::Aloita_tuloste(&l.Sivu, false, 210, 300));
    // The counter is global and keeps the last page of the draw before, so it goes back to 1 ahead
    // of any drawing.
    RAPORTTIbas::Sivulaskuri = 1;
    RAPORTTIbas::Aseta_oppilaan_nimi();
    RAPORTTIbas::Aseta_sivun_reunukset();
    RAPORTTIbas::Piirrä_sivun_kehys();
    RAPORTTIbas::Tulosta_yhteenveto();
    RAPORTTIbas::Tulosta_aihepiiritulokset(n);
    RAPORTTIbas::Lopeta_tuloste();
    return RAPORTTIbas::Sivulaskuri;
  }
};

TEST_F(Raportti, pää_ja_aiheet) {
  MODULE1::Istunnon_tulokset.Keskiarvo = 74;
  MODULE1::Istunnon_tulokset.Tehtäviä = 12;
  Aihe(3, 7);
  Aihe(4, 0);
  EXPECT_EQ(Esikatsele(0), 1);
  const QStringList& t = RAPORTTIbas::Piirretyt_tekstit;
  EXPECT_TRUE(t.contains(u"Orvi-sorvanta,  ruotsi"_s));
  EXPECT_TRUE(t.contains(u"sivu 1"_s));
  EXPECT_TRUE(t.contains(u"Anna Alanko"_s));
  EXPECT_TRUE(t.contains(u"74 %, 12 tehtävää"_s));
  EXPECT_TRUE(t.contains(u"Aihe 3 (75 %, 12 kohtaa)"_s));
  EXPECT_TRUE(t.contains(u"Aihe 4 (75 %, 12 kohtaa)"_s));
  EXPECT_FALSE(t.contains(u"Aihe 5 (75 %, 12 kohtaa)"_s));
  // Seven words in three rows, column by column: 1-3, 4-6, 7.
  const auto i1 = t.indexOf(u"sana1 (2)"_s), i4 = t.indexOf(u"sana4 (2)"_s), i7 = t.indexOf(u"sana7 (2)"_s),
             i2 = t.indexOf(u"sana2 (2)"_s);
  // The texts are recorded in drawing order, which goes row by row: the first row holds words 1, 4
  // and 7, and word 2 opens the second.
  EXPECT_LT(i1, i4);
  EXPECT_LT(i4, i7);
  EXPECT_LT(i7, i2);
  // The preview box took the page's shape.
  const auto& l = *platform::forms::Loaded<Raporttilomake>();
  EXPECT_NEAR(l.Sivu.Width() / l.Sivu.Height(), 210.0 / 300.0, 1e-6);
}

TEST_F(Raportti, täysi_aihe_näyttää_pisteet_viimeisenä) {
  // One word more than is printed: the dots stand in its place and word 51 itself is not drawn.
  Aihe(1, 51);
  Esikatsele(0);
  EXPECT_TRUE(RAPORTTIbas::Piirretyt_tekstit.contains(u"..."_s));
  EXPECT_FALSE(RAPORTTIbas::Piirretyt_tekstit.contains(u"sana51 (2)"_s));
}

TEST_F(Raportti, monisivuinen_esikatselu_pysähtyy_pyydettyyn_sivuun) {
  for (int a = 1; a <= 35; ++a) Aihe(a, 30);
  const int sivuja = Esikatsele(0);
  ASSERT_GE(sivuja, 3);
  // Each page but the last ends in a continuation line. Stopped at page 2, the drawing has written
  // that line on pages 1 and 2, hence two of them, and the counter has not moved on to 3.
  EXPECT_EQ(RAPORTTIbas::Piirretyt_tekstit.count(u"jatkuu ..."_s), sivuja - 1);
  Esikatsele(2);
  EXPECT_EQ(RAPORTTIbas::Sivulaskuri, 2);
  EXPECT_EQ(RAPORTTIbas::Piirretyt_tekstit.count(u"jatkuu ..."_s), 2);
}

TEST_F(Raportti, tulostus_pdf_tiedostoon) {
  Aihe(1, 3);
  MODULE1::Istunnon_tulokset.Tyypit[4] = {u"Sanapiilo"_s, 80, 3};
  // A type with no attempts keeps its name in the list but gets no "0/0" result beside it.
  MODULE1::Istunnon_tulokset.Tyypit[5] = {u"Kuvapiilo"_s, 0, 0};
  const QString pdf = kansio.file(u"raportti.pdf"_s);
  auto tulostin = std::make_shared<QPrinter>(QPrinter::HighResolution);
  tulostin->setOutputFormat(QPrinter::PdfFormat);
  tulostin->setOutputFileName(pdf);
  platform::PrintRun tuloste(tulostin);
  EXPECT_FALSE(RAPORTTIbas::Aloita_tuloste(nullptr, true, 210, 300)) << "the printer's output is a print run's job";
  ASSERT_TRUE(RAPORTTIbas::Aloita_tuloste(nullptr, true, 210, 300, &tuloste));
  RAPORTTIbas::Aseta_oppilaan_nimi();
  RAPORTTIbas::Tulosta_raportti();
  // The box has to be expected before finish(), which is the call that tells where the file went.
  testsupport::boxes().expect(platform::msgbox::Ok, u"raportti.pdf"_s);
  tuloste.finish();
  EXPECT_TRUE(RAPORTTIbas::Piirretyt_tekstit.contains(u"80/3"_s));
  EXPECT_TRUE(RAPORTTIbas::Piirretyt_tekstit.contains(u"Kuvapiilo"_s));
  EXPECT_FALSE(RAPORTTIbas::Piirretyt_tekstit.contains(u"0/0"_s));
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

// The share comes from the record itself: a session read back after a
// restart, when this run has done nothing, shows its own help use.
TEST_F(Raportti, avun_osuus_kohdista) {
  EXPECT_EQ(RAPORTTIbas::Avun_osuus(), 0);
  GLOBAL::Harjoitustila.Istunnon_tehtävät = 0;
  MODULE1::Istunnon_tulokset.Apuja = 8;
  Aihe(3, 0);  // 12 items
  Aihe(5, 2);  // 12 items
  // 8 helps over 12 + 12 = 24 items is 33.3 %, shown as 33. With 30 helps it would be 125 %, which
  // is cut to 100.
  EXPECT_EQ(RAPORTTIbas::Avun_osuus(), 33);
  Esikatsele(0);
  EXPECT_TRUE(RAPORTTIbas::Piirretyt_tekstit.contains(u"33 %"_s));
  MODULE1::Istunnon_tulokset.Apuja = 30;
  EXPECT_EQ(RAPORTTIbas::Avun_osuus(), 100);
}

// Every level in use is ticked after its name.
TEST_F(Raportti, käytetyt_tasot_rastitaan) {
  GLOBAL::Käytetyt_tasot = {-1, 0, -1};
  Esikatsele(0);
  const QStringList& t = RAPORTTIbas::Piirretyt_tekstit;
  const auto alkeet = t.indexOf(u"alkeet "_s), keskitaso = t.indexOf(u"keskitaso "_s), edistynyt = t.indexOf(u"edistynyt "_s);
  // A missing label gives index -1, and the lookup at index + 1 would then test the first text
  // drawn instead.
  ASSERT_GE(alkeet, 0);
  // "Ö" in the Symbol face is its radical sign, the tick.
  EXPECT_EQ(t.value(alkeet + 1), u"Ö"_s);
  EXPECT_NE(t.value(keskitaso + 1), u"Ö"_s);
  EXPECT_EQ(t.value(edistynyt + 1), u"Ö"_s);
}

// The ticks show on the drawn page: it differs from the page with no level
// in use.
TEST_F(Raportti, rastit_näkyvät_sivulla) {
  const auto sivu = [this](std::array<std::int16_t, 3> tasot) {
    GLOBAL::Käytetyt_tasot = tasot;
    Esikatsele(0);
    return platform::forms::Load<Raporttilomake>().Sivu.Image();
  };
  const QImage ilman = sivu({0, 0, 0});
  const QImage kanssa = sivu({-1, -1, -1});
  // A null first image would differ from a drawn second one and let the comparison pass for the
  // wrong reason.
  ASSERT_FALSE(ilman.isNull());
  EXPECT_NE(kanssa, ilman);
}

}  // namespace
