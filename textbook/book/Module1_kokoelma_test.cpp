/*
 * Checks adding, deleting, opening and menu states in the own collection, using test trees instead
 * of the real windows. The fixture answers the input box from a queue and fills the contents tree,
 * while expected message boxes are announced before the call that raises them. Most checks go by
 * node number: new nodes get the next number, also when they go under an earlier heading.
 */
#include "textbook/book/Module1_kokoelma.h"

#include "textbook/book/Kirjatesti.h"

namespace {

using testsupport::boxes;
namespace mb = platform::msgbox;

class Omakokoelma : public kirjatesti::Testi {
protected:
  void SetUp() override {
    kirjatesti::Testi::SetUp();
    // Stands in for the input box: it records the suggested name and hands out the next queued
    // answer. An empty queue answers with an empty string, which counts as cancelling.
    Module1::Syöttöikkuna = ([this](const QString& otsikko, const QString&, const QString& oletus, std::int32_t,
                                       std::int32_t) {
      ehdotukset << oletus;
      EXPECT_EQ(otsikko, QStringLiteral("Nimeä otsikko"));
      return vastaukset.isEmpty() ? QString() : vastaukset.takeFirst();
    });
    // Gives node 1 "key1" and under it node 2 "key1.1" and node 3 "key1.2". Keys with a dot go
    // under "key1", so that one has to come first.
    for (const char* avain : {"1", "1.1", "1.2"})
      sisällys.Lisää(QString::fromUtf8(avain).contains(u'.') ? QStringLiteral("key1") : QString(),
                     QStringLiteral("key") + QString::fromUtf8(avain), QStringLiteral("Teksti ") + QString::fromUtf8(avain),
                     {});
    // Tab 0 shows "1.1", so adding takes contents node 2 unless a test changes the key.
    Module1::Välilehdet[0].Avain = QStringLiteral("1.1");
  }
  void TearDown() override {
    kirjatesti::Testi::TearDown();
  }
  // Adds a heading straight to the tree, without the dialog and its name checks, in the same key
  // form as Luo_otsikko uses.
  void Otsikko(const QString& nimi) {
    kokoelma.Lisää({}, QStringLiteral("otsikko:") + nimi, nimi, QStringLiteral("kiinni"));
  }
  QStringList vastaukset;
  QStringList ehdotukset;
};

TEST_F(Omakokoelma, TheSuggestionIsTheFirstFreeNumber) {
  vastaukset << QString();
  EXPECT_FALSE(Module1::Luo_otsikko(kokoelma, sisällys));
  Otsikko(QStringLiteral("Otsikko 1"));
  Otsikko(QStringLiteral("Otsikko 3"));
  vastaukset << QStringLiteral("Uusi");
  EXPECT_TRUE(Module1::Luo_otsikko(kokoelma, sisällys));
  // The first call saw an empty collection. The second found 1 and 3 in use and suggested the gap
  // between them.
  EXPECT_EQ(ehdotukset, (QStringList{QStringLiteral("Otsikko 1"), QStringLiteral("Otsikko 2")}));
  EXPECT_EQ(kokoelma.Avain(3), QStringLiteral("otsikko:Uusi"));
  EXPECT_EQ(kokoelma.Kuva(3), QStringLiteral("kiinni"));
}

TEST_F(Omakokoelma, LongAndTakenNamesAreAskedAgain) {
  Otsikko(QStringLiteral("Verbit"));
  // The answers hit each check in turn: 51 characters are too long, "Verbit" is taken and 50
  // characters are just allowed. Hence two message boxes and three prompts.
  vastaukset << QString(51, u'x') << QStringLiteral("Verbit") << QString(50, u'y');
  boxes().expect(mb::Ok, QStringLiteral("Maksimipituus on 50 merkkiä."));
  boxes().expect(mb::Ok, QStringLiteral("Kokoelmasta löytyy jo otsikko, jolla on antamasi nimi."));
  EXPECT_TRUE(Module1::Luo_otsikko(kokoelma, sisällys));
  EXPECT_EQ(ehdotukset, QStringList(3, QStringLiteral("Otsikko 1")));
  EXPECT_EQ(kokoelma.Teksti(2), QString(50, u'y'));
}

// Cancelling the heading prompt ends the whole add. With a name given, the heading is created and
// selected, and the section follows under it in the same call.
TEST_F(Omakokoelma, AddingToAnEmptyCollectionAsksForAHeading) {
  vastaukset << QString();
  Module1::Lisää_kokoelmaan(kokoelma, sisällys);
  EXPECT_EQ(kokoelma.Solmuja(), 0);
  vastaukset << QStringLiteral("Omat");
  Module1::Lisää_kokoelmaan(kokoelma, sisällys);
  EXPECT_EQ(kokoelma.Avaimet(), (QStringList{QStringLiteral("otsikko:Omat"), QStringLiteral("key1.1|Omat")}));
  EXPECT_EQ(kokoelma.Teksti(2), QStringLiteral("Teksti 1.1"));
  EXPECT_EQ(kokoelma.Yläavain(2), QStringLiteral("otsikko:Omat"));
  EXPECT_TRUE(kokoelma.Avattu(1));
  EXPECT_EQ(sisällys.Valittu(), 2);
}

TEST_F(Omakokoelma, ASectionStandsOnceUnderAHeading) {
  Otsikko(QStringLiteral("A"));
  Otsikko(QStringLiteral("B"));
  kokoelma.Valitse(1);
  Module1::Lisää_kokoelmaan(kokoelma, sisällys);
  // Node 3 is the section just added under A, as B already had number 2. Selecting it must lead to
  // the same heading, and so to the same refusal.
  for (int valittu : {1, 3}) {  // the heading, or its section
    kokoelma.Valitse(valittu);
    boxes().expect(mb::Ok, QStringLiteral("Tämä pykälä on jo lisätty valitsemasi otsikon alle."));
    Module1::Lisää_kokoelmaan(kokoelma, sisällys);
    EXPECT_TRUE(boxes().allAnswered());
  }
  kokoelma.Valitse(2);
  Module1::Lisää_kokoelmaan(kokoelma, sisällys);
  // The heading's name is part of the key, so the same section can stand under B as well.
  EXPECT_GT(Kirjan_puut::Etsi_avain(kokoelma, QStringLiteral("key1.1|B")), 0);
}

// A tree that takes headings but no more sections.
class Täysi_kokoelma : public tarmelo4testi::Puu {
public:
  // Returns false for every node with a parent, which brings Lisää_kokoelmaan to its message about
  // a failed add.
  bool Lisää(const QString& yläavain, const QString& avain, const QString& teksti, const QString& kuva) override {
    return yläavain.isEmpty() && Puu::Lisää(yläavain, avain, teksti, kuva);
  }
};

TEST_F(Omakokoelma, ATreeThatRefusesTheSectionSaysTheAddFailed) {
  Täysi_kokoelma täysi;
  täysi.Lisää({}, QStringLiteral("otsikko:A"), QStringLiteral("A"), QStringLiteral("kiinni"));
  täysi.Valitse(1);
  boxes().expect(mb::Ok, QStringLiteral("Pykälän lisäys ei onnistunut"));
  Module1::Lisää_kokoelmaan(täysi, sisällys);
  // Shows that the expected box did appear; the node count alone would be the same if the add had
  // ended silently.
  EXPECT_TRUE(boxes().allAnswered());
  EXPECT_EQ(täysi.Solmuja(), 1);
}

// The heading is found by following parent keys, so the backslash in its name has no effect and is
// kept in the section's key.
TEST_F(Omakokoelma, AHeadingWithABackslashIsStillFound) {
  Otsikko(QStringLiteral("a\\b"));
  kokoelma.Valitse(1);
  Module1::Lisää_kokoelmaan(kokoelma, sisällys);
  EXPECT_EQ(kokoelma.Avain(2), QStringLiteral("key1.1|a\\b"));
}

TEST_F(Omakokoelma, NothingIsAddedWithoutAContentsNode) {
  Otsikko(QStringLiteral("A"));
  kokoelma.Valitse(1);
  // No contents node has the key "key9.9", so the add ends before anything is asked or changed.
  Module1::Välilehdet[0].Avain = QStringLiteral("9.9");
  Module1::Lisää_kokoelmaan(kokoelma, sisällys);
  EXPECT_EQ(kokoelma.Solmuja(), 1);
}

TEST_F(Omakokoelma, DeletingAHeadingAsksByItsSections) {
  Otsikko(QStringLiteral("Tyhjä"));
  kokoelma.Valitse(1);
  // No box is expected here, because a heading without sections is deleted at once.
  Module1::Poista_otsikko(kokoelma);  // no question
  EXPECT_EQ(kokoelma.Solmuja(), 0);
  Otsikko(QStringLiteral("A"));
  for (const char* k : {"key1|A", "key1.1|A", "key1.2|A"})
    kokoelma.Lisää(QStringLiteral("otsikko:A"), QString::fromUtf8(k), QStringLiteral("x"), {});
  kokoelma.Valitse(1);
  boxes().expect(mb::No, QStringLiteral("sekä sen alle sijoitetut 3 pykälää?"));
  Module1::Poista_otsikko(kokoelma);
  // Answering no keeps the heading and its three sections.
  EXPECT_EQ(kokoelma.Solmuja(), 4);
  // Later nodes move down after a removal, so deleting node 3 twice takes out "key1.1|A" and then
  // "key1.2|A". One section is left, which calls for the question in the singular.
  kokoelma.Poista(3);
  kokoelma.Poista(3);
  kokoelma.Valitse(1);
  boxes().expect(mb::Yes, QStringLiteral("sen alle sijoitetun pykälän?"));
  Module1::Poista_otsikko(kokoelma);
  EXPECT_EQ(kokoelma.Solmuja(), 0);
}

TEST_F(Omakokoelma, RemovingASectionAsksWithItsText) {
  Otsikko(QStringLiteral("A"));
  kokoelma.Lisää(QStringLiteral("otsikko:A"), QStringLiteral("key1.1|A"), QStringLiteral("Suku"), {});
  kokoelma.Valitse(2);
  boxes().expect(mb::Yes, QStringLiteral("Valittu pykälä: Suku"));
  Module1::Poista_kokoelmasta(kokoelma);
  EXPECT_EQ(kokoelma.Solmuja(), 1);
}

TEST_F(Omakokoelma, OpeningTheSectionShown) {
  // The book has to be written first, because opening "2.1" reads it.
  Kirjoita_kirja(kirjatesti::Kirja);
  Otsikko(QStringLiteral("A"));
  kokoelma.Lisää(QStringLiteral("otsikko:A"), QStringLiteral("key2.1|A"), QStringLiteral("Preesens"), {});
  kokoelma.Valitse(2);
  Module1::Avaa_valittu_pykälä(kokoelma, true);
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("2.1"));
  kokoelma.Valitse(1);  // a heading opens nothing
  // The log is cleared after the first opening, so an empty log proves that the next call opened
  // nothing.
  tapahtumat.clear();
  Module1::Avaa_valittu_pykälä(kokoelma, true);
  EXPECT_TRUE(tapahtumat.isEmpty());
  kokoelma.Valitse(2);
  // The caret is moved off the start so that its return to 0 can be seen when the section already
  // shown is chosen again.
  lukija->TX(0).document().setSelStart(5);
  tapahtumat.clear();
  Module1::Avaa_valittu_pykälä(kokoelma, true);
  EXPECT_TRUE(tapahtumat.isEmpty());
  EXPECT_EQ(lukija->TX(0).document().selStart(), 0);
}

TEST_F(Omakokoelma, TheMenuFollowsTheSelection) {
  Module1::Kokoelmavalikko v = Module1::Päivitä_kokoelmavalikko(kokoelma);
  // With an empty collection only adding is allowed; the other fields keep their default, false.
  EXPECT_EQ(v, Module1::Kokoelmavalikko{.Lisää = true});
  Otsikko(QStringLiteral("A"));
  kokoelma.Lisää(QStringLiteral("otsikko:A"), QStringLiteral("key2.1|A"), QStringLiteral("Preesens"), {});
  v = Module1::Päivitä_kokoelmavalikko(kokoelma);
  // Nothing was selected after the nodes were added directly, so updating the menu itself selected
  // the heading, node 1.
  EXPECT_EQ(kokoelma.Valittu(), 1);
  EXPECT_TRUE(v.Poista_otsikko);
  EXPECT_FALSE(v.Poista_pykälä);
  EXPECT_FALSE(v.Siirry);
  kokoelma.Valitse(2);
  // A nonzero Sisällys in the tab turns off adding alone; deleting and going to the section still
  // follow the selected node.
  Module1::Välilehdet[0].Sisällys = -1;
  v = Module1::Päivitä_kokoelmavalikko(kokoelma);
  EXPECT_FALSE(v.Lisää);
  EXPECT_TRUE(v.Poista_pykälä);
  EXPECT_TRUE(v.Siirry);
}

}  // namespace
