#include "platform/forms/blockedkeys.h"

#include "platform/forms/eventrouting.h"
#include "platform/forms/form.h"
#include "platform/forms/formwidget.h"
#include "platform/forms/startwindow.h"
#include "platform/forms/windowroles.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <deque>

#if defined(ORVI_HAVE_XCB) && QT_CONFIG(xcb)
#include "platform/forms/xcbkeys.h"

namespace platform::blockedkeys {

namespace {

using Clock = std::chrono::steady_clock;

// A desktop that never moves the focus (none runs): the keys then go where
// they were addressed, as they would have.
constexpr auto waitForFocus = std::chrono::milliseconds(1500);
// Keys sent on that have not come back by then went to a window that is
// gone: those typed behind them go on without them.
constexpr auto lostAfter = std::chrono::milliseconds(500);

class BlockedKeys : public QAbstractNativeEventFilter {
public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    auto* key = xcbKeyEvent(type, message);
    if (!key) return false;
    // The window system addresses a key to the window that had the keyboard
    // as it was typed; the program reads it later. A start window that has
    // closed by then would take it nowhere: it goes to the form that window
    // passed its typing on to.
    if (QWidget* to = startwindow::receiverOfGone(key->event)) key->event = static_cast<xcb_window_t>(to->internalWinId());
    if ((key->response_type & 0x80) && sent_ > 0) {
      // One of those sent on, back: the keys typed meanwhile go behind it.
      if (--sent_ == 0 && !waiting_.empty()) sendOn(form_);
      return false;
    }
    if (!waiting_.empty() || sent_ > 0) {
      waiting_.push_back(*key);
      watch();
      return true;
    }
    QWidget* form = comingUp();
    if (!form || form == givenUp_ || form->internalWinId() == key->event) return false;
    if (form->windowHandle() && QGuiApplication::focusWindow() == form->windowHandle()) return false;
    QWidget* addressed = QWidget::find(key->event);
    if (!addressed || startwindow::is(addressed)) return false;
    form_ = form;
    since_ = Clock::now();
    waiting_.push_back(*key);
    watch();
    return true;
  }

  bool pending() const { return !waiting_.empty() || sent_ > 0; }

private:
  // An application-modal form on show that still holds its input.
  static QWidget* comingUp() {
    auto* form = dynamic_cast<FormWidget*>(QApplication::activeModalWidget());
    if (!form || !form->isVisible() || form->windowModality() != Qt::ApplicationModal || !form->internalWinId())
      return nullptr;
    return form->form().holdsInput() ? form : nullptr;
  }

  void watch() {
    if (!timer_) {
      timer_ = new QTimer(qApp);
      timer_->setInterval(10);
      QObject::connect(timer_, &QTimer::timeout, [this] { check(); });
    }
    timer_->start();
  }

  void check() {
    if (sent_ > 0) {
      if (Clock::now() - sentAt_ < lostAfter) return;
      sent_ = 0;  // lost on the way: their window went
    }
    if (waiting_.empty()) {
      timer_->stop();
      return;
    }
    if (form_ && form_->windowHandle() && QGuiApplication::focusWindow() == form_->windowHandle()) {
      // A form whose moment has passed would take an acting key typed
      // before it was seen: such keys go as they went before, nowhere.
      if (auto* up = dynamic_cast<FormWidget*>(form_.data()); up && up->form().holdsInput()) sendOn(form_);
      else waiting_.clear();
    } else if (!form_ || Clock::now() - since_ > waitForFocus) {
      givenUp_ = form_;
      sendOn(nullptr);
    }
  }

  // To `form`, else where each was addressed; through the X server, so they
  // come in the order typed, behind nothing typed later. A sent key carries
  // the modifiers it was typed with.
  void sendOn(QWidget* form) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
      waiting_.clear();
      return;
    }
    const xcb_window_t to = form ? static_cast<xcb_window_t>(form->internalWinId()) : 0;
    for (xcb_key_press_event_t key : waiting_) {
      if (to) key.event = to;
      xcb_send_event(connection, 0, key.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
      ++sent_;
    }
    waiting_.clear();
    sentAt_ = Clock::now();
    xcb_flush(connection);
  }

  std::deque<xcb_key_press_event_t> waiting_;
  int sent_ = 0;
  QPointer<QWidget> form_, givenUp_;
  Clock::time_point since_{}, sentAt_{};
  QTimer* timer_ = nullptr;
};

BlockedKeys* filter = nullptr;

}  // namespace

}  // namespace platform::blockedkeys

#endif

#if defined(ORVI_HAVE_QT_WINDOW_SYSTEM_EVENTS)
#include <QtGui/qpa/qwindowsysteminterface_p.h>

#include <QHash>

namespace platform::blockedkeys {

namespace {

using WindowSystem = QWindowSystemInterfacePrivate;

// Qt drops the keys of a window that a modal one blocks before any widget
// sees them; natively on Wayland the desktop may leave the keyboard there
// (blockedkeys.h), and the letters typed as an exercise opened under its
// screen help were lost. Addressed to the modal window in its first moment,
// they wait there and go to the box they were typed for (typeahead.h).
class KeysForTheModal : public QWindowSystemEventHandler {
public:
  bool sendEvent(WindowSystem::WindowSystemEvent* event) override {
    if (event->type == WindowSystem::Key) readdress(*static_cast<WindowSystem::KeyEvent*>(event));
    return QWindowSystemEventHandler::sendEvent(event);
  }

private:
  void readdress(WindowSystem::KeyEvent& key) {
    if (key.keyType != QEvent::KeyPress && key.keyType != QEvent::KeyRelease) return;
    const quint32 id = key.nativeScanCode ? key.nativeScanCode : quint32(key.key);
    QWindow* to = nullptr;
    if (key.keyType == QEvent::KeyPress && !key.repeat) {
      // A new stroke: its repeats and its release go where it went.
      to = modalComingUpOver(key.nullWindow() ? QGuiApplication::focusWindow() : key.window.data());
      if (to) down_.insert(id, to);
      else down_.remove(id);
    } else if (const auto down = down_.constFind(id); down != down_.cend()) {
      to = down.value();
      if (key.keyType == QEvent::KeyRelease) down_.remove(id);
    }
    if (!to) return;
    key.window = to;
    key.flags &= ~WindowSystem::WindowSystemEvent::NullWindow;
  }

  // The modal window that blocks `addressed` and still holds its input.
  static QWindow* modalComingUpOver(QWindow* addressed) {
    QWidget* modal = desktop::blockerOf(desktop::widgetOf(addressed));
    if (!modal || !modal->windowHandle() || !EventRouting::holdsInput(modal)) return nullptr;
    return modal->windowHandle();
  }

  // Where each key that went down was sent, until it comes up.
  QHash<quint32, QPointer<QWindow>> down_;
};

}  // namespace

}  // namespace platform::blockedkeys

#endif

namespace platform::blockedkeys {

void follow() {
  if (!qApp) return;
#if defined(ORVI_HAVE_XCB) && QT_CONFIG(xcb)
  if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
    if (!filter) qApp->installNativeEventFilter(filter = new BlockedKeys);
    return;
  }
#endif
#if defined(ORVI_HAVE_QT_WINDOW_SYSTEM_EVENTS)
  static KeysForTheModal* hook = nullptr;
  if (!hook && QGuiApplication::platformName() != QStringLiteral("xcb"))
    WindowSystem::installWindowSystemEventHandler(hook = new KeysForTheModal);
#endif
}

bool pending() {
#if defined(ORVI_HAVE_XCB) && QT_CONFIG(xcb)
  return filter && filter->pending();
#else
  return false;
#endif
}

}  // namespace platform::blockedkeys
