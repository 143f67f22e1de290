// The own-collection and note pages of the window: renaming headings, the
// drop from the reader's text, the popups' states and deletes.
#include <gtest/gtest.h>

#include "textbook/book/Module1_kokoelma.h"
#include "textbook/navigation/Kokoelmapuu.h"
#include "textbook/navigation/Navigointitesti.h"
#include "textbook/services/Module2_käyttäjätiedot.h"

namespace {

using testsupport::boxes;
namespace mb = platform::msgbox;

// Drives the window through its controls' event handlers and checks the node keys, labels, popup
// contents and tab state that result. The fixtures build on navigointitesti::Testi and differ in
// the data and the page they prepare. Replies are queued before the event that needs them:
// boxes().expect for a message box, valinnat for the popup item to pick and vastaukset for the
// input box. The popups shown are collected as text in näkyvät_kohdat.
class Kokoelmasivu : public navigointitesti::Testi {
 protected:
  void SetUp() override {
    navigointitesti::Testi::SetUp();
    n->Pic_Tab_Nappi3_MouseUp(1, 0, 0, 0);
    // The input box is replaced by a function that hands out the queued answers in order, and an
    // empty string once they run out.
    Module1::Syöttöikkuna = ([this](const QString&, const QString&, const QString&, std::int32_t, std::int32_t) {
      return vastaukset.isEmpty() ? QString() : vastaukset.takeFirst();
    });
    // A drop files the section being read, so one has to be open; it is the source of key1.1 in
    // the tests below.
    Näytä_pykälä(QStringLiteral("1.1"), QStringLiteral("Suku."));
  }
  void TearDown() override {
    navigointitesti::Testi::TearDown();
  }
  // Renames the selected node as the label editor would.
  void Nimeä(const QString& nimi) {
    // The commit runs AfterLabelEdit, which may shorten or refuse the name, so the tests read the
    // label back from the node.
    n->TV_omakokoelma.StartLabelEdit();
    n->TV_omakokoelma.commitLabelEdit(nimi);
  }
  // Lists the keys in index order, counting from 1, so the tests can compare the headings and
  // entries together.
  QStringList Avaimet() const {
    QStringList a;
    for (int i = 1; i <= n->TV_omakokoelma.Count(); ++i) a << n->TV_omakokoelma.node(i).Key();
    return a;
  }
  QStringList vastaukset;
};

TEST_F(Kokoelmasivu, ADropOnAnEmptyTreeAsksForAHeadingAndFilesTheSection) {
  vastaukset << QStringLiteral("Verbit");
  // The control does not have the name TX yet, so the handler returns before asking for a heading.
  // The queued answer is therefore still there for the second drop.
  n->TV_omakokoelma.DragDrop(lukija->TX(0), 100, 3000);
  EXPECT_TRUE(Avaimet().isEmpty()) << "a source not named TX is ignored";
  lukija->TX(0).setName(QStringLiteral("TX"));
  n->TV_omakokoelma.DragDrop(lukija->TX(0), 100, 3000);
  EXPECT_EQ(Avaimet(), (QStringList{QStringLiteral("otsikko:Verbit"), QStringLiteral("key1.1|Verbit")}));
}

TEST_F(Kokoelmasivu, RenamingAHeadingRekeysItsEntriesAndATakenNameIsRefused) {
  lukija->TX(0).setName(QStringLiteral("TX"));
  vastaukset << QStringLiteral("Otsikko 1");
  n->TV_omakokoelma.DragDrop(lukija->TX(0), 0, 0);
  // This second heading gives the later rename a name to collide with.
  n->Kokoelma.Lisää({}, QStringLiteral("otsikko:Muut"), QStringLiteral("Muut"), QStringLiteral("kiinni"));
  n->Kokoelma.Valitse(1);
  Nimeä(QStringLiteral("Verbit"));
  EXPECT_EQ(Avaimet(), (QStringList{QStringLiteral("otsikko:Verbit"), QStringLiteral("key1.1|Verbit"),
                                    QStringLiteral("otsikko:Muut")}));
  EXPECT_EQ(n->TV_omakokoelma.node(1).Text(), QStringLiteral("Verbit"));
  n->Kokoelma.Valitse(1);
  // The box is announced first because the message appears inside the commit.
  boxes().expect(mb::Ok, QStringLiteral("Kokoelmasta löytyy jo otsikko, jolla on antamasi nimi."));
  Nimeä(QStringLiteral("Muut"));
  EXPECT_EQ(n->TV_omakokoelma.node(1).Text(), QStringLiteral("Verbit"));
  EXPECT_EQ(Avaimet().at(1), QStringLiteral("key1.1|Verbit"));
  // No box is announced here, since a blank name is refused without a message and the old label
  // stays.
  Nimeä(QStringLiteral("   "));
  EXPECT_EQ(n->TV_omakokoelma.node(1).Text(), QStringLiteral("Verbit")) << "blanks refused silently";
  boxes().expect(mb::Ok, QStringLiteral("Maksimipituus on 50 merkkiä."));
  // Sixty characters are cut to fifty before the keys are built, so the entry's key below carries
  // the short name too.
  Nimeä(QString(60, u'x'));
  EXPECT_EQ(n->TV_omakokoelma.node(1).Text(), QString(50, u'x'));
  EXPECT_EQ(Avaimet().at(1), QStringLiteral("key1.1|") + QString(50, u'x'));
}

TEST_F(Kokoelmasivu, FifteenHeadingsAreTheMost) {
  // The headings go straight into the tree, past the limit check in Luo_otsikko. The sixteenth is
  // asked for through the menu, where the check applies.
  for (int i = 1; i <= 15; ++i)
    n->Kokoelma.Lisää({}, QStringLiteral("otsikko:O%1").arg(i), QStringLiteral("O%1").arg(i), QStringLiteral("kiinni"));
  boxes().expect(mb::Ok, QStringLiteral("Omaan kokoelmaan voi luoda enintään 15 otsikkoa."));
  valinnat << QStringLiteral("Luo &otsikko");
  n->TV_omakokoelma.MouseDown(2, 0, 0, 0);
  EXPECT_EQ(n->TV_omakokoelma.Count(), 15);
}

// In the expected text a slash parts the items, a lone hyphen is a separator and "(ei)" follows a
// disabled item. Creating a heading and adding a section stay enabled even in an empty tree;
// deleting and renaming a heading need one to be selected.
TEST_F(Kokoelmasivu, ThePopupsStatesForAnEmptyTreeAndForAHeading) {
  n->Pic_Tab_Menu.MouseUp(1, 0, 0, 0);
  n->Kokoelma.Lisää({}, QStringLiteral("otsikko:A"), QStringLiteral("A"), QStringLiteral("kiinni"));
  n->Pic_Tab_Menu.MouseUp(1, 0, 0, 0);
  ASSERT_EQ(näkyvät_kohdat.size(), 2);
  EXPECT_EQ(
      näkyvät_kohdat[0],
      QStringLiteral("Luo &otsikko/Poista o&tsikko (ei)/-/&Lisää kokoelmaan/&Poista kokoelmasta (ei)/-/"
                     "&Siirry pykälään (ei)/Nimeä &uudelleen (ei)/-/Pienennä &kaikki (ei)/Laajenna k&aikki (ei)"));
  EXPECT_EQ(näkyvät_kohdat[1],
            QStringLiteral("Luo &otsikko/Poista o&tsikko/-/&Lisää kokoelmaan/&Poista kokoelmasta (ei)/-/"
                           "&Siirry pykälään (ei)/Nimeä &uudelleen/-/Pienennä &kaikki/Laajenna k&aikki"));
}

// Prepares two notes for the section at position 2 and then opens the note page, which has to come
// last because the tree is filled from them.
class Lappusivu : public navigointitesti::Testi {
 protected:
  void SetUp() override {
    navigointitesti::Testi::SetUp();
    auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
    merkinnät.Mitoita(0, 6);
    // Each list starts with an element 0 that is no note, so the notes pushed below get the
    // numbers 1 and 2.
    for (auto& m : merkinnät.Alkiot) m.Muistilaput.Mitoita(0, 0);
    for (const char* otsikko : {"Eka", "Toka"}) {
      MuistilappuTietue l;
      l.Otsikko = QString::fromUtf8(otsikko);
      l.Ylä = 2000;
      merkinnät[2].Muistilaput.Alkiot.push_back(l);
    }
    n->Pic_Tab_Nappi4_MouseUp(1, 0, 0, 0);
  }
};

TEST_F(Lappusivu, ThePageShowsTheNotesAndTheirSectionsExpandState) {
  // One section node and its two notes make three; sections without notes get no node.
  ASSERT_EQ(n->TV_muistilaput.Count(), 3);
  EXPECT_TRUE(n->TV_muistilaput.Visible());
  n->TV_muistilaput.node(1).setExpanded(true);
  EXPECT_EQ(n->TV_muistilaput.node(1).Image(), QStringLiteral("auki"));
  // The list holds the section's position in the book, key2, and not its number 1.1.
  EXPECT_EQ(Navigointipuut::ML_expanded, QStringList{QStringLiteral("key2")});
  n->TV_muistilaput.node(1).setExpanded(false);
  EXPECT_TRUE(Navigointipuut::ML_expanded.isEmpty());
}

TEST_F(Lappusivu, DeletingTheSelectedNoteAfterTheQuestion) {
  n->TV_muistilaput.setSelectedItem(&n->TV_muistilaput.node(2));
  // The reply No must leave all three nodes; the same steps with Yes then remove the first note.
  boxes().expect(mb::No, QStringLiteral("Haluatko varmasti poistaa muistilapun?"));
  valinnat << QStringLiteral("Poista muistilappu");
  n->TV_muistilaput.MouseDown(2, 0, 0, 0);
  EXPECT_EQ(n->TV_muistilaput.Count(), 3);
  // The note is selected again because the delete command works on the selected node.
  n->TV_muistilaput.setSelectedItem(&n->TV_muistilaput.node(2));
  boxes().expect(mb::Yes, QStringLiteral("Haluatko varmasti poistaa muistilapun?"));
  valinnat << QStringLiteral("Poista muistilappu");
  n->TV_muistilaput.MouseDown(2, 0, 0, 0);
  ASSERT_EQ(n->TV_muistilaput.Count(), 2);
  // With "Eka" gone, "Toka" moves up from index 3 to 2.
  EXPECT_EQ(n->TV_muistilaput.node(2).Text(), QStringLiteral("Toka"));
}

TEST_F(Lappusivu, ADoubleClickOnANoteOpensItsSectionAndScrollsAboveIt) {
  // Node 3 is the second note of the section at position 2, whose key in the book is 1.1.
  n->TV_muistilaput.setSelectedItem(&n->TV_muistilaput.node(3));
  n->TV_muistilaput.DblClick();
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("1.1"));
}

}  // namespace

namespace {

class Historiasivu : public navigointitesti::Testi {};

TEST_F(Historiasivu, AClickGoesToTheEntryWithoutAddingOneAndBackspaceStepsBack) {
  n->Pic_Tab_Nappi5_MouseUp(1, 0, 0, 0);
  // The figure after the bar is the entry's place in the history, which the click handler reads
  // back.
  n->Historia.Lisää({}, QStringLiteral("key1.1|1"), QStringLiteral("Suku"), QStringLiteral("kiinni"));
  n->Historia.Lisää({}, QStringLiteral("key1.2|2"), QStringLiteral("Monikko"), QStringLiteral("kiinni"));
  // The size is taken before the click, to show that going back to a page does not record a new
  // visit.
  const auto historiaa = Module1::Sivuhistoriat[0].Avaimet.Alkiot.size();
  n->TV_historia.NodeClick(n->TV_historia.node(2));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("1.2"));
  // The place comes from the end of key1.2|2.
  EXPECT_EQ(Module1::Sivuhistoriat[0].Kohta, 2);
  EXPECT_EQ(Module1::Sivuhistoriat[0].Avaimet.Alkiot.size(), historiaa) << "no entry added";
  EXPECT_EQ(n->Sisällys.Avain(n->Sisällys.Valittu()), QStringLiteral("key1.2"));
  // 65 is the letter A, which takes no step back but has its code cleared like Backspace.
  int näppäin = 65;
  n->TV_historia.KeyUp(näppäin, 0);
  EXPECT_EQ(näppäin, 0) << "every key is consumed";
}

TEST_F(Historiasivu, TheRightButtonShowsOnlyTheNumberingItem) {
  n->TV_historia.MouseDown(2, 0, 0, 0);
  ASSERT_EQ(näkyvät_kohdat.size(), 1);
  EXPECT_EQ(näkyvät_kohdat[0], QStringLiteral("Näytä &numerointi"));
  // The history page borrows the contents popup, so the items it hid and the tag it set must be
  // back as they were once the popup closes.
  EXPECT_TRUE(Valikot::frm().mnuPOPUP_Pykälät_Näytä_kohteet->Visible());
  EXPECT_EQ(Valikot::frm().mnuPOPUP_Pykälät.Tag, QString());
}

}  // namespace

namespace {

class Kokoelman_avaus : public navigointitesti::Testi {};

TEST_F(Kokoelman_avaus, ADoubleClickOpensAnEntryButNotAHeading) {
  n->Pic_Tab_Nappi3_MouseUp(1, 0, 0, 0);
  n->Kokoelma.Lisää({}, QStringLiteral("otsikko:A"), QStringLiteral("A"), QStringLiteral("kiinni"));
  n->Kokoelma.Lisää(QStringLiteral("otsikko:A"), QStringLiteral("key1.2|A"), QStringLiteral("Monikko"),
                    QStringLiteral("kiinni"));
  n->Kokoelma.Valitse(1);
  n->TV_omakokoelma.DblClick();
  // An empty key means that no section has been opened in the tab, so the double click on the
  // heading did nothing.
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QString());
  n->Kokoelma.Valitse(2);
  n->TV_omakokoelma.DblClick();
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("1.2"));
}

TEST_F(Kokoelman_avaus, TipsNameTheHeadingOrTheSection) {
  EXPECT_EQ(Kokoelmapuu::Vihjeteksti(QStringLiteral("otsikko:A")).Teksti, QStringLiteral("Otsikko"));
  EXPECT_FALSE(Kokoelmapuu::Vihjeteksti(QStringLiteral("otsikko:A")).Tausta) << "heading colours untouched";
  EXPECT_EQ(Kokoelmapuu::Vihjeteksti(QStringLiteral("key1.2|A")).Teksti, QStringLiteral("Monikko"));
  // A value of -1 turns numbering on, which adds the number and the § part to the tip.
  Module2::LukijaTiedot.Näytä_numerointi = -1;
  EXPECT_EQ(Kokoelmapuu::Vihjeteksti(QStringLiteral("key1.2|A")).Teksti, QStringLiteral("1.2 Monikko  § 3"));
  // A top-level number is followed by a full stop, as in "1.", while "1.2" is not.
  EXPECT_EQ(Kokoelmapuu::Vihjeteksti(QStringLiteral("key1|A")).Teksti, QStringLiteral("1. Substantiivit  § 1"));
  EXPECT_EQ(Kokoelmapuu::Vihjeteksti(QStringLiteral("key9.9|A")).Teksti, QString()) << "not in the book";
}

TEST_F(Kokoelman_avaus, EscapeDownWithItsToggleSetIsTheCancelSignal) {
  int esc = 27;
  n->Form_KeyDown(esc, 0);
  // As a signed byte, -128 is the key-down bit alone and -127 is that bit together with the toggle
  // bit. A release and a new press flip the toggle, which gives the two values checked here.
  EXPECT_EQ(Navigointi::Escape_tila, -127);
  n->Form_KeyUp(esc, 0);
  n->Form_KeyDown(esc, 0);
  EXPECT_EQ(Navigointi::Escape_tila, -128) << "the second press clears the toggle";
}

}  // namespace
