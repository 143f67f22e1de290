// The end-mark and multilink popups of the reader's text.
#include "textbook/navigation/Lukijan_valikot.h"

#include <gtest/gtest.h>

#include "textbook/navigation/Navigointitesti.h"
#include "textbook/services/Module2_käyttäjätiedot.h"

namespace {

class Lukijan_popupit : public navigointitesti::Testi {};

TEST_F(Lukijan_popupit, PreviousSectionNeedsAtLeastTheFirstSectionSelected) {
  frmMenu& v = Valikot::frm();
  // Nodes 1 to 3 must leave the item disabled and node 4 must enable it, so the loop covers both
  // sides of the limit. The popup is prepared again after each selection, because its items hold
  // the state of the last preparation.
  for (int valittu : {1, 2, 3, 4}) {
    n->Sisällys.Valitse(valittu);
    Lukijan_valikot::Valmistele_loppumerkki(true);
    EXPECT_EQ(v.mnuPOPUP_Loppumerkki_Edellinen->Enabled(), valittu >= 4) << valittu;
  }
  // Nodes count from 1, so the node count is also the index of the last node, which has nothing
  // after it.
  n->Sisällys.Valitse(n->Sisällys.Solmuja());
  Lukijan_valikot::Valmistele_loppumerkki(true);
  EXPECT_FALSE(v.mnuPOPUP_Loppumerkki_Seuraava->Enabled()) << "the last node, from the end mark";
  // The tree selection stays on the last node from here on. Only the tab's key changes, so the
  // different answers for 2.1 and 2.2 show that a right click goes by the open section and not by
  // the tree.
  Module1::Välilehdet[0].Avain = QStringLiteral("2.1");
  Lukijan_valikot::Valmistele_loppumerkki(false);
  EXPECT_TRUE(v.mnuPOPUP_Loppumerkki_Seuraava->Enabled()) << "a right click looks at the section list";
  Module1::Välilehdet[0].Avain = QStringLiteral("2.2");
  Lukijan_valikot::Valmistele_loppumerkki(false);
  EXPECT_FALSE(v.mnuPOPUP_Loppumerkki_Seuraava->Enabled());
}

TEST_F(Lukijan_popupit, ASingleHistoryEntryDisablesBothWays) {
  frmMenu& v = Valikot::frm();
  n->Historia.Lisää({}, QStringLiteral("key1.1|1"), QStringLiteral("Suku"), QStringLiteral("kiinni"));
  // The one entry is both first and last, so there is nothing to step to on either side of it.
  n->Historia.Valitse(1);
  Lukijan_valikot::Valmistele_loppumerkki(true);
  EXPECT_FALSE(v.mnuPOPUP_Loppumerkki_Taaksepäin->Enabled());
  EXPECT_FALSE(v.mnuPOPUP_Loppumerkki_Eteenpäin->Enabled());
}

TEST_F(Lukijan_popupit, AMultilinkListsItsSectionsAndASecondOneLeavesNoExtraItems) {
  frmMenu& v = Valikot::frm();
  // This text holds a semicolon, but the leading star rules it out; the next one has no star but
  // lacks the semicolon.
  EXPECT_FALSE(Lukijan_valikot::On_multilink(QStringLiteral("*1.1;1.2")));
  EXPECT_FALSE(Lukijan_valikot::On_multilink(QStringLiteral("1.1")));
  EXPECT_FALSE(Lukijan_valikot::Valmistele_multilink(QStringLiteral("x;1.2"))) << "first entry's value 0";
  // Any value but 0 turns numbering on, which puts the section's key before its title and its
  // place after the § sign.
  Module2::LukijaTiedot.Näytä_numerointi = -1;
  // The space before 2.1 is deliberate: it stays in the caption expected below, while the item's
  // Tag must come out as a bare key.
  ASSERT_TRUE(Lukijan_valikot::Valmistele_multilink(QStringLiteral("1.1;1.2; 2.1")));
  QStringList otsikot;
  // Items count from 0: the heading is 0, the separator 1 and the first section 2, so three
  // sections make five items.
  for (int i = 0; i < v.Multilink_kohteita(); ++i) otsikot << v.mnuPOPUP_Multilink_Kohde(i).Caption();
  EXPECT_EQ(otsikot,
            (QStringList{QStringLiteral("VALITSE PYKÄLÄ:"), QStringLiteral("-"), QStringLiteral("1.1 Suku   § 2"),
                         QStringLiteral("1.2 Monikko   § 3"), QStringLiteral(" 2.1 Preesens   § 5")}));
  EXPECT_EQ(v.mnuPOPUP_Multilink_Kohde(4).Tag, QStringLiteral("2.1"));
  EXPECT_FALSE(v.mnuPOPUP_Multilink_Kohde(0).Enabled()) << "the heading is no choice";
  for (int i = 2; i < v.Multilink_kohteita(); ++i) EXPECT_TRUE(v.mnuPOPUP_Multilink_Kohde(i).Enabled()) << i;
  Module2::LukijaTiedot.Näytä_numerointi = 0;
  ASSERT_TRUE(Lukijan_valikot::Valmistele_multilink(QStringLiteral("2.1;2.2")));
  // Two sections give 2 + 2 = 4 items, so the fifth item of the earlier, longer list must be gone.
  EXPECT_EQ(v.Multilink_kohteita(), 4);
  EXPECT_EQ(v.mnuPOPUP_Multilink_Kohde(3).Caption(), QStringLiteral("Imperfekti"));
}

TEST_F(Lukijan_popupit, ChoosingASectionOpensItAndTheHeadingDoesNothing) {
  frmMenu& v = Valikot::frm();
  ASSERT_TRUE(Lukijan_valikot::Valmistele_multilink(QStringLiteral("1.1;1.2")));
  // A click on the heading reaches the same handler as a section's, and the tab's key must still
  // be empty after it.
  v.mnuPOPUP_Multilink.raiseClick(v.mnuPOPUP_Multilink_Kohde(0));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QString());
  // Item 3 is the second section of the link, 1.2. Opening it must change both the tab's key and
  // the node selected in the contents tree.
  v.mnuPOPUP_Multilink.raiseClick(v.mnuPOPUP_Multilink_Kohde(3));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("1.2"));
  EXPECT_EQ(n->Sisällys.Avain(n->Sisällys.Valittu()), QStringLiteral("key1.2"));
}

}  // namespace

namespace {

class Muistilapun_popup : public navigointitesti::Testi {};

TEST_F(Muistilapun_popup, AMinimisedNoteOffersSuurennaAndNoMoving) {
  frmMenu& v = Valikot::frm();
  Lukijan_valikot::Valmistele_muistilappu(2, false);
  EXPECT_EQ(v.mnuPOPUP_Muistilappu_Pienennä->Caption(), QStringLiteral("Suurenna"));
  EXPECT_FALSE(v.mnuPOPUP_Muistilappu_Siirrä->Enabled());
  EXPECT_FALSE(v.mnuPOPUP_Muistilappu_Muuta_kokoa->Enabled());
  // The choice is queued before the popup opens, and the items shown are recorded for the check
  // below, where "(ei)" marks a disabled one.
  valinnat << QStringLiteral("Suurenna");
  platform::PopupMenu(v.mnuPOPUP_Muistilappu);
  EXPECT_EQ(näkyvät_kohdat.at(0), QStringLiteral("Suurenna/Siirrä (ei)/Muuta kokoa (ei)/-/Poista"));
  // The same menu items serve every note, so preparing the popup for a shown note must undo the
  // caption and the disabling left by the minimised one.
  Lukijan_valikot::Valmistele_muistilappu(1, true);
  EXPECT_EQ(v.mnuPOPUP_Muistilappu_Pienennä->Caption(), QStringLiteral("Pienennä"));
  EXPECT_TRUE(v.mnuPOPUP_Muistilappu_Siirrä->Enabled());
}

TEST_F(Muistilapun_popup, TheEraserAsksBeforeItRemovesTheColourings) {
  auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  merkinnät.Mitoita(0, 6);
  // Bounds 0 to 1 mean one colouring, at place 1; element 0 does not count. Section 1.1, shown
  // next, has place 2 in the book, hence index 2.
  merkinnät[2].Väritykset.Mitoita(0, 1);
  Näytä_pykälä(QStringLiteral("1.1"), QStringLiteral("Suku."));
  // The answer is set before the popup opens because the question comes while the chosen item's
  // action runs. After No the upper bound must still be 1, and after Yes it drops to 0.
  testsupport::boxes().expect(platform::msgbox::No, QStringLiteral("Haluatko varmasti poistaa KAIKKI väritykset?"));
  valinnat << QStringLiteral("&Poista väritykset");
  platform::PopupMenu(Valikot::frm().mnuPOPUP_Kumi);
  EXPECT_EQ(merkinnät[2].Väritykset.Yläraja(), 1);
  testsupport::boxes().expect(platform::msgbox::Yes, QStringLiteral("väritykset"));
  valinnat << QStringLiteral("&Poista väritykset");
  platform::PopupMenu(Valikot::frm().mnuPOPUP_Kumi);
  EXPECT_EQ(merkinnät[2].Väritykset.Yläraja(), 0);
}

}  // namespace
