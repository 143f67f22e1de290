/*
 * Drives the report window through its handlers and checks the controls and the global session
 * record. SetUp empties the record and gives the session five answered items, so the window opens
 * on the current session unless a test sets that count to 0. Avaa loads the window and calls
 * Form_Activate itself. The tests of the previous session first write a results file for the
 * pupil, since the window looks for it while loading. Closing is followed by collectUnloaded, and
 * the window reference is not used after that.
 */
#include "vocabulary/frame/Raportin_tulostus.h"

#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/frame/RAPORTTIbas.h"
#include "vocabulary/startup/Harjoitustila.h"

#include "platform/forms/commondialog.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/testprinters.h"

#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {

class Raporttiikkuna : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    MODULE1::Istunnon_tulokset = {};
    GLOBAL::Harjoitustila.Istunnon_tehtävät = 5;
  }
  void TearDown() override {
    // The scripted dialog is a global hook, so it is removed for the tests that follow.
    platform::CommonDialog::setPrinterDialog(nullptr);
    Kehystesti::TearDown();
  }
  static void Aiheita(int määrä) {
    // Thirty wrong words in each topic make the report long: 35 such topics fill at least three
    // pages.
    for (int a = 1; a <= määrä; ++a) {
      auto& aihe = MODULE1::Istunnon_tulokset.Aiheet[a];
      aihe.Nimi = u"Aihe %1"_s.arg(a);
      aihe.Yrityksiä = 3;
      for (int i = 1; i <= 30; ++i) aihe.Virhesanat[i] = {u"sana"_s, 1};
    }
  }
  Raportin_tulostus& Avaa() {
    auto& w = platform::forms::Load<Raportin_tulostus>();
    w.Form_Activate();
    return w;
  }
};

TEST_F(Raporttiikkuna, yksisivuinen_raportti) {
  auto& w = Avaa();
  EXPECT_EQ(w.Sivuja, 1);
  EXPECT_EQ(w.TXT_Sivu_nro.Text(), u"1");
  // With one page there is nowhere to go, so all four paging buttons are off. No results file was
  // written, which disables the previous session too.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.Selain(i).Enabled());
  EXPECT_FALSE(w.Tulostus_valinta(1).Enabled());
  EXPECT_EQ(w.Picture1.Width(), 0.5 * 11928);
  // The zoom list runs from 20 to 200 in steps of 10: 180 / 10 + 1 = 19 entries.
  EXPECT_EQ(w.Zoomiprosentti.ListCount(), 19);
}

TEST_F(Raporttiikkuna, sivutus_ja_rajat) {
  Aiheita(35);
  auto& w = Avaa();
  ASSERT_GE(w.Sivuja, 3);
  EXPECT_TRUE(w.Selain(2).Enabled());
  // Index 3 is the last page, where the way forward closes and the way back opens.
  w.Selain_Click(3);
  EXPECT_EQ(w.TXT_Sivu_nro.Text().toInt(), w.Sivuja);
  EXPECT_FALSE(w.Selain(3).Enabled());
  EXPECT_TRUE(w.Selain(0).Enabled());
  // Setting the text is enough, because the Change handler corrects it at once: too high a number
  // goes to the last page, and 0 to the first.
  w.TXT_Sivu_nro.setText(u"99"_s);
  EXPECT_EQ(w.TXT_Sivu_nro.Text().toInt(), w.Sivuja);
  w.TXT_Sivu_nro.setText(u"0"_s);
  EXPECT_EQ(w.TXT_Sivu_nro.Text(), u"1");
  // The box reads the number at its start: "2x" is page 2, letters page 1.
  w.TXT_Sivu_nro.setText(u"2x"_s);
  EXPECT_EQ(w.TXT_Sivu_nro.Text(), u"2x");
  EXPECT_TRUE(w.Selain(0).Enabled());
  // Next page counts on from the number read out of "2x", so the box now holds a plain 3.
  w.Selain_Click(2);
  EXPECT_EQ(w.TXT_Sivu_nro.Text(), u"3");
  w.TXT_Sivu_nro.setText(u"x"_s);
  EXPECT_EQ(w.TXT_Sivu_nro.Text(), u"1");
}

TEST_F(Raporttiikkuna, zoomi_pysyy_rajoissa) {
  EXPECT_EQ(Raportin_tulostus::Zoomi(u"15"_s), 20);
  EXPECT_EQ(Raportin_tulostus::Zoomi(u"250%"_s), 200);
  EXPECT_EQ(Raportin_tulostus::Zoomi(u"75"_s), 75);
  auto& w = Avaa();
  w.Zoomiprosentti.setText(u"100"_s);
  w.Zoomiprosentti_Click();
  EXPECT_EQ(w.Zoomiprosentti.Text(), u"100%");
  EXPECT_EQ(w.Picture1.Height(), 17040);
  // The number pad's plus. The step from 200 gives 210, which is cut back to 200.
  int plus = 107;
  w.Zoomiprosentti.setText(u"200%"_s);
  w.Form_KeyDown(plus, 0);
  EXPECT_EQ(w.Zoomiprosentti.Text(), u"200%");
}

TEST_F(Raporttiikkuna, edellinen_istunto_ja_sulkeminen) {
  MODULE1::Nykyinen_oppilas.Nimi = MODULE1::Kiinteä(u"Anna"_s, 50);
  TulosTietue vanha;
  vanha.Keskiarvo = 55;
  // The file has the pupil's name in its file name, so Nykyinen_oppilas must be set to the same
  // name before the window opens.
  kansio.write(u"Oppilaat/"_s + MODULE1::Muodosta_tiedostonimi(u"Anna"_s) + u".rap"_s, MODULE1::Tulostietueen_tavut(vanha));
  // No answered items: the current session is disabled and the window opens on the previous one.
  GLOBAL::Harjoitustila.Istunnon_tehtävät = 0;
  MODULE1::Istunnon_tulokset.Keskiarvo = 90;
  auto& w = Avaa();
  EXPECT_FALSE(w.Tulostus_valinta(0).Enabled());
  EXPECT_TRUE(w.Tulostus_valinta(1).Value());
  // While the window is open the global holds the record on view, 55 from the file; closing it
  // brings back the session's 90.
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Keskiarvo, 55);
  // The hidden menu follows the options.
  EXPECT_FALSE(w.Menu_Tulostus.Visible());
  EXPECT_FALSE(w.Menu_istunto(0).Enabled());
  EXPECT_TRUE(w.Menu_istunto(1).Enabled());
  EXPECT_FALSE(w.Menu_istunto(0).Checked());
  EXPECT_TRUE(w.Menu_istunto(1).Checked());
  w.Btn_Peruuta_Click();
  platform::forms::collectUnloaded();
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Keskiarvo, 90);
}

TEST_F(Raporttiikkuna, piilovalikon_istunto_valitsee_ja_sulje_sulkee) {
  MODULE1::Nykyinen_oppilas.Nimi = MODULE1::Kiinteä(u"Anna"_s, 50);
  TulosTietue vanha;
  vanha.Keskiarvo = 55;
  kansio.write(u"Oppilaat/"_s + MODULE1::Muodosta_tiedostonimi(u"Anna"_s) + u".rap"_s, MODULE1::Tulostietueen_tavut(vanha));
  MODULE1::Istunnon_tulokset.Keskiarvo = 90;
  auto& w = Avaa();
  EXPECT_TRUE(w.Menu_istunto(0).Checked());
  EXPECT_TRUE(w.Menu_istunto(1).Enabled());
  // The click on the menu item goes through the option button, so the option, both check marks and
  // the record on view all change together.
  w.Menu_istunnot.raiseClick(w.Menu_istunto(1));
  EXPECT_TRUE(w.Tulostus_valinta(1).Value());
  EXPECT_TRUE(w.Menu_istunto(1).Checked());
  EXPECT_FALSE(w.Menu_istunto(0).Checked());
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Keskiarvo, 55);
  w.Menu_Tulostus.raiseClick(w.Menu_sulje);
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<Raportin_tulostus>(), nullptr);
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Keskiarvo, 90);
}

// Esc is the "&Sulje" button.
TEST_F(Raporttiikkuna, esc_sulkee) {
  auto& w = Avaa();
  int esc = 27;
  w.Form_KeyDown(esc, 0);
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<Raportin_tulostus>(), nullptr);
}

// Without a printer the dialog starts on a PDF file: each copy is a job of
// its own in that one file, and the box says where it went. Cancel prints
// nothing and says nothing.
TEST_F(Raporttiikkuna, tulostus_ilman_kirjoitinta_pdf_tiedostoon) {
  Aiheita(35);
  auto& w = Avaa();
  ASSERT_GE(w.Sivuja, 2);
  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog& d) {
    EXPECT_EQ(d.Printer->outputFormat(), QPrinter::PdfFormat);
    // The report is a portrait page whatever the printer's own setting.
    EXPECT_EQ(d.Orientation, platform::CommonDialog::Portrait);
    EXPECT_EQ(d.Printer->pageLayout().orientation(), QPageLayout::Portrait);
    // The dialog's answer is two copies, so the PDF must hold twice the pages counted by the
    // preview.
    d.Copies = 2;
    return true;
  });
  // Expected before the click, because printing shows the box before raiseClick returns.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tuloste tallennettiin tiedostoon"_s);
  w.Btn_Tulosta.raiseClick();
  const QString pdf = testsupport::printedFile(testsupport::boxes().lastPrompt());
  EXPECT_EQ(testsupport::pdfPages(pdf), 2 * w.Sivuja) << pdf.toStdString();

  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return false; });
  w.Btn_Tulosta.raiseClick();
  // Still the one box from the first printing; the cancelled one added none.
  EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
}

}  // namespace
