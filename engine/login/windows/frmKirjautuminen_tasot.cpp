// The level buttons (Pelvio3) and the class buttons (Lindro).
#include "engine/login/windows/frmKirjautuminen.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/Kirjautumiskuvat.h"
#include "engine/login/windows/Kuvanappi.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/shell/mAsetukset.h"
#include "platform/forms/keycodes.h"
#include "platform/text/vbnumbers.h"

namespace {

// Both values read the same in red-green-blue and blue-green-red order: 0xC000 is green, 0xC0C0C0
// grey.
constexpr std::int32_t Valitun_luokan_väri = 0xC000, Luokan_väri = 0xC0C0C0;

// Returned by reference, so writes here change the selection shared with the rest of the login.
// Entries 1 to 3 hold the levels, -1 for chosen and 0 for not; entry 0 is no level.
auto& Tasot() { return mKirjautuminen::Valitut_tasot; }

// The range is checked before the cast, because converting a double that does not fit an int is
// undefined. A number outside 0 to 32767 counts as book 0, so "40000" gives 0.
int Kirjanumero() {
  const double kirja = platform::vb::Val(mAsetukset::Tuotevakiot.Kirjanumero);
  return kirja >= 0 && kirja <= 32767 ? static_cast<int>(kirja) : 0;
}

}  // namespace

void frmKirjautuminen::Kytke_tasonapit() {
  btnTaso.forEach([this](int i, platform::PictureBox& b) {
    b.MouseDown = [this, i](int Button, int Shift, float X, float Y) { btnTaso_MouseDown(i, Button, Shift, X, Y); };
    b.MouseUp = [this, i](int Button, int Shift, float X, float Y) { btnTaso_MouseUp(i, Button, Shift, X, Y); };
  });
  // The class goes into both stores before the save, and before the colouring, which reads
  // Valittu_luokka.
  nLuokka.forEach([this](int luokka, platform::Label& l) {
    l.Click = [this, luokka] {
      mKirjautuminen::Valittu_luokka = static_cast<std::int16_t>(luokka);
      mYleisetTolp::Oppilastulokset.Luokka = luokka;
      Väritä_luokat();
      // A pupil who is known keeps the class at once.
      if ((btnOK.Enabled() && !txtNimi.Text().isEmpty()) || btnMuuta.Enabled())
        mOppilastiedot::Tallenna_oppilastiedot();
    };
  });
}

// A press toggles the level at once; a release off the button takes it back.
void frmKirjautuminen::btnTaso_MouseDown(int Index, int Button, int Shift, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  std::int16_t& taso = Tasot()[static_cast<std::size_t>(Index)];
  // The picture is chosen from the value before the flip: a level at -1 is drawn Normaali and then
  // becomes 0. Swapping these two lines would show the opposite state.
  mKirjautuminen::Piirrä_kuvanappi(btnTaso(Index), taso ? Napin_tila::Normaali : Napin_tila::Painettu);
  taso = taso ? 0 : -1;
}

void frmKirjautuminen::btnTaso_MouseUp(int Index, int Button, int Shift, float X, float Y) {
  // Repeating the toggle undoes the press: -1 became 0 at the press and returns to -1 here.
  if (Button == platform::mousebit::Left && !Osuu_nappiin(btnTaso(Index), X, Y)) {
    std::int16_t& taso = Tasot()[static_cast<std::size_t>(Index)];
    mKirjautuminen::Piirrä_kuvanappi(btnTaso(Index), taso ? Napin_tila::Normaali : Napin_tila::Painettu);
    taso = taso ? 0 : -1;
  }
  // Runs for a release of either kind and of any mouse button, so the caption is rewritten even
  // when no level changed.
  Tutki_tasonapit();
}

void frmKirjautuminen::Tutki_tasonapit() {
  int valitsematta = 0;
  for (int i = 1; i <= 3; ++i)
    if (Tasot()[static_cast<std::size_t>(i)] == 0) ++valitsematta;
  // Must come before the caption is set, so that the text names the restored levels and not an
  // empty choice.
  if (valitsematta == 3) Valitse_taso();
  lblTaso.setCaption(mKirjautuminen::Tasoteksti(Tasot()));
  lblTaso.setVisible(true);
}

void frmKirjautuminen::Valitse_taso() {
  const mKirjautuminen::Tasovalinta oletus = mKirjautuminen::Oletustasot(Kirjanumero());
  // Emptied first so that only the book's default levels end up chosen. Buttons outside the
  // default are neither redrawn nor disabled here.
  Tasot() = {};
  for (int i = 1; i <= 3; ++i) {
    if (!oletus[static_cast<std::size_t>(i)]) continue;
    btnTaso(i).setEnabled(true);
    Tasot()[static_cast<std::size_t>(i)] = -1;
    mKirjautuminen::Piirrä_kuvanappi(btnTaso(i), Napin_tila::Painettu);
  }
}

// A class without a label of its own, such as 1 in Lindro, leaves them all grey.
void frmKirjautuminen::Väritä_luokat() {
  nLuokka.forEach([](int luokka, platform::Label& l) {
    l.setForeColor(luokka == mKirjautuminen::Valittu_luokka ? Valitun_luokan_väri : Luokan_väri);
    l.Refresh();
  });
}
