#pragma once
// The placed-word record of a crossword layout, which the workbook's and the
// vocabulary program's generators both fill, and the routine that writes a
// word's letter cells.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

struct SijoitettuSanaTietue {
  std::int16_t Lähdeindeksi = 0;  // word-list entry; in Sorvanta3 the Sanasto index
  std::int16_t Sarake = 0;        // column of the first letter
  std::int16_t Rivi = 0;          // row of the first letter
  std::int16_t Pituus = 0;
  std::int16_t Suuntakoodi = 0;  // 1 down, 2 across
  // Cells 1..25 (element 0 unused); a null character is an empty cell.
  std::array<QChar, 26> Kirjaimet{};
  QString Sana;
  QString Vihje;
  std::int16_t Kuvanumero = 0;
  std::int16_t Äänenumero = 0;

  bool operator==(const SijoitettuSanaTietue&) const = default;
};

namespace mGEN_IR {

constexpr std::int16_t Alas = 1, Vaakaan = 2;
constexpr int Kirjainsoluja = 25;

// Cell i gets character i of the word, unchanged, for i = 1 .. its length;
// the cells after the word keep what they held. The layouts keep to 24
// letters; a longer text is cut at the last cell.
void Aseta_sanan_kirjaimet(const QString& sana, SijoitettuSanaTietue& kohde);

// The letters of the cells from cell 1 up to the first empty cell.
QString Kirjaimista(const SijoitettuSanaTietue& sana);

}  // namespace mGEN_IR
