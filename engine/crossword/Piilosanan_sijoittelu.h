#pragma once
// One attempt of the word-search generators (Lindro's and the vocabulary
// program's): the letters written so far and the words placed, each across
// or down at a random start where it fits. Across words never reach the last
// column and down words never the last row.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Direction codes of the word searches: 1 up-right, 2 right, 3 down-right,
// 4 down, 5 down-left, 6 left, 7 up-left, 8 up; d and d + 4 are opposite.
namespace Piilosuunta {
constexpr std::int16_t Oikealle = 2, Alas = 4;
struct Askel {
  int dx = 0;
  int dy = 0;
};
// The step of a code; (0, 0) for a code outside 1..8.
Askel Askeleen_muutos(std::int16_t suunta);
}  // namespace Piilosuunta

// A word's place: its first letter at (Sarake - 1, Rivi - 1).
struct Piilosanan_paikka {
  QString Sana;
  std::int16_t Sarake = 0;
  std::int16_t Rivi = 0;
  std::int16_t Suunta = 0;
};

class Piilosanan_sijoittelu {
public:
  Piilosanan_sijoittelu(int leveys, int korkeus);

  // A fresh attempt: no letters, no words.
  void Aloita();
  // Draws the first direction (across or down), then a start column and row
  // in that direction's range, and scans every start once from there; the
  // other direction the same way when the first gives no place.
  std::optional<Piilosanan_paikka> Sijoita_sana(const QString& sana);
  const std::vector<Piilosanan_paikka>& Sijoitetut() const { return sijoitetut; }

private:
  bool Yritä_sijoittaa(const QString& sana, std::int16_t suunta, int x, int y);
  QString& kirjain(int x, int y) { return kirjaimet[static_cast<std::size_t>(y) * leveys + x]; }

  int leveys;
  int korkeus;
  std::vector<QString> kirjaimet;
  std::vector<Piilosanan_paikka> sijoitetut;
};
