#pragma once
// The matching window (exercise type 17): six hint pictures with their
// word beginnings beside them, and the six example sentences in random
// order on the right; the pupil drags each beginning (or its picture) onto
// the sentence it completes.
#include "vocabulary/matching/Yhdistelypari.h"

#include "vocabulary/frame/Kehysikkuna.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"

#include <array>
#include <cstdint>

class Yhdistely : public Kehysikkuna {
public:
  Yhdistely();

  platform::Shape Väripohja;
  platform::Image Taustakuva;
  platform::ControlArray<platform::Image> Vihjekuva;
  platform::ControlArray<platform::Label> Sana;
  platform::ControlArray<platform::Label> Lause;
  platform::Label Apu;

  static constexpr std::int32_t Avoin = 0xC00000, Väärin_yritetty = 0xC0, Yhdistetty = 0x8000;

  std::array<YhdistelysanaTietue, 6> Yhdistelysanat{};
  std::array<std::int16_t, 6> Lausejärjestys{};
  std::int16_t Marginaali = 0;
  std::int16_t Sanasarakkeen_leveys = 0;
  std::int16_t Rivin_yläreuna = 0;
  std::int16_t Sanan_fonttikoko = 48;
  std::int16_t Rivikorkeus = 0;
  std::int16_t Rivitysvaihe = 1;
  std::int16_t Parien_määrä = 6;
  std::int16_t Yhdistetyt = 0;
  std::int16_t Lausepalkin_sana = 0;
  std::int16_t Raahauslähde = 0;
  std::int16_t Raahattava = 0;
  std::int16_t Kuvakoko = 0;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;

  void Valitse_parit();
  void Asettele_ikkuna();
  void Asettele_vihjekuvat();
  void Asettele_sanat();
  void Asettele_lauseet();

  void Sana_MouseDown(int i);
  void Vihjekuva_MouseDown(int i);
  void Lause_DragDrop(int k);
  void Lause_Click(int k);
  void Taustakuva_DragDrop(float X, float Y);
  void Tarkista_yhdistys(int i, int k);

  void OL_Apua_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Sanakirja_MouseUp(int Button, int Shift, float X, float Y) override;
  void LK_Kaiutin_MouseUp(int Button, int Shift, float X, float Y) override;
  std::int16_t Ohjeviestin_numero() const override { return 211; }

private:
  void Kytke_tapahtumat();
  void Poimi(int i, platform::Control& painettu, std::int16_t lähde);
  void Näytä_lauseet(std::int16_t sana, bool vieras);
  // The sentence wrapped into the label at the size: at most two lines.
  bool Lause_mahtuu(int k, int koko);
};
