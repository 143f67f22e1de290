#include "platform/forms/disabledclicks.h"

#include "platform/forms/control.h"
#include "platform/forms/eventrouting.h"
#include "platform/forms/windowroles.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <utility>
#include <vector>

namespace platform::disabledclicks {

namespace {

// Sees the desktop's presses as they reach a window, before Qt picks the
// widget under them and gives the focus by the click.
class Filter : public QObject {
protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
    if (!event->spontaneous() || !watched->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(watched);
    QWidget* top = desktop::widgetOf(window);
    if (!top) return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    QWidget* hit = top->childAt(at);
    if (!hit) return false;
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> kept;
    const auto keep = [&kept](QWidget* w) {
      if (!w->isEnabled() || !(w->focusPolicy() & Qt::ClickFocus) || w->focusProxy()) return;
      kept.emplace_back(w, w->focusPolicy());
      w->setFocusPolicy(Qt::NoFocus);
    };
    if (hit->isEnabled()) {
      // A press beside what the control shows is its container's: the
      // focus goes as a press on the container gives it.
      const Control* control = EventRouting::controlOf(hit);
      if (!control || control->widget() != hit || control->shownAt(hit->mapFrom(top, at))) return false;
      keep(hit);
    } else {
      // The containers take no focus by this click; everything else of it
      // (the container's mouse events) goes as before.
      for (QWidget* w = hit; w; w = w->isWindow() ? nullptr : w->parentWidget()) keep(w);
    }
    if (kept.empty()) return false;
    static_cast<QObject*>(window)->event(event);
    for (auto& [w, policy] : kept)
      if (w) w->setFocusPolicy(policy);
    return true;
  }
};

}  // namespace

void install() {
  static Filter* filter = nullptr;
  if (filter || !qApp) return;
  filter = new Filter;
  qApp->installEventFilter(filter);
}

}  // namespace platform::disabledclicks
