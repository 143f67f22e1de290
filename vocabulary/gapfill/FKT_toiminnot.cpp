// The picture-word window's own toolbar and sentence-bar actions: help on
// the first unplaced word from the current item, pronunciation, the
// instructions, the dictionary and the sentence sound.
#include "vocabulary/gapfill/FKT.h"
#include "vocabulary/gapfill/KUVATAVU.h"
#include "vocabulary/dictionary/Sanakirjan_avaus.h"

#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Ohjeformi.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"

#include "platform/forms/forms.h"
#include "platform/text/vbnumbers.h"

namespace kt = KUVATAVU;

// These handlers answer mouse releases on the toolbar buttons and the sentence bar's speaker, and
// each first asks Vapautus_kelpaa whether the release counts. The item they act on is
// Valittu_kohde, an index into the KUVATAVU arrays. Help alone moves that index, borrowing it as a
// search cursor and putting it back before it ends.
void FKT::Pohja_kohdistus() {
  if (Pohja.Visible()) Pohja.SetFocus();
}

void FKT::OL_Apua_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Apua, Button, X, Y)) return;
  if (!MODULE1::Tehtävä_auki[1] || kt::Tarkistus_käynnissä != 0) return;
  const std::int16_t pidetty = Valittu_kohde;
  // The floor of 0 keeps the index valid when there are no words. With five words viimeinen is 4,
  // so a search from a placed item 3 goes 3, 4, 0 and stops at the first label that is not dark
  // green.
  const int viimeinen = std::max<int>(kt::Kuvasanamäärä - 1, 0);
  // With every word placed the search would not end; help is off by then.
  for (int askel = 0; askel <= viimeinen && LB_sana(Valittu_kohde).ForeColor() == kt::Ratkaistun_väri; ++askel)
    Valittu_kohde = std::int16_t(Valittu_kohde >= viimeinen ? 0 : Valittu_kohde + 1);
  // Still dark green after a full circle means that every word is placed, so nothing is charged
  // and no card is shown.
  if (LB_sana(Valittu_kohde).ForeColor() == kt::Ratkaistun_väri) {
    Valittu_kohde = pidetty;
    return;
  }
  // The deduction is booked while Valittu_kohde still points at the item found, so it must come
  // before the index is restored.
  MODULE1::Vähennä_avusta(
      platform::vb::CInt(-(GLOBAL::Harjoitustila.Tehtäväpisteet * GLOBAL::Perusasetukset.Apuvähennys)), Valittu_kohde);
  Apukortti::Näytä(Apukortti::Sanasta(kt::Kuvasanat[std::size_t(Valittu_kohde)].Sana));
  Valittu_kohde = pidetty;
  if (platform::forms::activeForm() == this) Pohja_kohdistus();
}

void FKT::OL_Lausu_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Lausu, Button, X, Y) || !MODULE1::Tehtävä_auki[1]) return;
  if (GLOBAL::Äänitila != 0) {
    SOUNDS::Soita_ääni(true, kt::Kuvasanaäänet[std::size_t(Valittu_kohde)], 1);
    // The exercise may have closed while the sound played, so the flag is read again before the
    // focus is touched.
    if (!MODULE1::Tehtävä_auki[1]) return;
  }
  Pohja_kohdistus();
}

void FKT::OL_Ohje_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Ohje, Button, X, Y) || Lopetuskello.Enabled()) return;
  Puhekupla::Näytä(101);
  Pohja_kohdistus();
}

void FKT::OL_Sanakirja_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Sanakirja, Button, X, Y)) return;
  Sanakirjan_avaus::Avaa(*this, kt::Kuvasanat[std::size_t(Valittu_kohde)].Sana, 2);
}

void FKT::LK_Kaiutin_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(LK_Kaiutin, Button, X, Y)) return;
  // Index 0 counts as no word, which is also what an unused slot holds, and the upper bound keeps
  // the lookup inside Sanasto.
  const std::int16_t w = kt::Kuvasanat[std::size_t(Valittu_kohde)].Sana;
  if (w > 0 && std::size_t(w) < MODULE1::Sanasto.size())
    SOUNDS::Soita_ääni(true, MODULE1::Sanasto[std::size_t(w)].Lauseääni, 1);
}
