// The gap-sentence window's own toolbar and sentence-bar actions, all on
// the active gap: help, pronunciation, instructions, exit, dictionary and
// the sentence sound.
#include "vocabulary/gapfill/FAU.h"
#include "vocabulary/dictionary/Sanakirjan_avaus.h"

#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Ohjeformi.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "platform/text/vbnumbers.h"

namespace a = AUKKO;

namespace {

// Gap numbers run from 1 to Aukkomäärä, so 0 or a number past the end gives null and every caller
// has to test for it. The pointer goes straight into Lauseaukot, not to a copy.
const a::LauseaukkoTietue* Aktiivinen() {
  const int g = a::Aktiivinen_aukko;
  return g >= 1 && g <= a::Aukkomäärä ? &a::Lauseaukot[std::size_t(g)] : nullptr;
}

// The same null covers two cases: no active gap, or a word number outside the vocabulary. Row 0 is
// refused as well, so a gap with Sana 0 has no word.
const SanaTietue* Aukon_sana() {
  const auto* aukko = Aktiivinen();
  if (!aukko || aukko->Sana < 1 || std::size_t(aukko->Sana) >= MODULE1::Sanasto.size()) return nullptr;
  return &MODULE1::Sanasto[std::size_t(aukko->Sana)];
}

}  // namespace

void FAU::OL_Apua_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Apua, Button, X, Y)) return;
  const auto* aukko = Aktiivinen();
  if (!aukko) return;
  // Help on a gap with Ratkaistu 1 is free; otherwise the points go before the card opens. With
  // 1000 points an item and a deduction of 0.40, the amount passed is -400.
  if (aukko->Ratkaistu != 1)
    MODULE1::Vähennä_avusta(
        platform::vb::CInt(-(GLOBAL::Harjoitustila.Tehtäväpisteet * GLOBAL::Perusasetukset.Apuvähennys)),
        a::Aktiivinen_aukko);
  ApukorttiTietue kortti;
  kortti.Vierassana = aukko->Lauseen_vastaus.trimmed();
  // Äänet is a comma-separated list and only its first number is the word's sound: "812,813" gives
  // 812, and an empty list gives 0.
  kortti.Sanaääni = platform::vb::CInt(platform::vb::Val(aukko->Äänet.section(u',', 0, 0)));
  if (const SanaTietue* s = Aukon_sana()) {
    kortti.Vieraslause = MODULE1::Käsittele_tähtimerkit(s->Vieraslause, 0).trimmed();
    kortti.Kuvanumero = s->Kuvanumero;
    kortti.Suomisana = s->Suomisana.trimmed();
    kortti.Suomilause = s->Suomilause.trimmed();
    kortti.Lauseääni = s->Lauseääni;
  }
  // The time spent reading the card does not count towards the recording's
  // limit.
  auto& raja = SOUNDS::Äänitysajastin();
  // The earlier state is kept and put back, so a limit that was not running is not started by
  // opening the card.
  const bool käynnissä = raja.Enabled();
  raja.Aseta_Enabled(false);
  Apukortti::Näytä(kortti);
  raja.Aseta_Enabled(käynnissä);
}

void FAU::OL_Lausu_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Lausu, Button, X, Y)) return;
  // A non-zero Lisäääni takes precedence over the ordinary word sound.
  if (const SanaTietue* s = Aukon_sana()) SOUNDS::Soita_ääni(true, s->Lisäääni != 0 ? s->Lisäääni : s->Sanaääni, 1);
}

void FAU::OL_Ohje_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Ohje, Button, X, Y) || Lopetuskello.Enabled()) return;
  Puhekupla::Näytä(181);
  // Focus goes back to the typing cursor only while typing is under way. Visibility is tested
  // first because a hidden control cannot take the focus.
  if (Kursori.Visible() && a::Kirjoitus_käynnissä == 1) Kursori.SetFocus();
  else if (Pohja.Visible()) Pohja.SetFocus();
}

void FAU::Poistu_tehtävästä() {
  MODULE1::Tehtävä_auki[11] = false;
  // This window's end timer and recording are stopped before it hides.
  Kehysikkuna::Poistu_tehtävästä();
}

void FAU::OL_Sanakirja_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Sanakirja, Button, X, Y)) return;
  if (const auto* aukko = Aktiivinen()) Sanakirjan_avaus::Avaa(*this, aukko->Sana, 1);
}

void FAU::LK_Kaiutin_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(LK_Kaiutin, Button, X, Y)) return;
  if (const SanaTietue* s = Aukon_sana()) SOUNDS::Soita_ääni(true, s->Lauseääni, 1);
}
