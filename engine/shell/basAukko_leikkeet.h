#pragma once
// The clip player: clip files of many segments found through their clip
// indexes, played by range on the helper window's player control, or, when
// the control cannot open the file, through the sound queue from the same
// file read as a sound package.
#include "engine/shell/basAukko_leikehakemisto.h"
#include "engine/shell/mSounds_laitteet.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace basAukko {

// MCI command texts; empty until Alusta_MCI_komennot runs.
inline QString MCI_soita, MCI_soita_väli, MCI_tauko, MCI_pysäytä, MCI_tila_soi, MCI_tila_pysäytetty,
    MCI_tila_tauko;
void Alusta_MCI_komennot();

// Clip kinds: 1 texts, 2 gaps, 3 background, 4 instructions, 5 words,
// 6 sentences, 7 and 8 the "pal" files, 9 the disc's own clip file.
// Lindro: 0 texts, 1 gaps, 2 and 3 texts, 4 words, 5 sentences, 6 "pal".
constexpr int Rivejä = 17;   // rows 0..16 of the name table
constexpr int Sarjoja = 21;  // exercise sets 0..20

// The clip-file name (without extension) of a kind; the row chosen is left
// in `rivi`. laji -1: `rivi` names the row; 1..9: by the current level;
// anything else leaves `rivi` as it was. An unknown row gives an empty name.
QString Äänitiedoston_nimi(std::int32_t& rivi, std::int32_t laji);

// The folder where clip files were last found ("\" at the end).
inline QString Nykyinen_äänikansio;

// Clip indexes by (row, set); rows 12..15 always under set 1.
inline std::vector<Leikehakemisto> Leikehakemistot;
Leikehakemisto& Leikehakemisto_kohta(int rivi, int sarja);

// Reads a clip index (name inside the current sound folder, found through
// the media locator when not there); `nimi` becomes the full path tried.
bool Lue_in2_tiedosto(QString& nimi, Leikehakemisto& tietue);
// Loads the clip indexes still missing for a set.
void Lue_leikehakemisto(std::int16_t sarja);
// The clip index of the gap clips of the current set and level holds
// segments; one not read yet is read from the current sound folder, never
// looked for elsewhere.
bool Aukkoleikkeitä();
// True when the player control holds the clip file of the kind.
bool Avaa_äänitiedosto(std::int32_t laji);
// Pelvio3: the segment command "play from alku to loppu". Lindro keeps the
// two numbers in Soiton_alku and Soiton_loppu instead and gives no text.
QString Muodosta_soittokomento(std::int32_t alku, std::int32_t loppu);
// Plays a segment on the player: Pelvio3 sends the command text, Lindro sets
// From and To from the stored texts and sends "Stop", "Seek" and "Play".
void Soita_väli(mSounds::Leikesoitin& soitin, std::int32_t alku, std::int32_t loppu);

// Lindro: the start and end of the last segment play (decimal texts), and
// whether the player holds the clip file of the last request ("True" or
// "False"); the stop and the queue timer look at both.
inline QString Soiton_alku, Soiton_loppu;
inline QString Leiketiedosto_soittimessa = QStringLiteral("False");
// The player's status as MCI_tila_soi and MCI_tila_tauko name it: the mode
// word, in Lindro the mode number as text.
QString Soittimen_tila(const mSounds::Leikesoitin& soitin);
// Lindro: the player holds the clip file and has not reached the stored end.
bool Soittaa_yhä(const mSounds::Leikesoitin& soitin);
// Lindro: the length in milliseconds of the segment last sent to the player
// (Soiton_loppu - Soiton_alku; 0 before any).
inline std::int32_t Leikkeen_kesto() { return std::max(0, Soiton_loppu.toInt() - Soiton_alku.toInt()); }

// Plays a clip id in mode tapa (-2 one segment, -1 to the end of the
// exercise's range, N up to the segment whose id is N). Returns the length of
// the one segment started in mode -2, otherwise 0. `tunnus` may move on to
// the segment actually started.
std::int32_t Soita_leike(mSounds::Leikesoitin& soitin, QString& tunnus, std::int32_t tapa, std::int32_t laji,
                         std::int32_t korvattava);

// Program-wide state back to the values before start-up (tests).
void Nollaa_leikkeet();

}  // namespace basAukko
