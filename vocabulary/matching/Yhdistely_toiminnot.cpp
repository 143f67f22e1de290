// The matching window's own toolbar and sentence-bar actions: help on the
// next unmatched pair, pronunciation, dictionary and sentence sound of the
// sentence bar's word.
#include "vocabulary/matching/Yhdistely.h"

#include "vocabulary/dictionary/Sanakirjan_avaus.h"

#include "vocabulary/frame/FHelp.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"

#include "platform/text/vbnumbers.h"

namespace {

const SanaTietue* Sanastosta(std::int16_t w) {
  return w >= 1 && std::size_t(w) < MODULE1::Sanasto.size() ? &MODULE1::Sanasto[std::size_t(w)] : nullptr;
}

}  // namespace

void Yhdistely::OL_Apua_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Apua, Button, X, Y) || Yhdistetyt == Parien_määrä) return;
  // The next open pair; a row without a pair (a small selection) is no pair.
  const auto avoin = [this](int k) { return Sana(k).Enabled() && Yhdistelysanat[std::size_t(k)].Sananumero != 0; };
  int i = Raahattava;
  for (int askel = 0; askel < 6 && !avoin(i); ++askel) i = (i + 1) % 6;
  if (!avoin(i)) return;
  MODULE1::Vähennä_avusta(
      platform::vb::CInt(-(GLOBAL::Harjoitustila.Tehtäväpisteet * GLOBAL::Perusasetukset.Apuvähennys)), std::int16_t(i));
  Apukortti::Näytä(Apukortti::Sanasta(Yhdistelysanat[std::size_t(i)].Sananumero));
}

void Yhdistely::OL_Lausu_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Lausu, Button, X, Y) || Yhdistetyt == Parien_määrä) return;
  if (const SanaTietue* s = Sanastosta(Lausepalkin_sana)) SOUNDS::Soita_ääni(true, s->Sanaääni, 1);
}

void Yhdistely::OL_Sanakirja_MouseUp(int Button, int, float X, float Y) {
  if (Vapautus_kelpaa(OL_Sanakirja, Button, X, Y)) Sanakirjan_avaus::Avaa(*this, Lausepalkin_sana, 2);
}

void Yhdistely::LK_Kaiutin_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(LK_Kaiutin, Button, X, Y)) return;
  if (const SanaTietue* s = Sanastosta(Lausepalkin_sana)) SOUNDS::Soita_ääni(true, s->Lauseääni, 1);
}
