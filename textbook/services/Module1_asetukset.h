#pragma once
// The settings file "OrviXj.ini" and the folders it names: read once at
// start, before the command line, and kept for the run. Every folder ends
// with "\".
#include "engine/shell/mAsetukset.h"

#include <QString>
#include <array>

// The book files and folders of one language edition.
struct KieliTiedostotTietue {
  QString Koppitiedosto;    // texts folder + "index" + ending
  QString Kohdetiedosto;    // texts folder + "target" + ending
  QString Hakutiedosto;     // texts folder + "search" + ending
  QString JVpaketti;        // "bjv" + ending, no folder
  QString WPpaketti;        // "bwp" + ending, no folder
  QString Pykälätiedosto;   // texts folder + "text" + ending
  QString Tietotiedosto;    // texts folder + "info" + ending
  QString Äänipakettinimi;  // "bsound" + ending, no folder
  QString Kuvakansio;
  QString Äänikansio;
  QString Tekstikansio;
};

namespace Module1 {

inline QString Ohjelmapolku;
// The current edition; "Ruotsi" after the settings are read.
inline QString Kieli;
inline bool Äänilaite = false;
inline QString Olemuspolku;
// The users folder: the pupil records of the family and the language folders
// of the reader data. The shared pupil-record procedures (engine/login) read
// the users folder from mAsetukset::Kansiot.Users, so this is that value.
inline QString& Käyttäjäpolku = mAsetukset::Kansiot.Users;
// The users folder exists and passed the write test; reader data are saved
// only then.
inline bool TallennusSallittu = false;
inline bool OhitaKirjautuminen = false;
// Set by the start before the settings are read.
inline QString Asetustiedosto;
inline bool AjetaanCDltä = false;
inline QString CDpolku;
// In the order of Painokset::Kaikki.
inline std::array<KieliTiedostotTietue, 6> KieliTiedostot;

// The current edition's record; nullptr when Kieli names none.
const KieliTiedostotTietue* Nykyiset_tiedostot();

// "OrviXj.ini", then "Extra.ini" (basExtraIni), then the users folder is made
// and tested. hiljainen: started with a command line; no question is asked
// and a users folder that cannot be made or written leaves saving off.
void Lue_asetukset(bool hiljainen);
// A new file is made in the folder and deleted again. A full disk passes:
// its saves then fail where the user is asked to try again, the same way
// whether the disk was full at the start or filled during the run.
bool Testaa_kirjoitus(const QString& kansio);

// The module's program-wide state (settings, book files, tabs) back to the
// values before start-up (tests).
void Nollaa();

}  // namespace Module1
