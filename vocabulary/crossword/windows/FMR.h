#pragma once
// The worm crossword's window (type 9 "Kuvaristikko"): the key word down
// one column crossed by a row word per key letter, the clue pictures in a
// column at each side and the clue words beside the rows, over the
// exercise frame. It lays the puzzle out, draws the MATO model and forwards
// keys and presses; Enter judges the complete row words.
#include "vocabulary/crossword/MATO.h"
#include "vocabulary/crossword/windows/Pulmaikkuna.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"

#include <cstdint>
#include <vector>

class FMR : public Pulmaikkuna, public Matonäkymä {
public:
  FMR();

  platform::PictureBox Pohja;
  platform::PictureBox Pohja2;
  platform::ControlArray<platform::Image> vaakavihjekuva;  // 0..9, Tag = the word's entry
  platform::Label pystyvihjesana;
  platform::Image pystysanan_osoitin;

  bool Ruudukko_piirretty = false;
  // Per entry of MATO::Matoristikon_sanat: its right answer has been recorded.
  std::vector<std::int16_t> Kirjattu_oikein;
  // The geometry and fonts of the layout.
  double Madon_vasen = 0, Madon_ylä = 0;
  double Kirjainten_fonttikoko = 0, Vihjeiden_fonttikoko = 0;
  int Aksenttisiirto = 0;

  static inline const QString Virheotsikko = QStringLiteral("Virhe tehtävän muodostuksessa");

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;
  void Pohja_MouseDown(int Button, int Shift, float X, float Y);
  void Pohja_DblClick();
  void Pohja_Paint();
  void vaakavihjekuva_Click(int Index);
  void pystyvihjesana_Click();

  void OL_Apua_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y) override;
  std::int16_t Ohjeviestin_numero() const override { return 151; }

  // The model's view.
  void Piirrä_ruutu(int sarake, int rivi) override;
  void Piirrä_kohdistin() override;
  void Poista_kohdistin(int sarake, int rivi) override;
  void Palauteanimaatio(bool oikein) override { Näytä_palaute(oikein); }
  void Soita_ääni(std::int16_t äänenumero, std::int16_t tila) override { Soita_pyytämättä(äänenumero, tila); }
  void Pulma_ratkaistu() override { Aloita_lopetus(); }

  // Enter's judging of the complete row words, and of the key word.
  void Tarkista_sanat();

protected:
  platform::PictureBox& Pulmaruutu() override { return Pohja; }
  std::int16_t Nykyinen_sanastosana() const override;

private:
  void Asettele_ikkuna();
  void Kirjaa_avainsana();
  void Näytä_vihjekuvat();
  void Asettele_ristikko();
  void Piirrä_koko_ristikko();
  void Piirrä_solu(int sarake, int rivi, std::int32_t täyttö, const QString& kirjain, std::int32_t väri);
  // The key word's entry while typing down its column, else the cursor row's.
  int Nykyinen_sana() const;
  std::int16_t Sanan_indeksi(int sana) const;
};

namespace MATO {
// The picture slot of entry n: the key word top left, the rows alternately
// right and left, top to bottom.
constexpr int Kuvapaikka(int n) { return (n % 2) * 5 + n / 2; }
}  // namespace MATO
