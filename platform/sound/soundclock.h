#pragma once
// Time for the players that do not play through a device: what "now" is and
// calls after a delay. Programs use the steady clock; tests step a manual
// one, so nothing waits for real time.
#include <QtGlobal>
#include <functional>
#include <map>

namespace platform::sound {

class SoundClock {
public:
  virtual ~SoundClock() = default;
  virtual qint64 nowMs() const = 0;
  // Calls f once, delayMs from now, on the event thread; 0 is never a ticket.
  virtual int callAfter(qint64 delayMs, std::function<void()> f) = 0;
  virtual void cancel(int ticket) = 0;
};

// The monotonic clock with Qt timers (needs a running event loop to call).
SoundClock& steadySoundClock();

class ManualSoundClock : public SoundClock {
public:
  qint64 nowMs() const override { return now_; }
  int callAfter(qint64 delayMs, std::function<void()> f) override;
  void cancel(int ticket) override;
  // Moves time on, making each call that falls due on the way at its time.
  void advance(qint64 ms);
  int pendingCalls() const { return int(calls_.size()); }

private:
  struct Call {
    qint64 due;
    std::function<void()> f;
  };
  qint64 now_ = 0;
  int nextTicket_ = 1;
  std::map<int, Call> calls_;
};

}  // namespace platform::sound
