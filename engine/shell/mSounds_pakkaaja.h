#pragma once
// Clip files made from single MP3 clips: the sound package (".snd" with its
// "IND" index) and beside it the clip index (".in2") that places every clip
// on the file's decoded time line. Used for test fixtures and by the content
// tool.
#include "engine/shell/basAukko_leikehakemisto.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace mSounds {

struct Pakattava_leike {
  std::int32_t Numero = 0;     // clip number in the package and segment row, from 1
  std::int32_t Tunnus = 0;     // the id the exercises ask for
  std::int32_t Harjoitus = 0;  // exercise whose range holds the segment; 0 none
  QByteArray Mp3;
};

// The clip index of the clips laid back to back in number order: segment row
// n is clip n (rows without a clip are zeros), so a word or sentence request
// finds clip n at row n; exercise k's range spans the rows of its clips.
// Nothing when the numbers are not distinct and positive, or a clip does
// not decode as one MP3 clip of its own.
std::optional<Leikehakemisto> Laske_leikehakemisto(const std::vector<Pakattava_leike>& leikkeet);

// The three files' bytes, for a caller that saves them with others as one
// build; nothing under the same conditions as Laske_leikehakemisto.
struct Leiketiedoston_tavut {
  QByteArray Snd, Ind, In2;
};
std::optional<Leiketiedoston_tavut> Muodosta_leiketiedosto(std::vector<Pakattava_leike> leikkeet);

// Writes <polku>.snd, <polku>.IND and <polku>.in2 (polku without extension).
bool Kirjoita_leiketiedosto(const QString& polku, std::vector<Pakattava_leike> leikkeet);

}  // namespace mSounds
