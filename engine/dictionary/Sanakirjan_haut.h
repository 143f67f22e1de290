#pragma once
// The dictionary window's searches over the loaded tables and the state
// they share with the window: the start values of an opening, the
// exercise's wish, the rows of the searched list. Searching and choosing
// rows are decided here; the window only shows the rows and moves the
// focus and the boxes.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace mSanakirja {

// Start values of an opening (set by Avaa_sanakirja).
inline QString Sanakirjan_hakusana;
inline std::int16_t Sanakirjan_puoli = 0;   // 1 Finnish, 2 foreign, other: Finnish without text
// The entry to start from (0 none); the window later keeps the shown
// entry's picture number here.
inline std::int16_t Sanakirjan_numero = 0;
// Foreign-side searches since the opening; an exercise's wish holds for 10.
inline std::int16_t Hakukerrat = 0;
// The entry an exercise wants shown: by its Finnish word, by its foreign base form.
inline QString Yhteyssana1, Yhteyssana2;
// Entry pictures are shown (Lindro); set by the window's load.
inline bool Kuvat_käytössä = false;
// 0 while the play button is shown, 2 while it is hidden (no sound then).
inline std::int16_t Tietopalkin_tila = 0;

// Row k of the searched list (from 0) shows the entry in element k + 1;
// element 0 is the entry just before the first row; 0 an empty slot.
constexpr int Näkyviä_paikkoja = 15;
constexpr int Rivejä_enintään = 13;
inline std::array<std::int16_t, Näkyviä_paikkoja> Näkyvät_rivit{};
// Home side: the entry at the first matching place; foreign side: the
// position where the list's start was sought.
inline std::int16_t Ensimmäinen_osuma = 0;
// Elements 1..m: the entries matching the last typed foreign word.
inline std::vector<std::int16_t> Hakuosumat{0};
constexpr int Hakuosumia_enintään = 501;

// The home-side search: HakuSana becomes its trimmed lower-case form; the
// rows from the first Finnish word that begins with it, one row per Finnish
// word. False (nothing changed) when no Finnish word begins with it.
bool Hae_koti_sanastosta(QString& HakuSana);
// The rows of the Finnish list for Näkyvät_rivit (untrimmed Suomennos).
QStringList Kotilistan_rivit();
// Places in Sanaindeksi: whether an entry stands first or last there.
bool Onko_ensimmäinen(std::int16_t sana);
bool Onko_viimeinen(std::int16_t sana);

// How the foreign search was started: by typing (the matches are collected
// and a form leads on to its base form), or by an arrow key scrolling the
// list one row down or up.
struct Vierashaun_tapa {
  bool Hypätäänkö_taivutetuissa = false;
  bool Nuolihaku = false;
  bool Alaspäin = false;
};
// The foreign-side search: HakuSana becomes its trimmed lower-case form; up
// to 13 listed words from the first whose collation key begins with the
// word's (a leading excluded phrase typed compares whole entries, else the
// entries without theirs), an exact spelling before its spelling variants,
// steered to the exercise's wish, on to the base form of a word stored only
// as a form, without repeated words. False (nothing changed but the search
// count) when no entry's key begins with the word's.
bool Hae_vieras_sanastosta(QString& HakuSana, const Vierashaun_tapa& tapa);
// The same look-up alone: whether some entry's key begins with the word's.
bool LöytyyköSanastosta(QString& HakuSana);
// The rows of the foreign list: Sana, or Sana + ", " + Taivutus.
QStringList Vieraslistan_rivit();

// The leading number of a text (sound and picture numbers); 0 when it is
// none or outside 16 bits.
std::int16_t Numeroarvo(const QString& teksti);

// The window's shared state back to its start values (tests).
void Nollaa_haut();

}  // namespace mSanakirja
