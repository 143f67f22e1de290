// Control arrays: Load copies element 0's current properties, the new
// element starts hidden, and the array's handlers get the index first.
#include "platform/forms/controlarray.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/vbcolor.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A form with a hidden label and a hidden line as element 0 of two arrays, the templates that Load
// copies in the tests below.
class frmVihjeet : public Form {
public:
  frmVihjeet() : Form(QStringLiteral("frmVihjeet")), lblVihje(*this), LineReunaviiva(*this) {
    Move(0, 0, 9000, 6000);
    Label& malli = lblVihje.Add(0);
    malli.Move(120, 240, 2400, 300);
    malli.setCaption(QStringLiteral("malli"));
    malli.setVisible(false);
    LineReunaviiva.Add(0).setVisible(false);
    // Setting this after Add still works, because an element's handler looks up the array's Click
    // when the event is raised.
    lblVihje.Click = [](int Index) { formtesting::log() << QStringLiteral("Click %1").arg(Index); };
  }
  ControlArray<Label> lblVihje;
  ControlArray<LineControl> LineReunaviiva;
};

class ControlArrayTest : public testing::Test {
protected:
  void SetUp() override { formtesting::reset(); }
  void TearDown() override { formtesting::reset(); }
};

TEST_F(ControlArrayTest, LoadCopiesElementZerosCurrentProperties) {
  auto& form = forms::Load<frmVihjeet>();
  Label& zero = form.lblVihje(0);
  // Changed at run time, after the design: the copy takes these.
  zero.setCaption(QStringLiteral("Vihje"));
  // These values differ from the design above, so a copy of the design properties would fail the
  // checks.
  zero.setFontBold(true);
  zero.setFontSize(12);
  zero.setBackColor(RGB(255, 255, 192));
  zero.setTag(QStringLiteral("vihje"));
  zero.setAlignment(2);
  zero.setWordWrap(true);
  zero.Move(300, 600, 3000, 450);

  Label& copy = form.lblVihje.Load(1);
  EXPECT_EQ(copy.Index(), 1);
  EXPECT_EQ(copy.Caption(), QStringLiteral("Vihje"));
  EXPECT_TRUE(copy.Font().Bold);
  EXPECT_DOUBLE_EQ(copy.Font().Size, 12);
  EXPECT_EQ(copy.BackColor(), RGB(255, 255, 192));
  EXPECT_EQ(copy.Tag(), QStringLiteral("vihje"));
  EXPECT_EQ(copy.Alignment(), 2);
  EXPECT_TRUE(copy.WordWrap());
  EXPECT_DOUBLE_EQ(copy.Left(), 300);
  EXPECT_DOUBLE_EQ(copy.Top(), 600);
  EXPECT_DOUBLE_EQ(copy.Width(), 3000);
  EXPECT_DOUBLE_EQ(copy.Height(), 450);
  EXPECT_FALSE(copy.Visible());
  EXPECT_EQ(&copy.Container(), &zero.Container());
  EXPECT_EQ(form.lblVihje.UBound(), 1);
  EXPECT_EQ(form.lblVihje.Count(), 2);
}

TEST_F(ControlArrayTest, ElementsRaiseTheArraysHandlerWithTheirIndex) {
  auto& form = forms::Load<frmVihjeet>();
  // Index 3 may be loaded while 1 and 2 are unused. The element has to be shown first, as Load
  // leaves it hidden.
  form.lblVihje.Load(3).setVisible(true);
  form.Show();
  formtesting::click(form.lblVihje(3).widget());
  form.lblVihje(0).raiseClick();
  EXPECT_EQ(formtesting::log(), (QStringList{QStringLiteral("Click 3"), QStringLiteral("Click 0")}));
}

// A label never takes the keyboard: keys after a click on a loaded one
// still reach the control that had the focus.
TEST_F(ControlArrayTest, LoadedLabelsAndLinesTakeNoFocus) {
  auto& form = forms::Load<frmVihjeet>();
  // Load copies the tab stop, but setTabStop returns early for a widget that began without focus,
  // so its policy stays as it was.
  for (QWidget* w : {form.lblVihje.Load(1).widget(), form.LineReunaviiva.Load(1).widget()})
    EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
}

TEST_F(ControlArrayTest, LoadingAnExistingIndexIsAnError) {
  auto& form = forms::Load<frmVihjeet>();
  form.lblVihje.Load(1);
  // A used index is refused before a new element is made, so element 1 survives and can be
  // unloaded below.
  EXPECT_THROW(form.lblVihje.Load(1), RuntimeError);
  EXPECT_THROW(form.lblVihje(7), RuntimeError);
  EXPECT_THROW(form.lblVihje.Unload(0), RuntimeError);
  form.lblVihje.Unload(1);
  EXPECT_FALSE(form.lblVihje.exists(1));
}

TEST_F(ControlArrayTest, LoadedLinesNumberOnFromTheCount) {
  // The login panel's border: four lines copied from the hidden template.
  auto& form = forms::Load<frmVihjeet>();
  const double L = 240, T = 1560, W = 5850, H = 3210;
  // The rows hold x1, y1, x2, y2 for the top, left, bottom and right edges, between the corners
  // (240, 1560) and (6090, 4770).
  const double ends[4][4] = {{L, T, L + W, T}, {L, T, L, T + H}, {L, T + H, L + W, T + H}, {L + W, T, L + W, T + H}};
  for (const auto& e : ends) {
    // Count is 1 while the array holds just element 0, so the four passes load 1, 2, 3 and 4.
    LineControl& line = form.LineReunaviiva.Load(form.LineReunaviiva.Count());
    line.setPoints(e[0], e[1], e[2], e[3]);
    line.setBorderWidth(3);
    line.setBorderColor(0);
    line.setVisible(true);
  }
  EXPECT_EQ(form.LineReunaviiva.UBound(), 4);
  // Element 3 comes from the third row, the bottom edge, where Y1 is 1560 + 3210 = 4770.
  EXPECT_DOUBLE_EQ(form.LineReunaviiva(3).Y1(), T + H);
  EXPECT_TRUE(form.LineReunaviiva(4).Visible());
  EXPECT_FALSE(form.LineReunaviiva(0).Visible());
}

}  // namespace
}  // namespace platform

#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

namespace platform {
namespace {

// The array is declared before its container, so the container goes first
// when the form is destroyed.
class frmJärjestys : public Form {
public:
  frmJärjestys() : Form(QStringLiteral("frmJärjestys")), lblKohta(*this), paneeli(*this) {
    lblKohta.Add(0, paneeli).setCaption(QStringLiteral("0"));
    // Load takes the container from element 0, so this label also lands in paneeli although the
    // array was built on the form.
    lblKohta.Load(1);
  }
  ControlArray<Label> lblKohta;
  PictureBox paneeli;
};

// Members are destroyed in reverse order of declaration, so paneeli goes before the labels, whose
// destructors then reach the form through their stored pointer and not through the container.
TEST(ControlArrayLifetime, ElementsMayOutliveTheirContainerWhileTheFormIsDestroyed) {
  formtesting::reset();
  auto& form = forms::Load<frmJärjestys>();
  EXPECT_EQ(&form.lblKohta(1).Container(), &form.paneeli);
  EXPECT_EQ(form.lblKohta(1).form(), &form);
  formtesting::reset();  // destroys the form; must not touch the gone container
  SUCCEED();
}

TEST(ControlContainer, AMovedControlKeepsItsPlaceInTheNewContainersUnitsAndItsVisibility) {
  formtesting::reset();
  auto& form = forms::Load<frmJärjestys>();
  form.Move(0, 0, 9000, 6000);
  form.paneeli.Move(1500, 1500, 4500, 3000);
  Label& kohta = form.lblKohta(1);
  kohta.setContainer(form);
  kohta.Move(150, 300, 1500, 300);
  kohta.setVisible(true);
  // At 15 twips to a pixel, 150 and 300 become 10 and 20.
  EXPECT_EQ(kohta.widget()->pos(), QPoint(10, 20));
  kohta.setContainer(form.paneeli);
  EXPECT_EQ(&kohta.Container(), &form.paneeli);
  EXPECT_EQ(kohta.widget()->parentWidget(), form.paneeli.clientWidget());
  EXPECT_DOUBLE_EQ(kohta.Left(), 150);
  // The position is relative to the parent widget, so the same Left and Top give the same pixels
  // inside the panel.
  EXPECT_EQ(kohta.widget()->pos(), QPoint(10, 20));
  EXPECT_TRUE(kohta.Visible());
  // A hidden control stays hidden, also in a pixel-scaled box.
  form.paneeli.setScaleMode(scale::Pixels);
  Label& toinen = form.lblKohta.Load(2);
  toinen.Move(5, 6, 50, 20);
  // On the form, 5, 6, 50 and 20 count as twips, only a few pixels at most. Moving back gives the
  // full pixel size again, which shows that the stored values are kept and not worked out from
  // rounded pixels.
  toinen.setContainer(form);
  toinen.setContainer(form.paneeli);
  EXPECT_FALSE(toinen.Visible());
  EXPECT_EQ(toinen.widget()->geometry(), QRect(5, 6, 50, 20));
  formtesting::reset();
}

}  // namespace
}  // namespace platform
