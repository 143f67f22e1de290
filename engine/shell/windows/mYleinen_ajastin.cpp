/*
 * Runs one operating-system timer and hands its ticks to the registered Osuma callbacks.
 */
#include "engine/shell/windows/mYleinen_ajastin.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mSounds.h"
#include "platform/forms/ostimer.h"

namespace mYleinen {

namespace {

Osuman_ajastus Osuma;

}  // namespace

void Käynnistä_ajastin(std::int32_t väli) {
  // A timer still running must be stopped first, because its id is overwritten here.
  Ajastimen_tunnus = platform::SetTimer(väli, [](int) { Ajastimen_kutsu(); });
}

bool Pysäytä_ajastin() {
  if (!platform::KillTimer(Ajastimen_tunnus)) return false;
  Ajastimen_tunnus = 0;
  return true;
}

void Ajastimen_kutsu() {
  // Calling an empty std::function throws, so an unregistered Siirto_timer ends the tick.
  if (mHarjoitukset::Nykyinen_tyyppi != Harjoitustyyppi::Osuma || !Osuma.Siirto_timer) return;
  if (Osuma.Kesken && Osuma.Kesken()) return;
  Osuma.Siirto_timer();
}

void Aseta_osuman_ajastus(Osuman_ajastus ajastus) { Osuma = std::move(ajastus); }

void Nollaa_ajastin() {
  if (Ajastimen_tunnus != 0) platform::KillTimer(Ajastimen_tunnus);
  Ajastimen_tunnus = 0;
  Osuma = {};
}

}  // namespace mYleinen
