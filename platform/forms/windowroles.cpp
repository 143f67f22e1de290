#include "platform/forms/windowroles.h"

#include "platform/forms/desktophints.h"
#include "platform/forms/form.h"
#include "platform/forms/forms.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace platform::desktop {

namespace {

// Whether `window` is `other` or belongs to it, directly or through others.
bool within(const QWindow* window, const QWindow* other) {
  for (int depth = 0; window && depth < 32; ++depth, window = window->transientParent())
    if (window == other) return true;
  return false;
}

QWidget* topLevel(QWidget* widget) { return widget ? widget->window() : nullptr; }

}  // namespace

QWidget* ownerFor(const QWidget* opening) {
  const QWindow* own = opening ? opening->windowHandle() : nullptr;
  const auto usable = [opening, own](QWidget* w) {
    if (!w || w == opening || !w->isVisible() || w->isMinimized()) return false;
    return !own || !within(w->windowHandle(), own);
  };
  QWidget* modal = topLevel(QApplication::activeModalWidget());
  if (!usable(modal)) modal = nullptr;
  // A window the modal one blocks takes no input: what opens now goes over
  // the modal one, or over a window of its own.
  const auto free = [modal](QWidget* w) {
    return !modal || w == modal || (w->windowHandle() && within(w->windowHandle(), modal->windowHandle()));
  };
  Form* active = forms::activeForm();
  for (QWidget* w : {topLevel(QApplication::activeWindow()), topLevel(active ? active->widget() : nullptr)})
    if (usable(w) && free(w)) return w;
  return modal;
}

void belongTo(QWidget* window, QWidget* owner) {
  if (!window) return;
  QWidget* top = topLevel(owner);
  if (top == window) top = nullptr;
  makeNative(window);
  QWindow* handle = window->windowHandle();
  QWindow* parent = nullptr;
  if (top) {
    makeNative(top);
    parent = top->windowHandle();
    // A window never belongs to one that belongs to it.
    if (within(parent, handle)) parent = nullptr;
  }
  if (handle && handle->transientParent() != parent) handle->setTransientParent(parent);
}

QWidget* widgetOf(const QWindow* window) {
  if (!window) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == window) return w;
  return nullptr;
}

namespace {

QWidget* blockerOfWindow(const QWindow* window) {
  QWidget* modal = topLevel(QApplication::activeModalWidget());
  const QWindow* modalWindow = modal && modal->isVisible() ? modal->windowHandle() : nullptr;
  return window && modalWindow && !within(window, modalWindow) ? modal : nullptr;
}

// Watches the desktop's activations (keepModalInFront).
class ModalInFront : public QObject, public QAbstractNativeEventFilter {
public:
  ModalInFront() {
    // Qt's Wayland and other platforms activate a blocked window as any.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* window) {
      if (QWidget* modal = blockerOfWindow(window)) handOn(modal);
    });
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) qApp->installEventFilter(this);
  }

  // Natively on Wayland a window's activation counts only once the desktop
  // shows it: a modal window that comes up without the focus (sway
  // focuses no window over a full-screen one) asks again then.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || !watched->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(watched);
    QWidget* modal = topLevel(QApplication::activeModalWidget());
    if (window->isExposed() && modal && modal->windowHandle() == window &&
        !within(QGuiApplication::focusWindow(), window))
      handOn(modal);
    return false;
  }

  // X11: Qt hands a blocked window's focus on to the modal window itself,
  // before any widget hears of it, and most desktops keep the modal window
  // above the one it belongs to. Where the desktop raised the blocked one
  // over it all the same, the modal window is withdrawn and, once the
  // desktop has let it go, mapped again.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    const desktop::WindowNews news = desktop::windowNews(eventType, message);
    if (!remapping_.window) {
      if (news.kind == desktop::WindowNews::Focused) focused(news.window);
      return false;
    }
    // While the window is away being shown anew, the focus the desktop
    // gives back to another is no pupil's click.
    if (news.window != remapping_.window) return false;
    if (news.kind == desktop::WindowNews::PropertyChanged && !mapped_ && desktop::withdrawn(news.window))
      mapAgain();
    else if (news.kind == desktop::WindowNews::Mapped && mapped_)
      remapping_ = {};
    return false;
  }

  // Shows the shown `window` anew, on a desktop that raises a window only
  // when it appears; one not up yet comes up on top, and one being shown
  // anew already is left to that.
  void showAnew(QWidget* window) {
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle || !handle->isExposed() || remapping_.window) return;
    std::optional<desktop::Withdrawal> withdrawal = desktop::withdraw(window);
    if (!withdrawal) return;
    remapping_ = *withdrawal;
    box_ = window;
    mapped_ = false;
    // A desktop that does not say it let the window go has it back a
    // moment later; one that never maps it again is waited for no longer.
    const std::uint32_t id = remapping_.window;
    QTimer::singleShot(300, this, [this, id] {
      if (remapping_.window == id && !mapped_) mapAgain();
    });
    QTimer::singleShot(1500, this, [this, id] {
      if (remapping_.window == id) remapping_ = {};
    });
  }

private:
  void focused(std::uint32_t id) {
    QWidget* modal = blockerOfWindow(nativeWindow(id));
    if (!modal || !desktop::raisesOnlyNewWindows(desktop::windowManagerName())) return;
    QTimer::singleShot(0, modal, [this, modal = QPointer<QWidget>(modal)] {
      if (modal && QApplication::activeModalWidget() == modal) showAnew(modal);
    });
  }
  void mapAgain() {
    mapped_ = true;
    // Closed meanwhile, it stays away.
    if (box_ && box_->isVisible()) desktop::mapAgain(remapping_);
    else remapping_ = {};
  }
  static void handOn(QWidget* modal) {
    QTimer::singleShot(0, modal, [modal = QPointer<QWidget>(modal)] {
      if (modal && QApplication::activeModalWidget() == modal && modal->isVisible()) modal->activateWindow();
    });
  }
  static QWindow* nativeWindow(std::uint32_t id) {
    for (QWindow* w : QGuiApplication::allWindows())
      if (w->handle() && w->winId() == id) return w;
    return nullptr;
  }

  // The window being shown anew, and whether it is mapped again.
  desktop::Withdrawal remapping_;
  QPointer<QWidget> box_;
  bool mapped_ = false;
};

ModalInFront* keeper() {
  static ModalInFront* keeper = nullptr;
  if (!keeper && qApp) {
    keeper = new ModalInFront;
    qApp->installNativeEventFilter(keeper);
  }
  return keeper;
}

// A window the X11 desktop shows now, on a desktop that only marks a shown
// window that asks to be active (sway's X server).
bool shownWhereAskingOnlyMarks(const QWidget* window) {
  const QWindow* handle = window ? window->windowHandle() : nullptr;
  return handle && handle->isExposed() && QGuiApplication::platformName() == QStringLiteral("xcb") &&
         desktop::raisesOnlyNewWindows(desktop::windowManagerName());
}

}  // namespace

QWidget* blockerOf(const QWidget* window) { return window ? blockerOfWindow(window->window()->windowHandle()) : nullptr; }

void keepModalInFront() { keeper(); }

void activate(QWidget* window) {
  if (!window || shownWhereAskingOnlyMarks(window)) return;
  window->activateWindow();
}

void bringToFront(QWidget* window) {
  if (!window || !window->isVisible()) return;
  if (shownWhereAskingOnlyMarks(window)) {
    if (QGuiApplication::focusWindow() != window->windowHandle()) keeper()->showAnew(window);
    return;
  }
  if (desktop::showsOverFullScreens(window) && desktop::askFullScreenAgain(window)) return;
  // The offscreen platform of the tests cannot raise windows and says so.
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) window->raise();
  window->activateWindow();
}

QWidget* ownerOf(const QWidget* window) {
  const QWindow* handle = window ? window->windowHandle() : nullptr;
  return widgetOf(handle ? handle->transientParent() : nullptr);
}

}  // namespace platform::desktop
