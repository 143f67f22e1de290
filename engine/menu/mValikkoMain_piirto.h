#pragma once
// The menu boxes: a grid column measured, its box sized and placed, and
// each cell painted as a small raised button in the current style's colours
// and fonts, with a type label and the pupil's result on exercise cells and
// an arrow on menu cells.
#include <QString>
#include <cstdint>

namespace platform {
class PictureBox;
}  // namespace platform

struct Valikkotyyli;

namespace mValikkoMain {

// Paints grid column `sarake` into box `laatikko` of the menu window:
// `korostettu` the row drawn in the active colours (0 none), `merkki` -1
// for the box with the focus, `rivi` -1 for every row or one row.
void Piirrä_valikkokohta(std::int16_t sarake, std::int16_t laatikko, std::int16_t korostettu, std::int16_t merkki,
                         std::int16_t rivi);

struct Sarakkeen_mitat {
  std::int16_t Leveimmän = 0;
  std::int16_t Korkeimman = 0;
  std::int16_t Tekstin_x = 0;
  std::int16_t Leveys = 0;
  std::int16_t Rivikorkeus = 0;
};
// Measures the column's texts on the box, stores the row height, column
// width and result column width in the style and sizes the box.
Sarakkeen_mitat Mitoita_sarake(std::int16_t sarake, Valikkotyyli& tyyli, platform::PictureBox& laatikko);
// Places box `numero` next to the box before it, level with the cell that
// opened it, inside the menu area.
void Sijoita_sarake(std::int16_t sarake, std::int16_t numero, std::int16_t rivikorkeus, std::int16_t leveys,
                    platform::PictureBox& laatikko);

// The level group 0, 1 or 2 of a level code; a code in none of the lists
// keeps `edellinen`.
std::int16_t Tasoryhmä(const QString& tasokoodi, std::int16_t edellinen);
// The text a cell shows: without its leading number when row numbering is
// off.
QString Solun_teksti(const QString& teksti);

}  // namespace mValikkoMain
