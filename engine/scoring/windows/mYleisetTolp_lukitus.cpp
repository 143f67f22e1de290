// The lock of the exercise window under an auxiliary window.
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"

#include "engine/shell/mSounds.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/shape.h"

namespace mYleisetTolp {

namespace {

platform::Form* Harjoitusikkuna() {
  Palkki_ikkuna* ikkuna = mVxPalkkiKutsut::Aktiivinen_harjoitusformi();
  return ikkuna ? &ikkuna->Lomake() : nullptr;
}

// Lines and shapes cannot be disabled: the lock leaves them out.
bool Voi_poistaa_käytöstä(const platform::Control& ohjain) {
  return !dynamic_cast<const platform::LineControl*>(&ohjain) && !dynamic_cast<const platform::Shape*>(&ohjain);
}

std::int16_t Indeksi(const platform::Control& ohjain) {
  return static_cast<std::int16_t>(ohjain.Index() < 0 ? 0 : ohjain.Index());
}

}  // namespace

void Lukitse_harjoitusformi() {
  if (platform::Form* ikkuna = Harjoitusikkuna()) {
    Kontrollien_tilat.clear();
    for (platform::Control* ohjain : ikkuna->Controls()) {
      if (static_cast<int>(Kontrollien_tilat.size()) >= Kontrolleja_enintään) break;
      if (!Voi_poistaa_käytöstä(*ohjain)) continue;
      Kontrollien_tilat.push_back({ikkuna->Name(), ohjain->Name(), ohjain->Enabled(), Indeksi(*ohjain), ohjain});
    }
    Vapauta_harjoitusformi(0);
  }
  mSounds::Lopetuskello().Aseta_Enabled(false);
}

void Vapauta_harjoitusformi(std::int16_t tila) {
  platform::Form* ikkuna = Harjoitusikkuna();
  if (!ikkuna) return;
  ikkuna->setEnabled(true);
  if (Kontrollien_tilat.size() < 2) return;
  const bool lindro = mTuote::On_lindro();
  for (platform::Control* ohjain : ikkuna->Controls()) {
    const std::int16_t indeksi = Indeksi(*ohjain);
    const KontrollitilaTietue* tieto = nullptr;
    for (const KontrollitilaTietue& t : Kontrollien_tilat) {
      const bool sama = ohjain->Name().isEmpty() ? t.Ohjain == ohjain : t.Kontrolli == ohjain->Name();
      if (sama && t.Indeksi == indeksi) {
        tieto = &t;
        break;
      }
    }
    if (!tieto) continue;
    if (tila == 5) {
      if (tieto->Käytössä) ohjain->setEnabled(true);
    } else if (tila == 0 || tila == -1) {
      ohjain->setEnabled(tila != 0);
      if (lindro) ohjain->Refresh();
    }
  }
}

}  // namespace mYleisetTolp
