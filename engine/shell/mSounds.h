#pragma once
// Sound services of the engine, and the exercise-type table that the splash
// fills through this module.
#include "engine/shell/mSounds_ajastin.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

// Exercise-type codes, one numbering for Pelvio3 and Lindro; 0 = no exercise.
namespace Harjoitustyyppi {
constexpr std::int16_t Ei_harjoitusta = 0;
constexpr std::int16_t Osuma = 1, Ristikko = 2, Kuuntelu = 3, Järjestys = 4, Yhdistely = 5, Aukko = 6,
                       Cloze = 7, Valinta = 8, Muunnos = 9, Sääntö = 10, Tripla = 11;
// Lindro's own.
constexpr std::int16_t Kuvasana = 12, Piilosana = 13, Kumman_kuulet = 14, Tutustuminen = 15, Isokuva = 16,
                       Dialogi = 17, LK_ymmärtäminen = 18;
}  // namespace Harjoitustyyppi

struct HarjoitustyyppiTietue {
  QString Nimi;
  QString Kirjain;
};

namespace mSounds {

// Indexed by the type code; entry 0 is empty. Pelvio3 holds codes 1..11,
// Lindro 1..18. Empty until Alusta_harjoitustyypit runs.
inline std::vector<HarjoitustyyppiTietue> Harjoitustyypit;

// Fills Harjoitustyypit for the current product (mTuote::Nykyinen).
void Alusta_harjoitustyypit();

}  // namespace mSounds

// One entry of the sound queue.
struct ÄänijonoTietue {
  std::int32_t Korvattava = 0;   // 1: a later word or sentence request may take its place
  std::int16_t Leikenumero = 0;  // clip number in the package, or segment row (rows 12, 13)
  std::int32_t Tauko = 0;        // ms from this entry's start to the next one's
  std::int32_t Tiedostolaji = 0; // row 0..15 of the clip-file name table
};

namespace mSounds {

// The sound queue, entries from 1; entry 0 exists and never plays.
inline std::vector<ÄänijonoTietue> Äänijono(1);
// The entry being played; 0 while the queue is idle.
inline std::int16_t Äänijonon_kohta = 0;
// The most entries (1..n) a queue holds; a longer run is cut there and a
// word request that finds the queue full is dropped.
constexpr int Äänijonon_enimmäiskoko = 1000;

// The timers of the hidden helper window: the queue timer (interval set at
// run time), the recording limit (20000 ms) and the end of an exercise
// (3000 ms, enabled by the exercise windows when their last item is done).
// Disabled until used; the window takes them over when it exists.
Ajastin& Timer_Äänisoitto();
Ajastin& TimerÄänitys();
Ajastin& Lopetuskello();

// One clip of a sound package to the MP3 player. laji 1 the word package, 2
// the sentence package, other: only `polku` (the .snd path) names it; a
// non-empty `polku` always wins. Silent on every failure; the clip playing
// before is stopped first. Returns the empty value.
QVariant Soita_mp3_leike(std::int32_t laji, std::int16_t leikenumero, std::int32_t tila, const QString& ei_käytössä,
                         const QString& polku);
// A word (laji 1) or sentence (laji 2) sound by its clip id.
QVariant Soita_ääni(std::int32_t laji, std::int16_t tunnus, std::int32_t korvattava, const QString& = {},
                    const QString& = {});
// Empties the queue and stops the player and the MP3 clip. Always True.
bool Lopeta_äänet();

// Registers the sound step of the clean-up before a fatal end
// (mYleinen::Siivoa): all sound stopped and the last MP3 clip released.
void Lisää_äänten_siivous();
// Releases the MP3 clip kept for the player (after a stop).
void Vapauta_mp3_leike();

// Timer handlers.
void Timer_Äänisoitto_Timer();
void TimerÄänitys_Timer();
void Lopetuskello_Timer();
// The scoring side of the end of an exercise: the end feedback of the
// current exercise shown and the word-hit game's end flag cleared.
void Aseta_lopetuspalaute(std::function<void()> palaute);
// Lindro: the end of an exercise unloads every exercise window; the windows'
// side registers the step.
void Aseta_harjoitusikkunoiden_sulkeminen(std::function<void()> sulkeminen);
// What Lindro's end-of-exercise wait runs while the queue still plays
// (tests step their clock here); nullptr: pending events let through.
void Aseta_tapahtumien_läpäisy(std::function<void()> läpäisy);

// Sound devices and voice recording.
inline std::int32_t Äänityslaite = 0;
inline std::int16_t Äänitys_käynnissä = 0;  // True -1
inline std::int16_t Ei_toistolaitetta = 0;
inline std::int16_t Ei_äänityslaitetta = 0;
inline std::int32_t Äänitysbitit = 16;
inline std::int32_t Äänitystaajuus = 44100;
inline std::int32_t Viimeisin_mci_tulos = 0;

void Tutki_äänilaitteet();
// True when the machine has a wave output device.
bool Onko_äänilaite();
// 0 when recording runs, else the MCI error code.
std::int16_t Tarkista_äänitys();
bool Pysäytä_äänitys();
void Kuuntele_äänitys();
// The pupil's recording thrown away, its device closed: what the play button
// plays is the pupil's own voice only, never the pupil's before her.
void Unohda_äänitys();
std::int32_t Avaa_äänilaite(std::int32_t& laite);
std::int32_t Aseta_ääniformaatti(std::int32_t laite, std::int32_t bitit, std::int32_t taajuus);
std::int32_t Aloita_äänitys(std::int32_t laite);
std::int32_t Pysäytä_laite(std::int32_t laite);
std::int32_t Soita_äänitys(std::int32_t laite);
std::int32_t Sulje_äänilaite(std::int32_t laite);

// The toolbar's side of the recording limit: its recorder buttons back to
// idle and the bar redrawn. Registered by the toolbar module.
void Aseta_äänityksen_päättyminen(std::function<void()> toimenpide);

// Program-wide sound state back to the values before start-up (tests).
void Nollaa();

}  // namespace mSounds
