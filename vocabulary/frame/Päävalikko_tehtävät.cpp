// A click on an exercise picture starts that exercise: its window shown
// modally and unloaded afterwards, the menu blocked meanwhile and usable
// again after. The book-view button opens the book view the same way.
#include "vocabulary/frame/Päävalikko.h"

#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/frame/Tehtäväikkunat.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"

#include "platform/forms/forms.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/mousepointer.h"

// The pictures count from 0 and the exercise types from 1: picture 4 starts type 5.
void Päävalikko::Kuva_Click(int Index) {
  platform::setMousePointer(11);
  Aloita_tehtävä(static_cast<std::int16_t>(Index + 1));
}

void Päävalikko::Aloita_tehtävä(std::int16_t tyyppi) {
  // Disabled before the DoEvents below, so that a click waiting in the queue cannot start a second
  // exercise on top of this one.
  setEnabled(false);
  platform::setMousePointer(11);
  MODULE1::Näytä_edistyminen(Odota, 0);
  Odota.setVisible(true);
  // The exercise's state is made before its window is shown, since the window finds its type
  // there.
  GLOBAL::Aloita_harjoitustila(tyyppi);
  platform::DoEvents();
  Apuformi::Apu().Anim_Kello.setEnabled(false);
  // A type outside 1 to 18 opens nothing but still goes through the clean-up below, so the menu
  // comes back usable.
  if (tyyppi >= 1 && tyyppi <= 18) {
    const auto& ikkuna = Päävalikon_tehtävät::Tehtäväikkunat[tyyppi];
    if (!ikkuna.Näytä) {
      // The menu comes back as after an exercise.
      platform::setMousePointer(0);
      platform::MsgBox(Päävalikon_tehtävät::Puuttuvan_ikkunan_viesti, platform::msgbox::Information,
                       GLOBAL::Ohjelman_nimi);
    } else {
      // Näytä returns when the modal window has closed, and only then is the window unloaded. One
      // marked as open already is just unloaded.
      if (!MODULE1::Tehtävä_auki[tyyppi]) ikkuna.Näytä();
      if (ikkuna.Pura) ikkuna.Pura();
    }
  }
  // The exercise may have changed the hint target and left sound playing or a recording open; all
  // three are put back before the menu is enabled.
  MODULE1::Kohdevihjeet = -1;
  SOUNDS::Pysäytä_mp3();
  platform::setMousePointer(0);
  Odota.setVisible(false);
  SOUNDS::Lopeta_äänitys();
  setEnabled(true);
}

void Päävalikko::OL_Tarmelo_MouseUp(int Button, int, float X, float Y) {
  if (!Painallus(OL_Tarmelo, Button, X, Y, MODULE1::Vapautettu) || MODULE1::Toiminta_estetty()) return;
  // Only the type number changes here. Aloita_harjoitustila is not called, so the rest of the
  // exercise state stays as the last exercise left it.
  GLOBAL::Harjoitustila.Tyyppi = 19;
  platform::setMousePointer(11);
  MODULE1::Näytä_edistyminen(Odota, 0);
  Odota.setVisible(true);
  platform::DoEvents();
  const auto& kirja = Päävalikon_tehtävät::Tehtäväikkunat[19];
  if (!kirja.Näytä) {
    platform::setMousePointer(0);
    platform::MsgBox(Päävalikon_tehtävät::Puuttuvan_ikkunan_viesti, platform::msgbox::Information,
                     GLOBAL::Ohjelman_nimi);
  } else {
    if (!MODULE1::Tarmelo_auki) kirja.Näytä();
    if (kirja.Pura) kirja.Pura();
  }
  platform::setMousePointer(0);
  Odota.setVisible(false);
  platform::DoEvents();
}
