/*
 * Keeps the single wait dialog object and passes timer ticks to its window when that is loaded.
 */
#include "engine/shell/windows/mOdotusProgress.h"

#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/fOdotusProgress.h"
#include "platform/forms/forms.h"
#include "platform/forms/ostimer.h"

#include <memory>

namespace mOdotusProgress {

namespace {

std::unique_ptr<clOdotusDlg>& Olio() {
  static std::unique_ptr<clOdotusDlg> olio;
  return olio;
}

}  // namespace

clOdotusDlg& Odotus() {
  if (!Olio()) Olio() = std::make_unique<clOdotusDlg>();
  return *Olio();
}

bool Pysäytä_animaatio(std::int32_t& ajastin) {
  // An id of 0 means no timer and never reaches KillTimer.
  if (ajastin == 0 || !platform::KillTimer(ajastin)) return false;
  ajastin = 0;
  return true;
}

void Ajastimen_kutsu(int) {
  // A tick that arrives after the window went away has nothing to move.
  if (auto* ikkuna = platform::forms::Loaded<fOdotusProgress>()) ikkuna->KuvaTimer();
}

void Nollaa() {
  if (auto* ikkuna = platform::forms::Loaded<fOdotusProgress>()) platform::forms::Unload(*ikkuna);
  Pysäytä_animaatio(Odotusajastin);
  // Pysäytä_animaatio keeps the id when KillTimer fails, so it is cleared here in either case.
  Odotusajastin = 0;
  Olio().reset();
  Muunnelma = Odotusmuunnelma::Moottori;
  Kuvalähde = nullptr;
}

}  // namespace mOdotusProgress
