#pragma once
// What a window is to the desktop beyond its kind (desktophints.h).
//
// Which window a window that opens over another belongs to, told to the
// desktop as its transient parent: every desktop keeps such a window above
// the one it belongs to (a tiling one floats it there, and shows it over a
// full-screen owner), whatever it does with windows of their own. Without
// one, Qt's X11 platform names its hidden client leader instead and the
// Wayland one names nothing, so the box or feedback can open under the
// full-screen exercise that waits for it.
class QWidget;
class QWindow;

namespace platform::desktop {

// The window a window opening now belongs to: the one the desktop made
// active, else the program's active form, else the modal window that holds
// the input (a window that one blocks is passed over); never `opening`
// itself, a hidden window or one that belongs to `opening`. Null when none.
QWidget* ownerFor(const QWidget* opening);

// Tells the desktop that `window` belongs to `owner` (its top-level
// window), or to none for a null owner; made native if it was not yet.
// Call before the window is shown: the desktop reads it then.
void belongTo(QWidget* window, QWidget* owner);

// The window `window` was told it belongs to, or null.
QWidget* ownerOf(const QWidget* window);

// The top-level widget whose window system window is `window`, or null.
QWidget* widgetOf(const QWindow* window);

// The modal window that keeps `window` from input now: the active modal
// one, unless `window` is that one or belongs to it. Null when none.
QWidget* blockerOf(const QWidget* window);

// A window that a modal window blocks hands its activation on to the modal
// one whenever the desktop activates it anyway (sway lets a click on a
// window raise it over its box and focus it; the box would then wait
// unseen and the program look frozen): the modal window is activated, and
// on X11, where Qt asks for that itself, shown anew, which puts it on top
// on a desktop that raises a window only when it appears. Once per
// program; the forms call it when they show.
void keepModalInFront();

// Asks the desktop to make `window` active, as Qt's own call does, unless
// the window is shown on a desktop that raises a window only when it
// appears (sway's X server): that one only marks it, and Qt would take it
// for the active window while the desktop sends the keys on to another,
// the window the pupil sees.
void activate(QWidget* window);

// Brings the shown `window` over the others and gives it the keys: raised
// and activated; on a desktop that raises a window only when it appears,
// shown anew (withdrawn and, once the desktop let it go, mapped again);
// one that shows itself over full-screen windows (showOverFullScreens) is
// full screen again natively on sway.
void bringToFront(QWidget* window);

}  // namespace platform::desktop
