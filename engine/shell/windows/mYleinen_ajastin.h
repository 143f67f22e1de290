#pragma once
// The program's one operating-system timer with its callback, which drives
// the word-hit game.
#include <cstdint>
#include <functional>

namespace mYleinen {

// The id of the running timer; 0 when none runs.
inline std::int32_t Ajastimen_tunnus = 0;

// Starts the timer with the callback Ajastimen_kutsu and keeps its id.
void Käynnistä_ajastin(std::int32_t väli);
// True (and the id back to 0) when the timer of the kept id was killed.
bool Pysäytä_ajastin();
// One tick: the word-hit game's move, while its exercise runs and no earlier
// tick of the game is still in progress.
void Ajastimen_kutsu();

// The word-hit window's side, registered while the window exists: its busy
// flag and its tick (frmOsuma.Siirto_timer).
struct Osuman_ajastus {
  std::function<bool()> Kesken;
  std::function<void()> Siirto_timer;
};
void Aseta_osuman_ajastus(Osuman_ajastus ajastus);

void Nollaa_ajastin();

}  // namespace mYleinen
