#pragma once
// Scoring of an exercise run: the scoring table, the score slots, the
// per-topic counters and the feedback tables behind the end feedback.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

struct PistePaikkaTietue {
  std::int16_t Sanakirjakerrat = 0;
  std::int16_t Apukerrat = 0;
  std::int16_t Kuuntelukerrat = 0;
  std::int16_t Virheet = 0;
  float Ansaitut = 0;  // slot 0: the run's total
  float Jäljellä = 0;  // slot 0: the full share of one item
  QString Otsikko;     // a grammar-topic reference
};

// A feedback-text line; the same record holds the per-topic counters, whose
// four numbers are Luku1 solved and Luku2 wrong since start-up, Luku3 solved
// and Luku4 wrong in the current run.
struct PalauteTietue {
  QString Teksti;
  QString Lisäteksti;
  std::int16_t Luku1 = 0;  // feedback line: its field 5
  std::int16_t Luku2 = 0;  // field 3
  std::int16_t Luku3 = 0;  // field 4
  std::int16_t Luku4 = 0;

  bool operator==(const PalauteTietue&) const = default;
};

struct PalauteryhmätTietue {
  std::array<std::int16_t, 7> Määrät{};  // groups 1..6
  std::array<std::int16_t, 6> Loput{};   // running ends 1..5
  std::int16_t Yhteensä = 0;
};

// Score events the exercise windows report.
namespace Pistetapahtuma {
constexpr std::int16_t Virhe = 3, Apu = 4, Sanakirja = 5, Kuuntelu = 6, Ratkaistu = 7;
}

namespace mPisteytys {

// Rows of seven columns: type, sub-kind, level, penalty % of events 3..6.
using Pisteytysrivi = std::array<std::int16_t, 7>;
inline std::vector<Pisteytysrivi> Pisteytystaulu;
inline std::vector<PistePaikkaTietue> Pistepaikat;
// By topic number, sized at start-up to the topic key list.
inline std::vector<PalauteTietue> Aiheosaaminen;
inline std::vector<PalauteTietue> Palautetekstit;
inline QStringList Kumupalaute;
inline PalauteryhmätTietue Palauteryhmät;
inline QStringList Aiherivit;
// When the results were loaded or created: clock time and tick count.
inline QString Istunnon_alku;
inline std::int32_t Istunnon_alkutikit = 0;
// Lindro: set by its picture-word window; a solved item is still penalised.
inline bool Ratkaistukin_sakotetaan = false;

// The most rows the scoring table may have.
constexpr int Pisteytysrivejä_enintään = 501;

// Reads the enciphered scoring table. A file with more rows or a field that
// is no 16-bit integer shows a box titled "Virhe" and ends the program; the
// table is only replaced when the whole file was good.
void Lue_pisteytystaulu(const QString& polku);
float Hae_sakkoprosentti(std::int16_t tapahtuma);
void Aseta_pistepaikan_otsikko(std::int16_t k, const QString& otsikko);
void Päivitä_pisteet(std::int16_t kohta, std::int16_t tapahtuma, bool& sakotetaan, float& paino);
// The event counted and the gauge refreshed, with no penalty: a help that
// stands in for a clip this machine cannot play.
void Kirjaa_maksutta(std::int16_t kohta, std::int16_t tapahtuma);

// Feedback tables, read once at start-up after Kumupalaute was filled.
void Lue_palautetekstit();
void Laske_palauteryhmät();
void Muodosta_aiheosaaminen(bool& vain_nykyinen);
// Sizes Aiheosaaminen to the topic key list (start-up, after the index).
void Mitoita_aiheosaaminen();

void Nollaa();

}  // namespace mPisteytys
