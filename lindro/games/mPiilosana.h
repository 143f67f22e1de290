#pragma once
// Lindro's word search (exercise type 13, "Piilosana"): the words taken from
// the loaded exercise, the letter grid that hides them over a picture, and
// the check of a selection from a word's first letter to its last. The
// window draws the grid and forwards the pupil's presses and keys.
#include "engine/crossword/Piilosanaruudukko.h"

#include <QString>
#include <cstdint>
#include <vector>

class Piilosananäkymä;

struct PiilosanaTietue {
  QString Teksti;  // the item's word as written (may begin with an article)
  QString Sana;    // the word hidden in the grid; upper case after generation
  QString Lisätieto1;
  QString Lisätieto2;
  std::int16_t Lähde = 0;  // index in the list before generation
  QString Vihje;
  std::int16_t Kuvanumero = 0;  // the help page's picture
  std::int16_t Sanan_ääni = 0;
  std::int16_t Rivi = 0;    // start row + 1
  std::int16_t Sarake = 0;  // start column + 1
  std::int16_t Suunta = 0;  // 1..8
  QString Varalla;

  bool operator==(const PiilosanaTietue&) const = default;
};

namespace mPiilosana {

// Colours (&HBBGGRR).
constexpr std::int32_t Taustaväri = 0x80FFFF, Kirjainväri = 0x800000, Alkuväri = 0xC0, Kohdistinväri = 0x8080FF,
                       Vihjeväri = 0xC00000, Vihjetausta = 0xFFFF80, Löytöväri = 0x8000;
constexpr int Sanoja_enintään = 16;

inline std::int16_t Harjoitusindeksi = 0;
// Words from index 0, at most 16.
inline std::vector<PiilosanaTietue> Sanat{1};
inline std::int16_t Leveys = 11;
inline std::int16_t Korkeus = 11;
inline Piilosanaruudukko Ruudukko{11, 11};
inline std::vector<bool> Löydetyt;
inline std::int16_t Sanamäärä = 0;
inline std::int16_t Alkuruutu = -1;  // column * 100 + row, -1 = none
inline std::int16_t Loppuruutu = -1;
inline std::int16_t Löydettyjä = 0;
inline std::int16_t Virheitä = 0;
inline std::int16_t Nykyinen_sana = 1;  // 1-based; its hint is underlined
inline std::int16_t Ensimmäinen_löytämätön = 1;
inline std::int16_t Alleviivattu = 0;  // 0-based hint label
inline std::int16_t Kohdistin_sarake = 0;
inline std::int16_t Kohdistin_rivi = 0;

// The grid's side for the pupil's course 1..6: 11, 12 or 13.
std::int16_t Ruudukon_koko(std::int16_t luokka);
// The words of mHarjoitukset::Ladattu_harjoitus: each item's first word as
// the dictionary finds it (leading words of the exclusion list dropped),
// empty and repeated words left out, at most 16. Always True.
bool Lue_sanat(std::int16_t harjoitus);
// The grid from Sanat (after the generator), with the play state of a
// fresh run: nothing found, no start, the first word current.
void Muodosta_ruudukko();
// 2 to the power n: 1 for n <= 0.
std::int32_t Laske_kahden_potenssi(std::int32_t n);
// One cell in the direction; a code outside 1..8 leaves the pair as it is.
void Siirry_suuntaan(std::int16_t& sarake, std::int16_t& rivi, std::int16_t suunta);
// Judges the selection from Alkuruutu to Loppuruutu, which the window set
// after the pupil marked the end with the cursor there.
void Tarkista_valinta(Piilosananäkymä& näkymä);
// A score event on word slot `kohta` (1-based), flag set, weight 100.
void Anna_pisteet(std::int16_t kohta, std::int16_t tapahtuma);

void Nollaa();

}  // namespace mPiilosana

// What the word search's check asks of its window.
class Piilosananäkymä {
public:
  virtual ~Piilosananäkymä() = default;
  // The cell in the grid fill with its letter in Kirjainväri (nothing on a
  // revealed cell), and the cursor cell in the cursor fill.
  virtual void Piirrä_ruutu(int sarake, int rivi) = 0;
  virtual void Piirrä_kohdistin() = 0;
  // The picture pieces of every revealed cell are shown.
  virtual void Näytä_paljastetut() = 0;
  // Hint i turns to Löytöväri and gets its answer line.
  virtual void Merkitse_löydetyksi(int sana, const QString& lisäteksti) = 0;
  virtual void Siirrä_alleviivaus(int vanha, int uusi) = 0;
  virtual void Päivitä_pistemittari(std::int16_t pistepaikka) = 0;
  virtual void AsetaINFO() = 0;
  virtual void Soita_sanan_ääni(std::int16_t äänenumero) = 0;
  // Every word is found: the whole picture shows.
  virtual void Näytä_koko_kuva() = 0;
};
