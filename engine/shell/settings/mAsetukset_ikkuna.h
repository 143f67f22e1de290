#pragma once
// What the settings window needs of the rest of the program, and the
// procedures of the settings module that work on the window.
#include "engine/shell/mSounds_laitteet.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace mAsetukset {

// Registered by the subsystems that own them; a missing one is skipped.
struct Asetusikkunan_palvelut {
  // The Nimi of each entry of the menu-background list, from index 1.
  std::function<QStringList()> Taustakuvien_nimet;
  // True while an exercise window is open.
  std::function<bool()> Harjoitus_käynnissä;
  // Repaints the info field of that window's button bar.
  std::function<void(const QString& lomake)> Piirrä_infokenttä;
  // Lays the gap-fill window out again (FrmAukko.Skaalaa_AukkoNäyttö).
  std::function<void()> Skaalaa_AukkoNäyttö;
  // The text control's own about box (the "TX versio" button).
  std::function<void()> Näytä_tekstikontrollin_tiedot;
  // The window's hidden player for the playback tests; null: a clip player
  // of the sound layer.
  std::function<std::unique_ptr<mSounds::Leikesoitin>()> Uusi_soitin;
};
inline Asetusikkunan_palvelut Ikkunan_palvelut;

// True while Näytä_asetukset fills the window.
inline bool Asetukset_täytössä = false;

// Fills every control of the loaded settings window from Käyttäjäasetukset.
void Näytä_asetukset();
// The info fields of the open exercise window and, with no exercise
// running, of the main menu repainted, unless "Näytä tilarivi" is ticked.
void Päivitä_infokentät();

}  // namespace mAsetukset
