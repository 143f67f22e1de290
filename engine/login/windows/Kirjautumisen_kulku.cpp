/*
 * Fills the login hooks of mMain::Vaiheet with lambdas that work on the login window when the flow
 * calls them.
 */
#include "engine/login/windows/Kirjautumisen_kulku.h"

#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "platform/forms/forms.h"

namespace mKirjautuminen {

void Kytke_kulkuun() {
  using platform::forms::Load;
  using platform::forms::Loaded;
  auto& v = mMain::Vaiheet;
  v.Lataa_kirjautuminen = [] { Load<frmKirjautuminen>(); };
  v.Näytä_kirjautuminen = [] { Load<frmKirjautuminen>().Show(); };
  v.Sulje_kirjautuminen = [] { platform::forms::Unload<frmKirjautuminen>(); };
  // Uses the window only if it is loaded; without one the name is empty, as is the password below.
  v.Kirjautumisnimi = [] {
    const frmKirjautuminen* ikkuna = Loaded<frmKirjautuminen>();
    return ikkuna ? ikkuna->txtNimi.Text() : QString();
  };
  v.Kirjautumissalasana = [] {
    const frmKirjautuminen* ikkuna = Loaded<frmKirjautuminen>();
    return ikkuna ? ikkuna->txtSalasana.Text() : QString();
  };
  // No default password and an empty one both reach the flow as an empty string.
  v.Oletussalasana = [] { return Oletussalasana().value_or(QString()); };
}

}  // namespace mKirjautuminen
