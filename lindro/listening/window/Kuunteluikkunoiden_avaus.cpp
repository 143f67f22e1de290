/*
 * Opens either listening window modally and unloads whichever is loaded; the item passed in is not
 * used.
 */
#include "lindro/listening/window/Kuunteluikkunoiden_avaus.h"

#include "lindro/listening/window/FrmYmmärtäminen.h"
#include "lindro/listening/window/Frmkummankuulet.h"
#include "platform/forms/forms.h"

namespace Kuunteluikkunat {

namespace {
template <class Ikkuna>
void Näytä() {
  platform::forms::Load<Ikkuna>().Show(1);
  platform::forms::collectUnloaded();
}
template <class Ikkuna>
void Sulje() {
  // Loaded gives null for a window that is not open, so closing both in turn is harmless when one
  // or neither is loaded.
  if (Ikkuna* ikkuna = platform::forms::Loaded<Ikkuna>()) platform::forms::Unload(*ikkuna);
}
}  // namespace

void Näytä_ymmärtäminen(const HarjoitusKohtaTietue&) { Näytä<FrmYmmärtäminen>(); }
void Näytä_kumman_kuulet(const HarjoitusKohtaTietue&) { Näytä<Frmkummankuulet>(); }

void Sulje_ikkunat() {
  Sulje<FrmYmmärtäminen>();
  Sulje<Frmkummankuulet>();
}

}  // namespace Kuunteluikkunat
