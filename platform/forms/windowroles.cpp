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

#include <chrono>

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
  if (!window->windowHandle()) window->winId();
  QWindow* handle = window->windowHandle();
  QWindow* parent = nullptr;
  if (top) {
    if (!top->windowHandle()) top->winId();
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
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
      if (QWidget* modal = blockerOfWindow(window)) handOn(modal);
    });
  }

  // X11: Qt hands a blocked window's focus on to the modal window itself,
  // before any widget hears of it; the desktop may still have raised the
  // blocked one over it.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    const desktop::WindowNews news = desktop::windowNews(eventType, message);
    if (news.kind == desktop::WindowNews::Mapped && news.window == remapped_) remapped_ = 0;
    if (news.kind != desktop::WindowNews::Focused) return false;
    // The focus the desktop gives back while the modal window is away
    // being shown anew is no pupil's click.
    if (remapped_ && std::chrono::steady_clock::now() < remappedUntil_) return false;
    QWidget* modal = blockerOfWindow(nativeWindow(news.window));
    if (!modal) return false;
    QTimer::singleShot(0, modal, [this, modal = QPointer<QWidget>(modal)] {
      QWindow* handle = modal ? modal->windowHandle() : nullptr;
      // One that is not up yet comes up on top.
      if (!handle || !handle->isExposed() || QApplication::activeModalWidget() != modal) return;
      if (!desktop::mapAgain(modal)) return;
      remapped_ = static_cast<std::uint32_t>(handle->winId());
      remappedUntil_ = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    });
    return false;
  }

private:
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

  std::uint32_t remapped_ = 0;
  std::chrono::steady_clock::time_point remappedUntil_{};
};

}  // namespace

QWidget* blockerOf(const QWidget* window) { return window ? blockerOfWindow(window->window()->windowHandle()) : nullptr; }

void keepModalInFront() {
  static ModalInFront* keeper = nullptr;
  if (keeper || !qApp) return;
  keeper = new ModalInFront;
  qApp->installNativeEventFilter(keeper);
}

QWidget* ownerOf(const QWidget* window) {
  const QWindow* handle = window ? window->windowHandle() : nullptr;
  return widgetOf(handle ? handle->transientParent() : nullptr);
}

}  // namespace platform::desktop
