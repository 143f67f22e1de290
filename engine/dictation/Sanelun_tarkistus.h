#pragma once
// The dictation's answer clean-up and marking, apart from any window:
// Pelvio3's and Lindro's dictation windows and Sorvanta3's share them.
#include "engine/scoring/Harjoitustiedostot.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// A text with one colour (0xBBGGRR) per character, as an answer field shows it.
struct Värillinen_teksti {
  QString Teksti;
  std::vector<std::int32_t> Värit;
  bool operator==(const Värillinen_teksti&) const = default;
  // The whole text in one colour.
  static Värillinen_teksti Yhtä_väriä(const QString& teksti, std::int32_t väri);
};

// The other accepted answers of an item: elements 1..m of its list.
using Vaihtoehtolista = Tietuetaulukko<TekstikoodiTietue>;

namespace Sanelun_tarkistus {

// Colours of the marks "V", "K" and "P".
constexpr std::int32_t Väri_oikein = 0x8000;
constexpr std::int32_t Väri_lähes = 0xC0C0;
constexpr std::int32_t Väri_väärin = 0xC0;

// The acute accent, the back-quote and the typographic single quotes made
// plain apostrophes.
QString Korjaa_hipsut(const QString& lause);
// The answer with the model's end mark: trailing ".", "!" and "?" dropped
// (down to one character), then the model's last character put on.
QString Korjaa_loppumerkki(const QString& malli, const QString& vastaus);
// Every run of spaces made one space; a single outer space stays.
QString Korjaa_tuplavälit(const QString& lause);
// Without ".", "!", "?", ",", ":" and ";".
QString poista_välimerkit(const QString& lause);

// The item's alternatives 1..m as stored, after the model at 0; nothing
// when the item has no list or its first alternative is empty.
std::optional<QStringList> Vaihtoehtolauseet(const Vaihtoehtolista& vaihtoehdot, const QString& malli);
// The same, or the model alone.
QStringList Tarkista_synonyymilauseet(const Vaihtoehtolista& vaihtoehdot, const QString& malli);
// True when the answer, as typed, equals one of the trimmed alternatives
// (exactly; never when the first alternative is empty).
bool Sana_Kelpaa_Muuten(const Vaihtoehtolista& vaihtoehdot, const QString& oppilaan_sana);

// The aligned answer of the sentence comparison in the colours of its
// marks; a comma is black and a space keeps the colour before it.
// `oikein` is the colour of "V" (Lindro writes it white in some kinds).
// The space that closes the comparison's last word is left out: the box
// holds the pupil's words, so that End and the letters typed after it
// go on with the last one ("bok*", End, "en" is "boken").
Värillinen_teksti Tulosta_Palaute_Näytölle(const QString& palaute_teksti, const QString& palaute_väri,
                                           std::int32_t oikein = Väri_oikein);

// The check of one dictated word. The case of the answer's first letter
// counts only for a model that begins with a capital.
struct Sanan_tarkistus {
  bool Oikein = false;
  // What the field shows: the model in the right colour, or the answer
  // coloured letter by letter, a wrong space as "_" and a "*" when it is
  // shorter than the model.
  Värillinen_teksti Näyttö;
};
Sanan_tarkistus Tarkista_sana(const QString& malli, const QString& vastaus, const Vaihtoehtolista& vaihtoehdot);

}  // namespace Sanelun_tarkistus
