#pragma once
// The task-button grid of the which-one window: the button size that lets
// every pair's button fit under the answer buttons, the first row centred
// across the work area, the grid balanced between the answer buttons and
// the bottom, and each button's place (all in twips).
#include <QPoint>
#include <cstdint>
#include <vector>

struct Numeroruudukon_mitat {
  int Pareja = 0;
  double Näytön_leveys = 0, Näytön_korkeus = 0;
  double Alueen_leveys = 0, Alueen_korkeus = 0;  // Picture1
  double Palkin_korkeus = 0;                     // picPalkki
  double Vastausnapin_alareuna = 0;              // Teksti1_nappi's Top + Height
};

struct Numeroruudukko {
  std::int32_t Koko = 0;  // side of every button
  std::vector<QPoint> Paikat;  // button 1 first
};

Numeroruudukko Laske_numeroruudukko(const Numeroruudukon_mitat& m);
