#pragma once
// A window timer as the hidden helper window carries them: enabled or not,
// an interval, a Tag text and a tick handler that runs every interval while
// enabled. Time comes from a sound clock, so tests step it by hand; the
// helper window can take these objects over as its own timers later.
#include "platform/sound/soundclock.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace mSounds {

class Ajastin {
public:
  explicit Ajastin(std::int32_t väli = 0) : Interval_(väli) {}
  ~Ajastin();
  Ajastin(const Ajastin&) = delete;
  Ajastin& operator=(const Ajastin&) = delete;

  bool Enabled() const { return Enabled_; }
  void Aseta_Enabled(bool päällä);
  std::int32_t Interval() const { return Interval_; }
  // A new interval restarts the count of an enabled timer; 0 never ticks.
  void Aseta_Interval(std::int32_t väli);
  QString Tag;
  std::function<void()> Timer;

  // The clock the timer counts on (default: the steady clock with Qt timers).
  void Aseta_kello(platform::sound::SoundClock* kello);

private:
  void Viritä();
  void Pura();
  platform::sound::SoundClock& Kello() const;

  bool Enabled_ = false;
  std::int32_t Interval_ = 0;
  int Lippu_ = 0;
  platform::sound::SoundClock* Kello_ = nullptr;
};

}  // namespace mSounds
