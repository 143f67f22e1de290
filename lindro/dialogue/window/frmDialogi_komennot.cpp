// The dialogue window's toolbar methods, listen buttons and status line.
#include "lindro/dialogue/window/frmDialogi.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"

using namespace Qt::StringLiterals;
namespace palvelut = Harjoitusikkunan_palvelut;

// Passes the toolbar's and listen buttons' commands on to the model Peli and to the services in
// Harjoitusikkunan_palvelut, which are called only when set. Most commands that concern a task
// line return at once when Tehtävärivejä is 0, as after a failed load. Leaving works in either
// case.
void frmDialogi::AsetaINFO() {
  if (!palvelut::Muodosta_tilarivi) return;
  const mYhdistely::Tilarivin_arvot a =
      mYhdistely::Tilarivi(mDialogi::Harjoitusnumero, Peli.Oikeat, Peli.Väärät, mHarjoitukset::Nykyinen_otsikko);
  palvelut::Muodosta_tilarivi(*this, a.Tulos, a.Paras_tulos, a.Oikein, a.Väärin, a.Aihe);
}

// The timer stops before the model, so no tick reaches a run that has ended; Päätä_harjoitus comes
// last.
void frmDialogi::ppPalaa() {
  taimeri.setEnabled(false);
  Peli.Lopeta();
  mSounds::Lopetuskello().Aseta_Enabled(false);
  Päätä_harjoitus();
}

// The page's data is read before it is shown, and the model is told only afterwards.
void frmDialogi::ppApunäyttö() {
  if (Peli.Tehtävärivejä == 0) return;
  const Dialogimalli::Apusivu a = Peli.ppApunäyttö_tiedot();
  Apusivun_tiedot tiedot;
  tiedot.Ratkaisu = a.Ratkaisu;
  tiedot.Ratkaisun_ääni = a.Ääni;
  tiedot.Kysymys = a.Kysymys;
  tiedot.Suomennos = a.Suomennos;
  if (palvelut::Näytä_apusivu) palvelut::Näytä_apusivu(tiedot);
  Peli.Apusivu_näytetty();
  if (Peli.Alityyppi == 1) Focus_vastaukseen();
}

// The dictionary opens even without task lines; only the model's notice depends on them.
void frmDialogi::ppSanakirja() {
  if (palvelut::Avaa_sanakirja) palvelut::Avaa_sanakirja(QString(), 2, 0, QString(), QString());
  if (Peli.Tehtävärivejä != 0) Peli.Sanakirja_näytetty();
}

void frmDialogi::ppKuuntelu() {
  if (Peli.Tehtävärivejä == 0) return;
  Focus_vastaukseen();
  Peli.ppKuuntelu();
}

void frmDialogi::KuunteluNäppäin_Click() {
  if (Peli.Tehtävärivejä == 0) return;
  Focus_vastaukseen();
  Peli.Kuuntelunäppäin();
}

void frmDialogi::KuunteluNäppäin_MouseMove() {
  // Sub-kind 2 has no message, so an empty text is passed.
  const std::int32_t viesti = Peli.Alityyppi == 1   ? Dialogiviestit::Kuuntele1_info
                              : Peli.Alityyppi == 3 ? Dialogiviestit::Kuuntele3_info
                                                    : 0;
  mVxPalkkiKoodi::Näytä_infoteksti(viesti ? u"#c000"_s + mViestit::Hae_viesti(viesti) : QString(), *this);
}
