#pragma once
// Lindro's big-picture window: one big picture with a numbered marker per
// item. Kind 1 types the word of a clicked marker into the answer box,
// kind 2 pairs the word cards beside the picture with the markers, kind 3
// shows one card at a time under the picture, picked from a row of
// selectors. The labels keep their state in their background colour
// (mIsokuva's colours); the items, the placement file and the small layout
// rules are mIsokuva's.
//
// Files by job: frmIsokuva.cpp (design, load, layout, activation, status
// line, toolbar), frmIsokuva_valinnat.cpp (markers, cards, selectors, the
// picture's mouse, typed answers, pairs and the one-second timer).
#include "engine/toolbar/bars/Palkkilomake.h"
#include "lindro/games/mIsokuva.h"

#include "engine/dictation/Vastauskentän_napsautus.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"
#include "platform/richtext/richtextcontrol.h"

#include <cstdint>
#include <vector>

namespace lindro {

class frmIsokuva : public Paluulomake {
public:
  frmIsokuva();
  ~frmIsokuva() override;

  platform::TimerControl Timer1;
  platform::PictureBox picTausta;
  platform::RichTextControl rtfSana;
  platform::ControlArray<platform::Label> lblSana;   // markers, 1..n
  platform::ControlArray<platform::Label> lblVihje;  // word cards, 1..n
  platform::ControlArray<platform::Label> Label3;    // kind 3's selectors, 1..n
  platform::Label Apu;

  std::vector<IsokuvaTietue> IsokuvanTietorakenne;
  mIsokuva::Kuvakohdat Kuvakohdat{};
  std::int16_t Nykyinen_kohde = 1;
  QString Hylätty_vastaus;
  // The last wrong answer as the check wrote it back into the box.
  QString Näytetty_vastaus;
  std::int16_t Oikeat = 0;
  std::int16_t Väärät = 0;
  bool Uusi_vastaus = true;
  std::int16_t Valittu_numero = 0;
  std::int16_t Valittu_vihje = 1;
  std::int16_t Edellinen_vihje = 0;
  // 1 a card was chosen last, 2 a marker.
  std::int16_t Valintatapa = 2;
  std::vector<std::int16_t> Kohteen_vihje;  // item -> card
  std::vector<std::int16_t> Vihjeen_kohde;  // card -> item
  bool Siirto_tehty = false;
  std::int32_t Hiiri_X = 0;
  std::int32_t Hiiri_Y = 0;
  std::int16_t Laji = 1;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_KeyPress(int& KeyAscii) override;

  void Päivitä_tilarivi();
  void AsetaINFO() { Päivitä_tilarivi(); }
  int Kohteita() const { return static_cast<int>(IsokuvanTietorakenne.size()) - 1; }

  // --- Labels, picture, answers (frmIsokuva_valinnat.cpp) ---------------------
  void lblSana_Click(int Index);
  void lblSana_DblClick(int Index);
  void lblSana_MouseDown(int Index);
  void lblSana_MouseMove(int Index);
  void lblSana_DragDrop(int Index);
  void lblVihje_MouseDown(int Index);
  void lblVihje_MouseUp(int Index);
  void lblVihje_DblClick(int Index);
  void lblVihje_MouseMove(int Index);
  void Label3_MouseDown(int Index);
  void Label3_MouseUp(int Index);
  void Label3_MouseMove(int Index);
  void picTausta_MouseDown(int Button, int Shift, float X, float Y);
  void picTausta_MouseMove(int Button, int Shift, float X, float Y);
  void picTausta_DblClick();
  void picTausta_DragDrop(float X, float Y);
  void rtfSana_KeyPress(int& KeyAscii);
  void rtfSana_MouseMove();
  // The box holds the wrong answer as the check wrote it back, untouched.
  bool Vanha_vastaus() const;
  void Tarkista_pudotus(int kohde);
  void Oikea_vastaus(int kohde);
  void Väärä_vastaus(int kohde);
  void Timer1_Timer();
  void Odota_sanan_loppu();

  void ppPalaa() override;
  void ppKuuntelu() override;
  void ppSanakirja() override;
  void ppApunäyttö() override;

private:
  void Rakenna_näkymä();
  void Kytke_tapahtumat();
  void Asettele_kohteet();
  void Sekoita_vihjeet();
  QString Pisin_vihje();
  float Sovita_vihjefontti(platform::Label& kortti, const QString& teksti, float koko);
  void Pidä_kuvan_sisällä(platform::Visual& ohjain);
  void Mittari(int paikka);
  void Soita(int kohde);
  void Näytä_info(const QString& teksti);
  // The wrong answer shown selected: the first key replaces it.
  void Valitse_vanha_vastaus();
  Vastauskentän_napsautus napsautus_;
  void Näytä_viesti(std::int32_t viesti);
  bool Väri(const platform::ControlArray<platform::Label>& t, int i, std::int32_t väri) const;
  void Väritä(platform::Label& l, std::int32_t tausta, std::int32_t teksti);
  int Toiminnan_kohde() const;
  int Toiminnan_paikka() const;

  bool ohje_näytetty_ = false;
};

}  // namespace lindro
