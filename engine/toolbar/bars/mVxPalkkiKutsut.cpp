#include "engine/toolbar/bars/mVxPalkkiKutsut.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/about/frmTietoja_ohjelmasta.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/settings/frmAsetukset.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "platform/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/forms/helpviewer.h"
#include "platform/runtime/messagebox.h"


namespace mVxPalkkiKutsut {

namespace {

namespace msgbox = platform::msgbox;

// Every toolbar button looks disabled while a modal window is open over
// the bars; the preset of the program's state returns when it closes.
template <class Näyttö>
void Modaalisena(const Näyttö& näytä) {
  PalkkiTila().Tyhjä();
  PalkkiTila().Piirrä(Aktiivinen_harjoitusformi());
  struct Palautus {
    ~Palautus() { Palauta_tila(true); }
  } palautus;
  näytä();
}

const QString Tilan_otsikko = QStringLiteral("Harjoitus-/testitila");

}  // namespace

void Palauta_tila(bool piirrä) {
  if (Harjoitus_käynnissä) PalkkiTila().Harjoitus();
  else PalkkiTila().Päävalikko();
  if (piirrä) PalkkiTila().Piirrä(Aktiivinen_harjoitusformi());
}

void Näytä_näytön_ohje() { Modaalisena(Palkin_palvelut::Näytä_näytön_ohje); }

void Aloita_oma_äänitys() {
  // A failed start has shown its own warning; the stop face comes all the
  // same, and the next press only returns the record face.
  mSounds::Tarkista_äänitys();
  PalkkiTila().Rec_Stop();
}

void Lopeta_oma_äänitys() {
  mSounds::Pysäytä_äänitys();
  PalkkiTila().Rec_Rec();
}

void Kuuntele_oma_äänitys() { mSounds::Kuuntele_äänitys(); }

void Pysäytä_kuuntelu() {}

void Näytä_raportti() {
  if (mTuote::On_lindro()) Modaalisena(Palkin_palvelut::Näytä_diplomi);
  else Modaalisena(Palkin_palvelut::Luo_raportti);
}

void Avaa_asetukset() {
  if (mTuote::On_lindro()) {
    Modaalisena(Palkin_palvelut::Näytä_ohjelmainfo);
    return;
  }
  Modaalisena([] {
    if (Palkin_palvelut::Näytä_asetukset) Palkin_palvelut::Näytä_asetukset();
    else platform::forms::Load<frmAsetukset>().Show(1);
  });
}

void Avaa_ohjekirja() {
  const QString ohjekirja = mAsetukset::Tuotevakiot.Ohjelmakansio +
                            (mTuote::On_lindro() ? QStringLiteral("lindro.hlp") : QStringLiteral("pelvio.hlp"));
  // A pupil cannot mend a missing file: the box says only that this
  // installation has no manual.
  const auto puuttuu = [] {
    platform::MsgBox(QStringLiteral("Tähän asennukseen ei kuulu ohjekirjaa."), msgbox::Information,
                     QStringLiteral("Ohjekirja"));
  };
  if (!platform::fileExists(ohjekirja)) {
    puuttuu();
    return;
  }
  const QString tiedosto = platform::resolvePath(ohjekirja);
  if (Palkin_palvelut::Avaa_ohjetiedosto) {
    Palkin_palvelut::Avaa_ohjetiedosto(tiedosto);
    return;
  }
  // The manual is a text or HTML file; the program's own help window shows
  // it beside the program, as Windows Help did.
  if (!platform::showHelpFile(tiedosto)) puuttuu();
}

void Näytä_erikoismerkit() {
  const QString& rv = mMain::Rivinvaihto;
  const QString teksti = QStringLiteral("Aksenttimerkit saa painamalla ensin haluttua aksentti-näppäintä") + rv +
                         QStringLiteral("ja sen jälkeen kirjainta, johon aksentti halutaan.") + rv + rv +
                         QStringLiteral("Esim. sanaa kafé kirjoitettaessa é-kirjain saadaan painamalla ensin "
                                        "askelpalauttimen") +
                         rv + QStringLiteral("vasemmalla puolella olevaa aksenttinäppäintä ja sen jälkeen painamalla e-näppäintä.");
  Modaalisena([&teksti] { platform::MsgBox(teksti, msgbox::Information, QStringLiteral("Erikoismerkit")); });
}

void Harjoitustilaan() {
  mAsetukset::Tuotevakiot.Testitila = 0;
  platform::MsgBox(QStringLiteral("Olet nyt ohjelman harjoitustilassa, apukeinojen käyttö harjoituksissa on taas mahdollista."),
                   msgbox::Information, Tilan_otsikko);
}

void Testitilaan() {
  mAsetukset::Tuotevakiot.Testitila = -1;
  platform::MsgBox(QStringLiteral("Olet nyt ohjelman testitilassa, apukeinojen käyttö harjoituksissa ei ole mahdollista."),
                   msgbox::Information, Tilan_otsikko);
}

void Näytä_tietoja_ohjelmasta() {
  PalkkiTila().Tyhjä();
  struct Palautus {
    ~Palautus() { Palauta_tila(false); }
  } palautus;
  platform::forms::Load<frmTietoja_ohjelmasta>().Show(1);
}

void Nollaa() { Harjoitus_käynnissä = false; }

}  // namespace mVxPalkkiKutsut
