#pragma once
// What the three puzzle windows share on top of the exercise frame: the
// open flags of their types, the dictionary and help card for a word, the
// letter drawn in a cell, the Ctrl letters of the typing windows, the word
// sound and the start of the end timer.
#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Kehysikkuna.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

// The frame of a puzzle window: the exit and instructions give the focus
// back to the puzzle box; the dictionary and the sentence speaker act on
// the window's current word.
class Pulmaikkuna : public Kehysikkuna {
public:
  using Kehysikkuna::Kehysikkuna;

  void Poistu_tehtävästä() override;
  void OL_Ohje_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Sanakirja_MouseUp(int Button, int Shift, float X, float Y) override;
  void LK_Kaiutin_MouseUp(int Button, int Shift, float X, float Y) override;

protected:
  // The box that takes the focus back, the current word's Sanasto index
  // (0 for none) and the dictionary's opening side.
  virtual platform::PictureBox& Pulmaruutu() = 0;
  virtual std::int16_t Nykyinen_sanastosana() const = 0;
  virtual std::int16_t Sanakirjan_tapa() const { return 1; }
  // The window over the screen with the frame's bands, the exercise area
  // under the title bar, the puzzle's area inside it (75 twips in, 200
  // smaller) and the sentence font fitted.
  void Asettele_kehys(platform::Visual& alue);
  void Näytä_palaute(bool oikein);
  // A word sound the pupil did not ask for.
  void Soita_pyytämättä(std::int16_t äänenumero, std::int16_t tila);
};

namespace Pulmaikkunat {

// The running exercise is not finished (the word search ends it at its
// last find; the exercise-area hints pass it as their flag).
inline bool Tehtävä_kesken = true;
// The Ctrl letter the next key press enters instead of its own character.
inline std::int16_t Erikoismerkki = 0;
inline bool Erikoismerkki_odottaa = false;

// The vocabulary copied anew for the puzzle about to load.
void Päivitä_sanasto();

// The types' open flags all set / all cleared; all set.
void Aseta_auki(std::initializer_list<std::int16_t> tyypit, bool auki);
bool Auki(std::initializer_list<std::int16_t> tyypit);

// A key down with Ctrl held: ß, Ç/ç and Œ/œ wait for the key press (true
// for Ctrl+M and Ctrl+I, which end the key's handling at once).
bool Käsittele_ctrl_kirjain(int KeyCode, int Shift);
// The key press's character: the waiting Ctrl letter instead of its own.
int Ota_erikoismerkki(int KeyAscii);

// The dictionary at the word (mode 1 Finnish side, 2 foreign side); a
// running recording is stopped for it and started again after.
void Avaa_sanakirja(Kehysikkuna& ikkuna, std::int16_t sana, std::int16_t tapa);
// The help card for item `kohta` (its first help costs the help
// deduction; kohta -1 charges nothing), with the puzzle's own picture and
// sound over the vocabulary word's fields.
void Näytä_apukortti(const ApukorttiTietue& kortti, std::int16_t kohta);
ApukorttiTietue Sanan_kortti(std::int16_t sana, std::int16_t kuvanumero, std::int16_t äänenumero);

// A cell: the optional shadow (&HC00000, 20 twips lower right), the box in
// the fill outlined in black, and the letter centred in its colour
// (accented capitals a point smaller and 30 twips lower when `aksentit`).
void Piirrä_solu(platform::PictureBox& pohja, double x, double y, double koko, std::int32_t täyttö, bool varjo);
void Piirrä_kirjain(platform::PictureBox& pohja, double x, double y, double koko, const QString& kirjain,
                    std::int32_t väri, bool aksentit);

// The word sound when the sound mode is not 0 (asked for, mode 1).
void Soita_sanaääni(std::int16_t äänenumero);
// The focus to the puzzle box when it shows.
void Anna_kohdistus(platform::PictureBox& pohja);

}  // namespace Pulmaikkunat
