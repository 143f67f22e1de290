#pragma once
// Lindro's speed game: five round tiles on a pentagon light up at a rising
// speed and the pupil presses them in the same order (mouse or the keys
// h t r d v); between turns the records box turns into word rows of a
// continuation attempt; the best results of the run. The rules and the
// state are mNopeuspeli's; the window draws and forwards.
#include "engine/toolbar/bars/Palkkilomake.h"
#include "lindro/button/Näppäin.h"
#include "lindro/games/mNopeuspeli.h"

#include "platform/drawing/region.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

namespace lindro {

class frmNopeuspeli : public Paluulomake {
public:
  frmNopeuspeli();
  ~frmNopeuspeli() override;

  platform::TimerControl tmrViive;
  platform::PictureBox picTausta;
  platform::ControlArray<platform::PictureBox> PicNappi;  // 0..4
  platform::PictureBox picEnnätykset;
  platform::ControlArray<platform::Label> lblFinSana;    // 0..9
  platform::ControlArray<platform::TextBox> tbEngSana;   // 0..9
  platform::Label lblOhje;
  platform::Label lblOtsikko;
  platform::ControlArray<platform::Label> lblPisteet;    // 0 caption, 1 score
  std::unique_ptr<Näppäin> btnAloita;
  // Tile t in look c (0 lit, 1 normal, 2 pressed) at (86c + 1, 86t + 1).
  QImage PicNapit;

  mNopeuspeli::Peli Peli;
  std::vector<PelisanaTietue> Sanalista;
  std::vector<PelisanaTietue> Kysytyt_sanat;
  std::int16_t Vastatut_sanat = 0;
  bool Ajastin_kesken = false;

  void Form_Load() override;
  void Form_Resize() override;
  // The first layout runs before the window is active, when no tile may be
  // drawn: the tiles get their normal look once it is.
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;

  void btnAloita_Click();
  void tmrViive_Timer();
  void PicNappi_MouseDown(int Index, float X = -1, float Y = -1);
  void PicNappi_MouseUp(int Index);
  void Paina_pallukkaa(int KeyAscii);
  void Vapauta_pallukka(int KeyCode);
  void tbEngSana_KeyPress(int Index, int& KeyAscii);
  void Näytä_jatkoyritys();
  void Kierros_päättyi(bool väärä_sana);

  void ppPalaa() override;
  void ppKuuntelu() override {}
  void ppSanakirja() override {}
  void ppApunäyttö() override {}

private:
  void Rakenna_näkymä();
  void Kytke_tapahtumat();
  void Piirrä_pallukka(int pallukka, int ulkoasu);
  void Piirrä_pallukat(int ulkoasu);
  void Näytä_pisteet();
  void Piirrä_ennätykset();
  // The background under the records box copied into it (wiping it).
  void Kopioi_tausta_ennätyksiin();
  void Sijoita_pallukat();
  // Gives the tile its round shape (an ellipse over its 86-pixel square).
  static platform::Region TeePallukka(platform::PictureBox& pallukka);
  void Luo_sanarivit();
  void Muotoile_aloitusnappi();
  void Valitse_harjoitus();
  void Käytä_pelikerta();
  void Anna_kohdistus();
  // The focus to the first open answer box, when there is one.
  void Vastaukseen();
  // The first answer box still open, or none.
  platform::TextBox* Avoin_vastaus();
  bool Aktiivinen() const;

  bool asetettu_ = false;
  // The caption bar's text of the window the game was opened over.
  QString edellinen_otsikko_;
};

}  // namespace lindro
