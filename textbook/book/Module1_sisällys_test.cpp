/*
 * Tests the contents tree through the public functions of Module1, on a small book that the
 * fixture writes and loads. The cases check node keys, parents, texts and pictures, then the
 * stepping and opening by the tab's key and the recorded events. Most start with Täytä, because
 * the tree and the chapter table are filled together; targets are then put straight into
 * Module1::Kohteet. The default book gives eight nodes: the two fixed ones, chapter 1 with 1.1 and
 * 1.2, and chapter 2 with 2.1 and 2.2.
 */
#include "textbook/book/Module1_sisällys.h"

#include "textbook/book/Kirjatesti.h"
#include "textbook/services/Module1_asetukset.h"

namespace {

using testsupport::boxes;

// Adds the loading of a book and short lookups to the shared fixture, whose trees, reader and
// event list the cases use directly.
class Sisällyspuu : public kirjatesti::Testi {
protected:
  // Writes the book before reading its index. The assertion returns from this helper alone, so
  // after a failed fill the calling test still runs on.
  void Täytä(const QString& kirja = kirjatesti::Kirja) {
    Kirjoita_kirja(kirja);
    ASSERT_EQ(Module1::Täytä_sisällysluettelo(Polku(QStringLiteral("tekstit\\index.swe")), sisällys), true);
  }
  // The arguments are key and name, but the record holds the name before the key, so they change
  // places here.
  static KohdeTietue Kohde(const QString& avain, const QString& nimi) { return {QString(), nimi, avain}; }
  // Gives the node number, or 0 when no node has the key, which is how the cases below check that
  // a target was left out.
  int Solmu(const QString& avain) const { return Kirjan_puut::Etsi_avain(sisällys, avain); }
};

// Node 4 is section 1.1 and hangs under "key1"; node 6 is chapter 2 and has no parent. Sections
// get the "auki" picture here because targets are not being shown.
TEST_F(Sisällyspuu, ChaptersAndSectionsInBookOrder) {
  Täytä(QStringLiteral("1 Substantiivit\n1.1 Suku\n1.2 Monikko\n2 Verbit\n"));
  EXPECT_EQ(sisällys.Avaimet(), (QStringList{QStringLiteral("kuva"), QStringLiteral("sisällysluettelo"),
                                             QStringLiteral("key1"), QStringLiteral("key1.1"), QStringLiteral("key1.2"),
                                             QStringLiteral("key2")}));
  EXPECT_EQ(sisällys.Yläavain(4), QStringLiteral("key1"));
  EXPECT_EQ(sisällys.Yläavain(6), QString());
  EXPECT_EQ(sisällys.Tekstit().mid(0, 3),
            (QStringList{QStringLiteral("Kuva"), QStringLiteral("Sisällysluettelo"), QStringLiteral("Substantiivit")}));
  EXPECT_EQ(sisällys.Kuva(4), QStringLiteral("auki"));
  EXPECT_EQ(sisällys.Kuva(3), QStringLiteral("kiinni"));
}

// One message box is expected for two calls: the missing file reports the settings file's path,
// while the empty path returns no value and says nothing.
TEST_F(Sisällyspuu, AMissingIndexIsReported) {
  Module1::Asetustiedosto = QStringLiteral("C:\\Tarmelo\\OrviXj.ini");
  boxes().expect(platform::msgbox::Ok, QStringLiteral("Tarkista C:\\Tarmelo\\OrviXj.ini -tiedosto."));
  EXPECT_EQ(Module1::Täytä_sisällysluettelo(Polku(QStringLiteral("tekstit\\puuttuu.swe")), sisällys), false);
  EXPECT_EQ(Module1::Täytä_sisällysluettelo(QString(), sisällys), std::nullopt);
}

// Section 1.2 is the third entry counting chapters too (1, 1.1, 1.2), hence the index 3. The fill
// gives "1.2 Monikko", the switch adds "  § 3", and the rebuild with targets writes "   §3" for
// sections while chapters keep the first spacing.
TEST_F(Sisällyspuu, NumberingWritesTheThreeForms) {
  Module2::LukijaTiedot.Näytä_numerointi = -1;
  Täytä();
  EXPECT_EQ(sisällys.Teksti(Solmu(QStringLiteral("key1.2"))), QStringLiteral("1.2 Monikko"));
  Module1::Aseta_numerointi(true, sisällys);
  EXPECT_EQ(sisällys.Teksti(Solmu(QStringLiteral("key1.2"))), QStringLiteral("1.2 Monikko  § 3"));
  EXPECT_EQ(sisällys.Teksti(Solmu(QStringLiteral("key1"))), QStringLiteral("1 Substantiivit  § 1"));
  // The fixed nodes get no number even with numbering on.
  EXPECT_EQ(sisällys.Teksti(1), QStringLiteral("Kuva"));
  Module1::Kohteet = {Kohde(QStringLiteral("2.1"), QStringLiteral("pääte"))};
  Module1::Näytä_kohteet(true, sisällys);
  EXPECT_EQ(sisällys.Teksti(Solmu(QStringLiteral("key1.2"))), QStringLiteral("1.2 Monikko   §3"));
  EXPECT_EQ(sisällys.Teksti(Solmu(QStringLiteral("key1"))), QStringLiteral("1 Substantiivit  § 1"));
  EXPECT_TRUE(sisällys.näkyvissä);
}

// In the index line "1.1 5 sääntöä" the title itself starts with a digit. The fill shows it whole;
// turning the numbering off takes the "5" away as well.
TEST_F(Sisällyspuu, NumberingOffDropsANumberBeforeTheTitle) {
  Täytä(QStringLiteral("1 Luku\n1.1 5 sääntöä\n"));
  EXPECT_EQ(sisällys.Teksti(4), QStringLiteral("5 sääntöä"));
  Module1::Aseta_numerointi(false, sisällys);
  EXPECT_EQ(sisällys.Teksti(4), QStringLiteral("sääntöä"));
  EXPECT_EQ(Module2::LukijaTiedot.Näytä_numerointi, 0);
}

// Of the five targets two survive: the first two repeat the section number and the last has no
// name.
TEST_F(Sisällyspuu, TargetsHangUnderTheirSections) {
  Täytä();
  Module1::Kohteet = {Kohde(QStringLiteral("1.2"), QStringLiteral("1.2 Verbit")),
                      Kohde(QStringLiteral("1.2"), QStringLiteral("1.2. Verbit")),
                      Kohde(QStringLiteral("1.2"), QStringLiteral("Verbit 1.2")),
                      Kohde(QStringLiteral("1.2"), QStringLiteral("a\tb")),
                      Kohde(QStringLiteral("1.2"), QString())};
  sisällys.Aseta_avattu(Solmu(QStringLiteral("key1")), true);
  Module1::Näytä_kohteet(true, sisällys);
  const int verbit = Solmu(QStringLiteral("key1.2#Verbit 1.2"));
  ASSERT_GT(verbit, 0);
  EXPECT_EQ(sisällys.Yläavain(verbit), QStringLiteral("key1.2"));
  EXPECT_EQ(sisällys.Kuva(verbit), QStringLiteral("salama"));
  EXPECT_EQ(sisällys.värit.value(QStringLiteral("key1.2#Verbit 1.2")), 0xFF0000);
  EXPECT_EQ(Solmu(QStringLiteral("key1.2#1.2 Verbit")), 0);
  EXPECT_EQ(Solmu(QStringLiteral("key1.2#1.2. Verbit")), 0);
  EXPECT_EQ(Solmu(QStringLiteral("key1.2#")), 0);
  EXPECT_EQ(sisällys.Teksti(Solmu(QStringLiteral("key1.2#a\tb"))), QStringLiteral("a b"));
  // The kept target comes straight after its section, because the two skipped before it leave no
  // node behind.
  EXPECT_EQ(verbit, Solmu(QStringLiteral("key1.2")) + 1);
  EXPECT_TRUE(sisällys.Avattu(Solmu(QStringLiteral("key1"))));
  // The rebuild gives sections the closed picture, unlike the first fill.
  EXPECT_EQ(sisällys.Kuva(Solmu(QStringLiteral("key1.1"))), QStringLiteral("kiinni"));
  // Hidden again: only the targets go.
  Module1::Näytä_kohteet(false, sisällys);
  EXPECT_EQ(sisällys.Solmuja(), 8);
  EXPECT_TRUE(sisällys.Avattu(Solmu(QStringLiteral("key1"))));
}

// The cursor waits at 2.1 while chapter 1 goes by, matches there, and then stands on 1.2, which
// does not come again. So 2.2 is not reached either.
TEST_F(Sisällyspuu, TargetsOutOfBookOrderStopTheCursor) {
  Täytä();
  Module1::Kohteet = {Kohde(QStringLiteral("2.1"), QStringLiteral("myöhempi")),
                      Kohde(QStringLiteral("1.2"), QStringLiteral("aiempi")),
                      Kohde(QStringLiteral("2.2"), QStringLiteral("viimeinen"))};
  Module1::Näytä_kohteet(true, sisällys);
  EXPECT_GT(Solmu(QStringLiteral("key2.1#myöhempi")), 0);
  EXPECT_EQ(Solmu(QStringLiteral("key1.2#aiempi")), 0);
  EXPECT_EQ(Solmu(QStringLiteral("key2.2#viimeinen")), 0);
}

// The callback is replaced to prove that not even the mark in the navigation window is touched
// when there are no targets.
TEST_F(Sisällyspuu, WithoutTargetsTheViewChangesNothing) {
  Täytä();
  bool merkitty = false;
  Lukijaikkuna::Navigointi.Merkitse_kohteet = [&](bool) { merkitty = true; };
  Module1::Näytä_kohteet(true, sisällys);
  EXPECT_FALSE(merkitty);
  EXPECT_EQ(sisällys.Solmuja(), 8);
}

TEST_F(Sisällyspuu, NextAndPreviousWalkTheTree) {
  Täytä();
  Module1::Seuraava_pykälä();  // nothing selected: the first chapter
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("1"));
  EXPECT_EQ(sisällys.Valittu(), 3);
  Module1::Edellinen_pykälä();  // from the first chapter: nothing
  EXPECT_EQ(sisällys.Valittu(), 3);
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("1"));
  // Three steps from node 3 go through 1.1 and 1.2 to chapter 2 at node 6.
  Module1::Seuraava_pykälä();
  Module1::Seuraava_pykälä();
  Module1::Seuraava_pykälä();
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("2"));
  Module1::Seuraava_pykälä();
  Module1::Edellinen_pykälä();  // from the first section of 2: chapter 2
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("2"));
  sisällys.Valitse(sisällys.Solmuja());
  Module1::Seuraava_pykälä();  // the last node: nothing
  EXPECT_EQ(sisällys.Valittu(), sisällys.Solmuja());
  sisällys.Valitse(1);
  Module1::Edellinen_pykälä();
  EXPECT_EQ(sisällys.Valittu(), 1);
  Module1::Seuraava_pykälä();  // from "kuva": the first chapter, not the contents page
  EXPECT_EQ(sisällys.Valittu(), 3);
  // The contents page was selected in passing but must not have been opened, so its event is
  // absent.
  EXPECT_FALSE(tapahtumat.contains(QStringLiteral("sisällys 0")));
}

// The target sits at node 5 between 1.1 at node 4 and 1.2 at node 6; going back from 6 must open
// 4.
TEST_F(Sisällyspuu, PreviousStepsOverTargets) {
  Täytä();
  Module1::Kohteet = {Kohde(QStringLiteral("1.1"), QStringLiteral("kohta"))};
  Module1::Näytä_kohteet(true, sisällys);
  sisällys.Valitse(Solmu(QStringLiteral("key1.2")));
  Module1::Edellinen_pykälä();
  EXPECT_EQ(sisällys.Valittu(), Solmu(QStringLiteral("key1.1")));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("1.1"));
}

TEST_F(Sisällyspuu, GoingToNodes) {
  Täytä();
  historia.Lisää({}, QStringLiteral("key1.2|3"), QStringLiteral("Monikko"), QStringLiteral("kiinni"));
  // History is switched off by the third argument, so the tab's history arrays are still without
  // dimensions afterwards.
  Module1::Siirry_solmuun(&historia, 1, true, false);
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("1.2"));
  EXPECT_EQ(kirjatesti::Runko(lukija->TX(0).document()), QStringLiteral("Pykälä 1.2"));
  EXPECT_FALSE(Module1::Sivuhistoriat[0].Avaimet.Mitoitettu);
  // A target in the section shown: no reload, a history entry with the target.
  sisällys.Lisää(QStringLiteral("key1.2"), QStringLiteral("key1.2#Kohta"), QStringLiteral("Kohta"), {});
  tapahtumat.clear();
  Module1::Siirry_solmuun(&sisällys, sisällys.Solmuja(), false, false);
  // Section 1.2 is already in the tab, so no wait event may appear; the target is only scrolled
  // to.
  EXPECT_FALSE(tapahtumat.contains(QStringLiteral("odotus")));
  EXPECT_EQ(Module1::Sivuhistoriat[0].Avaimet[1], QStringLiteral("1.2#Kohta"));
  EXPECT_EQ(sisällys.Valittu(), sisällys.Solmuja());
  // Note tree keys begin with "skey"; the extra letter has to go before the section is looked up.
  laput.Lisää({}, QStringLiteral("skey2.1"), QStringLiteral("Preesens"), {});
  Module1::Siirry_solmuun(&laput, 1, true, false);
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("2.1"));
  Module1::Siirry_solmuun(&sisällys, 2, false, false);
  EXPECT_EQ(tapahtumat.back(), QStringLiteral("sisällys 0"));
  // A fixed page leaves the tab without a section key, so a later choice of the same section loads
  // it anew.
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QString());
  Module1::Siirry_solmuun(&sisällys, 1, false, false);
  EXPECT_EQ(tapahtumat.back(), QStringLiteral("kuva 0"));
}

}  // namespace
