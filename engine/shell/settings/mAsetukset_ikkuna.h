#pragma once
// What the settings window needs of the rest of the program, and the
// procedures of the settings module that work on the window.
#include "engine/shell/mSounds_laitteet.h"
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace mAsetukset {

// In modules above the settings window; the program's wiring fills them.
struct Asetusikkunan_palvelut {
  // The Nimi of each entry of the menu-background list, from index 1.
  platform::ServicePoint<QStringList()> Taustakuvien_nimet{"mAsetukset::Ikkunan_palvelut.Taustakuvien_nimet",
                                                           platform::RequiredIn{"pelvio3"}};
  // True while an exercise window is open.
  platform::ServicePoint<bool()> Harjoitus_käynnissä{
      "mAsetukset::Ikkunan_palvelut.Harjoitus_käynnissä", platform::RequiredIn{"pelvio3", "lindro"}};
  // Repaints the info field of that window's button bar.
  platform::ServicePoint<void(const QString& lomake)> Piirrä_infokenttä{
      "mAsetukset::Ikkunan_palvelut.Piirrä_infokenttä", platform::RequiredIn{"pelvio3", "lindro"}};
  // Lays the gap-fill window out again (FrmAukko.Skaalaa_AukkoNäyttö); the
  // window sets it while it is loaded.
  platform::ServicePoint<void()> Skaalaa_AukkoNäyttö{"mAsetukset::Ikkunan_palvelut.Skaalaa_AukkoNäyttö",
                                                     platform::Optional{"set while a gap-fill window is loaded"}};
  // The window's hidden player for the playback tests.
  platform::ServicePoint<std::unique_ptr<mSounds::Leikesoitin>()> Uusi_soitin{
      "mAsetukset::Ikkunan_palvelut.Uusi_soitin", platform::Optional{"unset: a clip player of the sound layer"}};

  void Nollaa() {
    Taustakuvien_nimet = nullptr;
    Harjoitus_käynnissä = nullptr;
    Piirrä_infokenttä = nullptr;
    Skaalaa_AukkoNäyttö = nullptr;
    Uusi_soitin = nullptr;
  }
};
inline Asetusikkunan_palvelut Ikkunan_palvelut;

// What the "TX versio" button's box tells of the text control that shows
// the rich texts: what it reads and the toolkit's version.
QString Tekstikontrollin_tiedot();

// True while Näytä_asetukset fills the window.
inline bool Asetukset_täytössä = false;

// Fills every control of the loaded settings window from Käyttäjäasetukset.
void Näytä_asetukset();
// The info fields of the open exercise window and, with no exercise
// running, of the main menu repainted, unless "Näytä tilarivi" is ticked.
void Päivitä_infokentät();

}  // namespace mAsetukset
