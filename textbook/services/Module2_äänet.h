#pragma once
// A clip of the edition's sound package played: copied out into the
// temporary file "snd.dat" and played by a fresh MP3 player, which replaces
// the one before.
#include "textbook/services/ZLTC251.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace Module2 {

// The program's temporary folder, ending with "\": "snd.dat", "L.tmp" and
// the heading pictures; private to the user, local, and removed at exit.
inline QString Temppipolku;
// The player of the last clip.
inline std::unique_ptr<ZLTC251> Mp3soitin;

// Makes Temppipolku, the reader's scratch folder (platform::ScratchFolder:
// local, and made again when it has gone); ends the program when no
// temporary folder can be made.
void Etsi_temppipolku();
// For tests: the folder removed with what it holds, Temppipolku empty; the
// next Etsi_temppipolku makes a new one.
void Nollaa_temppipolku();
// Plays clip numero (from 1) of the package; any failure is silent and
// leaves a playing clip as it was.
void Soita_paketista(const QString& paketti, std::int16_t numero);
// The player stopped and released (voice recording, the reader's exit).
void Vapauta_mp3soitin();

}  // namespace Module2
