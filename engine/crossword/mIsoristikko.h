#pragma once
// The workbook's crossword (exercise type 2, "Ristikko"): the word list taken
// from the loaded exercise, the display words and grid built from a layout,
// the cursor, typing and the check of typed letters. The window draws this
// model and forwards its events (Ristikkonäkymä says what it draws).
#include "engine/crossword/Käydyt_ruudut.h"
#include "engine/crossword/Ristikkoruudut.h"
#include "engine/scoring/Harjoitustiedostot.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Ristikkonäkymä;

// One entry of the word list, from one exercise item.
struct RistikonSanaTietue {
  std::vector<TekstipariTietue> Aiheet;      // the item's grammar topics
  std::vector<TekstikoodiTietue> Vaihtoehdot;  // entry 0 is not an alternative
  std::int16_t Laskematon = 0;  // 1 = not counted
  std::int16_t Testikohta = 0;  // 1 = test item
  std::int16_t Kuvanumero = 0;  // clue picture, 0 = none
  QString Sana;                 // as stored, not trimmed
  QString Vihje;
  // Lindro only: the trimmed second and third text of the item's first row.
  QString Toinen_teksti;
  QString Kolmas_teksti;
  std::int16_t Äänenumero = 0;
  QString Lisävihje;
  QString Sanakirjamuoto;
  QString Apuvihje;

  bool operator==(const RistikonSanaTietue&) const = default;
};

namespace mIsoristikko {

// Colours (&HBBGGRR).
constexpr std::int32_t Taustaväri = 0xFFFF80, Ruutuväri = 0x80FFFF, Korostusväri = 0xC0FFC0,
                       Kursoriväri = 0x8080FF, Kirjoitusväri = Ristikkovärit::Kirjoitus,
                       Oikein_väri = Ristikkovärit::Oikein, Väärin_väri = Ristikkovärit::Väärin;

constexpr int Sarakkeita = 27, Rivejä = 25;  // columns 0..26, rows 0..24

// The exercise shown and what the window reads of it.
inline std::int16_t Ristikon_harjoitus = 0;
inline QString Ristikon_aihe;
inline std::vector<TekstipariTietue> Ristikon_aiheet{1};
inline QString Tallennettu_ristikko;
// Entry 0 is always empty; 1..n the items taken, in item order.
inline std::vector<RistikonSanaTietue> Sanaluettelo{1};

// The display.
inline Ristikkosanataulu Ristikkosanat{};
inline std::array<std::array<RuutuTietue, Rivejä>, Sarakkeita> Ruudukko{};
inline std::int16_t Ruutuja = 0;
inline std::int16_t Annettuja = 0;
inline Käytyjen_ruutujen_lista Käydyt_ruudut;

// Geometry in twips.
inline std::int16_t Ylämarginaali = 100;
inline std::int16_t Vasen_marginaali = 0;
inline std::int16_t Ruudun_koko = 0;
inline float Apufonttikoko = 0;

// The cursor and typing.
inline std::int16_t Kursori_sarake = 0;
inline std::int16_t Kursori_rivi = 0;
inline std::int16_t Suunta = 0;  // 1 across, 0 down
inline bool Kursori_näkyvissä = false;
inline std::int16_t Valittu_sana = 0;
inline bool Tarkistamatta = false;
inline bool Ääni_käynnissä = false;
inline std::int16_t Oikeita_kirjaimia = 0;
inline std::int16_t Vääriä_kirjaimia = 0;
// One flag per placed word, set by Tarkista_ratkaistut_sanat only.
inline std::vector<bool> Ratkaistut_sanat;
inline bool Osoitin_sanan_ulkopuolella = false;
// The character a Ctrl key stands for (ß, ç, œ ...), for the key press that follows.
inline std::int16_t Erikoismerkki = 0;
inline bool Erikoismerkki_odottaa = false;

// --- Word list ----------------------------------------------------------

// Builds Sanaluettelo from mHarjoitukset::Ladattu_harjoitus. False (and an
// empty list) when the exercise is no crossword; Lindro takes every exercise.
bool Lue_ristikon_sanat(bool vain_testikohdat);
void Tyhjennä_sanaluettelo();

// --- Display model ---------------------------------------------------------

// Ristikkosanat from mGEN_IR::Sijoitetut, leftmost word moved to column 1.
void Muodosta_ristikkosanat();
// Ruudukko, Ruutuja, Annettuja (from 0), Käydyt_ruudut.
void Täytä_ruudukko();
// The letters to show so that a word is not taken for one of its
// alternatives: the word with "*" where a letter is to be given, or empty.
QString Muodosta_paljastusmaski(std::int16_t lähdeindeksi, const QString& sana);
// The same against a list of alternatives (entry 0 not one of them).
QString Paljastusmaski(QString sana, std::vector<QString> vaihtoehdot);
// Fits the cell font to the room: LB_vihje's top and pohja's width in twips,
// the height of "ÄÅy" in Arial bold of a size measured by the text service.
// Sets Apufonttikoko and Vasen_marginaali and returns the cell edge.
std::int16_t Laske_ruudun_koko(int vihjeen_yläreuna, int pohjan_leveys);
// Numbers the score slots column by column, top to bottom, the across slot
// first at a crossing; the number of slots.
std::int16_t Lisää_indeksit();
// Reads a layout stored in the exercise into mGEN_IR::Sijoitetut. False
// (and the list left with entry 0 only) when a line does not fit the word
// list or the grid; an empty text reads as no words.
bool Lue_tallennettu_ristikko(const QString& teksti);

// --- Words and cells ------------------------------------------------------

bool On_kirjain(int sarake, int rivi);
// Index w holds a word of the display (0..99, Sana not empty).
bool On_sana(int w);
// Word w's flag in Ratkaistut_sanat.
bool On_ratkaistu(int w);
RuutuTietue& Kursorin_ruutu();
// The word through the cursor cell in the current direction, or Ei_sanaa.
std::int16_t Kursorin_sana();
// Index w's cells in order (as many as its Sana has letters).
std::vector<std::pair<int, int>> Sanan_ruudut(std::int16_t w);
// The cell at (column, row), or nothing outside the grid.
const RuutuTietue* Ruutu(int sarake, int rivi);
// 1 solved (every letter right), 2 untouched, 3 anything else.
std::int16_t Sanan_tila(std::int16_t sana);

// What the highlight of the word at the cursor shows.
struct Valittu_sana_tiedot {
  std::int16_t Edellinen = 0;  // the word drawn back in the ordinary fill
  std::optional<std::int16_t> Sana;  // the word highlighted, if any
  QString Vihjeteksti;                // " " + clue, or empty
  QString Lisävihje;
  std::int16_t Kuvanumero = 0;
};
// Chooses the word to highlight and updates Valittu_sana.
Valittu_sana_tiedot Valitse_näytettävä_sana();

// --- Typing (the window forwards its keys) ---------------------------------

// The direction for the cursor cell; ei_piirtoa 0 also redraws the highlight.
void Valitse_suunta(std::int16_t ei_piirtoa, Ristikkonäkymä& näkymä);
void Valitse_suunta_piirtämättä();
// 1 next word, any other value previous word.
void Siirry_sanaan(std::int16_t suunta, Ristikkonäkymä& näkymä);
void Lisää_käyty_ruutu();
void Tarkista_ratkaistut_sanat();
void Tarkista_kirjaimet(Ristikkonäkymä& näkymä);
// Form_KeyDown and Form_KeyPress of the window. Shift: 1 Shift, 2 Ctrl, 4 Alt.
void Näppäin_alas(std::int16_t näppäin, std::int16_t vaihto, bool caps_lock, Ristikkonäkymä& näkymä);
void Näppäin_painettu(std::int16_t merkki, Ristikkonäkymä& näkymä);

// --- Pointer ---------------------------------------------------------------

// The cell under a point of pohja (twips), when the point lies in the grid.
std::optional<std::pair<int, int>> Ruutu_pisteessä(double x, double y);
// A left press: the cursor moves to a letter cell (unless the right press
// replays it for the word popup), and the gauge follows.
void Hiiri_alas(double x, double y, bool siirrä_kursoria, Ristikkonäkymä& näkymä);
// Whether a click plays the highlighted word (only a solved one) and a
// double click plays it (any); both need the last press on a letter cell.
bool Klikkaus_soittaa();
bool Kaksoisklikkaus_soittaa();
// What lies under the pointer, as the hover text rule saw it: outside the
// grid area, a cell without a letter, a solved word, the highlighted word,
// or a clue text.
enum class Osoittimen_kohta { Ulkona, Tyhjä_ruutu, Ratkaistu, Korostettu, Vihje };
// The tooltip text over a point; vihjerivi is LB_vihje's caption.
QString Osoittimen_vihje(double x, double y, const QString& vihjerivi, bool vihjeet_käytössä,
                         Osoittimen_kohta* kohta = nullptr);

// --- Aids (listening, dictionary, help page) ---------------------------------

// The score slots of the letters of the word at the cursor, in the word's
// own direction; given letters have none.
std::vector<std::int16_t> Sanan_kirjainpaikat();
// What the pupil has typed into word w (given letters included), lower case.
QString Kirjoitettu_sana(std::int16_t w);

// Program-wide state back to the values before the first crossword (tests).
void Nollaa();

}  // namespace mIsoristikko
