#include "platform/forms/startwindow.h"

#include "platform/forms/blockedkeys.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <vector>

namespace platform::startwindow {

namespace {

struct Passer {
  QPointer<QWidget> from;
  QPointer<QWidget> to;
  bool passed = false;       // `to` came: the typing is its (also once it is gone)
  WId native = 0;            // the window system's window of `from`
  bool handingOver = false;  // closed, still up until the next window has the keyboard
  QMetaObject::Connection focusWatch;
};

std::vector<Passer>& passers() {
  static std::vector<Passer> all;
  return all;
}

Passer* passerOf(const QWidget* window) {
  for (Passer& p : passers())
    if (p.from && p.from == window) {
      if (!p.native) p.native = p.from->internalWinId();
      return &p;
    }
  return nullptr;
}

void handedOver(QWidget* window, const std::function<void()>& hide) {
  Passer* p = passerOf(window);
  if (!p || !p->handingOver) return;
  p->handingOver = false;
  QObject::disconnect(p->focusWatch);
  hide();
}

}  // namespace

void passOn(QWidget* window) {
  std::erase_if(passers(), [](const Passer& p) { return p.passed && !p.from && !p.to; });
  if (window && !passerOf(window)) passers().push_back({window, nullptr});
  // Keys for it once it is gone are re-addressed there.
  blockedkeys::follow();
}

bool is(const QWidget* window) { return passerOf(window) != nullptr; }

bool passesOn(const QWidget* window) {
  const Passer* p = passerOf(window);
  return p && !p->passed;
}

QWidget* receiverOf(QWidget* window) {
  const Passer* p = passerOf(window);
  return p && p->passed ? p->to.data() : window;
}

bool formAppears(QWidget* window) {
  if (!window || passerOf(window)) return false;  // a start window shows (and its window is known)
  bool takes = false;
  for (Passer& p : passers()) {
    if (p.passed) continue;
    p.to = window;
    p.passed = true;
    takes = true;
  }
  return takes;
}

QWidget* receiverOfGone(WId native) {
  for (const Passer& p : passers())
    if (!p.from && p.native == native && p.to && p.to->internalWinId()) return p.to;
  return nullptr;
}

bool handOver(QWidget* window, std::function<void()> hide) {
  Passer* p = passerOf(window);
  if (!p || p->handingOver || !window->isVisible() ||
      QGuiApplication::platformName() == QStringLiteral("offscreen"))
    return false;
  p->handingOver = true;
  QTimer::singleShot(1000, window, [window, hide] { handedOver(window, hide); });
  // The program may not have heard yet that the start window has the
  // keyboard: another window's is the sign.
  p->focusWatch = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, window, [window, hide](QWindow* now) {
    if (now && now != window->windowHandle()) QTimer::singleShot(0, window, [window, hide] { handedOver(window, hide); });
  });
  return true;
}

bool handingOver(const QWidget* window) {
  const Passer* p = passerOf(window);
  return p && p->handingOver;
}

}  // namespace platform::startwindow
