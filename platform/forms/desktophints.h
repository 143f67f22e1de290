#pragma once
// What a window tells the X11 desktop, and asks of it, beyond Qt's own
// calls: its kind, the proportion it keeps while the pupil sizes it, the
// window it belongs to, the frame (title bar and edges) the desktop puts
// around it, its activation; and the full screen a Wayland desktop is asked
// for. Elsewhere (offscreen) there is nothing to tell and the frame is none.
#include <QByteArray>
#include <QMargins>
#include <QSize>
#include <QtCore/qnamespace.h>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace platform::desktop {

// The kind the desktop is told a window is: a bordered window without
// minimise and maximise is of the toolbar kind, for openbox gives every
// other kind both, on the title bar and in the window menu (it reads
// neither the buttons a window asks for nor, for the minimise, a fixed
// size); the close stays on every kind. A new kind needs a new native
// window: an existing one is made again when the window is next shown; call
// it for a window about to be shown, placed by then, so that its native
// window is made with its size.
void nameKind(QWidget* window);

// Makes the window system's window of the window `window` where it has
// none yet, and of it only. Qt would make one for every other child of the
// window's parent as well (the controls of the form a message box opens
// over), and natively on Wayland a control with a window of its own no
// longer shows what changes in it: what the pupil types into an answer box
// after a notice shows only when the whole form is drawn again (a click).
void makeNative(QWidget* window);

// Asks the desktop to show `window` full screen when it is shown, where a
// program cannot keep a place and size of its own against the desktop
// (Wayland): the desktop then neither moves it nor sizes it, nor draws a
// title over it. Elsewhere the program keeps them itself and nothing is
// asked. True when asked.
bool askFullScreen(QWidget* window);

// `window` is one that another program's full-screen windows must not keep
// hidden when the pupil asks for it (the reader that the workbook steers):
// on a tiling desktop's X server (sway's), which floats those windows for
// their fixed size and tiles others under them, it floats too, named a
// dialog; natively on sway, which shows nothing over a full-screen window
// but that window's own and gives no other the keys, it is full screen
// itself. Call before it is shown.
void showOverFullScreens(QWidget* window);
bool showsOverFullScreens(const QWidget* window);

// Natively on sway: asks for full screen for a window that is not the
// desktop's active one now, which takes the full screen (and the keys) from
// the window that has it. True when asked.
bool askFullScreenAgain(QWidget* window);

// Whether the program runs natively on sway's Wayland.
bool onSwayNatively();

// Whether Qt's X11 platform names the window a window of this type belongs
// to (WM_TRANSIENT_FOR) itself: it does for dialogs, tool windows and the
// like, never for a plain window.
bool ownerNamedByQt(Qt::WindowType type);

// Names to the X11 desktop the window `window` belongs to (its transient
// parent, windowroles.h) where Qt does not (ownerNamedByQt). Qt clears the
// name each time it shows the window: call after each show.
void nameOwner(QWidget* window);

// Asks the X11 desktop to make `window` active, as the click at `time` (X
// server time; 0: any time) that started a program may: a desktop that
// prevents focus stealing compares it with the pupil's last input. The
// request goes to the root of the window's own screen. False without X11 or
// a native window.
bool askActive(QWidget* window, std::uint32_t time);

// What a native event that Qt passes on (its `eventType` and message) tells
// of an X11 window: the desktop gave it the input focus, mapped it, or a
// property of it changed.
struct WindowNews {
  enum Kind { None, Focused, Mapped, PropertyChanged };
  Kind kind = None;
  std::uint32_t window = 0;
};
// Nothing for any other event, and without X11.
WindowNews windowNews(const QByteArray& eventType, const void* message);

// The name the X11 desktop's window manager gives itself, empty without one.
QByteArray windowManagerName();

// Whether the X11 window manager of this name raises a window only when it
// appears: wlroots' (sway's X server) keeps no window above the one it
// belongs to, raises the window clicked on over its box, and raises none
// on request.
bool raisesOnlyNewWindows(const QByteArray& windowManagerName);

// A window withdrawn from the X11 desktop to be mapped again, and the
// states (_NET_WM_STATE) it had, which the desktop clears as it lets it go.
struct Withdrawal {
  std::uint32_t window = 0;
  std::vector<std::uint32_t> states;
};

// Withdraws the shown `window` from the X11 desktop as a client does
// (ICCCM): map it again (mapAgain) once the desktop has let it go
// (withdrawn). Nothing without X11 or a native window.
std::optional<Withdrawal> withdraw(QWidget* window);

// Whether the X11 desktop has let a withdrawn window go (its WM_STATE is
// withdrawn or gone).
bool withdrawn(std::uint32_t window);

// Maps a withdrawn window again with the states it had: a desktop that
// raises a window only when it appears (sway's X server) shows it on top
// then, and focused.
void mapAgain(const Withdrawal& withdrawal);

// The words of a window's size hints (WM_NORMAL_HINTS).
using SizeHints = std::array<std::uint32_t, 18>;

// The hints with their aspect set to the proportion (width : height), or
// without one for an empty proportion; the other words as they were.
SizeHints withAspect(SizeHints hints, QSize proportion);

// The desktop keeps the window's client area at the proportion while the
// pupil drags its frame. Qt writes the size hints afresh, without an
// aspect, whenever it places or shows the window: call again after each.
void keepAspect(QWidget* window, QSize proportion);

// The words of a window's hints (WM_HINTS).
using WmHints = std::array<std::uint32_t, 9>;

// The hints with the state the window starts in when it is mapped set to
// normal, as they are when they name no start state; the other words as
// they were.
WmHints withNormalStart(WmHints hints);

// Qt names the start state "iconic" when it minimises a window and leaves
// it so when the desktop gives the window back: mapped again after a hide,
// it would come up minimised. Call before showing anew a window that is not
// to be minimised.
void showNormally(QWidget* window);

// The desktop's frame around the window, in the window's pixels. Before the
// window is first shown the desktop is asked what it will give; a desktop
// that does not tell gives none.
QMargins frameExtents(QWidget* window);

}  // namespace platform::desktop
