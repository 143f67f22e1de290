/*
 * Opens sections from a small book written for each test and checks the pane, the tab record, the
 * history, the message boxes and the event log afterwards. The first opening in a tab makes two
 * passes, so tests that need exactly one set Välilehti_avattu, or Tuloste_avattu for print,
 * beforehand. The picture tests also write a picture package, and the last test works on a
 * document of its own without opening anything.
 */
#include "textbook/book/Module1_avaus.h"

#include "platform/runtime/mousepointer.h"
#include "textbook/book/Kirjatesti.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/basTiedot_äänilinkit.h"

namespace {

using kirjatesti::Rtf;
using testsupport::boxes;

class Pykälän_avaus : public kirjatesti::Testi {};

TEST_F(Pykälän_avaus, ASectionOpensInTheCurrentTab) {
  Kirjoita_kirja(kirjatesti::Kirja,
                 {{QStringLiteral("1.2"),
                   Rtf(QStringLiteral("Monikko\\par en bil - bilar{\\v <ÄÄNILINKIT><TEKSTI>bilar</TEKSTI>"
                                      "<ÄÄNI>3</ÄÄNI></ÄÄNILINKIT>}"))}});
  Avaa(QStringLiteral("1.2"), 1);
  platform::RichTextControl& tx = lukija->TX(1);
  // The hidden text with the sound link stays out of the body, while the link itself is found in
  // the table of tab 1 below.
  EXPECT_EQ(kirjatesti::Runko(tx.document()), QStringLiteral("Monikko\nen bil - bilar"));
  EXPECT_EQ(Module1::Välilehdet[1].Avain, QStringLiteral("1.2"));
  EXPECT_EQ(Module1::Välilehdet[1].Sisällys, 0);
  EXPECT_TRUE(tx.Visible());
  EXPECT_FALSE(tx.Hold());
  EXPECT_EQ(tx.EditMode(), 2);
  EXPECT_FALSE(Module1::Pykälää_avataan);
  EXPECT_EQ(platform::mousePointer(), 0);
  EXPECT_EQ(basTiedot::Äänilinkit[1].Tekstit, QStringList{QStringLiteral("bilar")});
  EXPECT_EQ(tx.document().pageLayout().width, 11850.3);
  EXPECT_EQ(tx.document().pageLayout().bottom, 1417.5);
  // The first section of the run in the tab goes in twice; the history once.
  EXPECT_EQ(tapahtumat.count(QStringLiteral("odotus")), 2);
  EXPECT_EQ(Module1::Sivuhistoriat[1].Avaimet.Yläraja(), 1);
  EXPECT_EQ(Module1::Sivuhistoriat[1].Avaimet[1], QStringLiteral("1.2"));
  EXPECT_EQ(sisällys.Valittu(), 0);  // not in the (empty) contents tree
  tapahtumat.clear();
  Avaa(QStringLiteral("2.1"), 1);
  // The tab has had its first opening by now, so a single pass is enough and "odotus" is logged
  // once.
  EXPECT_EQ(tapahtumat.count(QStringLiteral("odotus")), 1);
  EXPECT_EQ(kirjatesti::Runko(tx.document()), QStringLiteral("Pykälä 2.1"));
}

TEST_F(Pykälän_avaus, AnUnreadableSectionShowsTheContentsPage) {
  Kirjoita_kirja(kirjatesti::Kirja, {{QStringLiteral("2.1"), QStringLiteral("ei rtf")}});
  // The answer is queued before the call, since the box comes up while the section is opening.
  boxes().expect(platform::msgbox::Ok, QStringLiteral("Tiedoston lukeminen paketista epäonnistui!"));
  Avaa(QStringLiteral("2.1"), 2);
  EXPECT_TRUE(boxes().allAnswered());
  EXPECT_EQ(tapahtumat.back(), QStringLiteral("sisällys 2"));
  // The key is set before the loading is tried, so a failed section still has it.
  EXPECT_EQ(Module1::Välilehdet[2].Avain, QStringLiteral("2.1"));
  EXPECT_FALSE(Module1::Pykälää_avataan);
}

TEST_F(Pykälän_avaus, WithoutHistoryTheHistoryStaysAsItWas) {
  Kirjoita_kirja(kirjatesti::Kirja);
  Module1::Avaa_pykälä(QStringLiteral("ruki002.sal"), lukija->TX(0), true, false, false, false);
  // The history array has not even been given its size, which shows that no pass added an entry.
  EXPECT_FALSE(Module1::Sivuhistoriat[0].Avaimet.Mitoitettu);
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("1.1"));
}

TEST_F(Pykälän_avaus, KeepHiddenLeavesThePaneHidden) {
  Kirjoita_kirja(kirjatesti::Kirja);
  // With the mark already 1 the call does not nest and reaches its own ending with the keep-hidden
  // flag.
  Module1::Välilehti_avattu[0] = 1;
  Module1::Avaa_pykälä(QStringLiteral("ruki002.sal"), lukija->TX(0), true, false, true, false);
  EXPECT_FALSE(lukija->TX(0).Visible());
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("1.1"));
}

TEST_F(Pykälän_avaus, APrintOpeningLeavesTheTabsAlone) {
  Kirjoita_kirja(kirjatesti::Kirja);
  // Marks the first print opening as done, so this one finishes in a single pass.
  Module1::Tuloste_avattu = true;
  Module1::Välilehdet[0].Avain = QStringLiteral("2.2");
  Module1::Avaa_pykälä(QStringLiteral("ruki002.sal"), lukija->TXtuloste(0), true, true, false, false);
  EXPECT_EQ(kirjatesti::Runko(lukija->TXtuloste(0).document()), QStringLiteral("Pykälä 1.1"));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("2.2"));
  EXPECT_EQ(lukija->TXtuloste(0).Tag(), QStringLiteral("<print>"));
}

TEST_F(Pykälän_avaus, PagePicturesComeFromThePicturePackage) {
  // Picture numbers 1 and 2 are looked up as the four-digit entries 0001 and 0002.
  kansio.write(QStringLiteral("kuvat/bwp.swe"),
               tarmelo4testi::Paketti({{QStringLiteral("0001"), testipaketit::Svg(Qt::red)},
                                       {QStringLiteral("0002"), testipaketit::Svg(Qt::blue)}}));
  const QString kuva = QStringLiteral(
      "<KUVA><KUVANUMERO>%1</KUVANUMERO><FORMAATTI>W</FORMAATTI><TYYPPI>P</TYYPPI><X-KOORDINAATIT>%2"
      "</X-KOORDINAATIT><Y-KOORDINAATIT>0</Y-KOORDINAATIT><X-SKAALAUS>50</X-SKAALAUS><Y-SKAALAUS>0"
      "</Y-SKAALAUS><VASEN>1</VASEN><YLÄ>2</YLÄ><OIKEA>3</OIKEA><ALA>12345</ALA></KUVA>");
  // The letters x and y do not matter: the picture is found all the same because character
  // pictures are placed with W and P.
  const QString merkki = QStringLiteral(
      "<CHAR_KUVAT><KUVA><KUVANUMERO>2</KUVANUMERO><FORMAATTI>x</FORMAATTI><TYYPPI>y</TYYPPI><SIJAINTI>3"
      "</SIJAINTI><X-SKAALAUS>70</X-SKAALAUS><Y-SKAALAUS>80</Y-SKAALAUS></KUVA></CHAR_KUVAT>");
  Kirjoita_kirja(kirjatesti::Kirja, {{QStringLiteral("1"), Rtf(QStringLiteral("Kuvia{\\v <KUVAT>") + kuva.arg(1).arg(0) +
                                                              kuva.arg(2).arg(0) + QStringLiteral("</KUVAT>") + merkki +
                                                              u'}')}});
  Avaa(QStringLiteral("1"));
  const auto kuvat = lukija->TX(0).document().pictures();
  ASSERT_EQ(kuvat.size(), 4u) << "three of the text and the end mark";
  EXPECT_TRUE(kuvat[0].fixed);
  EXPECT_EQ(kuvat[0].place, QPointF(2500, 2500));  // the first picture is never in the corner
  EXPECT_EQ(kuvat[0].scaleX, 50);
  // A scale of 0 in the mark-up comes out as 100, the full size.
  EXPECT_EQ(kuvat[0].scaleY, 100);
  EXPECT_EQ(kuvat[0].margins[3], 12345);
  // The second picture has the same coordinates 0 and 0 as the first and keeps them.
  EXPECT_EQ(kuvat[1].place, QPointF(0, 0));
  EXPECT_FALSE(kuvat[2].fixed);
  EXPECT_EQ(kuvat[2].position, 3);
  EXPECT_EQ(kuvat[2].scaleX, 70);
  // Placing ends with the tables cleared, so nothing is left for the next section.
  EXPECT_EQ(Kuva_Tagit::Kuvanumerot, QStringList{QString()});
}

TEST_F(Pykälän_avaus, AMissingPictureIsReportedAndTheOpeningGoesOn) {
  kansio.write(QStringLiteral("kuvat/bwp.swe"),
               tarmelo4testi::Paketti({{QStringLiteral("0001"), testipaketit::Svg(Qt::red)}}));
  Kirjoita_kirja(kirjatesti::Kirja,
                 {{QStringLiteral("1"),
                   Rtf(QStringLiteral("A{\\v <KUVAT><KUVA><KUVANUMERO>9</KUVANUMERO><FORMAATTI>W</FORMAATTI>"
                                      "<TYYPPI>P</TYYPPI><X-KOORDINAATIT>1</X-KOORDINAATIT><Y-KOORDINAATIT>1"
                                      "</Y-KOORDINAATIT><X-SKAALAUS>0</X-SKAALAUS><Y-SKAALAUS>0</Y-SKAALAUS><VASEN>"
                                      "</VASEN><YLÄ></YLÄ><OIKEA></OIKEA><ALA></ALA></KUVA></KUVAT>}"))}});
  Module2::OhitaKuvavirheet = true;
  Module1::Välilehti_avattu[0] = 1;  // one pass
  // The three tries end in one message, which shows the number as the table stores it, padded to
  // five digits. A second pass would bring up the box again.
  boxes().expect(platform::msgbox::Ok, QStringLiteral("Kuva: 00009"));
  Avaa(QStringLiteral("1"));
  EXPECT_TRUE(boxes().allAnswered());
  EXPECT_EQ(lukija->TX(0).document().pictures().size(), 1u) << "the end mark alone";
  EXPECT_EQ(kirjatesti::Runko(lukija->TX(0).document()), QStringLiteral("A"));
}

TEST_F(Pykälän_avaus, PageMarksThatRunOverAreFittedByTheBottomMargin) {
  platform::RichDocument teksti;
  Module1::Aseta_sivumitat(teksti);
  // Enough lines that the mark runs onto page 2 with a 2.5 cm bottom margin
  // but not with 1 cm.
  int rivejä = 0;
  // How many lines fit depends on the font measures, so the count is searched for: the first n
  // whose mark is on page 2 with the normal margin and on page 1 with 567. The layout is reset
  // after each try so that the next one starts from 1417.5.
  for (int n = 10; n < 200 && rivejä == 0; ++n) {
    teksti.setText(QStringList(n, QStringLiteral("rivi")).join(u'\n') + QStringLiteral("\f\nloppu"));
    const int kohta = static_cast<int>(teksti.Text().indexOf(u'\f'));
    platform::PageLayout sivu = teksti.pageLayout();
    const bool yli = teksti.pageOf(kohta) == 2;
    sivu.bottom = 567;
    teksti.setPageLayout(sivu);
    if (yli && teksti.pageOf(kohta) == 1) rivejä = n;
    Module1::Aseta_sivumitat(teksti);
  }
  ASSERT_GT(rivejä, 0);
  teksti.setText(QStringList(rivejä, QStringLiteral("rivi")).join(u'\n') + QStringLiteral("\f\nloppu"));
  Module1::Sovita_sivunvaihdot(teksti);
  EXPECT_EQ(teksti.pageOf(static_cast<int>(teksti.Text().indexOf(u'\f'))), 1);
  EXPECT_LT(teksti.pageLayout().bottom, 1417.5);
  // Allows for one extra step of 56.7 when rounding leaves the margin slightly above 567.
  EXPECT_GE(teksti.pageLayout().bottom, 567 - 57);
  // A mark already on its page keeps the margin.
  Module1::Aseta_sivumitat(teksti);
  teksti.setText(QStringLiteral("lyhyt\f\nloppu"));
  Module1::Sovita_sivunvaihdot(teksti);
  EXPECT_EQ(teksti.pageLayout().bottom, 1417.5);
}

}  // namespace
