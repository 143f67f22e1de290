// Every window that opens over another tells the desktop the window it
// belongs to (its transient parent), so that any desktop keeps it above
// that one; main windows belong to none.
#include "platform/forms/commondialog.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/helpviewer.h"
#include "platform/forms/printing.h"
#include "platform/forms/qtmessageboxes.h"
#include "platform/forms/windowactivation.h"
#include "platform/forms/windowroles.h"
#include "platform/testsupport/tempfolder.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace platform {
namespace {

// An exercise: full screen, out of the taskbar.
class frmRooliHarjoitus : public Form {
public:
  frmRooliHarjoitus() : Form(QStringLiteral("frmRooliHarjoitus")) {
    setShowInTaskbar(false);
    makeFullScreen();
  }
};

// The menu: a main window of the taskbar.
class frmRooliValikko : public Form {
public:
  frmRooliValikko() : Form(QStringLiteral("frmRooliValikko")) { Move(0, 0, 6000, 4500); }
};

// The end feedback and a help page: fixed tool windows.
class frmRooliPalaute : public Form {
public:
  frmRooliPalaute() : Form(QStringLiteral("frmRooliPalaute")) {
    setBorderStyle(border::FixedToolWindow);
    setShowInTaskbar(false);
    Move(0, 0, 9000, 6000);
  }
};

// A skinned question box: borderless, out of the taskbar.
class frmRooliKysymys : public Form {
public:
  frmRooliKysymys() : Form(QStringLiteral("frmRooliKysymys")) {
    setBorderStyle(border::None);
    setShowInTaskbar(false);
    Move(0, 0, 4995, 2055);
  }
};

QWindow* handleOf(Form& form) { return form.widget()->windowHandle(); }
QWindow* handleOf(QWidget* widget) { return widget ? widget->window()->windowHandle() : nullptr; }

QWidget* shownHelpWindow() {
  for (QWidget* w : QApplication::allWidgets())
    if (w->isWindow() && w->isVisible() && qobject_cast<QTextBrowser*>(w)) return w;
  return nullptr;
}

class WindowRolesTest : public testing::Test {
protected:
  void SetUp() override { formtesting::reset(); }
  void TearDown() override {
    closeHelpFile();
    formtesting::reset();
  }
  // Shows `form` modally and returns what `look` saw while it was up.
  template <class F>
  static void whileModal(F& form, const std::function<void()>& look) {
    QTimer::singleShot(0, [&form, look] {
      look();
      forms::Unload(form);
    });
    form.Show(1);
  }
};

TEST_F(WindowRolesTest, MainAndFullScreenWindowsBelongToNone) {
  auto& valikko = forms::Load<frmRooliValikko>();
  valikko.Show();
  EXPECT_EQ(handleOf(valikko)->transientParent(), nullptr);
  auto& harjoitus = forms::Load<frmRooliHarjoitus>();
  whileModal(harjoitus, [&] { EXPECT_EQ(handleOf(harjoitus)->transientParent(), nullptr); });
}

TEST_F(WindowRolesTest, FeedbackAndBoxBelongToTheExerciseTheyOpenOver) {
  auto& valikko = forms::Load<frmRooliValikko>();
  valikko.Show();
  auto& harjoitus = forms::Load<frmRooliHarjoitus>();
  QWindow* palautteen = nullptr;
  QWindow* kysymyksen = nullptr;
  bool kiinteä = false;
  whileModal(harjoitus, [&] {
    auto& palaute = forms::Load<frmRooliPalaute>();
    whileModal(palaute, [&] { palautteen = handleOf(palaute)->transientParent(); });
    auto& kysymys = forms::Load<frmRooliKysymys>();
    whileModal(kysymys, [&] {
      kysymyksen = handleOf(kysymys)->transientParent();
      // A box the desktop cannot size: it is shown as a dialog, not tiled.
      kiinteä = kysymys.widget()->minimumSize() == kysymys.widget()->maximumSize();
    });
  });
  EXPECT_EQ(palautteen, handleOf(harjoitus));
  EXPECT_EQ(kysymyksen, handleOf(harjoitus));
  EXPECT_TRUE(kiinteä);
}

TEST_F(WindowRolesTest, MessageAndInputBoxesBelongToTheWindowThatAsks) {
  auto& harjoitus = forms::Load<frmRooliHarjoitus>();
  QWindow *viestin = nullptr, *kyselyn = nullptr;
  whileModal(harjoitus, [&] {
    // Asked while the desktop has the focus elsewhere (a box from a timer,
    // or before the desktop has told the program its window is active).
    QApplication::setActiveWindow(nullptr);
    QtMessageBoxes boxes;
    QTimer::singleShot(0, [&] {
      viestin = handleOf(QApplication::activeModalWidget())->transientParent();
      qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Ok)->click();
    });
    boxes.showMessage({QStringLiteral("Tallennettu."), msgbox::OkOnly, QStringLiteral("Ilmoitus")});
    QTimer::singleShot(0, [&] {
      kyselyn = handleOf(QApplication::activeModalWidget())->transientParent();
      qobject_cast<QInputDialog*>(QApplication::activeModalWidget())->reject();
    });
    boxes.showInput({QStringLiteral("Anna nimesi:"), QStringLiteral("Nimi"), QString()});
  });
  EXPECT_EQ(viestin, handleOf(harjoitus));
  EXPECT_EQ(kyselyn, handleOf(harjoitus));
}

TEST_F(WindowRolesTest, HelpPageBelongsToTheWindowItWasAskedFrom) {
  testsupport::TempFolder folder;
  const QString path = folder.file(QStringLiteral("ohje.txt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Ohje.");
  file.close();
  auto& valikko = forms::Load<frmRooliValikko>();
  valikko.Show();
  ASSERT_TRUE(showHelpFile(path));
  QWidget* ohje = shownHelpWindow();
  ASSERT_NE(ohje, nullptr);
  EXPECT_EQ(handleOf(ohje)->transientParent(), handleOf(valikko));
  auto& harjoitus = forms::Load<frmRooliHarjoitus>();
  QWindow* ohjeen = nullptr;
  whileModal(harjoitus, [&] {
    ASSERT_TRUE(showHelpFile(path));
    ohjeen = handleOf(shownHelpWindow())->transientParent();
  });
  EXPECT_EQ(ohjeen, handleOf(harjoitus));
}

TEST_F(WindowRolesTest, PrintDialogBelongsToTheWindowThatPrints) {
  auto& harjoitus = forms::Load<frmRooliHarjoitus>();
  QWindow* dialogin = nullptr;
  whileModal(harjoitus, [&] {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialogin = handleOf(dialog)->transientParent();
      dialog->reject();
    });
    CommonDialog cmd;
    PrintRun run(cmd);
    run.choose();
  });
  EXPECT_EQ(dialogin, handleOf(harjoitus));
}

TEST_F(WindowRolesTest, AWindowNeverBelongsToOneThatBelongsToIt) {
  auto& valikko = forms::Load<frmRooliValikko>();
  auto& palaute = forms::Load<frmRooliPalaute>();
  valikko.Show();
  desktop::belongTo(palaute.widget(), valikko.widget());
  desktop::belongTo(valikko.widget(), palaute.widget());
  EXPECT_EQ(handleOf(palaute)->transientParent(), handleOf(valikko));
  EXPECT_EQ(handleOf(valikko)->transientParent(), nullptr);
  EXPECT_EQ(desktop::ownerOf(palaute.widget()), valikko.widget());
}

// The time of the click that started a program, in its startup id.
TEST(WindowActivation, TheStartupIdGivesTheTimeOfTheClick) {
  EXPECT_EQ(desktop::startupTime("kwin-1234-567-orvi-pelvio3_TIME987654"), 987654u);
  EXPECT_EQ(desktop::startupTime("launcher/pelvio3/2-1_TIME42"), 42u);
  EXPECT_EQ(desktop::startupTime("no-time-here"), 0u);
  EXPECT_EQ(desktop::startupTime("x_TIME99999999999"), 0u);
  EXPECT_EQ(desktop::startupTime(""), 0u);
}

}  // namespace
}  // namespace platform
