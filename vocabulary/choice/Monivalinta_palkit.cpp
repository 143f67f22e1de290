// The choice window's toolbar and sentence bar: leaving, the instructions,
// the help card (points deducted once per item), the word's sound, the
// dictionary at the item's word, and the sentence sound.
#include "vocabulary/choice/Monivalinta.h"

#include "vocabulary/dictionary/Sanan_tietue.h"

#include "vocabulary/dictionary/Sanakirjasana.h"
#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Ohjeformi.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"

#include "engine/shell/mSounds.h"
#include "platform/text/vbnumbers.h"

namespace {

using Sanakirja::Tietue;

}  // namespace

// Types 12 to 14 have their own message numbers; any other type uses the one held in MODULE1.
std::int16_t Monivalinta::Ohjeviestin_numero() const {
  switch (GLOBAL::Harjoitustila.Tyyppi) {
  case 12: return 191;
  case 13: return 192;
  case 14: return 193;
  default: return MODULE1::Ohjeviesti;
  }
}

// The timers are stopped before the base class leaves the exercise, so that no tick acts on a
// window being left.
void Monivalinta::Poistu_tehtävästä() {
  for (platform::TimerControl* t : {&OSana_kello, &Kello, &Fonttikello}) t->setEnabled(false);
  OSana.setEnabled(false);
  Kehysikkuna::Poistu_tehtävästä();
}

void Monivalinta::OL_Ohje_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Ohje, Button, X, Y) || Lopetuskello.Enabled()) return;
  Puhekupla::Näytä(Ohjeviestin_numero());
}

void Monivalinta::OL_Apua_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Apua, Button, X, Y)) return;
  // Help is refused when the exercise is finished, during a check, before the questions are ready,
  // and in mode 1 while Fonttikello runs, so no points are lost then.
  if (Tehtävä_valmis != 0 || (Tila == 1 && Fonttikello.Enabled()) || Tarkistus_käynnissä != 0 || !Kysymykset_valmiina)
    return;
  // While the text is read, help turns to the questions and costs nothing.
  if (Tila == 4 && Vihjevalokuva.Visible()) {
    Btn_Siirry_Kysymyksiin_Click();
    return;
  }
  const auto& h = GLOBAL::Harjoitustila;
  // The deduction is a share of the item's points, passed as a negative whole number: 10 points
  // and a share of 0.3 give -3. The question index tells which item it belongs to.
  MODULE1::Vähennä_avusta(platform::vb::CInt(-(h.Tehtäväpisteet * GLOBAL::Perusasetukset.Apuvähennys)),
                          static_cast<std::int16_t>(Nykyinen_kysymys));
  Apukortti::Näytä(Apukortti::Sanasta(Nykyinen_sana()));
}

void Monivalinta::OL_Lausu_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Lausu, Button, X, Y) || !Kysymykset_valmiina) return;
  const KysymysTietue& q = Nykyinen();
  if (Tila == 1) {
    SOUNDS::Soita_ääni(true, q.Lauseäänet[0], 1);
  } else if (Tila == 3) {
    // In mode 3 the question's own sound is played, but not while the photo is visible.
    if (!Vihjevalokuva.Visible()) SOUNDS::Soita_ääni(true, q.Äänet[0], 1);
  } else {
    // Clamping keeps the index inside the drawn order. A nonzero Lisäääni wins in both remaining
    // modes here, whereas Soita_vaihtoehto uses it in mode 2 only.
    const int t = Vaihtoehtojärjestys[std::size_t(std::clamp(Valittu, 0, int(Vaihtoehtojärjestys.size()) - 1))];
    const std::int16_t lisä = Tietue(q.Sanat[std::size_t(t)]).Lisäääni;
    SOUNDS::Soita_ääni(true, lisä != 0 ? lisä : q.Äänet[std::size_t(t)], 1);
  }
}

void Monivalinta::OL_Sanakirja_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Sanakirja, Button, X, Y) || !Kysymykset_valmiina) return;
  // A running recording is switched before the dictionary opens; the flag is read again afterwards
  // because it may have changed meanwhile.
  if (mSounds::Äänitys_käynnissä != 0) SCREENS::Vaihda_äänitys(*this);
  Sanakirja::Avaa(Nykyinen_sana(), 2);
  // A recording left running by the dictionary's own button goes on from here.
  if (mSounds::Äänitys_käynnissä != 0) SCREENS::Vaihda_äänitys(*this);
}

void Monivalinta::LK_Kaiutin_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(LK_Kaiutin, Button, X, Y) || !Kysymykset_valmiina) return;
  // The sound belongs to the first word's record, the same one whose sentences Aseta_lausepalkki
  // shows.
  SOUNDS::Soita_ääni(true, Tietue(Nykyinen().Sanat[0]).Lauseääni, 1);
}
