/*
 * Runs the printing of a section from start to end, with the printer dialog replaced by a function
 * and the output counted as sheets of a PDF file. The fixture opens section 2.1, five pages long,
 * in tab 1, and each case sets the dialog's answer before it calls Tulosta_pykälä. Beyond the
 * sheets, the cases check that the reader is back afterwards: windows enabled, print control
 * hidden, same tab. The note list is also tested alone, by its text and formats.
 */
#include "textbook/book/Module1_tulostus.h"

#include "platform/forms/commondialog.h"
#include "platform/testsupport/testprinters.h"
#include "textbook/book/Kirjatesti.h"

#include <QPrinter>

namespace {

using kirjatesti::Rtf;
using testsupport::boxes;

// Holds the two switches the reader's callbacks use: one says whether the page has notes, the
// other records the last enabling or disabling of the windows.
class Tulostus : public kirjatesti::Testi {
protected:
  void SetUp() override {
    kirjatesti::Testi::SetUp();
    // Four page breaks split the section into the five pages that the dialog checks expect.
    Kirjoita_kirja(kirjatesti::Kirja,
                   {{QStringLiteral("2.1"),
                     Rtf(QStringLiteral("yksi\\page\\par kaksi\\page\\par kolme\\page\\par neljä\\page\\par viisi"))}});
    Module1::Välilehti_avattu = {1, 1, 1};
    // Tab 1 instead of 0, so that a print which loses the tab number shows up in the checks
    // afterwards.
    Module1::Nykyinen_välilehti = 1;
    Avaa(QStringLiteral("2.1"), 1);
    Lukijaikkuna::Palvelut.Salli_ikkunat = [this](bool s) { sallittu = s; };
    Lukijaikkuna::Palvelut.Muistilappuja_sivulla = [this] { return lappuja; };
  }
  void TearDown() override {
    // The replacement is set on the dialog class and would outlive the test, so it is removed
    // here.
    platform::CommonDialog::setPrinterDialog({});
    kirjatesti::Testi::TearDown();
  }
  // Checks what the code offers, pages up to 5, before it overwrites the range with the test's
  // choice.
  static void Valitse(int ensimmäinen, int viimeinen, int kopioita) {
    platform::CommonDialog::setPrinterDialog([=](platform::CommonDialog& d) {
      EXPECT_EQ(d.DialogTitle, QStringLiteral("Tulosta"));
      EXPECT_EQ(d.Max, 5);
      EXPECT_EQ(d.ToPage, 5);
      d.FromPage = ensimmäinen;
      d.ToPage = viimeinen;
      d.Copies = kopioita;
      return true;
    });
  }
  // Section 2.1 is the fifth entry of the book (1, 1.1, 1.2, 2, 2.1), hence index 5. The first
  // note dimensions the array 0 to 0 and then grows it by one, so notes start at 1, where the list
  // begins to read.
  static void Lappu(std::int16_t laji, const QString& teksti) {
    auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
    if (!merkinnät.Onko(5)) Mitoita_säilyttäen(merkinnät, 6);
    auto& laput = merkinnät[5].Muistilaput;
    if (!laput.Mitoitettu) laput.Mitoita(0, 0);
    Mitoita_säilyttäen(laput, laput.Yläraja() + 1);
    laput[laput.Yläraja()] = {.Laji = laji, .Otsikko = {}, .Teksti = teksti};
  }
  // Prints, and the sheets of the PDF file the box names.
  static int Tulosta() {
    boxes().expect(platform::msgbox::Ok, QStringLiteral("Tuloste tallennettiin tiedostoon"));
    Module1::Tulosta_pykälä();
    // The file name is taken from the message shown after the print, so the box has to come before
    // the sheets are counted.
    return testsupport::pdfPages(testsupport::printedFile(boxes().lastPrompt()));
  }
  bool lappuja = false;
  bool sallittu = false;
};

TEST_F(Tulostus, ChosenPagesAndCopiesWithTheNoteListInOneJob) {
  Lappu(0, QStringLiteral("muista"));
  lappuja = true;
  Valitse(2, 3, 2);
  // Two pages and one sheet of notes make three, twice over for the copies.
  EXPECT_EQ(Tulosta(), 6);  // 2, 3, the list, 2, 3, the list
  EXPECT_EQ(lukija->TXtuloste(0).document().pageCount(), 5);
  EXPECT_TRUE(sallittu);
  EXPECT_EQ(Module1::Nykyinen_välilehti, 1);
  EXPECT_FALSE(lukija->TXtuloste(0).Visible());
}

TEST_F(Tulostus, WithoutNotesOnlyThePages) {
  Valitse(1, 5, 1);
  EXPECT_EQ(Tulosta(), 5);
}

// Returning false stands for the user's cancel; no box may appear, and the tab still has its
// section.
TEST_F(Tulostus, CancelPrintsNothingQuietly) {
  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog& d) {
    EXPECT_TRUE(d.CancelError);
    return false;
  });
  Module1::Tulosta_pykälä();
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_TRUE(sallittu);
  EXPECT_EQ(Module1::Välilehdet[1].Avain, QStringLiteral("2.1"));
  EXPECT_FALSE(lukija->TXtuloste(0).Visible());
}

// A print that fails, a file that cannot be written or a job the print
// server refuses, shows the error box with the failure's description, and
// the reader is back.
TEST_F(Tulostus, APrintThatFailsShowsTheErrorBoxAndTheReaderIsBack) {
  // Each failure is arranged anew and goes through the same checks, so the reader must be usable
  // again before the next round.
  for (const testsupport::PrintFailure& vika : testsupport::printFailures()) {
    SCOPED_TRACE(vika.name);
    vika.arrange();
    boxes().expect(platform::msgbox::Ok, QStringLiteral("Virhe!"));
    Module1::Tulosta_pykälä();
    ASSERT_FALSE(boxes().shown().empty());
    EXPECT_EQ(boxes().shown().back().request.title, QStringLiteral("Virhe!"));
    const QString teksti = boxes().lastPrompt();
    EXPECT_TRUE(teksti.startsWith(QStringLiteral("Tulostus epäonnistui!\r\n\r\n"))) << teksti.toStdString();
    EXPECT_TRUE(teksti.endsWith(vika.why)) << teksti.toStdString();
    EXPECT_TRUE(sallittu);
    EXPECT_FALSE(lukija->TXtuloste(0).Visible());
  }
}

// The dialog has no print-to-file box: where the machine has no printer it
// starts on a file anyway.
TEST_F(Tulostus, TheDialogHidesPrintToFile) {
  int liput = 0;
  platform::CommonDialog::setPrinterDialog([&](platform::CommonDialog& d) {
    // The flags are read while the dialog is up, and the cancel ends the case without output.
    liput = d.Flags;
    return false;
  });
  Module1::Tulosta_pykälä();
  EXPECT_NE(liput & platform::CommonDialog::HidePrintToFile, 0);
}

// The kinds are 1, 3, 2 on purpose: the numbering must follow the stored order and not the kind.
TEST_F(Tulostus, TheNoteListNumbersItsNotesInStoredOrder) {
  Lappu(1, QStringLiteral("eka"));
  Lappu(3, QStringLiteral("toka"));
  Lappu(2, QStringLiteral("kolmas"));
  platform::RichDocument lista;
  Module1::Tee_muistilappulista(1, lista);
  const QString teksti = lista.Text();
  EXPECT_TRUE(teksti.startsWith(QStringLiteral("MUISTILAPUT\n\n1. muistilappu: \n\neka\n\n2. muistilappu: \n\ntoka")))
      << teksti.toStdString();
  EXPECT_EQ(lista.charFormat(0, 11).fontSize, 20);
  // Colour values hold red in the lowest byte, so 0x008000 is green and 0x000080 below is dark
  // red.
  EXPECT_EQ(lista.charFormat(0, 11).color, 0x008000);
  EXPECT_EQ(lista.paragraphFormat(0, 1).alignment, platform::Alignment::Center);
  const int toka = static_cast<int>(teksti.indexOf(QStringLiteral("toka")));
  EXPECT_EQ(lista.charFormat(toka, 4).color, 0x000080);  // RGB 128, 0, 0
  EXPECT_EQ(lista.charFormat(toka, 4).bold, false);
  const int eka = static_cast<int>(teksti.indexOf(QStringLiteral("eka")));
  EXPECT_EQ(lista.charFormat(eka, 3).color, 0x800000);  // RGB 0, 0, 128
}

}  // namespace
