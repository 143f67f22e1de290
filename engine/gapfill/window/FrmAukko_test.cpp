// The gap-fill window offscreen, driven by its controls' events: the load of
// a ".tht" file, typing into a gap, a drop from the word bank, an option's
// double click, the popup menu, printing to PDF, closing, and the demo
// exercises.
#include "engine/gapfill/window/FrmAukko.h"

#include "engine/gapfill/Aukkotehtävä_lähde.h"
#include "engine/gapfill/run/Aukkotesti.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "platform/files/filereads.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/menu.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/cp1252.h"

#include <QPdfWriter>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace aukkotesti;

class Aukkoikkuna_testi : public Pisteytystesti {
protected:
  int tulosteita = 0;

  void SetUp() override {
    Pisteytystesti::SetUp();
    platform::formtesting::reset();
    mSounds::Nollaa();
    mViestit::Nollaa();
    platform::vb::Randomize(3);
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset = mKäyttäjäasetukset::Oletusasetukset();
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Aukkojen_numerointi = 0;
    mAsetukset::Kansiot.Kuvat = kansio.programPath() + u"Kuvat\\"_s;
    FrmAukko::Tulostin = [this]() -> std::unique_ptr<QPagedPaintDevice> {
      return std::make_unique<QPdfWriter>(kansio.path() + u"/tuloste%1.pdf"_s.arg(++tulosteita));
    };
  }
  void TearDown() override {
    platform::formtesting::reset();
    platform::setPopupMenuChooser(nullptr);
    platform::CommonDialog::setPrinterDialog(nullptr);
    FrmAukko::Tulostin = nullptr;
    mSounds::Nollaa();
    Pisteytystesti::TearDown();
  }

  // Writes exercise n as the loader reads it, enciphered.
  void Kirjoita_tehtävä(std::int16_t n, AukkotehtäväTietue t, const QString& teksti) {
    const QByteArray tavut = platform::toCp1252(teksti);
    t.Teksti.Mitoitettu = true;
    t.Teksti.Alkiot.assign(tavut.begin(), tavut.end());
    basAukko::Salaa_tehtävä(t);
    Kirjoita(u"Tehtavat/SWE%1.tht"_s.arg(n, 3, 10, QChar(u'0')), Aukkotehtävätiedosto::Kirjoita(t));
  }

  FrmAukko& Avaa(std::int16_t tyyppi, std::int16_t alityyppi, std::int16_t n = 12) {
    mHarjoitukset::Nykyinen_tyyppi = tyyppi;
    mHarjoitukset::Nykyinen_alityyppi = alityyppi;
    mHarjoitukset::Nykyinen_harjoitus = n;
    FrmAukko& f = platform::forms::Load<FrmAukko>();
    f.Malli().Soita = [](const QString&, std::int32_t, std::int32_t) { return 0; };
    f.Show();
    platform::DoEvents();
    f.Form_Activate();
    return f;
  }

  static void Napsauta(FrmAukko& f, int kohta) {
    const QRectF paikka = f.TXa.PlaceOf(kohta);
    const float x = float(paikka.left() + 1), y = float(paikka.center().y());
    f.TXa.MouseDown(1, 0, x, y);
    f.TXa.raiseClick();
  }
  static void Näppäile(FrmAukko& f, const QString& teksti) {
    for (QChar c : teksti) platform::formtesting::typeKey(f.TXa.widget(), Qt::Key_unknown, QString(c));
  }
  static void Enter(FrmAukko& f) { platform::formtesting::typeKey(f.TXa.widget(), Qt::Key_Return, u"\r"_s); }
};

TEST_F(Aukkoikkuna_testi, AMissingFileShowsItsMessageAndNoGaps) {
  FrmAukko& f = Avaa(6, 1, 99);
  EXPECT_TRUE(f.TXa.document().Text().contains(u"Tehtävän tiedostoa ei ole"_s));
  EXPECT_EQ(f.Malli().Tila, -1);
  EXPECT_TRUE(f.TXa.Visible());
}

TEST_F(Aukkoikkuna_testi, TypingIntoAGapAndEnterSolvesIt) {
  Kohta eka{u"bor"_s};
  eka.vihje = u"bo"_s;
  Kirjoita_tehtävä(12, Tehtävä({eka, {u"talar"_s}}),
                   Tallennettu(u"Jag [bor] i Helsingfors. Vi [talar] svenska."_s));
  FrmAukko& f = Avaa(6, 1);
  Aukkomalli& m = f.Malli();
  ASSERT_EQ(m.Aukkojen_määrä, 2);
  // The instructions stand above the text: the exercise's own or the fixed message.
  EXPECT_TRUE(f.TXa.document().Text().contains(u"Jag "_s));
  EXPECT_EQ(m.Aktiivinen_aukko, 1);
  EXPECT_TRUE(m.Vihjeet.size() >= 2 && m.Vihjeet[1].Teksti == u"bo"_s);
  EXPECT_TRUE(f.lbl_Sana(1).Visible());
  Napsauta(f, m.Kentät[1].Alku + 1);
  EXPECT_EQ(f.TXa.EditMode(), 0);
  Näppäile(f, u"bor"_s);
  Enter(f);
  EXPECT_EQ(m.Kentät[1].Ratkaistu, -1);
  EXPECT_EQ(m.Aktiivinen_aukko, 2);
  ASSERT_GE(mPisteytys::Pistepaikat.size(), 3u);
  EXPECT_GT(mPisteytys::Pistepaikat[0].Ansaitut, 0.0f);
  const auto& kentät = m.Kentät;
  EXPECT_EQ(f.TXa.document().Text().mid(kentät[1].Alku, 3), u"bor"_s);
}

TEST_F(Aukkoikkuna_testi, AWordDroppedFromTheBankSolvesItsGap) {
  Kirjoita_tehtävä(12, Tehtävä({Kohta(u"arbetade"_s, {3}), Kohta(u"lyssnade"_s, {3})}),
                   Tallennettu(u"Igår [arbetade] jag. Sedan [lyssnade] jag på musik."_s));
  FrmAukko& f = Avaa(7, 2);
  Aukkomalli& m = f.Malli();
  ASSERT_EQ(m.Tila, 3);
  EXPECT_EQ(f.TXa.EditMode(), 2);
  f.Timer1.fire();  // the first refresh deals the bank
  int oikea = 0;
  for (int i = 1; i <= f.SANA.UBound(); ++i)
    if (f.SANA.exists(i) && f.SANA(i).Caption() == u"arbetade"_s) oikea = i;
  ASSERT_NE(oikea, 0);
  EXPECT_TRUE(f.SANA(oikea).Visible());
  const QRectF paikka = f.TXa.PlaceOf(m.Kentät[1].Alku + 1);
  f.SANA.DragOver(oikea, f.SANA(oikea), 0, 0, 0);
  f.TXa.DragDrop(f.SANA(oikea), float(paikka.left() + 5), float(paikka.center().y()));
  EXPECT_EQ(m.Kentät[1].Ratkaistu, -1);
  EXPECT_EQ(m.Ratkaistut_aukot, 1);
}

TEST_F(Aukkoikkuna_testi, AnOptionDoubleClickedAnswersItsGap) {
  Kohta k{u"bodde"_s, {6}};
  k.harhat = {u"bor"_s, u"bott"_s};
  Kirjoita_tehtävä(12, Tehtävä({k}), Tallennettu(u"Hon [bodde] i Åbo."_s));
  FrmAukko& f = Avaa(8, 2);
  Aukkomalli& m = f.Malli();
  ASSERT_EQ(m.Tila, 6);
  ASSERT_EQ(f.Lbl_YOVaihtoehto.Count(), 3);
  int oikea = -1;
  for (int i = 0; i < 3; ++i)
    if (f.Lbl_YOVaihtoehto(i).Caption().endsWith(u"bodde"_s)) oikea = i;
  ASSERT_GE(oikea, 0);
  EXPECT_TRUE(f.Lbl_YOVaihtoehto(oikea).Visible());
  f.Lbl_YOVaihtoehto(oikea).DblClick();
  EXPECT_EQ(m.Kentät[1].Ratkaistu, -1);
  EXPECT_FALSE(f.Lbl_YOVaihtoehto(oikea).Visible());
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
}

TEST_F(Aukkoikkuna_testi, TheRightButtonsMenuChargesTheSolutionClip) {
  Kirjoita_tehtävä(12, Tehtävä({{u"bor"_s}}), Tallennettu(u"Jag [bor] här."_s));
  FrmAukko& f = Avaa(6, 1);
  Aukkomalli& m = f.Malli();
  QStringList näkyvät;
  platform::setPopupMenuChooser([&](platform::Menu& valikko) -> platform::Menu* {
    platform::Menu& kuuntele = valikko.item(0);
    for (const auto& k : kuuntele.items())
      if (k->Visible()) näkyvät << k->Caption();
    return &kuuntele.item(0);  // "Ratkaisu"
  });
  const QRectF paikka = f.TXa.PlaceOf(m.Kentät[1].Alku + 1);
  f.TXa.MouseDown(2, 0, float(paikka.left() + 1), float(paikka.center().y()));
  EXPECT_TRUE(näkyvät.contains(u"Ratkaisu"_s));
  EXPECT_EQ(mPisteytys::Pistepaikat[1].Kuuntelukerrat, 1);
}

TEST_F(Aukkoikkuna_testi, PrintingWritesTheTextAndTheHints) {
  Kohta eka{u"bor"_s};
  eka.vihje = u"bo"_s;
  Kirjoita_tehtävä(12, Tehtävä({eka}), Tallennettu(u"Jag [bor] här."_s));
  FrmAukko& f = Avaa(6, 1);
  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return true; });
  f.ppTulosta();
  EXPECT_EQ(tulosteita, 2);
  EXPECT_GT(QFileInfo(kansio.path() + u"/tuloste1.pdf"_s).size(), 0);
  EXPECT_GT(QFileInfo(kansio.path() + u"/tuloste2.pdf"_s).size(), 0);
  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return false; });
  f.ppTulosta();
  EXPECT_EQ(tulosteita, 2);
}

TEST_F(Aukkoikkuna_testi, BackEndsTheRunAndClosesTheWindow) {
  Kirjoita_tehtävä(12, Tehtävä({{u"bor"_s}}), Tallennettu(u"Jag [bor] här."_s));
  FrmAukko& f = Avaa(6, 1);
  f.ppPalaa();
  platform::DoEvents();
  EXPECT_EQ(platform::forms::Loaded<FrmAukko>(), nullptr);
}

#ifdef ORVI_CONTENT_DIR
TEST_F(Aukkoikkuna_testi, EveryDemoExerciseOpensWithItsGaps) {
  struct Rivi {
    int numero;
    std::int16_t tyyppi, alityyppi, tila, aukkoja;
  };
  const Rivi rivit[] = {{1, 6, 1, 0, 4},  {11, 6, 2, 1, 4}, {2, 7, 1, 2, 3},  {10, 7, 2, 3, 4}, {12, 7, 3, 4, 4},
                        {3, 8, 1, 5, 3},  {13, 8, 2, 6, 3}, {4, 9, 0, 9, 3},  {14, 10, 1, 0, 2}};
  for (const Rivi& r : rivit) {
    const QString polku = u"%1/Tehtavat/SWE%2.tht.json"_s.arg(QStringLiteral(ORVI_CONTENT_DIR)).arg(r.numero, 3, 10, QChar(u'0'));
    const auto lähde = platform::readWholeFile(polku);
    ASSERT_TRUE(lähde) << polku.toStdString();
    Kirjoita(u"Tehtavat/SWE%1.tht"_s.arg(r.numero, 3, 10, QChar(u'0')),
             Aukkotehtävätiedosto::Lähteestä(QString::fromUtf8(*lähde)));
    FrmAukko& f = Avaa(r.tyyppi, r.alityyppi, static_cast<std::int16_t>(r.numero));
    EXPECT_EQ(f.Malli().Tila, r.tila) << r.numero;
    EXPECT_EQ(f.Malli().Aukkojen_määrä, r.aukkoja) << r.numero;
    platform::formtesting::reset();
  }
}
#endif

}  // namespace
