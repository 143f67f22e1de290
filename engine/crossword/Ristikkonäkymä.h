#pragma once
// What the crossword model asks of its window while the pupil types, moves
// and checks: drawing, the button bar and the word's sound. The window
// implements it; the model decides what happens and when.
#include <QString>
#include <cstdint>

class Ristikkonäkymä {
public:
  virtual ~Ristikkonäkymä() = default;
  // The highlighted word and its clue, pictures and extra hint
  // (mIsoristikko::Valitse_näytettävä_sana says which).
  virtual void Näytä_valittu_sana() = 0;
  // The cursor cell in the cursor fill, or back in the highlight fill.
  virtual void Piirrä_kursori() = 0;
  virtual void Poista_kursori() = 0;
  // One cell with a fill: its box and, when it shows one, its letter in its
  // Väri (after a check; no accented-capital adjustment).
  virtual void Piirrä_ruutu(int sarake, int rivi, std::int32_t täyttöväri) = 0;
  // A typed character: the cursor cell's box in the ordinary fill with the
  // character in the colour given.
  virtual void Piirrä_kirjoitettu_merkki(const QString& merkki, std::int32_t väri) = 0;
  // The score gauge from a slot's share and slot 0's.
  virtual void Päivitä_pistemittari(std::int16_t pistepaikka) = 0;
  virtual void AsetaINFO() = 0;
  // The word sound after a check (the pupil's feedback-sound switch on).
  virtual void Soita_sanan_ääni(std::int16_t äänenumero) = 0;
  // The grid is complete: the end-of-exercise timer runs and the button bar
  // shows the feedback preset.
  virtual void Ristikko_valmis() = 0;
};
