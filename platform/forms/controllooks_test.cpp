// What a pupil sees of a control's state: a password box in its own colour,
// a disabled button greyed, a help window that Esc puts away.
#include "platform/forms/commandbutton.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/helpviewer.h"
#include "platform/forms/textbox.h"
#include "platform/forms/vbcolor.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/tempfolder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace platform {
namespace {

class frmNäkymät : public Form {
public:
  frmNäkymät() : Form(QStringLiteral("frmNäkymät")), txtSalasana(*this), cmdOk(*this) {
    Move(0, 0, 6000, 3000);
    txtSalasana.Move(120, 120, 3000, 400);
    cmdOk.Move(120, 900, 1500, 500);
    cmdOk.setCaption(QStringLiteral("OK"));
  }
  TextBox txtSalasana;
  CommandButton cmdOk;
};

class ControlLooksTest : public testing::Test {
protected:
  void SetUp() override {
    formtesting::reset();
    form = &forms::Load<frmNäkymät>();
    form->Show();
  }
  void TearDown() override {
    // Done here as well as in a test, because a failed ASSERT leaves the test early and its help
    // window would otherwise still be open for the next one.
    closeHelpFile();
    formtesting::reset();
  }
  // A help file of the test's own: its path.
  QString helpFile() const {
    // The file's base name matters: the tests find the help window by the title "ohje".
    folder.write(QStringLiteral("ohje.txt"), "Ohje");
    return folder.path() + QStringLiteral("/ohje.txt");
  }
  frmNäkymät* form = nullptr;
  testsupport::TempFolder folder;
};

TEST_F(ControlLooksTest, PasswordBoxKeepsItsBackColourAndShowsItsOwnCharacter) {
  // Red, green and blue are equal, so the result does not depend on the order in which the number
  // holds them.
  constexpr std::int32_t grey = 0xC0C0C0;
  form->txtSalasana.setBackColor(grey);
  form->txtSalasana.setBorderStyle(0);
  form->txtSalasana.setPasswordChar(QStringLiteral("#"));
  form->txtSalasana.setText(QStringLiteral("ab"));
  auto* edit = static_cast<QLineEdit*>(form->txtSalasana.widget());
  EXPECT_EQ(edit->displayText(), QStringLiteral("##"));
  const QImage shot = edit->grab().toImage();
  // Right of the text, inside the frame: the box's own colour.
  EXPECT_EQ(QColor(shot.pixel(shot.width() - 6, shot.height() / 2)), colorFromRgbValue(grey));

  // An empty password character turns the masking off; the text underneath was kept as it was all
  // along.
  form->txtSalasana.setPasswordChar({});
  EXPECT_EQ(edit->displayText(), QStringLiteral("ab"));
}

TEST_F(ControlLooksTest, DisabledButtonGreysItsTextButKeepsItsFace) {
  form->cmdOk.setBackColor(0xFFFFFF);
  form->cmdOk.setForeColor(0x000000);
  auto* button = form->cmdOk.widget();
  // The colours for the disabled state can be read while the button is still enabled, since a
  // palette holds each state's colours side by side. Only the text turns grey; the face keeps the
  // colour it was given.
  const QPalette& palette = button->palette();
  EXPECT_EQ(palette.color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
  EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::ButtonText), colorFromRgbValue(vbcolor::GrayText));
  EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Button), QColor(Qt::white));

  // The palette alone does not prove that the style uses it, so the painted button is compared
  // before and after it is disabled.
  const QImage enabled = button->grab().toImage();
  form->cmdOk.setEnabled(false);
  EXPECT_NE(button->grab().toImage(), enabled);
}

TEST_F(ControlLooksTest, EscClosesTheHelpWindow) {
  const QString path = helpFile();
  ASSERT_TRUE(showHelpFile(path));
  EXPECT_EQ(shownHelpFile(), path);
  // Qt gives null here when none of the program's windows is active; the window is then looked for
  // by its title.
  QWidget* window = QApplication::activeWindow();
  if (!window)
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->windowTitle() == QStringLiteral("ohje")) window = top;
  ASSERT_NE(window, nullptr);
  // The key goes to the widget with the focus, as a typed one would. A key press that a widget
  // ignores passes on to its parents, up to the window.
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(target, &esc);
  QApplication::processEvents();
  EXPECT_TRUE(shownHelpFile().isEmpty());
}

// The help window is centred across and stands a quarter of the free room
// below the top, so that its frame keeps clear of a bottom bar.
TEST_F(ControlLooksTest, TheHelpWindowStandsAboveTheBottomOfTheScreen) {
  ASSERT_TRUE(showHelpFile(helpFile()));
  QWidget* window = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == QStringLiteral("ohje")) window = top;
  ASSERT_NE(window, nullptr);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect g = window->geometry(), frame = window->frameGeometry();
  // The heights and widths used are those without the frame, the position is the frame's. In an
  // area 800 high a window of 400 has its frame (800 - 400) / 4 = 100 below the top. One pixel is
  // allowed for rounding.
  EXPECT_NEAR(frame.top() - area.top(), (area.height() - g.height()) / 4, 1);
  EXPECT_NEAR(frame.left() - area.left(), (area.width() - g.width()) / 2, 1);
  closeHelpFile();
}

TEST_F(ControlLooksTest, HelpShownFromAModalWindowBelongsToIt) {
  const QString path = helpFile();
  // SetUp has already shown the form without a modal argument; it is hidden so that it can be
  // shown again as a modal window.
  form->Hide();
  QWidget* parent = nullptr;
  bool shown = false;
  // Registered before Show(1), which comes back only once the window is hidden. The callback
  // therefore does its checks and then hides the form, and the locals it captures by reference are
  // still alive while it runs.
  testsupport::whenModalOpen([this] { return static_cast<Form*>(form); },
                             [&](Form& modal) {
                               shown = showHelpFile(path);
                               for (QWidget* top : QApplication::allWidgets())
                                 if (top->isWindow() && top->windowTitle() == QStringLiteral("ohje"))
                                   parent = top->parentWidget();
                               modal.Hide();
                             });
  form->Show(1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(parent, form->widget());
}

}  // namespace
}  // namespace platform
