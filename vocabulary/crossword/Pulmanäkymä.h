#pragma once
// What every puzzle model of Sorvanta3 asks of its window besides drawing:
// the feedback animation, a word's sound and the end of the exercise.
#include <cstdint>

class Pulmanäkymä {
public:
  virtual ~Pulmanäkymä() = default;
  virtual void Palauteanimaatio(bool oikein) = 0;
  // A word sound the pupil did not ask for, with the player's mode.
  virtual void Soita_ääni(std::int16_t äänenumero, std::int16_t tila) = 0;
  // Solved: the help button off and the end timer started.
  virtual void Pulma_ratkaistu() = 0;
};
