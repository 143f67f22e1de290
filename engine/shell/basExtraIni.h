#pragma once
// The optional "Extra.ini" beside the program: silent start, and a data store
// that takes over the pupil-register folder and is marked with "LueMinut.txt".
// A program installed for reading only takes the user's own data folder as
// its data store when the file names none.
#include <QString>
#include <cstdint>

namespace basExtraIni {

// Silent start: -1 when "SilentLoad" says so, else 0.
inline std::int16_t OhitaKirjautuminen = 0;

// The "SubDirs" values as read (normalised); only SubDirVerkelo is used here,
// the others belong to other programs of the family.
struct AlikansiotTietue {
  QString SubDir16Bit = QStringLiteral("App16Bit\\");
  QString SubDirQOR = QStringLiteral("QOR");
  QString SubDirVerkelo = QStringLiteral("Verkelo\\");
  QString SubDirKirjallisuus = QStringLiteral("Kirjallisuus\\");
};
inline AlikansiotTietue Alikansiot;

// The notice text of "LueMinut.txt", lines joined with CR LF.
QString LueMinut_teksti();

void Lue_ExtraIni();
// One profile value; "unknown" when the key is missing or empty.
QString Lue_arvo(const QString& tiedosto, const QString& osio, const QString& avain);
// Creates every missing level of "X:\..." (through the drive table) or of an
// absolute local path. False when a level cannot be created.
bool Luo_kansio(const QString& polku);
// Writes "LueMinut.txt" into the folder (ending with "\"), replacing any old
// one; false when the folder is missing or cannot be written.
bool Kirjoita_LueMinut(const QString& kansio);

// The data store of a program installed where its user cannot write: the
// user's own data folder (XDG_DATA_HOME, by default ~/.local/share) and
// "orvi\" in it, made for this user alone when missing; empty when the
// system names none or it cannot be made.
QString Käyttäjän_tietovarasto();
// True when the pupils' folder as the settings give it cannot be written
// and neither can the program's own folder: the program is installed for
// reading only, and the pupils' files go into the user's own data store.
// A folder the installation left writable for pupils is kept. Unlike the
// register's write test, asking draws nothing from the program's random
// numbers, so it changes nothing else in the run.
bool Asennettu_vain_luettavaksi(const QString& oppilaskansio, const QString& ohjelmakansio);

// Program-wide state back to the values before start-up (tests).
void Nollaa();

}  // namespace basExtraIni
