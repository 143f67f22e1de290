// Form life cycle: the order of Load, Resize, Activate and Unload, modal
// windows, cancelled unloads and forms that unload themselves.
#include "platform/forms/desktophints.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"
#include "platform/forms/twips.h"
#include "platform/forms/vbcolor.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>

namespace platform {
namespace {

using formtesting::log;

class LoggingForm : public Form {
public:
  explicit LoggingForm(const QString& name) : Form(name) {}
  void Form_Load() override { log() << Name() + QStringLiteral(".Load"); }
  void Form_Resize() override { log() << Name() + QStringLiteral(".Resize"); }
  void Form_Activate() override { log() << Name() + QStringLiteral(".Activate"); }
  void Form_Unload(int& Cancel) override {
    log() << Name() + QStringLiteral(".Unload");
    Cancel = refuseUnload ? 1 : 0;
  }
  bool refuseUnload = false;
};

class frmPää : public LoggingForm {
public:
  frmPää() : LoggingForm(QStringLiteral("frmPää")) { Move(0, 0, 6000, 4500); }
};

class frmModaali : public LoggingForm {
public:
  frmModaali() : LoggingForm(QStringLiteral("frmModaali")) { Move(0, 0, 3000, 2000); }
  ~frmModaali() override { log() << QStringLiteral("frmModaali.destroyed"); }
};

class FormsTest : public testing::Test {
protected:
  void SetUp() override { formtesting::reset(); }
  void TearDown() override { formtesting::reset(); }
};

TEST_F(FormsTest, LoadComesBeforeResizeAndActivate) {
  auto& form = forms::Load<frmPää>();
  EXPECT_EQ(log(), QStringList{QStringLiteral("frmPää.Load")});
  form.Show();
  EXPECT_EQ(log(), (QStringList{QStringLiteral("frmPää.Load"), QStringLiteral("frmPää.Resize"),
                                QStringLiteral("frmPää.Activate")}));
  EXPECT_EQ(forms::activeForm(), &form);
  EXPECT_TRUE(form.Visible());
}

TEST_F(FormsTest, LoadReturnsTheOneInstance) {
  auto& first = forms::Load<frmPää>();
  auto& again = forms::Load<frmPää>();
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(forms::find(QStringLiteral("frmpää")), &first);
  EXPECT_EQ(log().count(QStringLiteral("frmPää.Load")), 1);
}

struct ModalCase {
  const char* name;
  bool unloadInsteadOfHide;
};

class ModalTest : public FormsTest, public testing::WithParamInterface<ModalCase> {};

TEST_P(ModalTest, ReturnsWhenClosedAndTheOwnerIsActivatedAgain) {
  auto& owner = forms::Load<frmPää>();
  owner.Show();
  log().clear();
  auto& child = forms::Load<frmModaali>();
  const bool unload = GetParam().unloadInsteadOfHide;
  QTimer::singleShot(0, [&child, unload] {
    log() << QStringLiteral("close");
    if (unload) forms::Unload(child);
    else child.Hide();
  });
  child.Show(1);
  log() << QStringLiteral("returned");
  QStringList expected{QStringLiteral("frmModaali.Load"), QStringLiteral("frmModaali.Resize"),
                       QStringLiteral("frmModaali.Activate"), QStringLiteral("close")};
  if (unload) expected << QStringLiteral("frmModaali.Unload");
  expected << QStringLiteral("frmPää.Activate") << QStringLiteral("returned");
  EXPECT_EQ(log(), expected);
  EXPECT_EQ(forms::activeForm(), &owner);
  EXPECT_EQ(forms::Loaded<frmModaali>() != nullptr, !unload);
  // An unloaded modal window outlives its own Show call.
  forms::collectUnloaded();
  EXPECT_EQ(log().last(), unload ? QStringLiteral("frmModaali.destroyed") : QStringLiteral("returned"));
}

INSTANTIATE_TEST_SUITE_P(Forms, ModalTest,
                         testing::Values(ModalCase{"hidden", false}, ModalCase{"unloaded", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, CancelledUnloadKeepsTheForm) {
  auto& form = forms::Load<frmPää>();
  form.Show();
  form.refuseUnload = true;
  EXPECT_FALSE(forms::Unload<frmPää>());
  EXPECT_EQ(forms::Loaded<frmPää>(), &form);
  EXPECT_TRUE(form.Visible());
  form.refuseUnload = false;
  EXPECT_TRUE(forms::Unload(QStringLiteral("frmPää")));
  EXPECT_EQ(forms::Loaded<frmPää>(), nullptr);
  EXPECT_EQ(log().count(QStringLiteral("frmPää.Unload")), 2);
}

// Unloads itself from its own timer and keeps using its members afterwards,
// as handlers do after "Unload Me".
class frmItsePurkava : public Form {
public:
  frmItsePurkava() : Form(QStringLiteral("frmItsePurkava")), ajastin(*this) {
    ajastin.setInterval(10);
    ajastin.Timer = [this] {
      forms::Unload(*this);
      log() << (QStringLiteral("after unload, enabled=") + (ajastin.Enabled() ? QStringLiteral("1") : QStringLiteral("0")));
    };
  }
  ~frmItsePurkava() override { log() << QStringLiteral("destroyed"); }
  TimerControl ajastin;
};

TEST_F(FormsTest, AFormUnloadingItselfIsDestroyedOnlyAfterItsHandler) {
  auto& form = forms::Load<frmItsePurkava>();
  form.Show();
  form.ajastin.fire();
  EXPECT_EQ(log(), QStringList{QStringLiteral("after unload, enabled=0")});
  EXPECT_EQ(forms::Loaded<frmItsePurkava>(), nullptr);
  forms::collectUnloaded();
  EXPECT_EQ(log().last(), QStringLiteral("destroyed"));
  // The next use loads a fresh instance.
  auto& fresh = forms::Load<frmItsePurkava>();
  EXPECT_TRUE(fresh.ajastin.Enabled());
}

// A form whose Form_Load lets events run while something unloads it (a click
// that arrives while the page is built) goes on with its load safely.
class frmLatautuva : public Form {
public:
  frmLatautuva() : Form(QStringLiteral("frmLatautuva")) {}
  void Form_Load() override {
    forms::Unload(*this);
    forms::collectUnloaded();
    log() << (QStringLiteral("load goes on: ") + Name());
  }
  ~frmLatautuva() override { log() << QStringLiteral("destroyed"); }
};

TEST_F(FormsTest, AFormUnloadedDuringItsLoadIsDestroyedOnlyAfterTheLoad) {
  forms::Load<frmLatautuva>();
  EXPECT_EQ(log(), QStringList{QStringLiteral("load goes on: frmLatautuva")});
  EXPECT_EQ(forms::Loaded<frmLatautuva>(), nullptr);
  forms::collectUnloaded();
  EXPECT_EQ(log().last(), QStringLiteral("destroyed"));
}

// A handler of a window goes on after the desktop has closed that window:
// the window lives until the handler has returned and the event loop is idle
// again, whether the handler lets events run meanwhile (DoEvents, as a page
// builder does, and the close arrives then) or frees the unloaded windows
// itself (as an exercise launcher does after its modal window).
class frmKesken : public LoggingForm {
public:
  frmKesken() : LoggingForm(QStringLiteral("frmKesken")) { Move(0, 0, 3000, 2000); }
  ~frmKesken() override { log() << QStringLiteral("frmKesken.destroyed"); }
};

struct HandlerCase {
  const char* name;
  std::function<void(Form&)> meanwhile;
};

void PrintTo(const HandlerCase& handlerCase, std::ostream* out) { *out << handlerCase.name; }

class ClosedDuringHandlerTest : public FormsTest, public testing::WithParamInterface<HandlerCase> {};

TEST_P(ClosedDuringHandlerTest, TheWindowOutlivesItsHandler) {
  auto& form = forms::Load<frmKesken>();
  form.Show();
  QStringList duringHandler;
  QEventLoop loop;
  QTimer::singleShot(0, [&] {
    GetParam().meanwhile(form);
    duringHandler = log();
    log() << (QStringLiteral("handler goes on: ") + form.Name());
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
  });
  loop.exec();
  EXPECT_TRUE(duringHandler.contains(QStringLiteral("frmKesken.Unload")));
  EXPECT_FALSE(duringHandler.contains(QStringLiteral("frmKesken.destroyed")));
  EXPECT_EQ(log().last(), QStringLiteral("frmKesken.destroyed"));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ClosedDuringHandlerTest,
    testing::Values(HandlerCase{"letsEventsRun",
                                [](Form& form) {
                                  QTimer::singleShot(0, [&form] { form.widget()->close(); });
                                  for (int i = 0; i < 5; ++i) DoEvents();
                                }},
                    HandlerCase{"collectsItself",
                                [](Form& form) {
                                  form.widget()->close();
                                  forms::collectUnloaded();
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// A modal form that hides itself while it is first activated (it has
// nothing to show) gives control back to its caller.
class frmPiiloutuva : public Form {
public:
  frmPiiloutuva() : Form(QStringLiteral("frmPiiloutuva")) {}
  void Form_Activate() override { Hide(); }
};

TEST_F(FormsTest, AModalFormHiddenByItsActivateReturnsFromShow) {
  auto& form = forms::Load<frmPiiloutuva>();
  form.Show(1);
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(form.isModalRunning());
}

TEST_F(FormsTest, ResizeRunsAtEverySizeChangeBeforeTheSetterReturns) {
  auto& form = forms::Load<frmPää>();
  log().clear();
  form.setWidth(7500);
  form.setHeight(7500);
  form.setHeight(7500);  // no change, no event
  EXPECT_EQ(log(), (QStringList{QStringLiteral("frmPää.Resize"), QStringLiteral("frmPää.Resize")}));
  EXPECT_DOUBLE_EQ(form.ScaleWidth(), 7500);
}

TEST_F(FormsTest, BorderlessFullScreenCoversTheScreen) {
  auto& form = forms::Load<frmPää>();
  form.makeFullScreen();
  form.Show();
  EXPECT_EQ(form.BorderStyle(), border::None);
  EXPECT_TRUE(form.widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_DOUBLE_EQ(form.Width(), Screen::Width());
  EXPECT_DOUBLE_EQ(form.Height(), Screen::Height());
  EXPECT_EQ(form.widget()->size(), QSize(Screen::WidthPixels(), Screen::HeightPixels()));
  // The desktop gets no room to resize it; the program's own moves still do.
  EXPECT_EQ(form.widget()->minimumSize(), form.widget()->maximumSize());
  // A move by the desktop (openbox's Alt+drag) is put back.
  form.widget()->move(120, 80);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.widget()->pos(), QPoint(0, 0));
  EXPECT_DOUBLE_EQ(form.Left(), 0);
  form.Move(0, 0, Screen::Width() / 2, Screen::Height() / 2);
  EXPECT_EQ(form.widget()->size(), QSize(Screen::WidthPixels() / 2, Screen::HeightPixels() / 2));
}

// A borderless box out of the taskbar, as the skinned question boxes.
class frmLaatikko : public LoggingForm {
public:
  frmLaatikko() : LoggingForm(QStringLiteral("frmLaatikko")) {
    setBorderStyle(border::None);
    setShowInTaskbar(false);
    Move(0, 0, 4995, 2055);
  }
};

// A borderless box shown modally has a fixed size for that showing only:
// shown again without a modal loop it is the borderless window it was,
// which the desktop may size.
TEST_F(FormsTest, ABoxIsOfAFixedSizeOnlyWhileItIsShownModally) {
  auto& laatikko = forms::Load<frmLaatikko>();
  const auto kiinteä = [&laatikko] { return laatikko.widget()->minimumSize() == laatikko.widget()->maximumSize(); };
  bool modaalina = false;
  QTimer::singleShot(0, [&] {
    modaalina = kiinteä();
    laatikko.Hide();
  });
  laatikko.Show(1);
  laatikko.Hide();
  laatikko.Show();
  EXPECT_TRUE(modaalina);
  EXPECT_FALSE(kiinteä());
  EXPECT_EQ(laatikko.widget()->size(), QSize(333, 137));
}

// The kind a window names to the desktop (Qt's X11 platform reads it off the
// native window when it makes it); 8 is the toolbar kind.
int desktopKind(const Form& form) {
  const QWindow* handle = form.widget()->windowHandle();
  return handle ? handle->property("_q_xcb_wm_window_type").toInt() : 0;
}

// The desktop's title bar carries only what the form asks for: a fixed
// border neither minimises nor maximises, without a caption and a control
// box there is no title bar either; a sizable form with its control box
// minimises and maximises. A title bar keeps its close button. A bordered
// window without minimise and maximise is of the toolbar kind, the one kind
// desktops such as openbox give no minimise or maximise (they read neither
// the buttons asked for nor a fixed size for the minimise); a fixed border
// also fixes the size. A tool window, fixed or sizable, is the desktop's
// tool window and has neither button either; a sizable one keeps its size
// free for the pupil's hand.
TEST_F(FormsTest, TheTitleBarHasOnlyWhatTheFormAsksFor) {
  struct Tapaus {
    int border;
    bool controlBox;
    QString caption;
    bool title, close, minMax;
    int kind;
  };
  const std::vector<Tapaus> tapaukset = {
      {border::FixedSingle, false, QString(), false, false, false, 8},
      {border::FixedSingle, false, QStringLiteral("Tulosta"), true, true, false, 8},
      {border::FixedSingle, true, QStringLiteral("Tulosta"), true, true, false, 8},
      {border::FixedDialog, true, QStringLiteral("Teemat"), true, true, false, 8},
      {border::Sizable, false, QStringLiteral("Kehys"), true, true, false, 8},
      {border::Sizable, true, QStringLiteral("Pää"), true, true, true, 0},
      {border::FixedToolWindow, true, QStringLiteral("Loppupalaute"), true, true, false, 8},
      {border::SizableToolWindow, true, QStringLiteral("Apunäyttö"), true, true, false, 8},
      {border::None, true, QStringLiteral("Pää"), false, false, false, 0}};
  for (const Tapaus& t : tapaukset) {
    auto& form = forms::Load<frmPää>();
    form.setBorderStyle(t.border);
    form.setControlBox(t.controlBox);
    form.setCaption(t.caption);
    const Qt::WindowFlags flags = form.widget()->windowFlags();
    SCOPED_TRACE(t.caption.toStdString() + (t.controlBox ? " box " : " ") + std::to_string(t.border));
    EXPECT_EQ(flags.testFlag(Qt::CustomizeWindowHint), t.border != border::None);
    EXPECT_EQ(flags.testFlag(Qt::WindowTitleHint), t.title);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), t.close);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), t.minMax);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), t.minMax);
    form.Show();
    EXPECT_EQ(desktopKind(form), t.kind);
    EXPECT_TRUE(form.widget()->windowHandle()->handle()) << "shown, with its native window";
    EXPECT_TRUE(form.widget()->windowHandle()->isVisible());
    const bool fixed =
        t.border == border::FixedSingle || t.border == border::FixedDialog || t.border == border::FixedToolWindow;
    EXPECT_EQ(form.widget()->minimumSize() == form.widget()->maximumSize(), fixed);
    const bool tool = t.border == border::FixedToolWindow || t.border == border::SizableToolWindow;
    EXPECT_EQ(form.widget()->windowType() == Qt::Tool, tool);
    forms::Unload(form);
    forms::collectUnloaded();
  }
}

// A window shown with one kind and changed to another is shown again of the
// new kind, where it was; one whose kind stays keeps its native window.
TEST_F(FormsTest, AShownWindowTakesItsNewKind) {
  auto& form = forms::Load<frmPää>();
  form.setCaption(QStringLiteral("Pää"));
  form.Show();
  ASSERT_EQ(desktopKind(form), 0);
  const QRect paikka = form.widget()->geometry();
  form.setControlBox(false);
  EXPECT_EQ(desktopKind(form), 8);
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(form.widget()->windowHandle()->isVisible());
  EXPECT_TRUE(form.widget()->windowHandle()->handle());
  EXPECT_EQ(form.widget()->geometry(), paikka);
  const QPlatformWindow* native = form.widget()->windowHandle()->handle();
  form.setTopMost(true);
  EXPECT_EQ(desktopKind(form), 8);
  EXPECT_EQ(form.widget()->windowHandle()->handle(), native);
  EXPECT_TRUE(form.widget()->windowHandle()->isVisible());
}

TEST_F(FormsTest, MinimisingAHiddenFormLeavesItHidden) {
  auto& form = forms::Load<frmPää>();
  form.setWindowState(windowstate::Minimized);
  EXPECT_EQ(form.WindowState(), windowstate::Minimized);
  EXPECT_FALSE(form.widget()->isVisible());
  EXPECT_TRUE(form.widget()->window()->windowState().testFlag(Qt::WindowMinimized));
}

TEST_F(FormsTest, DoEventsLetsPendingTimersRun) {
  auto& form = forms::Load<frmPää>();
  bool ran = false;
  QTimer::singleShot(0, [&ran] { ran = true; });
  EXPECT_EQ(DoEvents(), 1);
  EXPECT_TRUE(ran);
  (void)form;
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Without AutoRedraw the form draws in its Paint handler at every repaint.
class frmMaalattava : public Form {
public:
  frmMaalattava() : Form(QStringLiteral("frmMaalattava")) { Move(0, 0, 1500, 1500); }
  void Form_Paint() override {
    ++paints;
    Line(0, 0, 750, 750, RGB(0, 128, 0), 2);
  }
  int paints = 0;
};

TEST(FormPaint, PaintRunsAtRepaintWithoutAutoRedraw) {
  formtesting::reset();
  auto& form = forms::Load<frmMaalattava>();
  form.Show();
  const QImage shot = form.widget()->grab().toImage();
  EXPECT_GE(form.paints, 1);
  EXPECT_EQ(shot.pixelColor(10, 10), QColor(0, 128, 0));
  EXPECT_EQ(shot.pixelColor(80, 80), colorFromRgbValue(vbcolor::ButtonFace));
  formtesting::reset();
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

class frmVenyvä : public Form {
public:
  frmVenyvä() : Form(QStringLiteral("frmVenyvä")) { Move(0, 0, 3000, 3000); }
  void Form_Resize() override { formtesting::log() << QStringLiteral("Resize %1").arg(ScaleWidth()); }
};

TEST(FormResize, ASizeGivenByTheWindowSystemIsTakenAndRaisesResize) {
  formtesting::reset();
  auto& form = forms::Load<frmVenyvä>();
  form.Show();
  formtesting::log().clear();
  form.widget()->resize(300, 200);  // as a pupil dragging the border
  EXPECT_DOUBLE_EQ(form.Width(), 300 * TwipsPerPixelX());
  EXPECT_DOUBLE_EQ(form.Height(), 200 * TwipsPerPixelY());
  EXPECT_EQ(formtesting::log(), QStringList{QStringLiteral("Resize %1").arg(300 * TwipsPerPixelX())});
  formtesting::reset();
}

// The sizes a sizable window allows go to the desktop in whole pixels that
// take them in, and stay through a change of border; a fixed border fixes
// the size, and a sizable one again gives the limits back.
TEST(FormResize, TheDesktopIsToldTheSizesTheWindowAllows) {
  formtesting::reset();
  auto& form = forms::Load<frmVenyvä>();
  const QSizeF pienin(100.4 * TwipsPerPixelX(), 66.7 * TwipsPerPixelY());
  const QSizeF suurin(400.2 * TwipsPerPixelX(), 266.6 * TwipsPerPixelY());
  form.setSizeLimits(pienin, suurin, QSize(3, 2));
  QWidget* w = form.widget();
  EXPECT_EQ(w->minimumSize(), QSize(100, 66));
  EXPECT_EQ(w->maximumSize(), QSize(401, 267));
  form.setBorderStyle(border::SizableToolWindow);
  EXPECT_EQ(w->minimumSize(), QSize(100, 66));
  EXPECT_EQ(w->maximumSize(), QSize(401, 267));
  form.setBorderStyle(border::FixedToolWindow);
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  form.setBorderStyle(border::Sizable);
  EXPECT_EQ(w->minimumSize(), QSize(100, 66));
  EXPECT_EQ(w->maximumSize(), QSize(401, 267));
  // No frame offscreen.
  EXPECT_EQ(form.frameMargins(), QMarginsF());
  formtesting::reset();
}

// The aspect words of the size hints (flags bit 7, then minimum and maximum
// aspect as x : y) are set or cleared; the other words stay.
TEST(DesktopHints, TheAspectIsSetOrClearedAndTheRestKept) {
  desktop::SizeHints hints{};
  hints[0] = 0x30;  // minimum and maximum size
  hints[5] = 320;
  hints[17] = 10;   // gravity
  const desktop::SizeHints kept = desktop::withAspect(hints, QSize(3, 2));
  EXPECT_EQ(kept[0], 0xB0u);
  EXPECT_EQ((std::array{kept[11], kept[12], kept[13], kept[14]}), (std::array<std::uint32_t, 4>{3, 2, 3, 2}));
  EXPECT_EQ(kept[5], 320u);
  EXPECT_EQ(kept[17], 10u);
  EXPECT_EQ(desktop::withAspect(kept, QSize()), hints);
  EXPECT_EQ(desktop::withAspect(hints, QSize()), hints);
}

// A window minimised once and given back by the desktop keeps "iconic" as
// its start state in its hints (flags bit 1, the state in word 2, 3 iconic):
// shown again it would come up minimised. The start state becomes normal (1);
// hints without one and the other words stay.
TEST(DesktopHints, AnIconicStartStateBecomesNormal) {
  desktop::WmHints hints{};
  hints[0] = 0x43;  // input, start state, window group
  hints[1] = 1;
  hints[2] = 3;
  hints[8] = 0x400008;
  const desktop::WmHints normal = desktop::withNormalStart(hints);
  EXPECT_EQ(normal[2], 1u);
  hints[2] = 1;
  EXPECT_EQ(normal, hints);
  desktop::WmHints none{};
  none[2] = 3;  // no start-state flag: the word means nothing
  EXPECT_EQ(desktop::withNormalStart(none), none);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

class frmOdotus : public Form {
public:
  frmOdotus() : Form(QStringLiteral("frmOdotus")) {
    setBorderStyle(border::FixedDialog);
    Move(0, 0, 4980, 1995);
  }
};

TEST(FixedDialog, CodeCanStillResizeAFixedDialog) {
  formtesting::reset();
  auto& form = forms::Load<frmOdotus>();
  form.Show();
  EXPECT_EQ(form.widget()->size(), QSize(332, 133));
  form.Move(0, 0, 6000, 3000);
  EXPECT_EQ(form.widget()->size(), QSize(400, 200));
  EXPECT_DOUBLE_EQ(form.Width(), 6000);
  EXPECT_EQ(form.widget()->minimumSize(), form.widget()->maximumSize());
  formtesting::reset();
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

class frmSuljettava : public Form {
public:
  frmSuljettava() : Form(QStringLiteral("frmSuljettava")) { Move(0, 0, 3000, 3000); }
  void Form_QueryUnload(int& Cancel, int UnloadMode) override {
    formtesting::log() << QStringLiteral("QueryUnload %1").arg(UnloadMode);
    Cancel = refuse;
  }
  int refuse = 1;
};

TEST(FormClose, TheCloseButtonAsksQueryUnloadWhichMayRefuse) {
  formtesting::reset();
  auto& form = forms::Load<frmSuljettava>();
  form.Show();
  form.widget()->close();
  EXPECT_EQ(forms::Loaded<frmSuljettava>(), &form);
  EXPECT_TRUE(form.Visible());
  form.refuse = 0;
  form.widget()->close();
  EXPECT_EQ(forms::Loaded<frmSuljettava>(), nullptr);
  EXPECT_EQ(formtesting::log(), (QStringList{QStringLiteral("QueryUnload 0"), QStringLiteral("QueryUnload 0")}));
  formtesting::reset();
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

class frmRullattava : public Form {
public:
  frmRullattava() : Form(QStringLiteral("frmRullattava")), picPaneeli(*this) {
    Move(0, 0, 3000, 3000);
    picPaneeli.setScaleMode(scale::Pixels);
    picPaneeli.Move(0, 0, 40 * TwipsPerPixelX(), 40 * TwipsPerPixelY());
  }
  PictureBox picPaneeli;
};

// A panel rolled shut and open again shows its picture over the whole of it.
TEST(PictureRoll, AStripUncoveredByGrowingShowsThePictureAgain) {
  formtesting::reset();
  auto& form = forms::Load<frmRullattava>();
  QImage kuva(40, 40, QImage::Format_RGB32);
  kuva.fill(QColor(200, 10, 10));
  form.picPaneeli.setPicture(kuva);
  form.picPaneeli.PSet(1, 0, RGB(0, 0, 255));
  form.picPaneeli.setHeight(TwipsPerPixelY());
  form.picPaneeli.setHeight(40 * TwipsPerPixelY());
  const QImage jälki = form.picPaneeli.Image();
  EXPECT_EQ(jälki.pixelColor(1, 0), QColor(0, 0, 255));  // the row kept
  EXPECT_EQ(jälki.pixelColor(20, 30), QColor(200, 10, 10));
  EXPECT_EQ(jälki.pixelColor(39, 39), QColor(200, 10, 10));
  formtesting::reset();
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

class frmOmaPoistuminen : public Form {
public:
  frmOmaPoistuminen() : Form(QStringLiteral("frmOmaPoistuminen")) { Move(0, 0, 3000, 3000); }
  void closeFromDesktop() override { formtesting::log() << QStringLiteral("own exit"); }
  void Form_QueryUnload(int&, int) override { formtesting::log() << QStringLiteral("QueryUnload"); }
};

// A window whose program has its own way out takes it when the desktop
// closes the window; nothing is unloaded behind its back. So does one whose
// title bar has no buttons but the desktop's close (a fixed border without
// a control box).
TEST(FormClose, ADesktopCloseTakesTheWindowsOwnWayOut) {
  for (const bool ilmanNappeja : {false, true}) {
    formtesting::reset();
    auto& form = forms::Load<frmOmaPoistuminen>();
    if (ilmanNappeja) {
      form.setBorderStyle(border::FixedSingle);
      form.setControlBox(false);
      form.setCaption(QStringLiteral("Tulosta"));
    }
    form.Show();
    form.widget()->close();
    EXPECT_EQ(forms::Loaded<frmOmaPoistuminen>(), &form) << ilmanNappeja;
    EXPECT_EQ(formtesting::log(), QStringList{QStringLiteral("own exit")}) << ilmanNappeja;
  }
  formtesting::reset();
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A window kept out of the taskbar is a tool window whatever its border, and
// still one of the windows whose close may end the program; one in the
// taskbar keeps its own type. A tool window's border, fixed or sizable, is
// counted as no tool window is.
TEST(FormTaskbar, AWindowOutOfTheTaskbarIsAToolWindow) {
  struct Tapaus {
    int reunus;
    bool tehtäväpalkissa;
    Qt::WindowType laji;
    bool lasketaan;
  } const tapaukset[] = {
      {border::None, false, Qt::Tool, true},        {border::Sizable, false, Qt::Tool, true},
      {border::FixedDialog, false, Qt::Tool, true}, {border::None, true, Qt::Window, true},
      {border::Sizable, true, Qt::Window, true},    {border::FixedDialog, true, Qt::Dialog, true},
      {border::FixedToolWindow, false, Qt::Tool, false}, {border::SizableToolWindow, false, Qt::Tool, false},
  };
  for (const Tapaus& t : tapaukset) {
    Form form(QStringLiteral("frmPalkki"));
    form.setBorderStyle(t.reunus);
    form.setShowInTaskbar(t.tehtäväpalkissa);
    EXPECT_EQ(form.widget()->windowType(), t.laji) << t.reunus << " " << t.tehtäväpalkissa;
    EXPECT_EQ(form.widget()->windowFlags().testFlag(Qt::FramelessWindowHint), t.reunus == border::None) << t.reunus;
    EXPECT_EQ(form.widget()->testAttribute(Qt::WA_QuitOnClose), t.lasketaan) << t.reunus;
  }
}

}  // namespace
}  // namespace platform

namespace {

// The desktop lists a window by its caption without the padding some
// captions carry ("Pupil" and spaces to the end of the field); Caption keeps it.
TEST(FormTitle, TheDesktopTitleIsTheCaptionTrimmed) {
  platform::Form form(QStringLiteral("kupla"));
  form.setCaption(QStringLiteral(" Maija") + QString(45, QLatin1Char(' ')));
  EXPECT_EQ(form.widget()->windowTitle(), QStringLiteral("Maija"));
  EXPECT_EQ(form.Caption().size(), 51);
}

}  // namespace
