// The big picture's own toolbar and sentence-bar actions: instructions,
// help card of the next unmatched item, dictionary, word and sentence sound
// of the current item.
#include "vocabulary/bigpicture/FIK.h"

#include "vocabulary/dictionary/Sanakirjan_avaus.h"
#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"

#include "platform/text/vbnumbers.h"

#include <QWidget>

// The focus goes back to the window so that its keys work again, but only while it still shows.
void FIK::OL_Ohje_MouseUp(int Button, int Shift, float X, float Y) {
  Kehysikkuna::OL_Ohje_MouseUp(Button, Shift, X, Y);
  if (Visible() && widget()) widget()->setFocus();
}

void FIK::OL_Apua_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Apua, Button, X, Y)) return;
  int i = Nykyinen_kohde;
  // Looks for an unmatched item from the current one on, wrapping at the end: with pictures 6 and
  // 7 gone, 6 leads to 0. The step count ends the search when no picture is left.
  for (int askel = 0; askel < Kohteita && !Im_kuva(i).Visible(); ++askel) i = (i + 1) % Kohteita;
  if (!Im_kuva(i).Visible()) return;
  // The charge is passed as a negative whole number, 1250 * 0.4 giving -500, along with the item
  // it belongs to.
  MODULE1::Vähennä_avusta(
      platform::vb::CInt(-(GLOBAL::Harjoitustila.Tehtäväpisteet * GLOBAL::Perusasetukset.Apuvähennys)), std::int16_t(i));
  Apukortti::Näytä(Apukortti::Sanasta(Kohteen_sanan_numero(i)));
}

void FIK::OL_Sanakirja_MouseUp(int Button, int, float X, float Y) {
  if (Vapautus_kelpaa(OL_Sanakirja, Button, X, Y)) Sanakirjan_avaus::Avaa(*this, Kohteen_sanan_numero(Nykyinen_kohde), 2);
}

void FIK::OL_Lausu_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Lausu, Button, X, Y) || !MODULE1::Tehtävä_auki[18]) return;
  if (GLOBAL::Äänitila != 0) Soita_sana(Nykyinen_kohde, true);
  // The open flag is read again, since the exercise may have ended while the word was playing.
  if (MODULE1::Tehtävä_auki[18] && Visible() && widget()) widget()->setFocus();
}

void FIK::LK_Kaiutin_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(LK_Kaiutin, Button, X, Y)) return;
  const std::int16_t w = Kohteen_sanan_numero(Nykyinen_kohde);
  // Word numbers start at 1; testing that first also keeps a negative number out of the cast to
  // size_t.
  if (w >= 1 && std::size_t(w) < MODULE1::Sanasto.size())
    SOUNDS::Soita_ääni(true, MODULE1::Sanasto[std::size_t(w)].Lauseääni, 1);
}
