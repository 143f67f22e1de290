#pragma once
// The big picture (exercise type 18 "Isokuva"): eight words in slots on
// the left, their pictures in a random order on the right; the pupil drags
// a word onto its picture or a picture onto its word. Every match takes the
// pair away and uncovers three tiles of a large topic picture that lies
// hidden under the whole area.
//
// Files: FIK.cpp (design, load, words, drags, drops, hints), FIK_asettelu.cpp
// (layout and the tiles), FIK_toiminnot.cpp (the toolbar).
#include "vocabulary/frame/Kehysikkuna.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/shape.h"

#include <QImage>
#include <array>
#include <cstdint>

class FIK : public Kehysikkuna {
public:
  FIK();

  platform::Image Taustakuva;                        // hidden: the layout's rectangle
  platform::Shape Väripohja;                         // hidden
  platform::LineControl pohjan_erotinviiva;          // hidden
  platform::ControlArray<platform::Image> Kuva;      // 0..23, tiles of the topic picture
  platform::ControlArray<platform::Shape> Apupohja2;  // 0..7; Tag: the picture slot
  platform::ControlArray<platform::Image> Im_kuva;   // 0..7
  platform::ControlArray<platform::Label> Sanatausta;  // 0..7, word slots
  platform::ControlArray<platform::Label> Kuvateksti;  // 0..7, captions
  QImage Tkuva;  // the topic picture, cut into 6 x 4 cells

  static constexpr int Kohteita = 8, Ruutuja = 24;
  static constexpr std::int32_t Väärin_merkitty = 0x80;

  std::array<std::int16_t, Kohteita> Kohteen_sana{};
  std::int16_t Nykyinen_kohde = 0;
  std::int16_t Raahattava_teksti = -1;
  std::int16_t Raahattava_kuva = -1;
  std::int16_t Paljastetut = 0;
  std::int16_t Kuvakoko = 0;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;

  bool Valitse_kohteet();
  void Asettele_tehtäväalue();

  void Im_kuva_MouseDown(int i);
  void Kuvateksti_MouseDown(int i);
  void Sanatausta_MouseDown(int i);
  void Im_kuva_DragDrop(int j, platform::Control& lähde);
  void Kuvateksti_DragDrop(int j, platform::Control& lähde);
  void Im_kuva_DblClick(int i);
  void Kuvateksti_DblClick(int i);
  // The tiles under item k's word slot and picture slot.
  std::array<int, 3> Kohteen_ruudut(int k) const;

  void OL_Ohje_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Apua_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Sanakirja_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y) override;
  void LK_Kaiutin_MouseUp(int Button, int Shift, float X, float Y) override;
  std::int16_t Ohjeviestin_numero() const override { return 221; }

private:
  void Kytke_tapahtumat();
  void Aloita_raahaus(platform::Control& raahattava, int i, bool kuva, bool osoitin_keskelle);
  void Näytä_lauseet(int k);
  void Oikea_pari(int k);
  void Väärä_pudotus(int merkittävä, int puhuttava);
  void Soita_sana(int k, bool pyydetty);
  std::int16_t Kohteen_sanan_numero(int k) const;
};
