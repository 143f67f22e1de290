// Every window that opens over another tells the desktop the window it
// belongs to (its transient parent), so that any desktop keeps it above
// that one; main windows belong to none.
#include "platform/forms/commondialog.h"
#include "platform/forms/desktophints.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/helpviewer.h"
#include "platform/forms/printing.h"
#include "platform/forms/qtmessageboxes.h"
#include "platform/forms/windowactivation.h"
#include "platform/forms/windowroles.h"
#include "platform/testsupport/tempfolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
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

// The progress report: a sizable window with its caption, in the taskbar.
class frmRooliRaportti : public Form {
public:
  frmRooliRaportti() : Form(QStringLiteral("frmRooliRaportti")) {
    setCaption(QStringLiteral("Tilanneraportti"));
    Move(1500, 300, 9000, 9000);
  }
};

QWindow* handleOf(Form& form) { return form.widget()->windowHandle(); }
QWindow* handleOf(QWidget* widget) { return widget ? widget->window()->windowHandle() : nullptr; }

QWidget* shownHelpWindow() {
  for (QWidget* w : QApplication::allWidgets())
    if (w->isWindow() && w->isVisible() && qobject_cast<QTextBrowser*>(w)) return w;
  return nullptr;
}

// A help file of one line.
QString helpFileIn(testsupport::TempFolder& folder) {
  const QString path = folder.file(QStringLiteral("ohje.txt"));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write("Ohje.");
  return path;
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
  const QString path = helpFileIn(folder);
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

// The desktop activates `owner` (sway does so on a click on it, and raises
// it over the box it waits for); the window that is active afterwards.
QString activeAfterTheDesktopActivates(Form& owner) {
  handleOf(owner)->requestActivate();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  return QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QString();
}

// A window that waits for a modal one over it hands the activation the
// desktop gives it on to that one: the box comes forward again and takes
// the keys, and the program does not look frozen.
TEST_F(WindowRolesTest, AWindowWaitingForABoxHandsItsActivationOnToTheBox) {
  auto& valikko = forms::Load<frmRooliValikko>();
  valikko.Show();
  auto& harjoitus = forms::Load<frmRooliHarjoitus>();
  QString palautteella, kysymyksellä, raportilla, ilman;
  whileModal(harjoitus, [&] {
    auto& palaute = forms::Load<frmRooliPalaute>();
    whileModal(palaute, [&] { palautteella = activeAfterTheDesktopActivates(harjoitus); });
    auto& kysymys = forms::Load<frmRooliKysymys>();
    whileModal(kysymys, [&] { kysymyksellä = activeAfterTheDesktopActivates(harjoitus); });
  });
  auto& raportti = forms::Load<frmRooliRaportti>();
  whileModal(raportti, [&] { raportilla = activeAfterTheDesktopActivates(valikko); });
  // With no box over it the window keeps the activation.
  ilman = activeAfterTheDesktopActivates(valikko);
  EXPECT_EQ(palautteella, QStringLiteral("frmRooliPalaute"));
  EXPECT_EQ(kysymyksellä, QStringLiteral("frmRooliKysymys"));
  EXPECT_EQ(raportilla, QStringLiteral("frmRooliRaportti"));
  EXPECT_EQ(ilman, QStringLiteral("frmRooliValikko"));
}

// Qt's X11 platform names the owner of a dialog or tool window itself, of
// a plain window never; a help page is of the dialog kind, and a form of
// the plain kind (the report) names its owner on its own.
TEST_F(WindowRolesTest, TheOwnerOfAWindowIsNamedToTheXDesktop) {
  EXPECT_TRUE(desktop::ownerNamedByQt(Qt::Dialog));
  EXPECT_TRUE(desktop::ownerNamedByQt(Qt::Tool));
  EXPECT_FALSE(desktop::ownerNamedByQt(Qt::Window));
  testsupport::TempFolder folder;
  const QString path = helpFileIn(folder);
  auto& harjoitus = forms::Load<frmRooliHarjoitus>();
  Qt::WindowType ohjeen = Qt::Widget;
  QWindow* raportin = nullptr;
  whileModal(harjoitus, [&] {
    ASSERT_TRUE(showHelpFile(path));
    ohjeen = shownHelpWindow()->windowType();
    auto& raportti = forms::Load<frmRooliRaportti>();
    whileModal(raportti, [&] { raportin = handleOf(raportti)->transientParent(); });
  });
  EXPECT_TRUE(desktop::ownerNamedByQt(ohjeen));
  EXPECT_EQ(raportin, handleOf(harjoitus));
}

// What the X server's events tell: the window the desktop gave the focus
// (not the focus that follows the pointer, nor a grab's), the window
// mapped, the window whose property changed; nothing from another event or
// another platform's.
TEST(WindowNews, TheDesktopsFocusMapsAndPropertiesAreTold) {
#if __has_include(<xcb/xcb.h>)
  const auto event = [](std::uint8_t type, std::uint8_t detail, std::uint32_t window, std::uint8_t mode) {
    // As the X server sends them: type, detail, sequence, window, mode.
    std::array<std::uint8_t, 32> bytes{};
    bytes[0] = type;
    bytes[1] = detail;
    std::memcpy(&bytes[4], &window, 4);
    bytes[8] = mode;
    return bytes;
  };
  constexpr std::uint8_t focusIn = 9, mapNotify = 19, keyPress = 2, nonlinear = 3, pointer = 5, normal = 0,
                         grab = 1;
  const QByteArray x11("xcb_generic_event_t");
  struct Case {
    std::array<std::uint8_t, 32> bytes;
    desktop::WindowNews::Kind kind;
    std::uint32_t window;
  };
  const std::vector<Case> cases = {
      {event(focusIn, nonlinear, 0x400111, normal), desktop::WindowNews::Focused, 0x400111},
      {event(focusIn | 0x80, nonlinear, 0x40010c, normal), desktop::WindowNews::Focused, 0x40010c},
      {event(focusIn, pointer, 0x400111, normal), desktop::WindowNews::None, 0},
      {event(focusIn, nonlinear, 0x400111, grab), desktop::WindowNews::None, 0},
      {event(keyPress, 38, 0x400111, normal), desktop::WindowNews::None, 0}};
  for (const Case& c : cases) {
    const desktop::WindowNews news = desktop::windowNews(x11, c.bytes.data());
    EXPECT_EQ(news.kind, c.kind);
    EXPECT_EQ(news.window, c.window);
  }
  // A map notice: type, pad, sequence, event window, window.
  std::array<std::uint8_t, 32> mapped{};
  mapped[0] = mapNotify;
  const std::uint32_t root = 0x51c, window = 0x400111;
  std::memcpy(&mapped[4], &root, 4);
  std::memcpy(&mapped[8], &window, 4);
  EXPECT_EQ(desktop::windowNews(x11, mapped.data()).kind, desktop::WindowNews::Mapped);
  EXPECT_EQ(desktop::windowNews(x11, mapped.data()).window, window);
  EXPECT_EQ(desktop::windowNews("windows_generic_MSG", mapped.data()).kind, desktop::WindowNews::None);
  // A property notice: type, pad, sequence, window, atom.
  std::array<std::uint8_t, 32> changed{};
  changed[0] = 28;
  std::memcpy(&changed[4], &window, 4);
  EXPECT_EQ(desktop::windowNews(x11, changed.data()).kind, desktop::WindowNews::PropertyChanged);
  EXPECT_EQ(desktop::windowNews(x11, changed.data()).window, window);
#else
  GTEST_SKIP() << "built without X11";
#endif
}

// Only the window manager of sway's X server raises the window clicked on
// over its box and no box on request: only there is a box shown anew.
TEST(WindowNews, OnlySwaysXWindowManagerRaisesOnlyNewWindows) {
  EXPECT_TRUE(desktop::raisesOnlyNewWindows("wlroots wm"));
  for (const char* name : {"Mutter", "Openbox", "KWin", "Xfwm4", ""}) EXPECT_FALSE(desktop::raisesOnlyNewWindows(name));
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
