// The end and the stop of an exercise, and the small services of the
// crossword and word-hunt windows.
#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Ohjeformi.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/SOUNDS.h"

#include "engine/shell/mSounds.h"
#include "platform/forms/forms.h"
#include "platform/forms/ostimer.h"
#include "platform/runtime/mousepointer.h"

namespace {

bool Nimetty_oppilas() { return !MODULE1::Nykyinen_oppilas.Nimi.trimmed().isEmpty(); }

}  // namespace

// Restarts the tick count before the timer is enabled, so each ending gets its full delay.
void Kehysikkuna::Aloita_lopetus() {
  MODULE1::Kohdevihjeet = 0;
  MODULE1::Lopetuslaskuri = 0;
  MODULE1::Estä_apu(*this);
  Lopetuskello.setEnabled(true);
}

void Kehysikkuna::Lopetuskello_Timer() {
  // The count is compared before it is raised: ticks 1 to 29 see 0 to 28 and return, and the 30th
  // sees 29 and ends the exercise.
  if (MODULE1::Lopetuslaskuri++ != 29) return;
  Lopetuskello.setEnabled(false);
  YLEISET::Lopeta_tehtävä(*this);
}

void Kehysikkuna::Poistu_tehtävästä() {
  // Without a name there is no pupil to save.
  if (Nimetty_oppilas()) MODULE1::Tallenna_oppilas();
  Lopetuskello.setEnabled(false);
  GLOBAL::Pysäytä_tehtävä();
  Hide();
}

namespace YLEISET {

void Lopeta_tehtävä(Kehysikkuna& ikkuna) {
  // A running recording is ended first, even when the action block then stops the rest.
  if (mSounds::Äänitys_käynnissä != 0) {
    SOUNDS::Lopeta_äänitys();
    mSounds::Äänitys_käynnissä = 0;
    ikkuna.Rec_Stop.setPicture(Apuformi::Apu().Ääni_Ikoni(0).Picture());
    platform::DoEvents();
  }
  if (MODULE1::Toiminta_estetty()) return;
  Puhekupla::Näytä(Ohjeformi::Kehuviesti, 1);
  // The answer is taken and cleared at once, so it can't be read as the reply to a later message.
  // Answer 2 leaves the window open and the exercise running.
  const std::int16_t vastaus = MODULE1::Ohjevastaus;
  MODULE1::Ohjevastaus = 0;
  if (vastaus == 2) return;
  if (Nimetty_oppilas()) MODULE1::Tallenna_oppilas();
  GLOBAL::Pysäytä_tehtävä();
  ikkuna.Hide();
  platform::setMousePointer(0);
  for (int i = 0; i < 3; ++i) platform::DoEvents();
}

void Tyhjennä_käydyt_ruudut() {
  Käydyt_ruudut.fill(9999);
  Käytyjä_ruutuja = 0;
}

void Lisää_käyty_ruutu() {
  // Packs both coordinates into one number: {3, 7} becomes 307. The second must stay below 100 to
  // keep squares distinct.
  const auto v = static_cast<std::int16_t>(Nykyinen_ruutu[0] * 100 + Nykyinen_ruutu[1]);
  // 9999 marks a free place, so the search for a duplicate ends at the first one.
  for (std::size_t i = 0; i < Käydyt_ruudut.size() && Käydyt_ruudut[i] != 9999; ++i)
    if (Käydyt_ruudut[i] == v) return;
  // A full list takes no more (no crossword word is that long).
  if (Käytyjä_ruutuja < 0 || Käytyjä_ruutuja >= static_cast<int>(Käydyt_ruudut.size())) return;
  Käydyt_ruudut[Käytyjä_ruutuja++] = v;
}

}  // namespace YLEISET

namespace MODULE1 {

bool Lopeta_ajastin(int ajastin) {
  platform::KillTimer(ajastin);
  return true;
}

void Kutsu_siirtoajastinta(int) {
  if (Siirtoajastimen_kohde) Siirtoajastimen_kohde();
}

}  // namespace MODULE1
