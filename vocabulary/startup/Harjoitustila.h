#pragma once
// The state of the current exercise: its score and help flags, and the
// flags of the words and topic pictures it has used. One exercise window is
// open at a time; the main menu's dispatcher starts each exercise afresh.
#include "platform/runtime/servicepoint.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct HarjoitustilaTietue {
  std::int16_t Tyyppi = 0;               // 1..19
  float Pisteet = 0;                     // full marks 10000, never below -30000
  std::int16_t Tehtävämäärä = 0;         // items of the exercise
  float Tehtäväpisteet = 0;              // 10000 / Tehtävämäärä
  std::vector<std::int16_t> Apu_käytetty{0};  // per item: help already deducted
  std::int16_t Aloitettu = 0;            // the exercise has recorded its first event
  std::int16_t Tuloksia = 0;             // an answer was recorded since the main menu loaded
  std::int16_t Istunnon_tehtävät = 0;    // items of the exercises begun in this run
  std::vector<std::int16_t> Käytetyt_sanat;          // per word number, 0 .. last word
  std::array<std::int16_t, 1001> Käytetyt_aihekuvat{};  // per topic picture 0 .. 1000
  std::vector<std::int16_t> Sanajoukko{0};           // the current word set, from index 1
  std::vector<std::int16_t> Sijoitusliput;           // per word number, for the generators
};

namespace GLOBAL {

inline HarjoitustilaTietue Harjoitustila;

// The dispatcher's part at the start of an exercise of the type: the type
// set, not yet begun, one help flag, fresh word and topic-picture flags.
void Aloita_harjoitustila(std::int16_t tyyppi);

// The stop of an exercise window (every exit button, the confirmed end):
// the clip stopped, the window's end timer off (through the point its
// window sets), a running recording stopped and the exercise's score
// recorded (rounded, a half to the even neighbour). Errors inside are
// ignored.
void Pysäytä_tehtävä();
// Switches off the end timer of the exercise window open; the window sets
// it while it is loaded.
inline platform::ServicePoint<void()> Lopetuskellon_pysäytys{
    "GLOBAL::Lopetuskellon_pysäytys", platform::Optional{"set only while an exercise window is loaded"}};
// Stops a running recording and puts the record picture back on the
// exercise window open; without a window the recording is only stopped.
inline platform::ServicePoint<void()> Äänityksen_pysäytys{
    "GLOBAL::Äänityksen_pysäytys", platform::Optional{"set only while an exercise window is loaded"}};

}  // namespace GLOBAL

namespace MODULE1 {

// An answer: `pisteet` added to the score; with a word (not 0) also the
// topic's counts and, for a wrong one, the word in its wrong-word slots.
void Kirjaa_vastaus(std::int16_t sana, std::int16_t pisteet, std::int16_t oikein);
// The help card for an item: deducted and counted once per item.
void Vähennä_avusta(std::int16_t pisteet, std::int16_t tehtävä);
// Leaving an exercise: its percentage into the overall and the type's
// running averages; a score of exactly 0 is not recorded.
void Kirjaa_tehtävän_tulos(std::int16_t tyyppi, std::int16_t pisteet);

}  // namespace MODULE1
