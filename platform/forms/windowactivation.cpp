#include "platform/forms/windowactivation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if defined(ORVI_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace platform::desktop {

std::uint32_t startupTime(const QByteArray& startupId) {
  const qsizetype at = startupId.lastIndexOf("_TIME");
  if (at < 0) return 0;
  bool ok = false;
  const qulonglong time = startupId.mid(at + 5).toULongLong(&ok);
  return ok && time <= 0xffffffffULL ? static_cast<std::uint32_t>(time) : 0;
}

namespace {

#if defined(ORVI_HAVE_XCB) && QT_CONFIG(xcb)
// _NET_ACTIVE_WINDOW from an application (source 1) with the time of the
// click that started the newcomer: a desktop that prevents focus stealing
// compares it with the pupil's last input, not with this copy's last event.
bool askActiveOnX11(QWidget* window, std::uint32_t time) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  const QWindow* handle = window->windowHandle();
  if (!c || !handle || !handle->handle()) return false;
  const char name[] = "_NET_ACTIVE_WINDOW";
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t active = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (active == XCB_ATOM_NONE || !screen) return false;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window->winId());
  message.type = active;
  message.data.data32[0] = 1;
  message.data.data32[1] = time;
  xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
  return true;
}
#else
bool askActiveOnX11(QWidget*, std::uint32_t) { return false; }
#endif

}  // namespace

void comeForward(QWidget* window, const QByteArray& waylandToken, const QByteArray& startupId) {
  if (!window) return;
  window->raise();
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QStringLiteral("wayland"))) {
    // Qt's Wayland platform activates a window with the token it finds in
    // the environment (and takes it out again); without one it can ask
    // only when it has the focus already.
    if (!waylandToken.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", waylandToken);
    window->activateWindow();
    return;
  }
  if (platform == QStringLiteral("xcb") && !startupId.isEmpty() && askActiveOnX11(window, startupTime(startupId)))
    return;
  window->activateWindow();
}

}  // namespace platform::desktop
