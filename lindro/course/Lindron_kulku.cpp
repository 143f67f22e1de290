#include "lindro/course/Lindron_kulku.h"

#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "lindro/course/Kurssihakemisto.h"
#include "lindro/course/Kurssitiedostot.h"
#include "lindro/course/frmPäävalikko.h"
#include "lindro/course/frmRaportti.h"
#include "lindro/course/frmOhjelmaInfo.h"
#include "lindro/course/mApu_näytön_ohje.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "platform/forms/forms.h"
#include "platform/forms/helpviewer.h"
#include "platform/runtime/messagebox.h"

namespace Lindro {

cMemoryPic& Paitakuva() {
  static cMemoryPic kuva;
  return kuva;
}

void Lataa_paitakuva() {
  mKuvaPaketti::Lataa_kuva_paketista(Paitakuva(), mAsetukset::Kansiot.Kuvat + QStringLiteral("paitau.kiz"), 1, QString(),
                                     mKuvaPaketti::tila::Jpeg);
  mMain::Lisää_lopetusvaihe([](const QString&) { Paitakuva().EraseToSize(0, 0); });
}

void Kytke_kulkuun() {
  auto& v = mMain::Vaiheet;
  v.Lataa_paitakuva = Lataa_paitakuva;
  v.Lue_kurssihakemisto = mValikkoMain::Lue_kurssihakemisto;
  v.Lue_leikeindeksi = [] {
    // A course that plays single clip files has no clip index; the splash
    // reads the indexes only when the course has them, so that it never
    // stops on the disc prompt (a clip that needs one still asks for it).
    std::int32_t rivi = 4;
    QString nimi = mAsetukset::Lisää_kenoviiva(mAsetukset::Kansiot.Aanet) + basAukko::Äänitiedoston_nimi(rivi, -1) +
                   QStringLiteral(".in2");
    if (mYleinen::Onko_olemassa(nimi, 1)) basAukko::Lue_leikehakemisto(mHarjoitukset::Nykyinen_sarja);
  };
  v.Alusta_taustakuvat = mKuvaKäsittely::Lue_kuvanimet;
  v.Lue_harjoitustyypit = [](const QString& polku) {
    mValikkoMain::Harjoitustyyppilistan_polku = polku;
    mValikkoMain::Lue_harjoitustyypit(polku);
  };
  v.Alusta_painikepalkki = [] {
    mVxPalkkiKoodi::Alusta_painikepalkki();
    PalkkiTila().Tyhjä();
    PalkkiTila().Päävalikko();
  };
  v.Näytä_päävalikko = [] {
    // The pupil's own course, when the results name one the index has (the
    // login window's class is a grade, not a course); else the first, as at
    // the start, whatever the pupil before her picked.
    const std::int32_t luokka = mYleisetTolp::Oppilastulokset.Luokka;
    const bool oma = luokka >= 1 && luokka <= mValikkoMain::Kurssien_määrä &&
                     mValikkoMain::Kurssit[static_cast<std::size_t>(luokka)].Jaksoja > 0;
    mYleinen::Nykyinen_luokka = oma ? static_cast<std::int16_t>(luokka) : std::int16_t{1};
    mVxPalkkiKoodi::Otsikkoteksti = mValikkoMain::Valikon_otsikko;
    platform::forms::Load<frmPäävalikko>().Show();
  };
  v.Sulje_päävalikko = [] { platform::forms::Unload<frmPäävalikko>(); };
  mValikkoMain::Lue_kirjasarjan_harjoitus = [](std::int16_t) {
    return mHarjoitukset::Lue_kirjasarjan_harjoitus(mAsetukset::IniAsetukset.Kirjasarja);
  };
  // Lindro's report button gives the diploma.
  Palkin_palvelut::Näytä_diplomi = mHarjoitukset::Näytä_diplomi;
  Palkin_palvelut::Näytä_ohjelmainfo = [] { platform::forms::Load<frmOhjelmaInfo>().Show(1); };
  Palkin_palvelut::Näytä_näytön_ohje = mApu::Näytä_näytön_ohje;
  // The manual opens in the program's own help window.
  Palkin_palvelut::Avaa_ohjetiedosto = [](const QString& tiedosto) { platform::showHelpFile(tiedosto); };
  namespace p = Pisteytyksen_palvelut;
  // From the menu on, the course is the one the menu shows.
  p::Nykyinen_luokka = [] { return static_cast<std::int32_t>(mYleinen::Nykyinen_luokka); };
  p::Nykyisen_jakson_numero = [] { return mValikkoMain::Jakson_numero(mYleinen::Nykyinen_jakso); };
  p::Jakson_harjoitus = [](std::int16_t k) { return mValikkoMain::Harjoituksen_numero(k); };
}

void Ilmoita_puuttuvat_ikkunat() {
  for (std::int16_t t = 1; t < static_cast<std::int16_t>(mValikkoMain::Harjoitusikkunat.size()); ++t) {
    if (mValikkoMain::Harjoitusikkunat[static_cast<std::size_t>(t)]) continue;
    mValikkoMain::Rekisteröi_harjoitusikkuna(t, [](const HarjoitusKohtaTietue& kohta) {
      platform::MsgBox(QStringLiteral("Harjoitus \"") + kohta.Otsikko +
                           QStringLiteral("\" ei ole vielä käytettävissä tässä ohjelmaversiossa."),
                       platform::msgbox::OkOnly | platform::msgbox::Information, QStringLiteral("Ilmoitus"));
    });
  }
}

}  // namespace Lindro
