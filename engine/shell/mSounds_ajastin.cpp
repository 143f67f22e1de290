/*
 * Builds a repeating timer from one-shot clock callbacks: each tick arms the next, and Lippu_
 * holds the number of the one pending callback, 0 when there is none. A changed clock or interval
 * cancels that callback before arming again.
 */
#include "engine/shell/mSounds_ajastin.h"

namespace mSounds {

Ajastin::~Ajastin() { Pura(); }

platform::sound::SoundClock& Ajastin::Kello() const {
  return Kello_ ? *Kello_ : platform::sound::steadySoundClock();
}

void Ajastin::Aseta_kello(platform::sound::SoundClock* kello) {
  // Cancelled while Kello() still returns the clock that issued the number.
  Pura();
  Kello_ = kello;
  if (Enabled_) Viritä();
}

void Ajastin::Aseta_Enabled(bool päällä) {
  if (päällä == Enabled_) return;
  Enabled_ = päällä;
  if (päällä) Viritä();
  else Pura();
}

void Ajastin::Aseta_Interval(std::int32_t väli) {
  Interval_ = väli < 0 ? 0 : väli;
  Pura();
  if (Enabled_) Viritä();
}

void Ajastin::Viritä() {
  if (Interval_ <= 0) return;
  Lippu_ = Kello().callAfter(Interval_, [this] {
    Lippu_ = 0;
    // Re-armed before the handler, which may stop or reset the timer.
    Viritä();
    if (Timer) Timer();
  });
}

void Ajastin::Pura() {
  if (Lippu_ != 0) Kello().cancel(Lippu_);
  Lippu_ = 0;
}

}  // namespace mSounds
