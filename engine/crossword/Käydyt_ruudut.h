#pragma once
// The cells typed into since the last check of a crossword, each coded
// column * 100 + row and listed once; free entries hold 9999.
#include <array>
#include <cstdint>

class Käytyjen_ruutujen_lista {
public:
  static constexpr int Koko = 701;
  static constexpr std::int16_t Vapaa = 9999;

  Käytyjen_ruutujen_lista() { Tyhjennä(); }
  void Tyhjennä() {
    ruudut.fill(Vapaa);
    määrä = 0;
  }
  // Lists the cell unless it is listed already.
  void Lisää(int sarake, int rivi) {
    const auto koodi = static_cast<std::int16_t>(sarake * 100 + rivi);
    for (int i = 0; i < Koko && ruudut[i] != Vapaa; ++i) {
      if (ruudut[i] == koodi) return;
    }
    if (määrä < Koko) ruudut[määrä++] = koodi;
  }
  int Määrä() const { return määrä; }
  // Entry i, up to the first free one.
  std::int16_t operator[](int i) const { return ruudut[static_cast<std::size_t>(i)]; }
  bool Käytössä(int i) const { return i < Koko && ruudut[static_cast<std::size_t>(i)] != Vapaa; }

private:
  std::array<std::int16_t, Koko> ruudut{};
  int määrä = 0;
};
