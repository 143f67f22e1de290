#pragma once
// The gap-sentence exercise's text: built from the vocabulary in a small
// line mark-up (size, colour, picture and sound tags, text lines whose
// runs of "_" are gaps, and an answer section of one entry per gap), then
// parsed into the rows the window draws and the gaps it checks. While
// parsing, a hint row goes under the first gap of each sentence, one font
// size is fitted to the text area and every gap is widened to its answers.
#include <QString>
#include <cstdint>
#include <vector>

namespace AUKKO {

struct TekstiriviTietue {
  std::int16_t Alku = 0;     // characters of Aukkoteksti before the row
  std::int16_t Koko = 0;     // points
  std::int32_t Väri = 0;
  std::int16_t Kuva = 0;     // the picture in force (0 none)
  std::int16_t Korkeus = 0;  // twips; 0 for the first row and the answer rows
};

struct LauseaukkoTietue {
  std::int16_t Rivi = 0;
  std::int16_t Kohta = 0;  // 1-based column of the first "_"
  std::int16_t Pituus = 0;
  QString Vihje;
  QString Suomeksi;
  QString Vieraskielinen;
  QString Lauseen_vastaus;  // the answers of the word's gaps joined by " ... "
  QString Vastaukset;       // each answer followed by ";"
  QString Kuvat;            // each picture number followed by ","
  QString Äänet;            // each sound number followed by ","
  QString Lisälista;
  std::int16_t Ratkaistu = 0;
  std::int32_t Lauseääni = 0;
  std::int16_t Sana = -1;
};

// Rows and gaps from index 1 (entry 0 unused); Lauseaukot has one empty
// entry after the last gap.
inline QString Aukkoteksti;
inline std::vector<TekstiriviTietue> Tekstirivit(1);
inline std::int16_t Rivimäärä = 0;  // after parsing: the first answer row
inline std::vector<LauseaukkoTietue> Lauseaukot(1);
inline std::int16_t Aukkomäärä = 0;
inline std::int16_t Aktiivinen_aukko = 1;
inline std::int16_t Tekstin_ääni = 0;
// The window's first drawn row and its typing flag, which a parse resets.
inline std::int16_t Ylin_rivi = 1;
inline std::int16_t Kirjoitus_käynnissä = 0;

inline constexpr std::int32_t Vihjerivin_väri = 0xC00000;  // "sininen_4"

// Text measures in the text area's face (twips) at a size in points.
class Tekstimittari {
public:
  virtual ~Tekstimittari() = default;
  virtual double Leveys(const QString& teksti, double koko) = 0;
  virtual double Korkeus(const QString& teksti, double koko) = 0;
};

// What the parser needs of the window: the measures, the text area's width
// and the typing box's font size (the gap widths).
struct Jäsennysalue {
  Tekstimittari* Mittari = nullptr;
  double Pohjan_leveys = 0;
  double Kursorin_koko = 12;
  double Näytön_leveys_pikseleinä = 640;
};

// The mark-up colour by name, the name lower-cased and trimmed in place;
// 0 for a name not in the table.
std::int32_t Hae_väri(QString& nimi);

// Parses the loaded text store from its first line.
void Jäsennä_teksti(const Jäsennysalue& alue);

// The rows' text: characters Alku + 1 .. the next row's Alku.
QString Rivin_teksti(int rivi);

// Builds the exercise text from the pupil's selection into the text store.
void Muodosta_aukkoteksti();
// The partial writing of a target: its beginning, "_ " per letter it
// shares with other words of the same Finnish word, and the first letter
// in which it differs.
QString Muodosta_vihjemuoto(const QString& kohde, const QString& suomisana);
// A gapped sentence and its targets from the word's example sentence;
// false when the sentence has neither marks nor the word.
bool Aukota_lause(const QString& lause, const QString& sana, QString& aukotettu, QStringList& kohteet);
// A gapped sentence longer than 50 characters broken once.
QStringList Katkaise_lause(const QString& lause);

// The answer check of the active gap: the typed text normalised (trimmed,
// inner runs of spaces to one; written back), 1 when it is an accepted
// answer (the gap's sound then the matched one, `äänitagi` its number or
// ""), else 0 with `lähin` the closest accepted answer, whose per-letter
// colours GENERAL::Kirjainmerkit holds. An empty text gives 0 and no `lähin`.
std::int16_t Tarkista_aukon_vastaus(QString& kirjoitettu, QString& äänitagi, QString& lähin);

// The model back to empty (tests).
void Nollaa();

}  // namespace AUKKO
