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

// Locks now in force over the window of the record (compared, never used).
int Lukituksia = 0;
const platform::Form* Lukittu = nullptr;

// A lock over a lock (a help page from a feedback window, a help shown while
// another auxiliary window holds the exercise) must not record the controls
// the first one disabled: the last unlock would leave them disabled for good.
bool Jo_lukittu(const platform::Form& ikkuna) {
  return Lukituksia > 0 && Lukittu == &ikkuna && !Kontrollien_tilat.empty() &&
         Kontrollien_tilat.front().Lomake == ikkuna.Name();
}

}  // namespace

void Lukitse_harjoitusformi() {
  if (platform::Form* ikkuna = Harjoitusikkuna()) {
    if (Jo_lukittu(*ikkuna)) {
      ++Lukituksia;
      Vapauta_harjoitusformi(0);
      mSounds::Lopetuskello().Aseta_Enabled(false);
      return;
    }
    Kontrollien_tilat.clear();
    for (platform::Control* ohjain : ikkuna->Controls()) {
      if (static_cast<int>(Kontrollien_tilat.size()) >= Kontrolleja_enintään) break;
      if (!Voi_poistaa_käytöstä(*ohjain)) continue;
      Kontrollien_tilat.push_back({ikkuna->Name(), ohjain->Name(), ohjain->Enabled(), Indeksi(*ohjain), ohjain});
    }
    Lukittu = ikkuna;
    Lukituksia = 1;
    Vapauta_harjoitusformi(0);
  }
  mSounds::Lopetuskello().Aseta_Enabled(false);
}

void Vapauta_harjoitusformi(std::int16_t tila) {
  platform::Form* ikkuna = Harjoitusikkuna();
  if (tila == 5) {
    // An outer lock still holds the window: its own unlock restores it.
    if (ikkuna && Jo_lukittu(*ikkuna) && Lukituksia > 1) {
      --Lukituksia;
      return;
    }
    Lukituksia = 0;
    Lukittu = nullptr;
  }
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
