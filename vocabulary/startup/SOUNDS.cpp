/*
 * Passes sound requests on to the engine: a clip must get past the sound mode and device checks,
 * then the current clip is stopped before the new one starts, while the start music goes as
 * command strings to the sequencer point. Recording runs on the engine's recorder, and a tick
 * counter shared by its start, the timer handler and the reset bounds its length.
 */
#include "vocabulary/startup/SOUNDS.h"

#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"

#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"

#include <cstdlib>

namespace SOUNDS {

namespace {

int Äänitysajastimen_tikit = 0;
constexpr int Äänityksen_tikkiraja = 100;

void Sekvensserille(const QString& komento) { Sekvensseri(komento); }

}  // namespace

void Tutki_äänilaitteet() {
  mSounds::Tutki_äänilaitteet();
  if (mSounds::Ei_toistolaitetta) GLOBAL::Äänitila = 0;
  Winmm_puuttuu = 0;
}

QString Äänipaketti(bool lisäpakkaus) {
  return GLOBAL::Polut.Äänet + QStringLiteral("qor") + GLOBAL::Kohdekieli() + GLOBAL::Tuotetaso +
         (lisäpakkaus ? QStringLiteral("u.snd") : QStringLiteral(".snd"));
}

void Soita_ääni(std::int16_t& pyydetty, std::int16_t numero, std::int16_t& tila) {
  if (GLOBAL::Äänitila == 0 || mSounds::Ei_toistolaitetta || Winmm_puuttuu) return;
  if (!pyydetty && GLOBAL::Äänitila == 3) return;
  Pysäytä_mp3();
  if (numero == 0) return;
  // Widened to int first, since -32768 has no positive 16-bit counterpart; the 32768 it gives is
  // dropped on the next line.
  const int leike = std::abs(static_cast<int>(numero));
  if (leike > INT16_MAX) return;
  // The whole clip is handed over, up to the next clip's start.
  mSounds::Soita_mp3_leike(0, static_cast<std::int16_t>(leike), tila, {}, Äänipaketti(numero < 1));
}

void Soita_ääni(bool pyydetty, std::int16_t numero, std::int16_t tila) {
  std::int16_t pyynnöstä = pyydetty ? -1 : 0;
  // The int16_t variable selects the overload taking references; passing the bool on would call
  // this function again without end.
  Soita_ääni(pyynnöstä, numero, tila);
}

void Soita_pyydetty_ääni(std::int16_t numero) {
  if (GLOBAL::Äänitila == 0 || mSounds::Ei_toistolaitetta || Winmm_puuttuu) return;
  Soita_ääni(true, numero, 0);
}

std::int16_t Pysäytä_mp3() {
  mSounds::Mp3().Pysäytä();
  return 1;
}

void Soita_aloitusmusiikki(const QString& polku) {
  // Frees the alias in case an earlier piece still holds it, as an open under a name in use fails.
  Sekvensserille(QStringLiteral("close canyon"));
  Sekvensserille(QStringLiteral("open ") + polku + QStringLiteral(" type sequencer alias canyon"));
  Sekvensserille(QStringLiteral("play canyon"));
}

void Sulje_aloitusmusiikki() { Sekvensserille(QStringLiteral("close canyon")); }


mSounds::Ajastin& Äänitysajastin() {
  // Lives for the whole run, like the helper window's timers.
  static mSounds::Ajastin& ajastin = [] () -> mSounds::Ajastin& {
    auto* uusi = new mSounds::Ajastin(100);
    // Wired inside the static's initialiser, so it happens once and every caller gets the same
    // timer.
    uusi->Timer = Äänitysajastin_Timer;
    return *uusi;
  }();
  return ajastin;
}

void Äänitysajastin_Timer() {
  if (!mSounds::Äänitys_käynnissä) return;
  // The count goes 0..101; the tick after that stops (the 102nd).
  if (Äänitysajastimen_tikit <= Äänityksen_tikkiraja) {
    ++Äänitysajastimen_tikit;
    return;
  }
  Äänitysajastimen_tikit = 0;
  // Comes before the callback, so the window is told after the timer is off.
  Lopeta_äänitys();
  Äänityksen_aikakatkaisu();
}


std::int16_t Aloita_äänitys() {
  const std::int16_t tulos = mSounds::Tarkista_äänitys();
  // The engine's recorder arms its own 20-second limit; Sorvanta3 stops its
  // recordings with its own timer.
  mSounds::TimerÄänitys().Aseta_Enabled(false);
  Äänitysajastimen_tikit = 0;
  // A non-zero result means nothing was started, so the timer stays off.
  Äänitysajastin().Aseta_Enabled(tulos == 0);
  return tulos;
}

std::int16_t Lopeta_äänitys() {
  Äänitysajastin().Aseta_Enabled(false);
  return mSounds::Pysäytä_äänitys() ? -1 : 0;
}

void Nollaa() {
  Winmm_puuttuu = 0;
  Sekvensseri = nullptr;
  Äänityksen_aikakatkaisu = nullptr;
  Äänitysajastimen_tikit = 0;
  Äänitysajastin().Aseta_Enabled(false);
}

}  // namespace SOUNDS
