// The navigation window driven by its events: tabs and pages, the menu and
// exit buttons, the drag, the search page and its popup, the contents popup.
#include <gtest/gtest.h>

#include <algorithm>

#include "textbook/book/Module1_historia.h"
#include "textbook/navigation/Navigointitesti.h"
#include "textbook/navigation/frmNaviSkaalaus.h"
#include "textbook/reader/frmSkaalaus.h"
#include "platform/forms/twips.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/startup/basMessage.h"
#include "textbook/startup/basYleiset_hakuteksti.h"

namespace {

using testsupport::boxes;
namespace mb = platform::msgbox;

// Adds nothing to the shared fixture; its own name gives these tests a suite of their own, which a
// filter such as Navigointi_ikkuna.* can pick.
class Navigointi_ikkuna : public navigointitesti::Testi {};

TEST_F(Navigointi_ikkuna, ATabReleasedOnItSelectsItsPageAndTheTitle) {
  // Every tab has its own release method, so a row carries a pointer to that method and one loop
  // body can serve all five tabs.
  struct Tapaus {
    platform::Label* nappi;
    void (frmNavigointi::*vapautus)(int, int, float, float);
    const char16_t* otsikko;
    int sivu;
    const char16_t* tagi;
    platform::TreeView* puu;
  };
  // The rows hold addresses of controls inside n, so the table has to be built in the test body,
  // once the fixture has its window.
  const Tapaus tapaukset[] = {
      {&n->Pic_Tab_Nappi1, &frmNavigointi::Pic_Tab_Nappi1_MouseUp, u"Sisällysluettelo", 1, u"sisällysluettelo",
       &n->TV_sisällys},
      {&n->Pic_Tab_Nappi2, &frmNavigointi::Pic_Tab_Nappi2_MouseUp, u"Etsi", 2, u"etsi", &n->TV_etsi},
      {&n->Pic_Tab_Nappi3, &frmNavigointi::Pic_Tab_Nappi3_MouseUp, u"Oma kokoelma", 3, u"oma kokoelma",
       &n->TV_omakokoelma},
      {&n->Pic_Tab_Nappi4, &frmNavigointi::Pic_Tab_Nappi4_MouseUp, u"Muistilaput", 4, u"muistilaput",
       &n->TV_muistilaput},
      {&n->Pic_Tab_Nappi5, &frmNavigointi::Pic_Tab_Nappi5_MouseUp, u"Sivuhistoria", 5, u"historia", &n->TV_historia},
  };
  // The five tabs are taken one after another in the same window, so each round also checks the
  // cleaning up after the one before: in round two TV_sisällys, shown in round one, must be hidden
  // again.
  for (const Tapaus& t : tapaukset) {
    (n->*t.vapautus)(1, 0, 0, 0);
    EXPECT_EQ(n->Lbl_Tab_Otsikko.Caption(), QString::fromUtf16(t.otsikko));
    EXPECT_EQ(Module1::Navigointisivu, t.sivu);
    // The tag cannot be derived from the title by lowering its case: the fifth page is titled
    // Sivuhistoria but tagged historia.
    EXPECT_EQ(n->Pic_Tab_Menu.Tag(), QString::fromUtf16(t.tagi));
    EXPECT_EQ(n->Valittu_navinappi, t.nappi->Name());
    // Compares every tree with the row's own, so a second tree left visible fails as surely as the
    // right one missing.
    for (platform::TreeView* puu :
         {&n->TV_sisällys, &n->TV_etsi, &n->TV_omakokoelma, &n->TV_muistilaput, &n->TV_historia})
      EXPECT_EQ(puu->Visible(), puu == t.puu) << puu->Name().toStdString();
    // The search box goes with page 2 alone: it appears in round two and must be gone again in
    // round three.
    EXPECT_EQ(n->TB_Etsi.Visible(), t.sivu == 2);
  }
}

TEST_F(Navigointi_ikkuna, TheSelectedTabLooksPressedAndAReleaseOutsideChangesNothing) {
  // Joins the looks of the first three tabs into one string, so a single comparison also catches a
  // change in a tab that should have stayed as it was. A raised tab gives a, a pressed or selected
  // one b.
  const auto ilmeet = [this] {
    QString s;
    for (const platform::Label* nappi : {&n->Pic_Tab_Nappi1, &n->Pic_Tab_Nappi2, &n->Pic_Tab_Nappi3}) s += Ilme(*nappi);
    return s;
  };
  EXPECT_EQ(ilmeet(), u"aaa");
  n->Pic_Tab_Nappi1_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(ilmeet(), u"baa");
  // A press does not yet move the selection: tab 1 keeps its b beside the pressed tab 2 until the
  // release decides.
  n->Pic_Tab_Nappi2.MouseDown(1, 0, 10, 10);
  EXPECT_EQ(ilmeet(), u"bba") << "a pressed tab looks pressed";
  // X equal to the width is still on the tab, so this release moves the selection from tab 1 to
  // tab 2.
  n->Pic_Tab_Nappi2.MouseUp(1, 0, static_cast<float>(n->Pic_Tab_Nappi2.Width()), 10);  // the edge counts
  EXPECT_EQ(ilmeet(), u"aba");
  n->Pic_Tab_Nappi2.MouseUp(1, 0, -1, 10);    // the selected tab, outside: pressed again
  n->Pic_Tab_Nappi3.MouseDown(1, 0, 10, 10);
  n->Pic_Tab_Nappi3.MouseUp(1, 0, 5000, 10);  // another tab, outside
  // One string covers both releases: tab 2 is still selected after the one at -1, and tab 3 is
  // raised again after the one at 5000, although it had been pressed.
  EXPECT_EQ(ilmeet(), u"aba");
  EXPECT_EQ(Module1::Navigointisivu, 2);
  // The point 0, 0 lies on the tab, so the button number is the one thing that can make this
  // release count for nothing.
  n->Pic_Tab_Nappi3.MouseUp(2, 0, 0, 0);  // not the left button
  EXPECT_EQ(Module1::Navigointisivu, 2);
}

TEST_F(Navigointi_ikkuna, TheMenuButtonOnTheHistoryPageShowsOnlyTheNumberingItem) {
  // Opens the menu on page 5 and then on page 1. Each popup shown adds one string to
  // näkyvät_kohdat, its visible items joined with slashes, so two strings are expected, in that
  // order.
  n->Pic_Tab_Nappi5_MouseUp(1, 0, 0, 0);
  n->Pic_Tab_Menu.MouseUp(1, 0, 0, 0);
  n->Pic_Tab_Nappi1_MouseUp(1, 0, 0, 0);
  n->Pic_Tab_Menu.MouseUp(1, 0, 0, 0);
  ASSERT_EQ(näkyvät_kohdat.size(), 2);
  EXPECT_EQ(näkyvät_kohdat[0], QStringLiteral("Näytä &numerointi"));
  EXPECT_EQ(näkyvät_kohdat[1], QStringLiteral("Näytä &numerointi/Näytä &kohteet/-/&Pienennä kaikki/&Laajenna kaikki"));
  // The popup's tag is the short sisällys, not the sisällysluettelo that Pic_Tab_Menu carries for
  // the same page; the two must be kept apart.
  EXPECT_EQ(Valikot::frm().mnuPOPUP_Pykälät.Tag, QStringLiteral("sisällys"));
}

TEST_F(Navigointi_ikkuna, TheExitButtonHidesTheWindowAndClearsTheFlag) {
  // Set by hand first, so that the false at the end can come from nothing but the exit button.
  basMessage::NavigointiNäkyvissä = true;
  n->Pic_Tab_Exit.MouseUp(1, 0, 5000, 0);  // outside
  EXPECT_TRUE(n->Visible());
  n->Pic_Tab_Exit.MouseUp(1, 0, 0, 0);
  EXPECT_FALSE(n->Visible());
  EXPECT_FALSE(basMessage::NavigointiNäkyvissä);
}

// A close from the desktop is the exit button's: hidden, not unloaded.
TEST_F(Navigointi_ikkuna, ADesktopCloseHidesTheWindowAsTheExitButtonDoes) {
  basMessage::NavigointiNäkyvissä = true;
  // The address is kept from before the close, to tell the same living window from one unloaded
  // and made anew.
  frmNavigointi* ennen = n;
  // Closes through the Qt widget, so the form has to handle the close itself; no method of the
  // exit button is called here.
  n->widget()->close();
  EXPECT_EQ(platform::forms::Loaded<frmNavigointi>(), ennen);
  EXPECT_FALSE(n->Visible());
  EXPECT_FALSE(basMessage::NavigointiNäkyvissä);
}

TEST_F(Navigointi_ikkuna, ABackgroundPressWithAnotherButtonDoesNotMoveTheWindow) {
  const double vasen = n->Left();
  // The press and the move are 600 twips apart in both directions, enough to shift the window if
  // button 2 were taken for a drag.
  n->Pic_TabLoota.MouseDown(2, 0, 300, 300);
  n->Pic_TabLoota.MouseMove(2, 0, 900, 900);
  EXPECT_EQ(n->Left(), vasen);
  n->Pic_TabLoota.MouseUp(2, 0, 900, 900);
  // With no button held the grab point has to be 0, because a value left here would let the next
  // mouse move drag the window.
  EXPECT_EQ(n->TartuntaX, 0);
}

TEST_F(Navigointi_ikkuna, ATitleDragFromZeroDoesNotMoveTheWindow) {
  n->Move(3000, 3000);
  // X 0.4 becomes 0 in whole twips, and a grab point of 0 counts as nothing grabbed, so the window
  // stays at 3000. The Y of 200 does not help: X alone decides.
  n->Lbl_Tab_Otsikko.MouseDown(1, 0, 0.4f, 200);
  n->Lbl_Tab_Otsikko.MouseMove(1, 0, 600, 800);
  EXPECT_EQ(n->Left(), 3000);
  n->Lbl_Tab_Otsikko.MouseUp(1, 0, 600, 800);
  n->Lbl_Tab_Otsikko.MouseDown(1, 0, 100, 200);
  n->Lbl_Tab_Otsikko.MouseMove(1, 0, 600, 800);
  // The window moves by the distance from the grab point: 3000 + (600 - 100) = 3500 across and
  // 3000 + (800 - 200) = 3600 down.
  EXPECT_EQ(n->Left(), 3500);
  EXPECT_EQ(n->Top(), 3600);
  EXPECT_TRUE(n->Pic_Tab_Koko.Visible());
}

// Opens the search page before each test by releasing its tab, so the tests start with page 2
// selected and the search box on view.
class Hakusivu : public navigointitesti::Testi {
 protected:
  void SetUp() override {
    // The base has to go first, because the tab handler called next needs the window n.
    navigointitesti::Testi::SetUp();
    n->Pic_Tab_Nappi2_MouseUp(1, 0, 0, 0);
  }
  // KeyPress takes the key by reference, and a handler that has used the key leaves 0 in it. Every
  // search started through this helper checks that Enter is swallowed and does not reach the box
  // as a character.
  void Enter() {
    int näppäin = 13;
    n->TB_Etsi.KeyPress(näppäin);
    EXPECT_EQ(näppäin, 0);
  }
  QStringList Avaimet() const {
    QStringList a;
    // Nodes are counted from 1, so the last one is node(Count()) and the loop includes its upper
    // bound.
    for (int i = 1; i <= n->TV_etsi.Count(); ++i) a << n->TV_etsi.node(i).Key();
    return a;
  }
};

TEST_F(Hakusivu, EnterSearchesTheSectionShownAndABlankBoxNothing) {
  Näytä_pykälä(QStringLiteral("1.1"), QStringLiteral("Suku. Kissa on. Kissat."));
  // Spaces alone count as an empty box: the tree stays empty and no message is expected.
  n->TB_Etsi.setText(QStringLiteral("   "));
  Enter();
  EXPECT_EQ(n->TV_etsi.Count(), 0);
  n->TB_Etsi.setText(QStringLiteral("kissa"));
  Enter();
  // A key holds the hit's place in the section, counted from 0, and the word in small letters.
  // "Suku. " takes places 0 to 5, so Kissa is at 6, and Kissat follows at 16; a hit may thus be
  // the start of a longer word, and case does not matter.
  EXPECT_EQ(Avaimet(), (QStringList{QStringLiteral("key6|kissa"), QStringLiteral("key16|kissa")}));
  EXPECT_EQ(n->TV_etsi.Tag(), QStringLiteral("pykälä"));
  EXPECT_EQ(Navigointi::Hakupykälä, QStringLiteral("1.1"));
  EXPECT_EQ(n->TV_etsi.Style(), 0);
  EXPECT_TRUE(n->Pic_Tab_Kirjainkoko.Enabled());
  // The box has to be announced before the Enter that opens it. Neither koira nor hevonen is in
  // the section, so the search finds nothing.
  boxes().expect(mb::Ok, QStringLiteral("Antamiasi hakusanoja ei löytynyt."));
  n->TB_Etsi.setText(QStringLiteral("koira;hevonen"));
  Enter();
}

TEST_F(Hakusivu, TheCurrentSectionScopeNeedsASectionShown) {
  Näytä_pykälä(QStringLiteral("1.1"), QStringLiteral("Suku. Kissa on."));
  n->TB_Etsi.setText(QStringLiteral("kissa"));
  Enter();
  // A tab shows a section when its Sisällys is 0, as FrmMain::Näyttää_pykälää tests; -1 makes the
  // search find none, though the text is still in the pane.
  Module1::Välilehdet[0].Sisällys = -1;
  boxes().expect(mb::Ok, QStringLiteral("Siirry ensin pykälään, josta haluat suorittaa etsinnän."));
  Enter();
  EXPECT_EQ(n->TV_etsi.Count(), 1) << "the results stay";
}

TEST_F(Hakusivu, TheWholeBookSearchRunsFromThePopupAndEscapeCancelsIt) {
  // The first entry takes places 0 to 19, up to the full stop after Kissa, and the second starts
  // with Bb at 20. Koira is found once in the first and twice in the second, in two different
  // cases.
  basYleiset::Kirjateksti = QStringLiteral("Aa. Koira on. Kissa.Bb. KOIRA. Koira x.");
  // The empty first element keeps index 0 out of use, so the entries are counted from 1.
  basYleiset::Hakuindeksi = {{},
                             {0, 19, QStringLiteral("Substantiivit"), QStringLiteral("1")},
                             {20, 39, QStringLiteral("Suku"), QStringLiteral("1.1")}};
  n->lblKokoKirjasta.Click();
  EXPECT_EQ(n->Pic_Tab_MistäHaetaan2.Tag(), QStringLiteral("valittu"));
  EXPECT_EQ(n->Pic_Tab_MistäHaetaan1.Tag(), QStringLiteral("ei valittu"));
  n->TB_Etsi.setText(QStringLiteral("koira"));
  // The choice is queued before the right button is pressed, because the popup opens, takes it and
  // runs the search inside that one MouseDown call.
  valinnat << QStringLiteral("&Etsi");
  n->TV_etsi.MouseDown(2, 0, 0, 0);
  // Two entry nodes with one and two hits below them: 2 + 1 + 2 = 5.
  EXPECT_EQ(Avaimet().size(), 5);
  EXPECT_EQ(n->TV_etsi.Tag(), QStringLiteral("kirja"));
  EXPECT_EQ(n->TV_etsi.Style(), 7);
  // The item was chosen as &Etsi, but after a search it reads Etsi, without the ampersand.
  EXPECT_EQ(Valikot::frm().mnuPOPUP_Etsi_Etsi->Caption(), QStringLiteral("Etsi"));
  EXPECT_EQ(n->Lbl_Tab_Otsikko.Caption(), QStringLiteral("Etsi")) << "the remembered title back";
  EXPECT_FALSE(n->ProgressBAR.Visible());
  EXPECT_FALSE(Navigointi::Hakupyyntö);

  Navigointi::Escape_tila = -127;  // as "Keskeytä etsintä" leaves it
  n->Btn_Etsi_Click();
  // The five nodes of the search before are gone as well, so the tree is emptied before the cancel
  // is looked at.
  EXPECT_EQ(n->TV_etsi.Count(), 0) << "cancelled before the first find";
  // The search itself has to reset the state, or the next one would be cancelled at its start too.
  EXPECT_EQ(Navigointi::Escape_tila, 0);
  // A cancelled search must give back the controls just as a finished one does.
  EXPECT_TRUE(n->TB_Etsi.Visible());
  EXPECT_TRUE(n->lblKokoKirjasta.Enabled());
}

TEST_F(Hakusivu, WithoutTheBookTextTheWholeBookSearchSaysSo) {
  basYleiset::Kirjateksti.clear();
  n->Pic_Tab_MistäHaetaan2_Click();
  n->TB_Etsi.setText(QStringLiteral("koira"));
  boxes().expect(mb::Ok, QStringLiteral("koko kirjan lukeminen ei ole onnistunut"));
  n->Btn_Etsi_Click();
  // An empty tag shows that the search stopped before it marked the tree with kirja.
  EXPECT_EQ(n->TV_etsi.Tag(), QString());
}

TEST_F(Hakusivu, TheSearchPopupDisablesEtsiForABlankBox) {
  n->TB_Etsi.setText(QStringLiteral("  "));
  n->Pic_Tab_Menu.MouseUp(1, 0, 0, 0);
  ASSERT_EQ(näkyvät_kohdat.size(), 1);
  // The mark (ei) after a caption stands for a disabled item: Etsi is listed but cannot be chosen.
  EXPECT_TRUE(näkyvät_kohdat[0].startsWith(QStringLiteral("&Etsi (ei)/")));
}

TEST_F(Hakusivu, TheBoxTidiesQuotesAndCtrlKeysTypeLetters) {
  // The curly quote U+201C turns into a straight one as soon as the text is set, without any key
  // event.
  n->TB_Etsi.setText(QString(QChar(0x201C)) + QStringLiteral("talo"));
  EXPECT_EQ(n->TB_Etsi.Text(), QStringLiteral("\"talo"));
  // The quote and the four letters make five characters, so the caret stands at the end and the
  // two letters typed below are appended.
  n->TB_Etsi.setSelStart(5);
  int näppäin = 'S';
  n->TB_Etsi.KeyDown(näppäin, 2);
  EXPECT_EQ(näppäin, 0);
  // The key has to be set again, because the call before left 0 in the variable.
  näppäin = 'C';
  n->TB_Etsi.KeyDown(näppäin, 3);  // Ctrl+Shift
  EXPECT_EQ(n->TB_Etsi.Text(), QStringLiteral("\"taloßÇ"));
}

TEST_F(Hakusivu, ADoubleClickOnACurrentSectionHitElsewhereAsksFirst) {
  Näytä_pykälä(QStringLiteral("1.1"), QStringLiteral("Suku. Kissa on."));
  n->TB_Etsi.setText(QStringLiteral("kissa"));
  Enter();
  // Puts the tab in section 1.2 while the results still come from 1.1, the mismatch that makes the
  // double click ask.
  Module1::Välilehdet[0].Avain = QStringLiteral("1.2");
  n->TV_etsi.setSelectedItem(&n->TV_etsi.node(1));
  boxes().expect(mb::No, QStringLiteral("Etsintä on suoritettu pykälästä:"));
  n->TV_etsi.DblClick();
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("1.2"));
  // The announced text was just the beginning; here the whole prompt is compared, with its line
  // breaks and the section's title Suku in place of its number.
  EXPECT_EQ(boxes().lastPrompt(),
            QStringLiteral("Etsintä on suoritettu pykälästä: \nSuku\n\nHaluatko siirtyä pykälään?"));
}

TEST_F(Hakusivu, ADoubleClickOnAHitSelectsItInThePane) {
  Näytä_pykälä(QStringLiteral("1.1"), QStringLiteral("Suku. Kissa on."));
  n->TB_Etsi.setText(QStringLiteral("kissa"));
  Enter();
  n->TV_etsi.setSelectedItem(&n->TV_etsi.node(1));
  n->TV_etsi.DblClick();
  // The selection comes from the hit's key, key6|kissa: it starts at 6 and is as long as the word,
  // 5.
  EXPECT_EQ(lukija->TX(0).document().selStart(), 6);
  EXPECT_EQ(lukija->TX(0).document().selLength(), 5);
  EXPECT_EQ(Module1::Navigointisivu, 2);
}

// Unlike Hakusivu this suite opens no page beforehand, so a test that needs the contents page
// selected releases the tab itself.
class Sisällyssivu : public navigointitesti::Testi {};

TEST_F(Sisällyssivu, CollapseAndExpandAllFollowThePopupsTagAndSetThePictures) {
  n->Pic_Tab_Nappi1_MouseUp(1, 0, 0, 0);
  valinnat << QStringLiteral("&Pienennä kaikki");
  n->TV_sisällys.MouseDown(2, 0, 0, 0);
  platform::Node& luku = n->TV_sisällys.node(QStringLiteral("key1"));
  EXPECT_FALSE(luku.Expanded());
  // The picture has to follow the state: kiinni for a collapsed node, auki for an expanded one.
  EXPECT_EQ(luku.Image(), QStringLiteral("kiinni"));
  valinnat << QStringLiteral("&Laajenna kaikki");
  n->TV_sisällys.MouseDown(2, 0, 0, 0);
  EXPECT_TRUE(luku.Expanded());
  EXPECT_EQ(luku.Image(), QStringLiteral("auki"));
  int peru = 0;
  // The argument is a cancel flag passed by reference: it goes in as 0 and comes back as 1.
  n->TV_sisällys.BeforeLabelEdit(peru);
  EXPECT_EQ(peru, 1) << "no label editing";
}

TEST_F(Sisällyssivu, NumberingFromTheContentsPopupChecksTheNoteItemToo) {
  frmMenu& m = Valikot::frm();
  valinnat << QStringLiteral("Näytä &numerointi");
  n->TV_sisällys.MouseDown(2, 0, 0, 0);
  EXPECT_NE(Module2::LukijaTiedot.Näytä_numerointi, 0);
  // Two popups have an item for the same stored setting, so a choice in one must set the check
  // mark in both.
  EXPECT_TRUE(m.mnuPOPUP_Muistilaput_Näytä_numerointi->Checked());
  EXPECT_TRUE(m.mnuPOPUP_Pykälät_Näytä_numerointi->Checked());
  EXPECT_EQ(n->TV_sisällys.node(QStringLiteral("key1.2")).Text(), QStringLiteral("1.2 Monikko  § 3"));
  // The same item chosen again switches the numbering off, so the test also leaves the stored
  // setting at 0.
  valinnat << QStringLiteral("Näytä &numerointi");
  n->TV_sisällys.MouseDown(2, 0, 0, 0);
  EXPECT_EQ(Module2::LukijaTiedot.Näytä_numerointi, 0);
  EXPECT_FALSE(m.mnuPOPUP_Muistilaput_Näytä_numerointi->Checked());
}

TEST_F(Sisällyssivu, ClickingTheContentsNodeShowsTheContentsPage) {
  n->TV_sisällys_NodeClick(n->TV_sisällys.node(QStringLiteral("sisällysluettelo")));
  n->TV_sisällys_NodeClick(n->TV_sisällys.node(QStringLiteral("kuva")));
  EXPECT_EQ(tapahtumat, (QStringList{QStringLiteral("sisällys 0"), QStringLiteral("kuva 0")}));
}

}  // namespace

namespace {

class Navigoinnin_kutsut : public navigointitesti::Testi {};

TEST_F(Navigoinnin_kutsut, TheStoredPageOpensThroughItsTabAndTheScopeIsChosenAgain) {
  n->Hide();
  // The page is stored without touching a tab; the title and tree checked below can then only come
  // from Näytä_navigointi opening it.
  Module1::Navigointisivu = 5;
  n->Pic_Tab_MistäHaetaan2_Click();
  n->Näytä_navigointi();
  EXPECT_TRUE(n->Visible());
  EXPECT_TRUE(basMessage::NavigointiNäkyvissä);
  EXPECT_TRUE(n->TV_historia.Visible());
  EXPECT_EQ(n->Lbl_Tab_Otsikko.Caption(), QStringLiteral("Sivuhistoria"));
  EXPECT_EQ(n->Pic_Tab_MistäHaetaan2.Tag(), QStringLiteral("valittu"));
  Module1::Navigointisivu = 9;  // any other value: the contents
  n->Avaa_navigointisivu();
  EXPECT_EQ(Module1::Navigointisivu, 1);
}

TEST_F(Navigoinnin_kutsut, ARemoteSearchFillsTheBoxAndKeepsThePage) {
  n->Pic_Tab_Nappi1_MouseUp(1, 0, 0, 0);
  Näytä_pykälä(QStringLiteral("1.1"), QStringLiteral("Suku. Kissa on."));
  // Page 1 stays selected during the search, so the box and the result tree must be filled while
  // they are hidden.
  n->Etsi_komennosta(QStringLiteral("kissa"), false);
  EXPECT_EQ(n->TB_Etsi.Text(), QStringLiteral("kissa"));
  EXPECT_EQ(n->TV_etsi.Count(), 1);
  EXPECT_EQ(Module1::Navigointisivu, 1);
  n->Etsi_komennosta(QStringLiteral(" "), true);  // blank: nothing, no message
  EXPECT_EQ(n->TV_etsi.Count(), 1);
}

TEST_F(Navigoinnin_kutsut, TheButtonsGetTheirTips) {
  n->Aseta_vihjetekstit();
  EXPECT_EQ(n->Pic_Tab_Exit.ToolTipText(), QStringLiteral("Sulje navigointi-ikkuna"));
  EXPECT_EQ(n->Pic_Tab_Menu.ToolTipText(), QStringLiteral("Valikko"));
  EXPECT_EQ(n->Pic_Tab_Nappi3.ToolTipText(), QStringLiteral("Oma kokoelma"));
  // The size grip is left without a tip on purpose; a tip added to it would fail here.
  EXPECT_TRUE(n->Pic_Tab_Koko.ToolTipText().isEmpty());
}

TEST_F(Navigoinnin_kutsut, TheGripHidesTheReaderAndTheReleasePlacesTheWindowFromTheFrame) {
  // A fixed point takes the place of the real mouse, whose position would otherwise decide the
  // outcome. It is set back to nullptr after the release, so that it does not carry over into
  // later tests.
  Kokomuutos::Kursori = [] { return QPoint(2000, 0); };  // far right: the width leads
  n->Move(0, 0, 6000, 3000);
  platform::DoEvents();  // the window system has the new size before the press
  // Starts above the limit, so that the 12 points checked at the end are a real cut.
  n->lblKokoKirjasta.setFontSize(20);
  const double leveys = n->Width();
  n->Pic_Tab_koko_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(n->Width(), leveys) << "a release without a press does nothing";
  n->Pic_Tab_koko_MouseDown(1, 0, 100, 100);
  EXPECT_TRUE(Navigointi::NaviSkaalausKäynnissä);
  n->Pic_Tab_Koko.MouseMove(1, 0, 1100, 100);
  n->Pic_Tab_koko_MouseUp(1, 0, 1100, 100);
  Kokomuutos::Kursori = nullptr;
  EXPECT_FALSE(Navigointi::NaviSkaalausKäynnissä);
  EXPECT_FALSE(Navigointi::NaviUudelleenskaalaus);
  // The mouse moves 1100 - 100 = 1000 twips, so 6000 becomes 7000, and at the ratio 2:1 the height
  // becomes 3500. The tolerance leaves room for rounding to whole pixels, 15 twips each at 96 dpi.
  EXPECT_NEAR(n->Width(), 7000, 20);
  EXPECT_NEAR(n->Height(), 3500, 20) << "the ratio kept";
  EXPECT_TRUE(n->Visible());
  EXPECT_EQ(n->TV_etsi.Font().Size, 12) << "tree fonts at most 12 points";
  EXPECT_EQ(n->TV_historia.Font().Size, 12);
}

// A tall window dragged far out by its grip ends as large as the screen
// lets it, with the grip on the screen, also when shown again.
TEST_F(Navigoinnin_kutsut, TheGripNeverTakesTheWindowOffTheScreen) {
  // The sizes here are thought out in pixels and turned into twips, so the test does not depend on
  // the screen's resolution.
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  Kokomuutos::Kursori = [] { return QPoint(5000, 5000); };
  n->Move(200 * tx, 100 * ty, 300 * tx, 420 * ty);
  platform::DoEvents();
  n->Pic_Tab_koko_MouseDown(1, 0, 100, 100);
  n->Pic_Tab_Koko.MouseMove(1, 0, 90 * tx + 100, 110 * ty + 100);
  n->Pic_Tab_Koko.MouseMove(1, 0, 5000 * tx, 5000 * ty);
  n->Pic_Tab_koko_MouseUp(1, 0, 5000 * tx, 5000 * ty);
  Kokomuutos::Kursori = nullptr;
  const double näyttö_k = platform::Screen::Height(), näyttö_l = platform::Screen::Width();
  // The ratio is 420 / 300 = 1.4, so a width of 640 pixels would give a height of 896. On a screen
  // 800 pixels high the smaller value, 800, is the one expected.
  EXPECT_NEAR(n->Height(), std::min(näyttö_k, 640 * tx * 1.4), 2 * ty) << "as high as the screen";
  EXPECT_NEAR(n->Width() / n->Height(), 300.0 * tx / (420 * ty), 0.01) << "the ratio kept";
  EXPECT_LE(n->Top() + n->Height(), näyttö_k + 1);
  EXPECT_LE(n->Left() + n->Width(), näyttö_l + 1);
  n->Hide();
  n->Show();
  EXPECT_LE(n->Top() + n->Height(), näyttö_k + 1) << "shown again, the same";
}

// The grip's outline closed from the desktop ends the size change as the
// release does: the window comes back at the outline's size.
TEST_F(Navigoinnin_kutsut, TheGripOutlineClosedFromTheDesktopEndsTheSizeChange) {
  Kokomuutos::Kursori = [] { return QPoint(2000, 0); };
  n->Move(0, 0, 6000, 3000);
  platform::DoEvents();
  n->Pic_Tab_koko_MouseDown(1, 0, 100, 100);
  n->Pic_Tab_Koko.MouseMove(1, 0, 1100, 100);
  frmNaviSkaalaus* kehys = platform::forms::Loaded<frmNaviSkaalaus>();
  ASSERT_NE(kehys, nullptr);
  // The outline is unloaded by this, not hidden like the navigation window, so kehys must not be
  // used after it.
  kehys->widget()->close();
  Kokomuutos::Kursori = nullptr;
  EXPECT_FALSE(Navigointi::NaviSkaalausKäynnissä);
  EXPECT_EQ(platform::forms::Loaded<frmNaviSkaalaus>(), nullptr);
  EXPECT_NEAR(n->Width(), 7000, 20);
  EXPECT_TRUE(n->Visible());
}

}  // namespace

namespace {

class Kirjan_tulokset : public navigointitesti::Testi {};

TEST_F(Kirjan_tulokset, ADoubleClickOnAHitOpensItsSectionAndSelectsTheWord) {
  basYleiset::Kirjateksti = QStringLiteral("Substantiivit ovat. Pykälä 1.1 alkaa.");
  basYleiset::Hakuindeksi = {{},
                             {0, 19, QStringLiteral("Substantiivit"), QStringLiteral("1")},
                             {20, 39, QStringLiteral("Suku"), QStringLiteral("1.1")}};
  n->Pic_Tab_Nappi2_MouseUp(1, 0, 0, 0);
  n->Pic_Tab_MistäHaetaan2_Click();
  n->TB_Etsi.setText(QStringLiteral("Pykälä"));
  n->Btn_Etsi_Click();
  // The entry node comes first and its single hit second, hence node(2) below.
  ASSERT_EQ(n->TV_etsi.Count(), 2);
  platform::Node& osuma = n->TV_etsi.node(2);
  EXPECT_EQ(osuma.Key(), QStringLiteral("key1.1|1|pykälä"));
  n->TV_etsi.setSelectedItem(&osuma);
  n->TV_etsi.DblClick();
  EXPECT_EQ(Module1::Välilehdet[0].Avain, QStringLiteral("1.1"));
  // The place in the key is counted from 1 within the entry and is used as it stands as the start
  // in the pane.
  EXPECT_EQ(lukija->TX(0).document().selStart(), 1);
  EXPECT_EQ(lukija->TX(0).document().selLength(), 6);
  EXPECT_FALSE(n->TV_sisällys.Visible());
  // The entry node has no hit of its own: a double click expands it and changes its picture, and
  // opens no section.
  n->TV_etsi.setSelectedItem(&n->TV_etsi.node(1));  // the entry node
  n->TV_etsi.DblClick();
  EXPECT_TRUE(n->TV_etsi.node(1).Expanded());
  EXPECT_EQ(n->TV_etsi.node(1).Image(), QStringLiteral("auki"));
  EXPECT_EQ(Module1::Navigointisivu, 2) << "the search page stays";
}

// A hit deep in its section: its line stands 700 twips below the top of
// the pane, at any zoom, as far as the text lets it scroll.
TEST_F(Kirjan_tulokset, AHitsLineStandsSevenHundredTwipsBelowThePanesTop) {
  QString teksti;
  // Eighty lines above put the hit well below 700 twips, and eighty more after it leave text to
  // scroll.
  for (int rivi = 1; rivi <= 80; ++rivi) teksti += QStringLiteral("Rivi %1 tekstiä.\n").arg(rivi);
  teksti += QStringLiteral("Pykälä loppuu.\n");
  for (int rivi = 1; rivi <= 80; ++rivi) teksti += QStringLiteral("Lisää %1.\n").arg(rivi);
  Näytä_pykälä(QStringLiteral("1.1"), teksti);
  const int kohta = static_cast<int>(teksti.indexOf(QStringLiteral("Pykälä")));
  // These 20 characters are the first entry. In the second, kohta - 2 letters and a space come
  // before the word, which puts it at kohta when counted from 1, the same number as its place in
  // the pane.
  const QString alku = QStringLiteral("Substantiivit ovat. ");
  // The whole-book text: the hit where the pane has it (its place in the entry
  // counts from 1).
  basYleiset::Kirjateksti = alku + QString(kohta - 2, u'x') + QStringLiteral(" Pykälä loppuu.");
  basYleiset::Hakuindeksi = {{},
                             {0, static_cast<std::int32_t>(alku.size()) - 1, QStringLiteral("Substantiivit"),
                              QStringLiteral("1")},
                             {static_cast<std::int32_t>(alku.size()),
                              static_cast<std::int32_t>(basYleiset::Kirjateksti.size()), QStringLiteral("Suku"),
                              QStringLiteral("1.1")}};
  n->Pic_Tab_Nappi2_MouseUp(1, 0, 0, 0);
  n->Pic_Tab_MistäHaetaan2_Click();
  n->TB_Etsi.setText(QStringLiteral("Pykälä"));
  n->Btn_Etsi_Click();
  ASSERT_EQ(n->TV_etsi.Count(), 2);
  for (const int zoomi : {100, 150}) {
    platform::RichTextControl& tx = lukija->TX(0);
    tx.setZoom(zoomi);
    n->TV_etsi.setSelectedItem(&n->TV_etsi.node(2));
    n->TV_etsi.DblClick();
    // Stops the test if the selection is wrong, since the scroll position would then be that of
    // another line.
    ASSERT_EQ(tx.document().selStart(), kohta) << zoomi;
    ASSERT_EQ(tx.document().selLength(), 6) << zoomi;
    const double rivi = tx.document().caretRect(kohta).top();
    ASSERT_GT(rivi, 700) << "the hit lies below the first 700 twips";
    // Near the end of the text the pane cannot scroll far enough, so the expected position is cut
    // to the largest one possible.
    const double odotettu = std::min(rivi - 700, tx.maxScrollPosition());
    EXPECT_NEAR(tx.ScrollPosition(), odotettu, 1) << zoomi;
    // The exact distance can be asked for only where that limit was not met. At zoom 150 it is 700
    // * 150 / 100 = 1050 twips in the pane.
    if (odotettu == rivi - 700)
      EXPECT_NEAR(tx.PlaceOf(kohta).top(), 700 * zoomi / 100.0, 1) << "700 twips of the text below the top, zoomed";
  }
}

}  // namespace
