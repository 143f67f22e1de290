#pragma once
// The word search's window (types 5 "Sanapiilo" with word clues and 6
// "Kuvapiilo" with picture clues): the 16 x 8 letter grid in its frame over
// the hidden topic picture, the clues below it, over the exercise frame.
// The PIILO model checks the selections; the window lays out, draws and
// turns presses and keys into the cursor and the selection's two ends.
#include "vocabulary/crossword/PIILO.h"
#include "vocabulary/crossword/windows/Pulmaikkuna.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"

#include <QImage>
#include <cstdint>

// The word search's grid in cells.
namespace Sanapiilon_ruudukko {
constexpr int Sarakkeet = 16, Rivit = 8;
}

class FPS : public Pulmaikkuna, public Sanapiilonäkymä {
public:
  FPS();

  platform::Shape Pohja;
  platform::Image Ipohja;
  platform::PictureBox box;
  platform::ControlArray<platform::Image> kuva;  // 0..127: the piece behind cell (x, y) is y * 16 + x
  QImage tkuva;                                  // the hidden topic picture
  platform::ControlArray<platform::Shape> pylväs;  // 0, 1 the bars, 2, 3 the knobs
  platform::ControlArray<platform::Label> LB_vihjesana;  // 0..15
  platform::ControlArray<platform::Image> Vihjekuva;     // 1..8
  platform::ControlArray<platform::Label> LBapu;         // 0..2

  bool Ruudukko_piirretty = false;
  std::int16_t Nykyinen_kohta = 1;
  bool Näppäimistövalinta = true;
  std::int16_t Vihjesanan_korkeus = 0;
  std::int16_t Vihjesarakkeet = 1;
  std::int32_t Vihjesarakkeen_leveys = 0;
  std::int32_t Piilon_vasen = 0;
  std::int32_t Piilon_ylä = 0;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;
  void box_MouseDown(int Button, int Shift, float X, float Y);
  void box_DblClick();
  void box_Paint();
  void Vihje_Click(int sana);

  void OL_Apua_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y) override;
  std::int16_t Ohjeviestin_numero() const override { return 141; }

  // The model's view.
  void Palauta_ruutu(int sarake, int rivi) override;
  void Korosta_kohdistin() override;
  void Näytä_paljastetut() override;
  void Paljasta_kuva() override;
  void Näytä_lauseet(const QString& kotilause, const QString& vieraslause, std::int16_t kohta) override;
  void Merkitse_löydetyksi(int sana, const QString& lisäys) override;
  void Palauteanimaatio(bool oikein) override { Näytä_palaute(oikein); }
  void Soita_ääni(std::int16_t äänenumero, std::int16_t tila) override { Soita_pyytämättä(äänenumero, tila); }
  void Pulma_ratkaistu() override;

  // The cursor cell drawn with the cursor fill (korosta) or the grid fill,
  // its letter in the colour; nothing for a cleared cell.
  void Piirrä_kohdistinruutu(bool korosta, std::int32_t kirjainväri);
  void Piirrä_ruudukko();

protected:
  platform::PictureBox& Pulmaruutu() override { return box; }
  std::int16_t Nykyinen_sanastosana() const override;

private:
  void Asettele_ikkuna();
  void Asettele_vihjeet();
  void Asettele_ruudukko();
  void Asettele_vihjetekstit();
  void Pudota_alku();
  void Sulje_valinta();
  std::int16_t Ylin_löytämätön(int sarake, int rivi) const;
  const PiiloruutuTietue& Kohdistinruutu() const;
  bool Kaikki_löydetty() const { return PIILO::Löydettyjen_määrä >= PIILO::Etsittävien_määrä; }
};
