#pragma once
// The main menu's program-wide state: the menu files' tables (level list,
// exercise types, grade scale, menu grid), the menu styles, the view
// settings the painter reads, and where the pupil is in the cascade of
// menu boxes. The engine shell and scoring read some of it, so it is kept
// in this header; the readers, the painter and the window are the menu
// library's.
#include "engine/shell/mMain.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One entry of the exercise-type list "ht.ht".
struct TyyppitietoTietue {
  QString Tyyppinimi;
  QString Kurssinimi;
  QString Valikkomerkki;
};

// One cell of the menu grid: an exercise (Numero is an exercise number) or a
// menu that opens the grid column Numero.
struct ValikkosoluTietue {
  QString Teksti;
  std::int16_t Numero = 0;
  bool On_harjoitus = false;
  bool operator==(const ValikkosoluTietue&) const = default;
};

// One text style of a menu style. Unset: the name and the colour "-1", the
// size -1. Colours are decimal colour numbers (red + 256 green + 65536 blue).
struct Valikkofontti {
  QString Nimi = QStringLiteral("-1");
  double Koko = -1;
  bool Lihavoitu = false;
  bool Kursivoitu = false;
  bool Alleviivattu = false;
  QString Väri = QStringLiteral("-1");
  bool operator==(const Valikkofontti&) const = default;
};

// One menu style, read from a theme file (".mtk"); sizes in pixels.
struct Valikkotyyli {
  QString Nimi;
  Valikkofontti Valikkoteksti;
  Valikkofontti Harjoitusteksti;
  Valikkofontti Passiivinen_valikkoteksti;
  Valikkofontti Passiivinen_harjoitusteksti;
  Valikkofontti Aktiivinen_harjoitusteksti;
  Valikkofontti Aktiivinen_valikkoteksti;
  QString Valikkoväri = QStringLiteral("-1");
  std::array<QString, 3> Harjoitusvärit{QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1")};
  QString Passiivinen_valikkoväri = QStringLiteral("-1");
  std::array<QString, 3> Passiiviset_harjoitusvärit{QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1")};
  QString Aktiivinen_valikkoväri = QStringLiteral("-1");
  // The highlighted row of a box without the focus.
  QString Passiivinen_aktiivinen_valikkoväri = QStringLiteral("-1");
  QString Aktiivinen_harjoitusväri = QStringLiteral("-1");
  std::int16_t Vasen = 0;
  std::int16_t Ylä = 0;
  std::int16_t Rivikorkeus = 0;
  std::int16_t Sarakeleveys = 0;
  std::int16_t Tulosleveys = 0;
  std::int16_t Marginaali_vasen = 0;
  std::int16_t Marginaali_ylä = 0;
  std::int16_t Marginaali_oikea = 0;
  std::int16_t Marginaali_ala = 0;
  bool operator==(const Valikkotyyli&) const = default;
};

namespace mValikkoMain {

// Menu boxes 0..4 side by side (the tables keep one more slot).
constexpr int Laatikoita = 5;

// --- menu files
// "ht.ht": entries 0..Harjoitustyyppien_määrä.
inline std::vector<TyyppitietoTietue> Harjoitustyyppitiedot;
inline std::int16_t Harjoitustyyppien_määrä = 0;
// The level list (".PVN"): the result group of menu row k of column 0 is
// entry k (1..n; entry 0 unused).
inline std::vector<std::int16_t> Tasolista;
// The grade scale: its name, and grades 1..n (index 0 stays empty) with
// their score thresholds (Arvosanalista).
inline QString Arvosteluasteikon_nimi;
inline std::vector<std::int16_t> Arvosanarajat;
inline QStringList Arvosanat;
// The menu grid: columns 0..Viimeinen_sarake, rows 0..Rivimäärä of each; row
// 0 stays empty, a column's cells are rows 1..Solumäärät[column].
inline std::vector<std::vector<ValikkosoluTietue>> Valikkosolut;
inline std::vector<std::int16_t> Solumäärät;
inline std::int16_t Viimeinen_sarake = 0;
inline std::int16_t Rivimäärä = 0;
// The folder of the grid files (the data folder).
inline QString Valikkokansio;

// The pupil's level letters ("A", "K", "E" in this order) and the level
// codes they admit, blank-separated; built at log-in.
inline QString& Tasokirjaimet = mMain::Tasokirjaimet;
inline QString& Sallitut_tasokoodit = mMain::Tasokoodit;

// --- styles
inline std::array<Valikkotyyli, 6> Valikkotyylit{};
inline std::int16_t Nykyinen_tyyli = 0;
inline QString Teemakansio;
// The current theme file, read again whenever the menu is rebuilt.
inline QString Teematiedosto;
inline QString Harjoitustyyppilistan_polku;

// --- view settings, set by the menu window at load and by the pupil's
// menu settings
inline double Pienin_fonttikoko = 8;
inline double Suurin_fonttikoko = 14;
// Shares of the menu area's height for the font-size modes -1, 0 and 1.
inline std::array<double, 3> Fonttikertoimet{0.4, 0.7, 1.0};
// -1 small, 0 medium, 1 large.
inline std::int16_t Fonttikokotila = 0;
// The menu area's inner height in pixels, stored on every resize.
inline std::int32_t Valikkoalueen_korkeus = 0;
// Result display: 0 bar in steps of 20, 8 exact bar, 5 percent, 6 number,
// 10 grade, 1 none.
inline std::int32_t Tulosnäyttötapa = 0;
inline std::int16_t Tulosraja = 90;
inline bool Rivien_numerointi = true;
inline bool Liukuväri = true;
inline bool Passiivimerkit = true;
// 1 boxes side by side, 20 (or more) overlapping by half a box.
inline std::int32_t Sijoitusaskel = 1;
// Pointing into a shallower box closes the deeper ones.
inline bool Sulje_osoitettaessa = false;

// --- where the pupil is: the active box, its selected row (0 none), the
// box active before the last opening, each box's column and remembered row
// (-1 none), which boxes show, the pointer position at the last menu key.
inline std::int16_t Taso = 0;
inline std::int16_t Valittu_rivi = 1;
inline std::int16_t Edellinen_taso = -1;
inline std::array<std::int16_t, Laatikoita + 1> Tasojen_sarakkeet{};
inline std::array<std::int16_t, Laatikoita + 1> Tasojen_rivit{};
inline std::array<bool, Laatikoita> Laatikko_näkyvissä{};
inline std::optional<QPoint> Näppäilyn_hiiripaikka;

// The current style.
inline Valikkotyyli& Tyyli() { return Valikkotyylit[static_cast<std::size_t>(Nykyinen_tyyli)]; }

// The cell of a column and row, or nullptr outside the grid.
inline const ValikkosoluTietue* Solu(int sarake, int rivi) {
  if (sarake < 0 || sarake >= static_cast<int>(Valikkosolut.size())) return nullptr;
  const auto& solut = Valikkosolut[static_cast<std::size_t>(sarake)];
  if (rivi < 0 || rivi >= static_cast<int>(solut.size())) return nullptr;
  return &solut[static_cast<std::size_t>(rivi)];
}
// A column's cell count; 0 outside the grid.
inline std::int16_t Solumäärä(int sarake) {
  if (sarake < 0 || sarake >= static_cast<int>(Solumäärät.size())) return 0;
  return Solumäärät[static_cast<std::size_t>(sarake)];
}

inline void Nollaa() {
  Harjoitustyyppitiedot.clear();
  Harjoitustyyppien_määrä = 0;
  Tasolista.clear();
  Arvosteluasteikon_nimi.clear();
  Arvosanarajat.clear();
  Arvosanat.clear();
  Valikkosolut.clear();
  Solumäärät.clear();
  Viimeinen_sarake = 0;
  Rivimäärä = 0;
  Valikkokansio.clear();
  Valikkotyylit = {};
  Nykyinen_tyyli = 0;
  Teemakansio.clear();
  Teematiedosto.clear();
  Harjoitustyyppilistan_polku.clear();
  Pienin_fonttikoko = 8;
  Suurin_fonttikoko = 14;
  Fonttikertoimet = {0.4, 0.7, 1.0};
  Fonttikokotila = 0;
  Valikkoalueen_korkeus = 0;
  Tulosnäyttötapa = 0;
  Tulosraja = 90;
  Rivien_numerointi = true;
  Liukuväri = true;
  Passiivimerkit = true;
  Sijoitusaskel = 1;
  Sulje_osoitettaessa = false;
  Taso = 0;
  Valittu_rivi = 1;
  Edellinen_taso = -1;
  Tasojen_sarakkeet = {};
  Tasojen_rivit = {};
  Laatikko_näkyvissä = {};
  Näppäilyn_hiiripaikka.reset();
}

}  // namespace mValikkoMain
