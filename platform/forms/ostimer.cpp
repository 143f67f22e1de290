/*
 * Runs numbered repeating timers, each a QTimer whose timeout looks its callback up by number in
 * one shared table. They expire only while a Qt event loop runs.
 */
#include "platform/forms/ostimer.h"

#include <QTimer>
#include <map>
#include <memory>

namespace platform {

namespace {

struct Running {
  std::unique_ptr<QTimer> timer;
  TimerCallback callback;
};

std::map<int, Running>& timers() {
  static std::map<int, Running> table;
  return table;
}

int lastId = 0;

}  // namespace

int SetTimer(int milliseconds, TimerCallback callback) {
  const int id = ++lastId;
  auto timer = std::make_unique<QTimer>();
  QObject::connect(timer.get(), &QTimer::timeout, [id] { fireTimer(id); });
  // An interval of 0 or less becomes 1 millisecond.
  timer->start(std::max(1, milliseconds));
  timers()[id] = Running{std::move(timer), std::move(callback)};
  return id;
}

bool KillTimer(int timerId) {
  auto it = timers().find(timerId);
  if (it == timers().end()) return false;
  // The callback may kill its own timer: the QTimer goes later.
  it->second.timer->stop();
  // Ownership leaves the table first; otherwise erase would delete the QTimer at once, perhaps
  // inside its own timeout signal.
  it->second.timer.release()->deleteLater();
  timers().erase(it);
  return true;
}

bool timerRunning(int timerId) { return timers().count(timerId) != 0; }

bool fireTimer(int timerId) {
  auto it = timers().find(timerId);
  if (it == timers().end()) return false;
  TimerCallback callback = it->second.callback;  // survives a KillTimer inside
  if (callback) callback(timerId);
  // True means the timer was found, even if its callback is empty.
  return true;
}

}  // namespace platform
