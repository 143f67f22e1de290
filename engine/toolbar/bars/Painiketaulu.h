#pragma once
// The shared toolbar table: what every window's caption bar and button bar
// show (faces, states, texts), where the painter put each entry (for the
// hit tests), the free widths of the last layout, the info and number texts
// and the gauge level. One program-wide table serves every window; the
// windows are full-screen and share one width.
#include <QString>
#include <array>
#include <cstdint>

// Entry states. Info-bar button 2 (practice/test) keeps its face in its
// state: 2 practice, 4 test, 3 and 5 the pressed looks.
namespace Painiketila {
constexpr std::int16_t Pois = -1, Normaali = 0, Painettu = 1;
constexpr std::int16_t Harjoitus = 2, Harjoitus_painettu = 3, Testi = 4, Testi_painettu = 5;
}  // namespace Painiketila

// Faces of the bar buttons: icon cell face - 1 of the icon pictures.
namespace Kasvo {
constexpr std::int16_t Takaisin = 1, Näytön_ohje = 2, Sanakirja = 3, Kirja = 4, Pysäytys = 5, Toisto = 6,
                       Nauhoitus = 7, Tulostus = 8, Raportti = 9, Asetukset = 10, Ohjekirja = 11, Apunäyttö = 12,
                       Kuuntelu = 13, Lopetus = 14;
// Lindro's report button (its diploma).
constexpr std::int16_t Diplomi = 17;
}  // namespace Kasvo

struct PainikeTietue {
  std::int16_t Kasvo = 0;        // bar buttons only
  QString Vihjeteksti;           // balloon tooltip
  QString Infoteksti;            // shown in the info field while the pointer is over it
  std::int16_t Vasen = 0;        // x of the left edge, written by the painter
  std::int16_t Oikea = 0;        // x of the right edge
  float Väliosuus = 0;           // share of the button row's free width after a bar button
  std::int16_t Tila = Painiketila::Normaali;
};

// Entries are numbered from 1; element 0 holds nothing.
template <int N>
struct Painikeryhmä {
  std::array<PainikeTietue, N + 1> Kohdat{};
  std::int16_t Määrä = 0;
  PainikeTietue& operator[](int numero) { return Kohdat[static_cast<std::size_t>(numero)]; }
  const PainikeTietue& operator[](int numero) const { return Kohdat[static_cast<std::size_t>(numero)]; }
  // The entry of a number from the table, or nullptr.
  PainikeTietue* Kohta(int numero) { return numero >= 1 && numero <= N ? &Kohdat[static_cast<std::size_t>(numero)] : nullptr; }
};

// Info objects: passive areas of the info strip.
namespace Infokohde {
constexpr int Merkkivalo = 1, Infokenttä = 2, Numerokenttä = 3, Pistemittari = 4;
}  // namespace Infokohde

struct PainiketauluTietue {
  Painikeryhmä<12> Painikkeet;      // the button row
  Painikeryhmä<3> Otsikkokohdat;    // caption bar: 1 about, 2 minimise, 3 back or close
  Painikeryhmä<4> Infopainikkeet;   // info strip: 1 special characters, 2 practice/test, 3 previous, 4 next
  Painikeryhmä<4> Infokohteet;      // info strip: indicator, info field, number field, gauge

  std::int32_t Palkin_leveys = 0;   // = the window's inner width (layout)
  std::int32_t Palkin_yläreuna = 0; // y of the button bar in the window (layout)
  std::int32_t Otsikon_leveys = 0;
  std::int32_t Painikevara = 0;     // free width of the button row
  std::int32_t Infovara = 0;        // free width of the info strip

  QString Infoteksti;               // what the info field shows now
  QString Pysyvä_infoteksti;        // where the field returns after a hover text
  QString Harjoitusnumeroteksti;
  std::int16_t Kohdistimen_paikka = -1;  // caret position in the number text; -1 none
  bool Kohdistin_näkyvissä = false;      // while the blinking caret is drawn
  std::int16_t Pistemittarin_taso = 0;   // 0..15
};

// Fixed sizes of the bars, in pixels.
namespace Palkkimitat {
constexpr int Palkin_korkeus = 94;
constexpr int Painikerivin_korkeus = 53;
constexpr int Painikerivin_yläreuna = 41;  // = the info strip's height
constexpr int Otsikon_korkeus = 40;
constexpr int Painikkeen_leveys = 57;
constexpr int Pään_leveys = 15;
// Twelve buttons and the two ends of the button row.
constexpr int Painikerivin_kiinteä = 12 * Painikkeen_leveys + 2 * Pään_leveys;
}  // namespace Palkkimitat

namespace mVxPalkkiKoodi {

inline PainiketauluTietue Painiketaulu;

// One colour letter of the info-text mark-up: &H00BBGGRR and its letter.
struct VärikirjainTietue {
  std::int32_t Väri = 0;
  QString Kirjain;
};
// Up to 20 entries from 1; Värikirjainten_määrä of them filled.
inline std::array<VärikirjainTietue, 21> Värikirjaimet{};
inline std::int16_t Värikirjainten_määrä = 0;

// The colour of a mark-up letter (case-sensitive, first match), or -1.
std::int32_t Kirjaimen_väri(const QString& kirjain);

}  // namespace mVxPalkkiKoodi
