#pragma once
// Helpers for tests that drive forms: an event log and the clean-up that
// every such test needs.
#include "platform/forms/forms.h"

#include <QString>
#include <QStringList>
#include <ostream>

namespace platform::formtesting {

// Events that test forms write, in order.
QStringList& log();

// Unloads every form and destroys them, and clears the log.
void reset();

// Key press and release with the text the keyboard would give.
void typeKey(QWidget* widget, int qtKey, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key held down: its press, `repeats` key repeats (each a release and a
// press marked as repeats, as X11 gives them) and its release.
void holdKey(QWidget* widget, int qtKey, int repeats, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Text committed by the input method (dead keys, Compose).
void commitText(QWidget* widget, const QString& text);
// A left click at a pixel position of the widget.
void click(QWidget* widget, QPoint at = {1, 1}, Qt::MouseButton button = Qt::LeftButton);
// A left click as the desktop gives it: to the window at the widget's
// point, for Qt to pick the widget under it and move the focus by it.
void desktopClick(QWidget* widget, QPoint at = {1, 1});
// The widget's window made the active one, as the desktop does with a
// window the pupil works in: its focus events come at once.
void activate(QWidget* widget);

}  // namespace platform::formtesting

// Readable values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) {
  *out << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}
