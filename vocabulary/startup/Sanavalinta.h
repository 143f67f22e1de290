#pragma once
// The word pick every exercise draws its words with, and the word sets of
// the picture-word exercise and the word hunt.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class Kuvan_kohde;

struct KuvasanaTietue {
  std::int16_t Sana = 0;
  QString Teksti;
  QString Suomisana;
  std::int16_t Kuvanumero = 0;
  std::int16_t Tila = 0;
};

// A word-hunt item. Tila: 0 not shown, 1 on a picture box, 2 on a word
// label, 3 on both, 4 found; Uusi_kuva 1: the box that has just taken the
// item loads its picture when it next wraps out of sight.
struct OsumasanaTietue {
  std::int16_t Sananumero = 0;
  QString Sana;
  QString Suomennos;
  std::int16_t Kuvanumero = 0;
  std::int16_t Ääninumero = 0;
  std::int16_t Tila = 0;
  std::int16_t Uusi_kuva = 0;
};

namespace MODULE1 {

// The pupil's limited word set: only unsolved words, only words with
// errors. Both off until the topic window has been confirmed.
inline std::int16_t Vain_ratkaisemattomat = 0;
inline std::int16_t Vain_virheelliset = 0;
// From positions 5 to 7 of the settings string (the topic window's start).
void Aseta_rajatut_sanat();

// A word number by the conditions, relaxed pass by pass when too few words
// meet them (see Sanavalinta_valitse.cpp). The filter pair takes the
// pupil's choices when either is 2 and is off otherwise; the values in
// force, and skip-used turned off once repeats are allowed, are written
// back. 0 when no word of the vocabulary can pass at all (the callers
// guard against it) or the selection is empty.
std::int16_t Valitse_sana(std::int16_t& ohita_käytetyt, std::int16_t& vain_ratkaisemattomat,
                          std::int16_t& vain_virheelliset, std::int16_t taso, std::int16_t sanaluokka,
                          std::int16_t aihepiiri, std::int16_t& tarvitsee_kuvan, std::int16_t& lausemerkit,
                          std::int16_t& merkitse_käytetyksi);

// A topic picture of the word's topic not yet used in this exercise (mode
// 2: the topic's second range) into the target.
void Lataa_aihepiirikuva(Kuvan_kohde& kohde, std::int16_t sana, std::int16_t tila);
// The eleven picture numbers the topic picture is drawn from.
std::int16_t Aihekuvien_alku(std::int16_t aihepiiri, std::int16_t tila);

}  // namespace MODULE1

namespace GEN_YLE {

inline std::vector<KuvasanaTietue> Kuvasanat;      // at most 9, from index 0
inline std::vector<std::int16_t> Kuvasanaäänet;    // their word sounds
inline std::vector<OsumasanaTietue> Osumasanat;    // from index 0
inline std::int16_t Osumasanojen_määrä = 0;         // the items built

// The picture-word set: up to 9 pictured words, all different in text and
// picture. Progress to `edistyminen`.
void Muodosta_sanajoukko(const std::function<void(double)>& edistyminen = {});
// The word-hunt items 0 .. viimeinen - 1 (viimeinen: the last index of the
// window's target list); items 0 .. viimeinen are cleared first.
void Muodosta_osumasanat(std::int16_t viimeinen, const std::function<void(double)>& edistyminen = {});

}  // namespace GEN_YLE
