#pragma once
// Lindro's word-search window: the letter grid `box` framed by the sign
// picture, the hint list `PicSanat` beside it and the hidden picture whose
// pieces `kuva` show as words are found. The words, the grid and the check
// are mPiilosana's; the window lays them out, paints the cells and forwards
// presses, keys and the toolbar's methods.
//
// Files by job: frmPiilosana.cpp (design, load, layout, status line,
// toolbar), frmPiilosana_ruudukko.cpp (painting, hint list, mouse, keys).
#include "engine/toolbar/bars/Palkkilomake.h"
#include "lindro/games/mPiilosana.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"

#include <cstdint>

namespace lindro {

class frmPiilosana : public Paluulomake, private Piilosananäkymä {
public:
  frmPiilosana();
  ~frmPiilosana() override;

  platform::PictureBox Paneeli;
  platform::Image Ipohja;
  platform::Image Ikyltti;
  platform::PictureBox PicSanat;
  platform::ControlArray<platform::Label> LB_vihjesana;
  platform::Image tkuva;  // the hidden picture, cut into the pieces
  platform::PictureBox box;
  platform::ControlArray<platform::Image> kuva;
  platform::ControlArray<platform::Label> LBapu;

  // 1 the hint list, 2 the grid: what the pupil used last.
  std::int16_t Viimeisin_valinta = 2;
  bool Ruudukko_piirretty = false;
  bool Näppäimistö_käytössä = true;
  double Ruudun_koko = 0;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;

  void AsetaINFO() override;

  // --- Grid and hints (frmPiilosana_ruudukko.cpp) ----------------------------
  void box_Paint();
  void box_MouseDown(int Button, int Shift, float X, float Y);
  void box_MouseMove(int Button, int Shift, float X, float Y);
  void LB_vihjesana_Click(int Index);
  void LB_vihjesana_MouseMove(int Index);

  void ppPalaa() override;
  void ppKuuntelu() override;
  void ppSanakirja() override;
  void ppApunäyttö() override;

private:
  void Rakenna_näkymä();
  void Kytke_tapahtumat();
  void Alusta_piilosana();
  void Asettele_näyttö();
  void Mitoita_ruudukko();
  void Aseta_ruutukuvat();
  void Asettele_vihjeet();
  void Piirrä_ruudukko();
  // The cursor cell with its letter in the colour: highlighted or plain.
  void Maalaa_kohdistin(std::int32_t väri, bool korostettu);
  void Piirrä_alkuvärillä();
  void Tulosta_kirjain(int sarake, int rivi);
  void Poista_alku();
  void Seuraa_ruutua(int sarake, int rivi);
  void Alleviivaa(int uusi);
  void Mittari(int paikka);
  void Soita(int sana);
  void Näytä_info(std::int32_t viesti);
  bool Paljastettu(int sarake, int rivi) const;
  bool Kohdistin_alussa() const;
  bool Löytövärinen(int sana) const;
  void Valitse_ruutu();

  // What the check asks of the window.
  void Piirrä_ruutu(int sarake, int rivi) override;
  void Piirrä_kohdistin() override;
  void Näytä_paljastetut() override;
  void Merkitse_löydetyksi(int sana, const QString& lisäteksti) override;
  void Siirrä_alleviivaus(int vanha, int uusi) override;
  void Päivitä_pistemittari(std::int16_t paikka) override { Mittari(paikka); }
  void Soita_sanan_ääni(std::int16_t ääni) override;
  void Näytä_koko_kuva() override;

  bool ohje_näytetty_ = false;
  std::int16_t koko_ = 11;
};

}  // namespace lindro
