// Control events are synchronous: a value set by code raises its event
// before the setter returns, as the handlers of the programs rely on.
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/listbox.h"
#include "platform/forms/menu.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/slider.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/forms/treeview.h"
#include "platform/runtime/runtimeerror.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace platform {
namespace {

using formtesting::log;

// A form with the kinds of control the tests drive. Each handler set here appends one line to the
// shared log, so a single list shows which events came, how often and in what order. The progress
// bar and the tree get no handler; the tree's are set by the tests that need them.
class frmOhjaimet : public Form {
public:
  frmOhjaimet()
      : Form(QStringLiteral("frmOhjaimet")),
        txtSalasana(*this),
        chkVaalea(*this),
        optA(*this),
        optB(*this),
        lstSanat(*this),
        cboTaso(*this, 2),
        Hissi(*this),
        sldÄäni(*this),
        pbAika(*this),
        tabSivut(*this),
        TV_Sisältö(*this) {
    Move(0, 0, 9000, 7000);
    // The handlers read the value back from the control instead of being told it, so a logged line
    // also shows that the new value was already in place when the event ran.
    txtSalasana.Change = [this] { log() << QStringLiteral("txt.Change ") + txtSalasana.Text(); };
    chkVaalea.Click = [this] { log() << QStringLiteral("chk.Click %1").arg(chkVaalea.Value()); };
    optA.Click = [] { log() << QStringLiteral("optA.Click"); };
    optB.Click = [] { log() << QStringLiteral("optB.Click"); };
    lstSanat.Click = [this] { log() << QStringLiteral("lst.Click %1").arg(lstSanat.ListIndex()); };
    cboTaso.Click = [this] { log() << QStringLiteral("cbo.Click %1").arg(cboTaso.ListIndex()); };
    Hissi.Change = [this] { log() << QStringLiteral("Hissi.Change %1").arg(Hissi.Value()); };
    sldÄäni.Change = [this] { log() << QStringLiteral("sld.Change %1").arg(sldÄäni.Value()); };
    tabSivut.Click = [this] { log() << QStringLiteral("tab.Click %1").arg(tabSivut.SelectedIndex()); };
  }
  TextBox txtSalasana;
  CheckBox chkVaalea;
  OptionButton optA, optB;
  ListBox lstSanat;
  ComboBox cboTaso;
  VScrollBar Hissi;
  Slider sldÄäni;
  ProgressBar pbAika;
  TabStrip tabSivut;
  TreeView TV_Sisältö;
};

class ControlEventsTest : public testing::Test {
protected:
  // The log is cleared last, so that anything the loading of the form writes to it does not count
  // in a test's expected list.
  void SetUp() override {
    formtesting::reset();
    form = &forms::Load<frmOhjaimet>();
    log().clear();
  }
  void TearDown() override {
    setPopupMenuChooser(nullptr);
    formtesting::reset();
  }
  frmOhjaimet* form = nullptr;
};

TEST_F(ControlEventsTest, ValuesSetByCodeRaiseTheirEventsBeforeTheSetterReturns) {
  form->txtSalasana.setText(QStringLiteral("kissa"));
  // This mark lands behind "txt.Change kissa" only if the handler ran inside setText; an event
  // queued for later would follow the mark and fail the comparison.
  log() << QStringLiteral("-");
  form->chkVaalea.setValue(2);
  form->chkVaalea.setValue(2);  // unchanged: no event
  // Choosing optA after optB clears optB without a Click of its own: the log holds one line for
  // each button, and optB reads false at the end.
  form->optB.setValue(true);
  form->optA.setValue(true);
  form->lstSanat.AddItem(QStringLiteral("talo"));
  form->lstSanat.AddItem(QStringLiteral("koira"));
  form->lstSanat.setListIndex(1);
  form->cboTaso.AddItem(QStringLiteral("Alkeet"));
  form->cboTaso.setListIndex(0);
  // Setting the upper limit raises no Change, and neither do the AddItem and AddTab calls around
  // it raise a Click; the expected list has no line for them.
  form->Hissi.setMax(10);
  form->Hissi.setValue(4);
  form->sldÄäni.setValue(7);
  form->tabSivut.AddTab(QStringLiteral("Yksi"));
  form->tabSivut.AddTab(QStringLiteral("Kaksi"));
  // Tabs are counted from 1, so 2 is the second of the two tabs, while the combo box above picks
  // its first item with 0.
  form->tabSivut.setSelectedIndex(2);
  EXPECT_EQ(log(), (QStringList{
                       QStringLiteral("txt.Change kissa"), QStringLiteral("-"), QStringLiteral("chk.Click 2"),
                       QStringLiteral("optB.Click"), QStringLiteral("optA.Click"), QStringLiteral("lst.Click 1"),
                       QStringLiteral("cbo.Click 0"), QStringLiteral("Hissi.Change 4"), QStringLiteral("sld.Change 7"),
                       QStringLiteral("tab.Click 2")}));
  EXPECT_FALSE(form->optB.Value());
}

TEST_F(ControlEventsTest, TextBoxLimitsAndSelection) {
  form->txtSalasana.setMaxLength(5);
  form->txtSalasana.setPasswordChar(QStringLiteral("*"));
  // The limit of 5 holds for text set by code too: the eight letters of "salasana" are cut to
  // "salas" and no error is raised.
  form->txtSalasana.setText(QStringLiteral("salasana"));
  EXPECT_EQ(form->txtSalasana.Text(), QStringLiteral("salas"));
  EXPECT_EQ(static_cast<QLineEdit*>(form->txtSalasana.widget())->echoMode(), QLineEdit::Password);
  // Selection positions start at 0: from 1, three characters of "salas" are "ala".
  form->txtSalasana.setSelStart(1);
  form->txtSalasana.setSelLength(3);
  EXPECT_EQ(form->txtSalasana.SelText(), QStringLiteral("ala"));
  // Setting the selected text replaces the selection: "s" + "X" + "s". The caret then stands
  // behind the inserted text, at 1 + 1 = 2, with nothing selected.
  form->txtSalasana.setSelText(QStringLiteral("X"));
  EXPECT_EQ(form->txtSalasana.Text(), QStringLiteral("sXs"));
  EXPECT_EQ(form->txtSalasana.SelStart(), 2);
  EXPECT_EQ(form->txtSalasana.SelLength(), 0);
}

TEST_F(ControlEventsTest, ScrollBarAndProgressBarRefuseValuesOutsideTheirRange) {
  form->Hissi.setMin(0);
  form->Hissi.setMax(5);
  EXPECT_THROW(form->Hissi.setValue(6), RuntimeError);
  form->pbAika.setMax(100);
  form->pbAika.setValue(60.5f);
  EXPECT_FLOAT_EQ(form->pbAika.Value(), 60.5f);
  EXPECT_THROW(form->pbAika.setValue(101), RuntimeError);
}

TEST_F(ControlEventsTest, TreeNodesHaveUniqueKeysAndRaiseExpandAndCollapse) {
  TreeView& tree = form->TV_Sisältö;
  tree.Expand = [](Node& node) { log() << QStringLiteral("Expand ") + node.Key(); };
  tree.Collapse = [](Node& node) { log() << QStringLiteral("Collapse ") + node.Key(); };
  tree.Add(QStringLiteral("k1"), QStringLiteral("Luku 1"));
  // The first key names an existing node and relation::Child puts the new one under it, behind the
  // children it already has.
  tree.Add(QStringLiteral("k1"), relation::Child, QStringLiteral("k1.1"), QStringLiteral("Kohta 1.1"));
  tree.Add(QStringLiteral("k1"), relation::Child, QStringLiteral("k1.2"), QStringLiteral("Kohta 1.2"));
  // Caught by hand because the error's number matters as well as its type. ADD_FAILURE makes the
  // test fail if Add returns normally, and the count of 3 below shows that the refused node left
  // nothing behind.
  try {
    tree.Add(QStringLiteral("k1"), relation::Child, QStringLiteral("k1.2"), QStringLiteral("toinen"));
    ADD_FAILURE() << "duplicate key accepted";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 35602);
  }
  EXPECT_EQ(tree.Count(), 3);
  Node& luku = tree.node(QStringLiteral("k1"));
  EXPECT_EQ(luku.Children(), 2);
  EXPECT_EQ(luku.Child()->Key(), QStringLiteral("k1.1"));
  EXPECT_EQ(luku.Child()->Next()->Key(), QStringLiteral("k1.2"));
  EXPECT_EQ(luku.Child()->Parent(), &luku);
  luku.setExpanded(true);
  luku.setExpanded(false);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("Expand k1"), QStringLiteral("Collapse k1")}));
  // An unknown key raises an error; there is no null to test for, as node gives a reference.
  EXPECT_THROW(tree.node(QStringLiteral("puuttuu")), RuntimeError);
}

TEST_F(ControlEventsTest, LabelEditsCanBeCancelledBeforeAndAfter) {
  TreeView& tree = form->TV_Sisältö;
  Node& node = tree.Add(QStringLiteral("m1"), QStringLiteral("Muistiinpano"));
  tree.setSelectedItem(&node);
  // Captured by reference, so the test can switch from refusing to allowing an edit without
  // setting a new handler. A Cancel other than 0 refuses.
  int refuseBefore = 1;
  tree.BeforeLabelEdit = [&refuseBefore](int& Cancel) { Cancel = refuseBefore; };
  // The handler may both refuse the new text and change it: an empty one is cancelled and leaves
  // the old label, and "  Uusi nimi " is stored as "Uusi nimi".
  tree.AfterLabelEdit = [](int& Cancel, QString& NewString) {
    if (NewString.isEmpty()) Cancel = 1;
    else NewString = NewString.trimmed();
  };
  tree.StartLabelEdit();
  tree.commitLabelEdit(QStringLiteral("ei käy"));  // no edit was started
  EXPECT_EQ(node.Text(), QStringLiteral("Muistiinpano"));
  refuseBefore = 0;
  tree.StartLabelEdit();
  tree.commitLabelEdit(QString());
  EXPECT_EQ(node.Text(), QStringLiteral("Muistiinpano"));
  tree.StartLabelEdit();
  tree.commitLabelEdit(QStringLiteral("  Uusi nimi "));
  EXPECT_EQ(node.Text(), QStringLiteral("Uusi nimi"));
}

TEST_F(ControlEventsTest, PopupMenuRunsTheChosenItemBeforeReturning) {
  Menu popUpValikko;
  popUpValikko.Add(QStringLiteral("Kirjaudu ulos")).Click = [] { log() << QStringLiteral("ulos"); };
  Menu& kohteet = popUpValikko.Add(QStringLiteral("Kohde"));
  kohteet.ItemClick = [](int Index) { log() << QStringLiteral("kohde %1").arg(Index); };
  popUpValikko.Add(QStringLiteral("Poistu")).Click = [] { log() << QStringLiteral("poistu"); };
  // The chooser stands in for the user: it is given the menu and returns the item to run. The last
  // item here is "Poistu", so "poistu" must be logged before "returned".
  setPopupMenuChooser([](Menu& menu) { return menu.items().back().get(); });
  PopupMenu(popUpValikko);
  log() << QStringLiteral("returned");
  // An item array loaded at run time.
  Menu array;
  // The item added first has index 0 and Load(1) makes the next one; ItemClick is given that
  // index. Loading an index that is taken raises an error, as the last check shows.
  array.Add(QStringLiteral("Sana"));
  array.Load(1).setCaption(QStringLiteral("Toinen"));
  array.ItemClick = [](int Index) { log() << QStringLiteral("item %1").arg(Index); };
  setPopupMenuChooser([](Menu& menu) { return &menu.item(1); });
  PopupMenu(array);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("poistu"), QStringLiteral("returned"), QStringLiteral("item 1")}));
  EXPECT_THROW(array.Load(1), RuntimeError);
}

TEST_F(ControlEventsTest, AnItemOfASubmenuRunsItsArraysHandler) {
  Menu sana(QStringLiteral("Sana"));
  Menu& sanakirja = sana.Add(QStringLiteral("&Sanakirja"));
  sanakirja.Add(QStringLiteral("sana1"));
  // Index 1 is left out on purpose of the lookup: item(2) finds the entry by its index, although
  // it is only the second one in the menu.
  sanakirja.Load(2).setCaption(QStringLiteral("kotona"));
  sanakirja.ItemClick = [&](int Index) { log() << sanakirja.item(Index).Caption(); };
  EXPECT_EQ(sanakirja.item(2).parent(), &sanakirja);
  EXPECT_EQ(sanakirja.parent(), &sana);
  // The chooser may return an item from any depth. The handler that runs is that of the menu
  // holding the item, here sanakirja, and not that of the menu that was opened.
  setPopupMenuChooser([](Menu& menu) { return &menu.item(0).item(2); });
  PopupMenu(sana);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("kotona")}));
}

TEST_F(ControlEventsTest, AnItemOfASubmenuRunsItsOwnArraysHandler) {
  Menu valikko;
  valikko.Add(QStringLiteral("Kuuntele"));
  Menu& aiheet = valikko.Add(QStringLiteral("Aiheet"));
  aiheet.Add(QStringLiteral("aihe 0"));
  aiheet.Load(1).setCaption(QStringLiteral("aihe 1"));
  aiheet.ItemClick = [](int Index) { log() << QStringLiteral("aihe %1").arg(Index); };
  valikko.ItemClick = [](int Index) { log() << QStringLiteral("ylempi %1").arg(Index); };
  // The chosen item has index 1 and so has the submenu it lies in, so only the handler's own word
  // tells the two levels apart. The single expected line shows that the outer handler stays
  // silent.
  setPopupMenuChooser([](Menu& menu) { return &menu.item(1).item(1); });
  PopupMenu(valikko);
  EXPECT_EQ(log(), QStringList{QStringLiteral("aihe 1")});
}


// A menu about a control beside the pointer opens where it leaves that
// control in view; one asked inside it, or with no room, opens as usual.
TEST(PopupPlace, KeepsTheControlItIsAboutInView) {
  const QRect screen(0, 0, 1024, 768);
  const QSize menu(120, 60);
  struct Case {
    const char* what;
    QPoint pointer;
    QRect keepClear;
    QPoint expected;
  };
  // The menu is 120 by 60. Opening left puts it at 300 - 120 = 180, opening up at 300 - 60 = 240.
  // From x = 50 left would give -70, off the screen, so it opens up; from y = 30 up would give -30
  // as well, so the pointer's own place is used. The wide control starts at x = 200 and would
  // still be covered by a menu opened to the left.
  const Case cases[] = {
      {"nothing to keep clear", {300, 300}, {}, {300, 300}},
      {"control below right: opens left", {300, 300}, {305, 305, 200, 100}, {180, 300}},
      {"control below, wide: opens up", {300, 300}, {200, 305, 300, 100}, {300, 240}},
      {"control below right at the left edge: opens up", {50, 300}, {55, 305, 200, 100}, {50, 240}},
      {"no room on the other sides: as usual", {50, 30}, {55, 35, 200, 100}, {50, 30}},
      {"pointer inside the control: as usual", {320, 320}, {305, 305, 200, 100}, {320, 320}},
  };
  for (const Case& c : cases) EXPECT_EQ(popupPlace(c.pointer, menu, c.keepClear, screen), c.expected) << c.what;
}

}  // namespace
}  // namespace platform
