/*
 * Translates the phase the program is in into button states, faces and texts in the shared table,
 * which the bar painters read later. A preset is a fixed sequence of the small per-button methods,
 * and where two calls write the same field the last one wins. Methods that enable under a
 * condition write nothing when refused, so the outcome of a preset also depends on what the table
 * held before it. Changing a face does not touch the state, and the reverse. Only Redraw, and
 * Piirrä through it, puts anything on the screen.
 */
#include "engine/toolbar/bars/cPalkkiTila.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"

namespace {

using mVxPalkkiKoodi::Painiketaulu;
namespace tila = Painiketila;

// Button numbers count from 1, as the table's set-up fills them: 1 to 12 here and 1 to 4 on the
// info strip. The returned reference writes straight into the shared table.
PainikeTietue& Painike(int n) { return Painiketaulu.Painikkeet[n]; }
PainikeTietue& Infopainike(int n) { return Painiketaulu.Infopainikkeet[n]; }

// A refusal keeps Tila instead of writing Pois: after Tyhjä the button stays off, but one that was
// Normaali stays Normaali.
void Aseta_tila(PainikeTietue& kohta, bool sallittu) {
  if (sallittu) kohta.Tila = tila::Normaali;
}

void Aseta_tekstit(PainikeTietue& kohta, int vihje, int info) {
  kohta.Vihjeteksti = mViestit::Hae_viesti(vihje);
  kohta.Infoteksti = mViestit::Hae_viesti(info);
}

// Both switches must agree. The pupil's own one counts as on only at exactly 1, the ini value at
// anything but 0.
bool Äänet_sallittu() {
  return mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä == 1 && mAsetukset::IniAsetukset.Ääni != 0;
}
// The device flag is negative: 0 means that a recording device exists.
bool Äänitys_sallittu() { return Äänet_sallittu() && mSounds::Ei_äänityslaitetta == 0; }
bool Testitilassa() { return mAsetukset::Tuotevakiot.Testitila != 0; }

// Lindro's speed game keeps the dictionary and the caption items off
// while it runs under the menu preset.
bool Nopeuspeli_aktiivinen() {
  // With no active form the null test answers false before the name is read.
  const platform::Form* aktiivinen = platform::forms::activeForm();
  return aktiivinen && aktiivinen->Name() == QStringLiteral("frmNopeuspeli");
}

}  // namespace

// Button 1, the help screen, report and manual are switched on unconditionally; dictionary,
// textbook and settings only if their ini values allow it, so they rely on the state left before.
void cPalkkiTila::Päävalikko() {
  const bool lindro = mTuote::On_lindro();
  auto& otsikko = Painiketaulu.Otsikkokohdat;
  otsikko[1].Tila = tila::Normaali;
  otsikko[2].Tila = tila::Normaali;
  if (lindro) {
    // Lindro's strip buttons are switched off here because its path returns before the lines that
    // would enable them.
    Painike(3).Tila = tila::Pois;
    Infopainike(1).Tila = tila::Pois;
    Infopainike(2).Tila = tila::Pois;
    Infopainike(4).Tila = tila::Pois;
  } else {
    Painiketaulu.Infokohteet[Infokohde::Pistemittari].Tila = tila::Pois;
  }
  Aseta_tekstit(otsikko[3], 67, 68);
  // Button 1 leads back with texts 35 and 36 when log-in is on. Without log-in it quits and
  // carries 67 and 68, the same texts as caption item 3.
  if (mAsetukset::IniAsetukset.Kirjautuminen != 0) {
    Painike(1).Kasvo = Kasvo::Takaisin;
    Aseta_tekstit(Painike(1), 35, 36);
    Palaa_Palaa();
  } else {
    Painike(1).Kasvo = Kasvo::Lopetus;
    Aseta_tekstit(Painike(1), 67, 68);
    Palaa_Poistu();
  }
  Palaa_Enable();
  NäytönOhje_Enable();
  if (!lindro) Tarmelo_Enable();
  Sanakirja_Enable();
  Apuohje_Disable();
  Kuuntelu_Disable();
  Rec_Disable();
  Play_Disable();
  Tulostus_Disable();
  Raportti_Enable();
  Asetukset_Enable();
  Ohjekirja_Enable();
  if (lindro) {
    // This has to follow the enabling of the dictionary and the caption items above; placed
    // earlier, it would be overwritten.
    if (Nopeuspeli_aktiivinen()) {
      Sanakirja_Disable();
      otsikko[1].Tila = tila::Pois;
      otsikko[2].Tila = tila::Pois;
    }
    return;
  }
  Erikoismerkit_Enable();
  // The practice/test button shows its mode through Tila itself, so it gets Harjoitus or Testi
  // here and not Normaali.
  if (Testitilassa()) Harjoitus_Testi();
  else Harjoitus_harjoitus();
  Harjoitus_PrevNext_Enable();
}

// Caption items 1 and 2 go off and the gauge comes on in both modes; test mode then decides which
// aids remain.
void cPalkkiTila::Harjoitus() {
  const bool lindro = mTuote::On_lindro();
  auto& otsikko = Painiketaulu.Otsikkokohdat;
  otsikko[1].Tila = tila::Pois;
  otsikko[2].Tila = tila::Pois;
  Painiketaulu.Infokohteet[Infokohde::Pistemittari].Tila = tila::Normaali;
  Aseta_tekstit(otsikko[3], 35, 36);
  Painike(1).Kasvo = Kasvo::Takaisin;
  Aseta_tekstit(Painike(1), 35, 36);
  if (lindro) Painike(3).Tila = tila::Pois;
  Palaa_Palaa();
  Palaa_Enable();
  NäytönOhje_Enable();
  if (!Testitilassa()) {
    if (!lindro) Tarmelo_Enable();
    Sanakirja_Enable();
    Apuohje_Enable();
    Kuuntelu_Enable();
    Rec_Enable();
    // The face is reset even if Rec_Enable was refused, so a stop face left by an earlier
    // recording does not carry over into this exercise. Play_Play does the same for button 8.
    Rec_Rec();
    Play_Enable();
    Play_Play();
    if (lindro) {
      Tulostus_Disable();
      Raportti_Disable();
      Asetukset_Disable();
    } else {
      Tulostus_Enable();
      Raportti_Enable();
      Asetukset_Enable();
    }
  } else {
    // The aids are switched off explicitly, since skipping their enables would leave them on after
    // a menu that had them on.
    if (!lindro) Tarmelo_Disable();
    Sanakirja_Disable();
    Apuohje_Disable();
    Kuuntelu_Disable();
    Rec_Disable();
    Play_Disable();
    // Unlike the practice branch, this one does not ask for the product, so Lindro too gets its
    // report button and, if Tulostus_Enable allows it, printing.
    Tulostus_Enable();
    Raportti_Enable();
    Asetukset_Disable();
  }
  Ohjekirja_Enable();
  Erikoismerkit_Enable();
  if (!Testitilassa()) Harjoitus_harjoitus();
  else Harjoitus_Testi();
  // Overwrites the mode written just above, as both calls set Tila of strip button 2. The button
  // therefore ends as Pois during an exercise; in the opposite order it would end as Harjoitus or
  // Testi.
  Harjoitus_Disable();
  Harjoitus_PrevNext_Disable();
}

// Leaves button 1 as the one usable bar button, with the back face. Its texts and the caption
// items are not written and stay as the previous preset left them.
void cPalkkiTila::Palaute() {
  Painiketaulu.Infokohteet[Infokohde::Pistemittari].Tila = tila::Pois;
  Palaa_Palaa();
  Palaa_Enable();
  NäytönOhje_Disable();
  if (!mTuote::On_lindro()) Tarmelo_Disable();
  Sanakirja_Disable();
  Apuohje_Disable();
  Kuuntelu_Disable();
  Rec_Disable();
  Play_Disable();
  Tulostus_Disable();
  Raportti_Disable();
  Asetukset_Disable();
  Ohjekirja_Disable();
  Erikoismerkit_Disable();
  Harjoitus_Disable();
  Harjoitus_PrevNext_Disable();
}

// Palaute enables button 1, so the disable must come after it. The button also ends with the back
// face, even if it showed quit before.
void cPalkkiTila::Tyhjä() {
  Palaute();
  Palaa_Disable();
}

void cPalkkiTila::Palaa_Palaa() { Painike(1).Kasvo = Kasvo::Takaisin; }
void cPalkkiTila::Palaa_Poistu() { Painike(1).Kasvo = Kasvo::Lopetus; }
void cPalkkiTila::Palaa_Disable() { Painike(1).Tila = tila::Pois; }
void cPalkkiTila::Palaa_Enable() { Painike(1).Tila = tila::Normaali; }
void cPalkkiTila::NäytönOhje_Disable() { Painike(2).Tila = tila::Pois; }
void cPalkkiTila::NäytönOhje_Enable() { Painike(2).Tila = tila::Normaali; }
void cPalkkiTila::Tarmelo_Disable() { Painike(3).Tila = tila::Pois; }
void cPalkkiTila::Tarmelo_Enable() { Aseta_tila(Painike(3), mAsetukset::IniAsetukset.Tarmelo != 0); }
void cPalkkiTila::Sanakirja_Disable() { Painike(4).Tila = tila::Pois; }
void cPalkkiTila::Sanakirja_Enable() { Aseta_tila(Painike(4), mAsetukset::IniAsetukset.Sanakirja != 0); }
void cPalkkiTila::Apuohje_Disable() { Painike(5).Tila = tila::Pois; }
void cPalkkiTila::Apuohje_Enable() { Aseta_tila(Painike(5), mAsetukset::IniAsetukset.Apunäyttö != 0); }
void cPalkkiTila::Kuuntelu_Disable() { Painike(6).Tila = tila::Pois; }
// Has three outcomes: with sound not allowed the state is kept, with sound but no playback device
// it becomes Pois, otherwise Normaali. So this enable, unlike those through Aseta_tila, can also
// switch its button off.
void cPalkkiTila::Kuuntelu_Enable() {
  if (Äänet_sallittu()) Painike(6).Tila = mSounds::Ei_toistolaitetta != 0 ? tila::Pois : tila::Normaali;
}
void cPalkkiTila::Rec_Rec() { Painike(7).Kasvo = Kasvo::Nauhoitus; }
void cPalkkiTila::Rec_Stop() { Painike(7).Kasvo = Kasvo::Pysäytys; }
void cPalkkiTila::Rec_Disable() { Painike(7).Tila = tila::Pois; }
void cPalkkiTila::Rec_Enable() { Aseta_tila(Painike(7), Äänitys_sallittu()); }
void cPalkkiTila::Play_Play() { Painike(8).Kasvo = Kasvo::Toisto; }
void cPalkkiTila::Play_Stop() { Painike(8).Kasvo = Kasvo::Pysäytys; }
void cPalkkiTila::Play_Disable() { Painike(8).Tila = tila::Pois; }
// Asks for the recording device, not the playback device, because the button plays the pupil's own
// recording.
void cPalkkiTila::Play_Enable() { Aseta_tila(Painike(8), Äänitys_sallittu()); }
void cPalkkiTila::Tulostus_Disable() { Painike(9).Tila = tila::Pois; }
void cPalkkiTila::Tulostus_Enable() {
  // Both must hold: with the setting on but Harjoituksen_lähde at 2, the button keeps its earlier
  // state.
  Aseta_tila(Painike(9), mAsetukset::IniAsetukset.Tulostus != 0 && mHarjoitukset::Harjoituksen_lähde == 1);
}
void cPalkkiTila::Raportti_Disable() { Painike(10).Tila = tila::Pois; }
void cPalkkiTila::Raportti_Enable() { Painike(10).Tila = tila::Normaali; }
void cPalkkiTila::Asetukset_Disable() { Painike(11).Tila = tila::Pois; }
void cPalkkiTila::Asetukset_Enable() { Aseta_tila(Painike(11), mAsetukset::IniAsetukset.Asetusnäyttö != 0); }
void cPalkkiTila::Ohjekirja_Disable() { Painike(12).Tila = tila::Pois; }
void cPalkkiTila::Ohjekirja_Enable() { Painike(12).Tila = tila::Normaali; }
void cPalkkiTila::Erikoismerkit_Disable() { Infopainike(1).Tila = tila::Pois; }
void cPalkkiTila::Erikoismerkit_Enable() { Infopainike(1).Tila = tila::Normaali; }
// This and the next three methods share one field, so mode and availability exclude each other:
// after Harjoitus_Disable the mode is no longer in the table.
void cPalkkiTila::Harjoitus_harjoitus() { Infopainike(2).Tila = tila::Harjoitus; }
void cPalkkiTila::Harjoitus_Testi() { Infopainike(2).Tila = tila::Testi; }
void cPalkkiTila::Harjoitus_Disable() { Infopainike(2).Tila = tila::Pois; }
void cPalkkiTila::Harjoitus_Enable() { Infopainike(2).Tila = tila::Normaali; }
void cPalkkiTila::Harjoitus_PrevNext_Disable() {
  Infopainike(3).Tila = tila::Pois;
  Infopainike(4).Tila = tila::Pois;
}
void cPalkkiTila::Harjoitus_PrevNext_Enable() {
  Infopainike(3).Tila = tila::Normaali;
  Infopainike(4).Tila = tila::Normaali;
}

void cPalkkiTila::Redraw(Palkki_ikkuna* pformi) {
  // Callers may pass the active exercise window without checking that there is one; the
  // recording's end does so.
  if (!pformi) return;
  mVxPalkkiKoodi::Piirrä_painikepalkki(*pformi);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*pformi);
}

void cPalkkiTila::Piirrä(Palkki_ikkuna* pformi) { Redraw(pformi); }

// The class has no fields; what it changes lives in Painiketaulu, so this object carries no state
// of its own.
cPalkkiTila& PalkkiTila() {
  static cPalkkiTila tila;
  return tila;
}
