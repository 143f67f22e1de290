#pragma once
// Where sound and rule media lie: the two configured folders of their kind,
// then a fixed folder on every CD-ROM drive, then a prompt for the disc.
// CD-ROM drives are the mounted iso9660 and udf volumes; each gets a drive
// letter (from "D") in the path resolver so that "D:\aanet\" names it.
#include <QString>
#include <cstdint>
#include <vector>

namespace basAukko {

// The disc that holds the current set's media; the locator turns 0 into 1.
inline std::int16_t Levynumero = 0;
// True (-1) after the pupil cancelled the disc prompt.
inline std::int16_t Levykysely_peruttu = 0;

// The clip-file list's name in the Data folder (Kielitunnus + Kirjanumero +
// "SNDF.FLL").
QString Leiketiedostolistan_nimi();

// The folder ("\" at the end) holding `nimi`; "Ei!" for a sound file not in
// the clip-file list; empty when the pupil cancelled. sääntö non-zero: a
// rule file.
QString Etsi_mediatiedosto(QString& nimi, std::int16_t& sääntö);
// Element 0 empty, then one drive letter per CD-ROM drive, "A" to "Z".
void Etsi_CD_asemat(std::vector<QString>& asemat);
// True when the root ("D:\") is a CD-ROM drive.
bool Aseman_tyyppi(QString& juuri);

// The mount table read for CD-ROM volumes (default "/proc/self/mounts").
void Aseta_liitostaulu(const QString& polku);

void Nollaa_media();

}  // namespace basAukko
