#pragma once
// Scoring-side tables that the engine shell reads, and the run, result and
// topic-index services of the exercise engine.
#include "engine/scoring/Oppilastulokset.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

struct AihehakemistoTietue {
  QString Avain;   // trimmed
  QString Teksti;
};

namespace mYleisetTolp {

// Exclusion list: one entry a line (leading words that the dictionary
// look-up drops; compared without regard to case).
inline QStringList Poikkeuslista;

// The grammar-topic index, entries from index 0 (entry 0 is empty in a
// loaded index).
inline std::vector<AihehakemistoTietue> Aihehakemisto;

// An auxiliary window (progress report, end feedback, screen help and the
// help pages, dictionary) is open: the others do not open meanwhile.
inline bool Apuikkuna_auki = false;

// A scored run has been set up and not yet ended; its end feedback was shown.
inline bool Harjoitus_aloitettu = false;
inline bool Loppupalaute_näytetty = false;
// The desktop is ending the program (a log-out, a shut-down): a run that
// ends now stores its result without the end feedback no one would read.
inline bool Työpöytä_lopettaa = false;

// Lindro: speed-game plays left per running section number 1..24.
inline std::array<std::int16_t, 25> Pelikerrat{};

// The logged-in user's name and password, as the loaded results hold them.
inline QString Oppilaan_nimi;
inline QString Oppilaan_salasana;

// The default pupil, used with the pupil register off and for a login with
// empty name and password boxes.
inline const QString Oletusoppilas = QStringLiteral("Oletus");
inline const QString Oletussalasana_ilman_rekisteriä;
inline const QString Oletussalasana_tyhjin_tunnuksin;

// A damaged pupil data file (results, reader data) is kept beside the one
// that replaces it under this suffix.
inline const QString Vioittuneen_tarkenne = QStringLiteral(".vioittunut");
// Copies the damaged file's bytes beside it under that suffix, before a
// save replaces it; a copy that cannot be written is passed over.
void Säilytä_vioittunut(const QString& polku);

// The most sub-topics one topic may have.
constexpr int Alaaiheita_enintään = 500;

// Reads the enciphered topic index into Aihehakemisto and the topic table
// mHarjoitukset::Aiheet. A missing file, or a topic with more sub-topics than
// allowed, shows a box titled "Virhe" and ends the program; nothing is
// replaced unless the whole index was good.
void Lue_aihehakemisto(const QString& polku);

// Sets up the score slots of a run of n items; titles[k] is slot k's title
// (missing titles are empty). False for n < 1: nothing is set up then.
bool Alusta_pistepaikat(std::int16_t n, const QStringList& otsikot = {});
bool Harjoitusta_yritettiin();
// Adds to a counter without running past its type's range.
void Lisää_arvoon(std::int16_t& kohde, std::int32_t määrä);
void Lisää_arvoon(std::int32_t& kohde, std::int32_t määrä);

// Ends the current run: feedback, stored result, group averages, reset of
// the current exercise, saving of the pupil data, empty gauge.
void Harjoitus_päättyi();
double Pakkaa_tulos(float tulos);
float Hae_harjoituksen_tulos(std::int16_t numero, std::int16_t osa);
void Laske_keskiarvot();
std::int16_t Ryhmän_numero(const QString& koodi);

void Alusta_oppilastiedot(const QString& nimi, const QString& salasana);
void Korjaa_oppilastiedosto();

inline void Nollaa() {
  Poikkeuslista.clear();
  Aihehakemisto.clear();
  Apuikkuna_auki = false;
  Harjoitus_aloitettu = false;
  Loppupalaute_näytetty = false;
  Työpöytä_lopettaa = false;
  Pelikerrat = {};
  Oppilaan_nimi.clear();
  Oppilaan_salasana.clear();
  Tulokset_levyllä.reset();
}

}  // namespace mYleisetTolp
