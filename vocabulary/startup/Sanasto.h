#pragma once
// The vocabulary: one enciphered file of fixed records of 431 characters,
// one word each, loaded once per run into Sanasto (entries from 1; the
// word number everywhere in Sorvanta3 is the entry number), with the
// pupil's selection of levels and topics in Sanavalinta and each word's
// learning status from the pupil's Sanatilajono.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Sanaluokka {
constexpr std::int16_t Ei = 0, Substantiivi = 1, Verbi = 2, Adjektiivi = 3, Adverbi = 4, Muu = 5;
}

struct SanaTietue {
  QString Vierassana;   // fixed texts, blank-padded; readers trim them
  QString Taivutus;
  QString Suomisana;
  std::int16_t Aihepiiri = 0;
  std::int16_t Taso = 0;
  std::int16_t Sanaluokka = 0;
  std::int16_t Kuvanumero = 0;
  std::int16_t Sanaääni = 0;
  std::int16_t On_kuva = 0;
  QString Vieraslause;  // the target word or words between two "*"
  std::int16_t Lauseääni = 0;
  std::int16_t Lisäääni = 0;
  QString Suomilause;
  std::int16_t Virheitä = 0;
  std::int16_t Ratkaistu = 0;
  std::int16_t Ratkaistu_kahdesti = 0;

  bool operator==(const SanaTietue&) const = default;
};

namespace MODULE1 {

constexpr int Sanatietueen_pituus = 431;
// The columns' right borders; column c runs after border c - 1 up to and
// including border c.
constexpr std::array<std::int16_t, 14> Sarakkeiden_rajat{0, 55, 110, 165, 167, 168, 170, 290, 410, 415, 416, 421, 426, 431};

inline std::vector<SanaTietue> Sanasto(1);
inline std::vector<std::int16_t> Sanavalinta(1);  // word numbers from index 1
inline std::int16_t Kuvasanamäärä = 0;             // words of the selection with a picture
inline std::int16_t Lisääänimäärä = 0;             // words with a second sound

// Target-language code + Tuotetaso + ".qor" (in the data folder).
QString Sanastotiedoston_nimi();

// Loads the vocabulary file (see above); the pupil's settings and word
// statuses must be in Nykyinen_oppilas. Progress (0 to 1) goes to
// `edistyminen` every 100 words and at the end. Any fault of the file ends
// the program with its message; more words than Sanastoraja too.
void Lataa_sanasto(const std::function<void(double)>& edistyminen = {});
// Sanavalinta and Kuvasanamäärä anew from Sanasto by the pupil's levels and
// topics, progress every 1000 words (the main menu after the topic window).
void Muodosta_sanavalinta(const std::function<void(double)>& edistyminen = {});
// Whether the pupil's settings admit a word of this level and topic.
bool On_valittu(std::int16_t taso, std::int16_t aihepiiri);

// Characters a + 1 .. b of the text.
QString Poimi_kenttä(const QString& teksti, std::int16_t a, std::int16_t b);
// Eight "0"/"1" characters, the most significant bit first.
QString Muunna_biteiksi(std::int16_t koodi);
// After an answer: the word's status in Sanasto and in Sanatilajono.
void Päivitä_sanan_tila(std::int16_t sana, std::int16_t oikein);

// One record of the plain text: a short record's missing columns are
// empty. Numbers are read to 16 bits (platform::RuntimeError 6 beyond).
SanaTietue Lue_sanatietue(const QString& tietue);
// The status flags of a status character.
void Aseta_tila(SanaTietue& sana, QChar tilamerkki);
// The 431 characters of a word (numbers right-aligned in their columns).
// platform::RecordFormatError when a text or number does not fit its
// column.
QString Sanatietueen_teksti(const SanaTietue& sana);

void Nollaa_sanasto();

}  // namespace MODULE1
