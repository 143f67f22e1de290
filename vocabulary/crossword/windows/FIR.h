#pragma once
// The big crossword's window (types 7 "Isoristikko" and 8 "Kotiristikko"):
// the grid box with the clue and its picture at the bottom, over the
// exercise frame. It draws the ISO model and forwards keys and presses;
// Enter judges the filled words and records the answers.
#include "vocabulary/crossword/ISO.h"
#include "vocabulary/crossword/windows/Pulmaikkuna.h"

#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"

#include <cstdint>
#include <vector>

class FIR : public Pulmaikkuna, public Isoristikkonäkymä {
public:
  FIR();

  platform::PictureBox Pohja;
  platform::PictureBox Pohja2;
  platform::Label LB_vihje;
  platform::Image Vihjekuva;
  platform::Label LBApu;

  static constexpr std::int32_t Vihjeen_väri = 0xC0;
  // Per word of ISO::Ristikkosanat: its right answer has been recorded.
  std::vector<std::int16_t> Kirjattu_oikein;
  // 1 type 8 (Finnish answers), 2 type 7.
  std::int16_t Muoto = 2;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;
  void Pohja_MouseDown(int Button, int Shift, float X, float Y);
  void Pohja_DblClick();

  void OL_Apua_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y) override;
  std::int16_t Ohjeviestin_numero() const override;

  // The model's view.
  void Näytä_nykyinen_sana() override;
  void Piirrä_kohdistin() override;
  void Poista_kohdistin() override;
  void Piirrä_ruutu(int sarake, int rivi, std::int32_t täyttöväri, bool aksentit = true) override;
  void Palauteanimaatio(bool oikein) override { Näytä_palaute(oikein); }
  void Soita_ääni(std::int16_t äänenumero, std::int16_t tila) override { Soita_pyytämättä(äänenumero, tila); }
  void Pulma_ratkaistu() override { Aloita_lopetus(); }

  void Piirrä_ristikko();
  void Valitse_suunta();
  void Tarkista_sanat();

protected:
  platform::PictureBox& Pulmaruutu() override { return Pohja; }
  std::int16_t Nykyinen_sanastosana() const override;
  std::int16_t Sanakirjan_tapa() const override { return Muoto == 1 ? 2 : 1; }

private:
  void Asettele_ikkuna();
  // The current word, or Ei_sanaa (a layout without letters has none).
  std::int16_t Nykyinen() const;
  bool On_kirjain(int sarake, int rivi) const;
  bool Lukittu(int sarake, int rivi) const;
  void Tyhjennä_ruutu(int sarake, int rivi);
  void Siirry_sanan_päähän(bool loppuun);
  void Siirry_sarkaimella(std::int16_t suunta);
};
