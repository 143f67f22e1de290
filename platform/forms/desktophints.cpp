/*
 * Passes on to the desktop what Qt leaves out about a window: its proportions, kind, owner, start
 * state and wish to be active or over full-screen windows. On Wayland this goes through Qt's
 * window states, on X11 through window properties and messages sent on Qt's own connection. The
 * X11 functions look up the connection and the native window first and give a neutral answer if
 * either is missing. Changes to hints are worked out by plain functions on arrays of words, and
 * written only if they differ. withdraw, withdrawn and mapAgain belong together, in that order.
 */
#include "platform/forms/desktophints.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#if defined(ORVI_HAVE_XCB)
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#endif

namespace platform::desktop {

namespace {
// The words of WM_NORMAL_HINTS that hold the aspect, and its flag (PAspect).
constexpr std::size_t flagsWord = 0, minAspectX = 11, minAspectY = 12, maxAspectX = 13, maxAspectY = 14;
constexpr std::uint32_t aspectFlag = 1u << 7;
// The words of WM_HINTS that hold the start state, its flag (StateHint) and
// its values.
constexpr std::size_t hintFlagsWord = 0, startStateWord = 2;
constexpr std::uint32_t startStateFlag = 1u << 1, normalState = 1, iconicState = 3;

// Qt's X11 platform names a native window's kind to the desktop by this
// property, which it reads when it makes the native window; 8 is its
// toolbar kind.
constexpr char kindProperty[] = "_q_xcb_wm_window_type";
constexpr int toolbarKind = 0x08, dialogKind = 0x80;

// The widget's mark of a window shown over full-screen ones.
constexpr char overFullScreensProperty[] = "orvi_over_full_screens";

// Gives the kind to name, or 0 to leave the choice to Qt. The window manager's name is asked for
// last, since it takes several round trips to the X server. A bordered window counts as a toolbar
// only if it has neither a minimise nor a maximise button; one of them is enough for 0.
int kindOf(const QWidget* window) {
  if (showsOverFullScreens(window) && QGuiApplication::platformName() == QStringLiteral("xcb") &&
      raisesOnlyNewWindows(windowManagerName()))
    return dialogKind;
  const Qt::WindowFlags flags = window->windowFlags();
  const bool bordered = !flags.testFlag(Qt::FramelessWindowHint);
  return bordered && !flags.testAnyFlags(Qt::WindowMinMaxButtonsHint) ? toolbarKind : 0;
}
}  // namespace

void showOverFullScreens(QWidget* window) {
  if (!window) return;
  // The mark has to be set before nameKind, which comes to it again through kindOf. A visible
  // window is not renamed, because nameKind may destroy its native window.
  window->setProperty(overFullScreensProperty, true);
  if (onSwayNatively()) askFullScreen(window);
  else if (!window->isVisible()) nameKind(window);
}

bool showsOverFullScreens(const QWidget* window) {
  // A widget without the mark gives an invalid QVariant, which reads as false.
  return window && window->property(overFullScreensProperty).toBool();
}

bool onSwayNatively() {
  // A program running through XWayland has the platform name "xcb" and so gets false here, even
  // under sway.
  if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return false;
  return qEnvironmentVariableIsSet("SWAYSOCK") ||
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QStringLiteral("sway"), Qt::CaseInsensitive);
}

// True means that the window is taken care of, which includes the case where it has the focus
// already and nothing is asked.
bool askFullScreenAgain(QWidget* window) {
  if (!window || !onSwayNatively()) return false;
  if (QGuiApplication::focusWindow() == window->windowHandle()) return true;
  // Asked anew, as the desktop has it: a full screen it took back is
  // asked for again, one it kept is given up and asked for again.
  const Qt::WindowStates state = window->windowState();
  // Two steps, because setting a state the window already has does nothing. The first value is
  // kept, so other flags survive: maximised and full screen becomes maximised, then both again.
  if (state & Qt::WindowFullScreen) window->setWindowState(state & ~Qt::WindowFullScreen);
  window->setWindowState(state | Qt::WindowFullScreen);
  return true;
}

void makeNative(QWidget* window) {
  if (!window || window->windowHandle()) return;
  // Once set, no window of the program gives its siblings windows.
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  // Called for its side effect: asking for the id makes the native window. The attribute above
  // must be set by then, as it is this call that would give the siblings windows.
  window->winId();
}

void nameKind(QWidget* window) {
  const int kind = kindOf(window);
  QWindow* handle = window->windowHandle();
  // A missing handle counts as kind 0, so a window that needs no special kind is not made native
  // just for this.
  if ((handle ? handle->property(kindProperty).toInt() : 0) == kind) return;
  if (!handle) {
    makeNative(window);
    handle = window->windowHandle();
  }
  // An invalid QVariant removes the property, which is how a window goes back to Qt's own choice.
  handle->setProperty(kindProperty, kind == 0 ? QVariant() : QVariant(kind));
  // The property is read only when the native window is made, so one that exists already, even
  // from makeNative just above, is dropped. The QWindow and its property remain, and Qt makes the
  // next native window from them.
  if (handle->handle()) handle->destroy();
}

// Serves any Wayland desktop, not only sway. True says that full screen was asked for, not that
// the desktop granted it.
bool askFullScreen(QWidget* window) {
  if (!window || !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return false;
  window->setWindowState(window->windowState() | Qt::WindowFullScreen);
  return true;
}

bool raisesOnlyNewWindows(const QByteArray& windowManagerName) { return windowManagerName == "wlroots wm"; }

// For these types Qt sets the owner property itself, and nameOwner leaves them alone.
bool ownerNamedByQt(Qt::WindowType type) {
  switch (type) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
    case Qt::SplashScreen:
    case Qt::ToolTip:
    case Qt::Drawer:
    case Qt::Popup: return true;
    default: return false;
  }
}

// Equal smallest and largest aspects fix the proportion. For 4 by 3, words 11 and 13 become 4,
// words 12 and 14 become 3 and the flag is added; an empty size clears the flag and the four
// words. isEmpty is also true for a negative side, so the casts to unsigned never meet one. The
// other words pass through unchanged.
SizeHints withAspect(SizeHints hints, QSize proportion) {
  const bool keep = !proportion.isEmpty();
  hints[flagsWord] = keep ? hints[flagsWord] | aspectFlag : hints[flagsWord] & ~aspectFlag;
  const auto x = static_cast<std::uint32_t>(keep ? proportion.width() : 0);
  const auto y = static_cast<std::uint32_t>(keep ? proportion.height() : 0);
  hints[minAspectX] = hints[maxAspectX] = x;
  hints[minAspectY] = hints[maxAspectY] = y;
  return hints;
}

// Changes only a start state that is both flagged as valid and iconic, 3 to 1. Otherwise the hints
// come back equal, and showNormally then writes nothing.
WmHints withNormalStart(WmHints hints) {
  if ((hints[hintFlagsWord] & startStateFlag) && hints[startStateWord] == iconicState)
    hints[startStateWord] = normalState;
  return hints;
}

#if defined(ORVI_HAVE_XCB) && QT_CONFIG(xcb)

namespace {

constexpr xcb_window_t noWindow = XCB_WINDOW_NONE;
constexpr xcb_atom_t noAtom = XCB_ATOM_NONE;

// Null without an application and on any platform but X11, so callers use it as their test for X11
// as well.
xcb_connection_t* connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The window system's window of a widget that has one made, else none.
xcb_window_t nativeWindow(QWidget* widget) {
  const QWindow* handle = widget->windowHandle();
  // winId would make a native window where there is none, so it is called only once the platform's
  // window exists.
  return handle && handle->handle() ? static_cast<xcb_window_t>(widget->winId()) : noWindow;
}

// xcb hands out replies allocated with malloc, which the caller must release with free.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The atom of `name`; with `known`, none unless the server knows it already.
xcb_atom_t atom(xcb_connection_t* c, const char* name, bool known = false) {
  const auto length = static_cast<std::uint16_t>(std::strlen(name));
  const Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, known ? 1 : 0, length, name), nullptr), &std::free);
  // No reply means that the request failed, for instance because the connection is gone; callers
  // treat that like an unknown name.
  return reply ? reply->atom : noAtom;
}

// A property of 32-bit words, at most `count` of them; none when it is
// missing or of another type.
std::vector<std::uint32_t> words(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                 std::uint32_t count) {
  const Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, count), nullptr), &std::free);
  // For a property of another type the server still replies, with the actual type and no data, so
  // the type has to be compared as well.
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  const auto length = std::min<std::uint32_t>(reply->value_len, count);
  // Copied, because the data lies inside the reply and goes with it on return.
  return std::vector<std::uint32_t>(data, data + length);
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window) {
  const Reply<xcb_get_geometry_reply_t> reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                              &std::free);
  return reply ? reply->root : noWindow;
}

// A request to the desktop, which watches its screen's root.
void sendToRoot(xcb_connection_t* c, xcb_window_t root, const xcb_client_message_event_t& message) {
  // The window manager is the client that selects substructure redirection on the root, so this
  // mask is what brings the message to it. xcb buffers requests, hence the flush.
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
}

// A window not yet shown: the desktop sets the frame it will give as the
// window's property, at once, when it offers that at all.
void askFrameExtents(xcb_connection_t* c, xcb_window_t window) {
  const xcb_window_t root = rootOf(c, window);
  const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  if (root == noWindow || request == noAtom) return;
  // Asks the desktop's own list of supported features first; a desktop that does not name this
  // request is not sent one.
  const std::vector<std::uint32_t> offered = words(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
  if (std::find(offered.begin(), offered.end(), request) == offered.end()) return;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  sendToRoot(c, root, message);
}

}  // namespace

void keepAspect(QWidget* window, QSize proportion) {
  xcb_connection_t* c = connection();
  const xcb_window_t id = c ? nativeWindow(window) : noWindow;
  if (id == noWindow) return;
  const std::vector<std::uint32_t> read = words(c, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 18);
  // No hints and no proportion to keep: nothing is written, so the window does not gain an empty
  // property.
  if (read.empty() && proportion.isEmpty()) return;
  SizeHints now{};
  std::copy(read.begin(), read.end(), now.begin());
  const SizeHints wanted = withAspect(now, proportion);
  // A property shorter than the full set was filled up with zeros above and is written even when
  // the words are equal, which brings it to full length.
  if (wanted == now && read.size() == now.size()) return;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                      static_cast<std::uint32_t>(wanted.size()), wanted.data());
  xcb_flush(c);
}

void showNormally(QWidget* window) {
  xcb_connection_t* c = connection();
  const xcb_window_t id = c ? nativeWindow(window) : noWindow;
  if (id == noWindow) return;
  const std::vector<std::uint32_t> read = words(c, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 9);
  // Too short to hold a start state, or missing altogether.
  if (read.size() <= startStateWord) return;
  WmHints now{};
  std::copy(read.begin(), read.end(), now.begin());
  const WmHints wanted = withNormalStart(now);
  if (wanted == now) return;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                      static_cast<std::uint32_t>(read.size()), wanted.data());
  xcb_flush(c);
}

QMargins frameExtents(QWidget* window) {
  xcb_connection_t* c = connection();
  const xcb_window_t id = c ? nativeWindow(window) : noWindow;
  const xcb_atom_t extents = id != noWindow ? atom(c, "_NET_FRAME_EXTENTS") : noAtom;
  if (extents == noAtom) return {};
  const auto read = [&] { return words(c, id, extents, XCB_ATOM_CARDINAL, 4); };
  std::vector<std::uint32_t> e = read();
  // Only a window not yet shown is worth waiting for; a visible one without the property gets
  // empty margins at once.
  if (e.size() != 4 && !window->isVisible()) {
    askFrameExtents(c, id);
    using namespace std::chrono_literals;
    // The answer comes from another process, so the property is read again every 5 ms, 40 times at
    // most. That blocks the calling thread for about 200 ms if no answer comes.
    for (int i = 0; i < 40 && e.size() != 4; ++i) {
      std::this_thread::sleep_for(5ms);
      e = read();
    }
  }
  // left, right, top, bottom; a frame wider than any title bar is no frame.
  if (e.size() != 4 || *std::max_element(e.begin(), e.end()) > 500) return {};
  const double ratio = window->devicePixelRatioF();
  const auto px = [ratio](std::uint32_t v) { return static_cast<int>(std::lround(v / ratio)); };
  // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
  // bottom. The values are device pixels: 36 at a ratio of 1.5 becomes 24.
  return QMargins(px(e[0]), px(e[2]), px(e[1]), px(e[3]));
}

void nameOwner(QWidget* window) {
  xcb_connection_t* c = connection();
  const xcb_window_t id = c ? nativeWindow(window) : noWindow;
  if (id == noWindow || ownerNamedByQt(window->windowType())) return;
  const QWindow* parent = window->windowHandle()->transientParent();
  // The owner needs a native window of its own by now; without this check winId below would make
  // one.
  if (!parent || !parent->handle()) return;
  const auto owner = static_cast<xcb_window_t>(parent->winId());
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &owner);
  xcb_flush(c);
}

// True means that the request was sent; whether the window becomes active is the desktop's
// decision.
bool askActive(QWidget* window, std::uint32_t time) {
  xcb_connection_t* c = connection();
  const xcb_window_t id = c && window ? nativeWindow(window) : noWindow;
  const xcb_window_t root = id != noWindow ? rootOf(c, id) : noWindow;
  // Looked up without creating it: if the server has never heard the name, no desktop there can be
  // using it, and the caller learns that with false.
  const xcb_atom_t active = root != noWindow ? atom(c, "_NET_ACTIVE_WINDOW", true) : noAtom;
  if (active == noAtom) return false;
  // From an application (source 1), with the time it was asked at.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = active;
  message.data.data32[0] = 1;
  message.data.data32[1] = time;
  sendToRoot(c, root, message);
  return true;
}

QByteArray windowManagerName() {
  xcb_connection_t* c = connection();
  const xcb_screen_t* screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
  if (!screen) return {};
  // The desktop puts the id of a small window of its own on the root, and that window carries the
  // name. Without it the answer is empty, as it is when there is no X11 connection.
  const std::vector<std::uint32_t> check =
      words(c, screen->root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
  if (check.empty()) return {};
  const Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, check[0], atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 0, 64), nullptr),
      &std::free);
  if (!reply || reply->format != 8) return {};
  return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                    xcb_get_property_value_length(reply.get()));
}

std::optional<Withdrawal> withdraw(QWidget* window) {
  xcb_connection_t* c = connection();
  const xcb_window_t id = c && window ? nativeWindow(window) : noWindow;
  const xcb_window_t root = id != noWindow ? rootOf(c, id) : noWindow;
  const xcb_atom_t state = root != noWindow ? atom(c, "_NET_WM_STATE") : noAtom;
  if (state == noAtom) return std::nullopt;
  // The states are read before the window is unmapped, because a desktop may remove them when a
  // window is withdrawn; mapAgain needs them to put back.
  Withdrawal withdrawal{id, words(c, id, state, XCB_ATOM_ATOM, 32)};
  xcb_unmap_window(c, id);
  // And a notice to the root, for a desktop that has it unmapped already.
  xcb_unmap_notify_event_t notice{};
  notice.response_type = XCB_UNMAP_NOTIFY;
  notice.event = root;
  notice.window = id;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&notice));
  xcb_flush(c);
  return withdrawal;
}

// Takes the bare id, so that it can be asked without the widget. A missing WM_STATE counts as
// withdrawn, like the value 0, and so does a missing connection, so that a caller waiting for true
// is not held up.
bool withdrawn(std::uint32_t window) {
  xcb_connection_t* c = connection();
  const xcb_atom_t state = c && window ? atom(c, "WM_STATE") : noAtom;
  if (state == noAtom) return true;
  const std::vector<std::uint32_t> read = words(c, window, state, state, 1);
  return read.empty() || read[0] == 0;
}

void mapAgain(const Withdrawal& withdrawal) {
  xcb_connection_t* c = connection();
  const xcb_atom_t state = c && withdrawal.window ? atom(c, "_NET_WM_STATE") : noAtom;
  if (state == noAtom) return;
  // Written before the window is mapped, since a desktop reads the wished states at that moment.
  if (!withdrawal.states.empty())
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, withdrawal.window, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(withdrawal.states.size()), withdrawal.states.data());
  xcb_map_window(c, withdrawal.window);
  xcb_flush(c);
}

#else

void keepAspect(QWidget*, QSize) {}
void showNormally(QWidget*) {}
QMargins frameExtents(QWidget*) { return {}; }
void nameOwner(QWidget*) {}
bool askActive(QWidget*, std::uint32_t) { return false; }
QByteArray windowManagerName() { return {}; }
std::optional<Withdrawal> withdraw(QWidget*) { return std::nullopt; }
// True, as in the X11 version without a connection: there is nothing to wait for.
bool withdrawn(std::uint32_t) { return true; }
void mapAgain(const Withdrawal&) {}

#endif

#if defined(ORVI_HAVE_XCB)

WindowNews windowNews(const QByteArray& eventType, const void* message) {
  // The pointer can be cast only if the event type names an xcb event; other platforms pass
  // messages of other layouts.
  if (eventType != "xcb_generic_event_t" || !message) return {};
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit only marks an event sent by another client. Without the mask such a focus event,
  // 0x89 instead of 9, would match no case.
  switch (event->response_type & 0x7f) {
    case XCB_FOCUS_IN: {
      const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
      // The focus that only follows the pointer, and the one a grab moves
      // for its time, are no desktop's choice (Qt passes the first over too).
      if (focus->detail == XCB_NOTIFY_DETAIL_POINTER || focus->mode == XCB_NOTIFY_MODE_GRAB ||
          focus->mode == XCB_NOTIFY_MODE_UNGRAB)
        return {};
      return {WindowNews::Focused, focus->event};
    }
    case XCB_MAP_NOTIFY: return {WindowNews::Mapped, static_cast<const xcb_map_notify_event_t*>(message)->window};
    case XCB_PROPERTY_NOTIFY:
      return {WindowNews::PropertyChanged, static_cast<const xcb_property_notify_event_t*>(message)->window};
    default: return {};
  }
}

#else

WindowNews windowNews(const QByteArray&, const void*) { return {}; }

#endif

}  // namespace platform::desktop
