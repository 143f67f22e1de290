/*
 * Provides two clocks that hand out tickets for delayed calls, counting up from 1. The steady
 * clock gives each ticket a Qt timer; the manual one stores due times and runs calls only inside
 * advance. Both forget a ticket before running its function, so cancelling it from there does
 * nothing.
 */
#include "platform/sound/soundclock.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QObject>
#include <QTimer>

namespace platform::sound {

namespace {

class SteadySoundClock : public SoundClock {
public:
  SteadySoundClock() { elapsed_.start(); }
  qint64 nowMs() const override { return elapsed_.elapsed(); }
  int callAfter(qint64 delayMs, std::function<void()> f) override {
    const int ticket = nextTicket_++;
    auto* timer = new QTimer(&context_);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, &context_, [this, ticket, f = std::move(f)] {
      // The timer is deleted later, not at once, because its own signal is still running this
      // lambda and f.
      cancel(ticket);
      f();
    });
    timers_[ticket] = timer;
    // The cap of 24 hours, 86,400,000 ms, fits the timer's int; a negative delay fires as soon as
    // possible.
    timer->start(int(std::clamp<qint64>(delayMs, 0, 24 * 3600 * 1000)));
    return ticket;
  }
  void cancel(int ticket) override {
    const auto it = timers_.find(ticket);
    if (it == timers_.end()) return;
    it->second->deleteLater();
    it->second->stop();
    timers_.erase(it);
  }

private:
  QElapsedTimer elapsed_;
  QObject context_;
  int nextTicket_ = 1;
  std::map<int, QTimer*> timers_;
};

}  // namespace

SoundClock& steadySoundClock() {
  static SteadySoundClock clock;
  return clock;
}

int ManualSoundClock::callAfter(qint64 delayMs, std::function<void()> f) {
  const int ticket = nextTicket_++;
  calls_[ticket] = {now_ + std::max<qint64>(0, delayMs), std::move(f)};
  return ticket;
}

void ManualSoundClock::cancel(int ticket) { calls_.erase(ticket); }

void ManualSoundClock::advance(qint64 ms) {
  const qint64 end = now_ + std::max<qint64>(0, ms);
  for (;;) {
    // The earliest due call, the first made among equals.
    auto next = calls_.end();
    for (auto it = calls_.begin(); it != calls_.end(); ++it)
      if (it->second.due <= end && (next == calls_.end() || it->second.due < next->second.due)) next = it;
    if (next == calls_.end()) break;
    now_ = next->second.due;
    // Taken out and erased first, so f may add or cancel calls without upsetting the search, which
    // starts afresh each round.
    auto f = std::move(next->second.f);
    calls_.erase(next);
    f();
  }
  now_ = end;
}

}  // namespace platform::sound
