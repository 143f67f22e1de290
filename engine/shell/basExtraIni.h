#pragma once
// The optional "Extra.ini" beside the program: silent start, and a data store
// that takes over the pupil-register folder and is marked with "LueMinut.txt".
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

// Program-wide state back to the values before start-up (tests).
void Nollaa();

}  // namespace basExtraIni
