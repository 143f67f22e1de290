#include "platform/forms/windowroles.h"

#include "platform/forms/form.h"
#include "platform/forms/forms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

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

QWidget* ownerOf(const QWidget* window) {
  const QWindow* handle = window ? window->windowHandle() : nullptr;
  return widgetOf(handle ? handle->transientParent() : nullptr);
}

}  // namespace platform::desktop
