#include "platform/forms/disabledclicks.h"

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
    QWidget* hit = top->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (!hit || hit->isEnabled()) return false;
    // The containers take no focus by this click; everything else of it
    // (the container's mouse events) goes as before.
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> kept;
    for (QWidget* w = hit; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
      if (!w->isEnabled() || !(w->focusPolicy() & Qt::ClickFocus) || w->focusProxy()) continue;
      kept.emplace_back(w, w->focusPolicy());
      w->setFocusPolicy(Qt::NoFocus);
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
