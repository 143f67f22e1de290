#pragma once
// Small tables that the start-up loads: the topic names, the 19 exercise
// types, the dictionary's alphabet table and the exclusion list of leading
// words.
#include "engine/dictionary/mSanakirja.h"

#include <QString>
#include <cstdint>
#include <vector>

struct AihepiiriTietue {
  std::int16_t Järjestys = 0;  // the line's place among the topic lines, from 1
  QString Nimi;
  bool operator==(const AihepiiriTietue&) const = default;
};

struct TehtävätyyppiTietue {
  std::int16_t Numero = 0;
  QString Nimi;
};

namespace MODULE1 {

// Indexed by topic number, entry 0 up to the highest number of the file.
inline std::vector<AihepiiriTietue> Aihepiirit(1);
// Slots by cp1252 code, as the dictionary's collation reads them.
inline Aakkostustaulukko Aakkostusmerkit{};
// The exclusion list lower-cased, beginning with CR LF, one entry a line;
// empty without a list.
inline QString Poikkeuslista;

// "Aihepiir.qor" in the program folder; a line that cannot be read ends
// the program with the topic message.
void Lue_aihepiirit();
// "Chr" + target language + ".qor" in the data folder, enciphered; a
// missing file leaves the table empty (with a warning for French).
void Lataa_aakkostustaulu();

}  // namespace MODULE1

namespace GLOBAL {

// Entry t holds type t (1..19); entry 0 is empty.
inline std::vector<TehtävätyyppiTietue> Tehtävätyypit;
void Alusta_tehtävätyypit();

}  // namespace GLOBAL

namespace Startti {

// "excl" + target language + ".qor" in the data folder, stored with the
// text files' shift; a missing or empty file leaves the list empty.
void Lue_poikkeuslista();

}  // namespace Startti
