// Mouse events in the control's own units, the order of down, up and click,
// and manual drag and drop onto another control.
#include "platform/forms/formtesting.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/pointerhold.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace platform {
namespace {

using formtesting::log;

class frmHiiri : public Form {
public:
  frmHiiri() : Form(QStringLiteral("frmHiiri")), picPikselit(*this), picTwipit(*this), lblSana(*this) {
    Move(0, 0, 9000, 6000);
    picPikselit.setScaleMode(scale::Pixels);
    picPikselit.Move(150, 150, 3000, 3000);
    picTwipit.Move(4500, 150, 3000, 3000);
    lblSana.Move(150, 3600, 1500, 300);
    lblSana.setCaption(QStringLiteral("sana"));
    const auto mouse = [](const char* name) {
      return [name](int Button, int Shift, float X, float Y) {
        log() << QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(name)).arg(Button).arg(Shift).arg(X).arg(Y);
      };
    };
    picPikselit.MouseDown = mouse("pix.Down");
    picPikselit.MouseUp = mouse("pix.Up");
    picPikselit.Click = [] { log() << QStringLiteral("pix.Click"); };
    picTwipit.MouseDown = mouse("twip.Down");
    picTwipit.DragOver = [](Control& Source, float X, float Y, int State) {
      log() << QStringLiteral("DragOver %1 %2 %3 %4").arg(Source.Name()).arg(X).arg(Y).arg(State);
    };
    picTwipit.DragDrop = [](Control& Source, float X, float Y) {
      log() << QStringLiteral("DragDrop %1 %2 %3").arg(Source.Name()).arg(X).arg(Y);
    };
    lblSana.setName(QStringLiteral("lblSana"));
  }
  void Form_DragDrop(Control& Source, float, float) override {
    log() << QStringLiteral("Form.DragDrop %1").arg(Source.Name());
  }
  void Form_MouseDown(int Button, int, float X, float Y) override {
    log() << QStringLiteral("Form.Down %1 %2 %3").arg(Button).arg(X).arg(Y);
  }
  void Form_Click() override { log() << QStringLiteral("Form.Click"); }
  void Form_KeyPress(int& KeyAscii) override { log() << QStringLiteral("Form.KeyPress %1").arg(KeyAscii); }
  PictureBox picPikselit, picTwipit;
  Label lblSana;
};

// A window that lies over frmHiiri and goes away.
class frmPäällä : public Form {
public:
  frmPäällä() : Form(QStringLiteral("frmPäällä")) { Move(0, 0, 3000, 3000); }
};

class MouseTest : public testing::Test {
protected:
  void SetUp() override {
    formtesting::reset();
    form = &forms::Load<frmHiiri>();
    form->Show();
    log().clear();
  }
  void TearDown() override { formtesting::reset(); }
  frmHiiri* form = nullptr;
};

void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, modifiers);
  QCoreApplication::sendEvent(widget, &event);
}

class frmToinen : public Form {
public:
  frmToinen() : Form(QStringLiteral("frmToinen")) { Move(0, 0, 3000, 2000); }
};

// A control that took the pointer (a button on hover) while another window
// was being loaded gives it up when that window comes up: kept, every click
// would go to the window under it, and a modal window would get none.
TEST_F(MouseTest, AWindowComingUpTakesThePointerFromAnotherWindowsControl) {
  QWidget* pixels = form->picPikselit.widget();
  holdPointer(pixels);
  ASSERT_EQ(QWidget::mouseGrabber(), pixels);
  Form& toinen = forms::Load<frmToinen>();
  toinen.Show();
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(pointerHolder(), nullptr);
  // Its own window showing again does not take a grab from itself.
  holdPointer(pixels);
  form->Show();
  EXPECT_EQ(QWidget::mouseGrabber(), pixels);
  releasePointer(pixels);
  forms::Unload(toinen);
}

// Qt lets the window system's grab go only on the holder's own release; a
// release by any other widget would just make Qt forget the holder, which
// could then never give the grab back. Such a release changes nothing.
TEST_F(MouseTest, OnlyTheHolderGivesThePointerBack) {
  QWidget* pixels = form->picPikselit.widget();
  QWidget* twips = form->picTwipit.widget();
  holdPointer(pixels);
  releasePointer(twips);
  EXPECT_EQ(QWidget::mouseGrabber(), pixels);
  EXPECT_EQ(pointerHolder(), pixels);
  releasePointer(pixels);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(pointerHolder(), nullptr);
}

TEST_F(MouseTest, PositionsAreInTheControlsScaleAndClickFollowsUp) {
  QWidget* pixels = form->picPikselit.widget();
  send(pixels, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  send(pixels, QEvent::MouseButtonRelease, {10, 20}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
  send(form->picTwipit.widget(), QEvent::MouseButtonPress, {10, 20}, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("pix.Down 1 1 10 20"), QStringLiteral("pix.Up 1 1 10 20"),
                                QStringLiteral("pix.Click"), QStringLiteral("twip.Down 2 0 150 300")}));
}

TEST_F(MouseTest, AReleaseOutsideTheControlIsNoClick) {
  QWidget* pixels = form->picPikselit.widget();
  send(pixels, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  send(pixels, QEvent::MouseButtonRelease, {500, 20}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("pix.Down 1 0 10 20"), QStringLiteral("pix.Up 1 0 500 20")}));
}

TEST_F(MouseTest, ManualDragDeliversSourceAndPointToTheTarget) {
  form->lblSana.Drag(1);
  QWidget* source = form->lblSana.widget();
  QWidget* target = form->picTwipit.widget();
  // The pointer moves over the target (positions relative to the source).
  const QPoint over = source->mapFromGlobal(target->mapToGlobal(QPoint(4, 6)));
  send(source, QEvent::MouseMove, over, Qt::NoButton, Qt::LeftButton);
  const QPoint further = source->mapFromGlobal(target->mapToGlobal(QPoint(8, 6)));
  send(source, QEvent::MouseMove, further, Qt::NoButton, Qt::LeftButton);
  send(source, QEvent::MouseButtonRelease, further, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("DragOver lblSana 60 90 0"), QStringLiteral("DragOver lblSana 120 90 2"),
                                QStringLiteral("DragDrop lblSana 120 90")}));
}

// A disabled control takes no drop (a word dropped on a found, disabled
// picture must cost nothing): the form under it gets the drop.
TEST_F(MouseTest, ADropOnADisabledControlGoesToTheForm) {
  form->picTwipit.setEnabled(false);
  form->lblSana.Drag(1);
  QWidget* source = form->lblSana.widget();
  const QPoint over = source->mapFromGlobal(form->picTwipit.widget()->mapToGlobal(QPoint(4, 6)));
  send(source, QEvent::MouseMove, over, Qt::NoButton, Qt::LeftButton);
  send(source, QEvent::MouseButtonRelease, over, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(log(), QStringList{QStringLiteral("Form.DragDrop lblSana")});
}

// A click on a disabled control is the container's: the control raises
// nothing (a greyed button must not act), the form gets the press where it
// was, in its own units.
TEST_F(MouseTest, AClickOnADisabledControlGoesToTheForm) {
  form->picPikselit.setEnabled(false);
  QWidget* pixels = form->picPikselit.widget();
  send(pixels, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  send(pixels, QEvent::MouseButtonRelease, {10, 20}, Qt::LeftButton, Qt::NoButton);
  const QPoint onForm = pixels->mapTo(form->widget(), QPoint(10, 20));
  EXPECT_EQ(log(), (QStringList{QStringLiteral("Form.Down 1 %1 %2").arg(onForm.x() * TwipsPerPixelX()).arg(onForm.y() * TwipsPerPixelY()),
                                QStringLiteral("Form.Click")}));
}

// The second click of the double click that opened a window, and keys typed
// before it was up, never reach it; the first click after the moment does.
TEST_F(MouseTest, ANewlyShownWindowHoldsItsInputForAMoment) {
  form->Hide();
  setNewWindowInputHold(150);
  form->Show();
  QWidget* pixels = form->picPikselit.widget();
  send(pixels, QEvent::MouseButtonDblClick, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  send(pixels, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  formtesting::typeKey(form->widget(), Qt::Key_A, QStringLiteral("a"));
  EXPECT_TRUE(form->holdsInput());
  QEventLoop wait;
  QTimer::singleShot(200, &wait, &QEventLoop::quit);
  wait.exec();
  EXPECT_FALSE(form->holdsInput());
  // The held press's release is held too; then input flows again.
  send(pixels, QEvent::MouseButtonRelease, {10, 20}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(log(), QStringList{});
  send(pixels, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  send(pixels, QEvent::MouseButtonRelease, {10, 20}, Qt::LeftButton, Qt::NoButton);
  formtesting::typeKey(form->widget(), Qt::Key_A, QStringLiteral("a"));
  setNewWindowInputHold(0);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("pix.Down 1 0 10 20"), QStringLiteral("pix.Up 1 0 10 20"),
                                QStringLiteral("pix.Click"), QStringLiteral("Form.KeyPress 97")}));
}

// The second click of a double click whose first click closed the window
// above never lands on the window underneath; keys still reach it, and
// after the moment clicks do too.
TEST_F(MouseTest, AWindowRevealedByACloseHoldsTheRestOfTheClick) {
  Form& päällä = forms::Load<frmPäällä>();
  päällä.Show();
  setNewWindowInputHold(150);
  päällä.Hide();
  QWidget* pixels = form->picPikselit.widget();
  EXPECT_FALSE(form->holdsInput());
  send(pixels, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  send(pixels, QEvent::MouseButtonDblClick, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  send(pixels, QEvent::MouseButtonRelease, {10, 20}, Qt::LeftButton, Qt::NoButton);
  formtesting::typeKey(form->widget(), Qt::Key_A, QStringLiteral("a"));
  // Outside the place of the closed window clicks pass.
  send(form->picTwipit.widget(), QEvent::MouseButtonPress, {10, 20}, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("Form.KeyPress 97"), QStringLiteral("twip.Down 2 0 150 300")}));
  QEventLoop wait;
  QTimer::singleShot(200, &wait, &QEventLoop::quit);
  wait.exec();
  setNewWindowInputHold(0);
  log().clear();
  send(pixels, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  send(pixels, QEvent::MouseButtonRelease, {10, 20}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("pix.Down 1 0 10 20"), QStringLiteral("pix.Up 1 0 10 20"),
                                QStringLiteral("pix.Click")}));
}

// A held press whose release goes to a window that is no form (a message
// box that came up meanwhile) leaves nothing held behind: the next click on
// the form is whole.
TEST_F(MouseTest, AHeldPressReleasedElsewhereHoldsNoLaterRelease) {
  form->Hide();
  setNewWindowInputHold(150);
  form->Show();
  QWidget* pixels = form->picPikselit.widget();
  send(pixels, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  QEventLoop wait;
  QTimer::singleShot(200, &wait, &QEventLoop::quit);
  wait.exec();
  setNewWindowInputHold(0);
  QWidget muu;
  muu.show();
  send(&muu, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
  send(pixels, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  send(pixels, QEvent::MouseButtonRelease, {10, 20}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("pix.Down 1 0 10 20"), QStringLiteral("pix.Up 1 0 10 20"),
                                QStringLiteral("pix.Click")}));
}

// Showing a window that is already up holds nothing.
TEST_F(MouseTest, AWindowShownAgainWhileUpKeepsItsInput) {
  setNewWindowInputHold(10000);
  form->Show();
  EXPECT_FALSE(form->holdsInput());
  setNewWindowInputHold(0);
}

TEST_F(MouseTest, AControlsEventsDoNotReachItsContainer) {
  Label sana(form->picTwipit);
  sana.Move(150, 150, 1500, 300);
  sana.setCaption(QStringLiteral("sana"));
  sana.MouseDown = [](int, int, float, float) { log() << QStringLiteral("sana.Down"); };
  sana.MouseMove = [](int, int, float, float) { log() << QStringLiteral("sana.Move"); };
  form->picTwipit.MouseMove = [](int, int, float, float) { log() << QStringLiteral("twip.Move"); };
  send(sana.widget(), QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  send(sana.widget(), QEvent::MouseMove, {4, 3}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("sana.Down"), QStringLiteral("sana.Move")}));
}

// A text box with the keyboard, a panel and disabled buttons: one in the
// panel, one on the form.
class frmNapit : public Form {
public:
  frmNapit() : Form(QStringLiteral("frmNapit")), txtNimi(*this), picPaneeli(*this), picNappi(asContainer(picPaneeli)),
               picSuora(*this) {
    Move(0, 0, 9000, 6000);
    txtNimi.Move(150, 150, 3000, 300);
    picPaneeli.Move(150, 900, 4000, 3000);
    picNappi.Move(150, 150, 1200, 450);
    picSuora.Move(4800, 900, 1200, 450);
    picPaneeli.MouseDown = [](int, int, float, float) { log() << QStringLiteral("panel.Down"); };
    for (PictureBox* b : {&picNappi, &picSuora})
      b->MouseDown = [](int, int, float, float) { log() << QStringLiteral("button.Down"); };
  }
  void Form_MouseDown(int, int, float, float) override { log() << QStringLiteral("Form.Down"); }
  TextBox txtNimi;
  PictureBox picPaneeli, picNappi, picSuora;
};

// A click on a disabled button, in a panel or on the form, goes to its
// container and leaves the keyboard in the box it was in; an enabled one
// takes the focus by the click.
TEST_F(MouseTest, AClickOnADisabledButtonLeavesTheFocusWhereItWas) {
  auto& f = forms::Load<frmNapit>();
  f.Show();
  struct Tapaus {
    const char* nimi;
    PictureBox* nappi;
    bool käytössä;
    QString säiliö;  // what the click reached
  };
  const Tapaus tapaukset[] = {
      {"disabled, in a panel", &f.picNappi, false, QStringLiteral("panel.Down")},
      {"disabled, on the form", &f.picSuora, false, QStringLiteral("Form.Down")},
      {"enabled", &f.picNappi, true, QStringLiteral("button.Down")},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    t.nappi->setEnabled(t.käytössä);
    f.txtNimi.SetFocus();
    log().clear();
    formtesting::desktopClick(t.nappi->widget(), {5, 5});
    EXPECT_EQ(log().join(u' '), t.säiliö);
    EXPECT_EQ(f.widget()->focusWidget() == f.txtNimi.widget(), !t.käytössä);
  }
}

}  // namespace
}  // namespace platform
