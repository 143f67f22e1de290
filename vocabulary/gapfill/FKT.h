#pragma once
// The picture-word window (exercise type 1): pictures with an empty answer
// box under each, the same words shuffled in a column on the right. The
// pupil picks a word and drags it onto its picture, or selects a picture
// and presses Enter or double-clicks; a right word moves into the answer
// box. The set-up and the check are KUVATAVU's.
#include "vocabulary/frame/Kehysikkuna.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"

#include <cstdint>

class FKT : public Kehysikkuna {
public:
  FKT();

  platform::PictureBox Pohja;
  platform::PictureBox Pohja2;
  platform::ControlArray<platform::Image> Im_kuva;
  platform::ControlArray<platform::Label> Kuvateksti;
  platform::ControlArray<platform::LineControl> Kuvaviiva;
  platform::ControlArray<platform::Label> LB_sana;
  platform::Image kuvaosoitin;
  platform::LineControl pohjan_erotinviiva;
  platform::Label LB0;
  platform::Image Im0;

  // The item last pressed, dropped on or double-clicked: the sentence bar
  // and the toolbar's word actions work on it.
  std::int16_t Valittu_kohde = 0;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;

  void Im_kuva_MouseDown(int Index);
  void Kuvateksti_MouseDown(int Index) { Im_kuva_MouseDown(Index); }
  void LB_sana_MouseDown(int Index, int Button);
  void LB_sana_MouseUp(int Index);
  void Im_kuva_DragDrop(int Index);
  void Kuvateksti_DragDrop(int Index);
  void Im_kuva_DblClick(int Index);
  void Kuvateksti_DblClick(int Index);
  void LB_sana_DblClick(int Index);
  void Kohteen_vihje(platform::Control& kontrolli, int Index, bool sana, float X, float Y);

  // The toolbar and sentence-bar actions of this window.
  void OL_Apua_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Ohje_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Sanakirja_MouseUp(int Button, int Shift, float X, float Y) override;
  void LK_Kaiutin_MouseUp(int Button, int Shift, float X, float Y) override;
  std::int16_t Ohjeviestin_numero() const override { return 101; }

  // The pointer onto picture i; shown only while words remain.
  void Osoitin_kuvalle(int i);
  // The sentence bar shows item i's example sentences.
  void Näytä_lauseet(int i);
  // The label of word i lies in the word area (right of the dividing line).
  bool Sana_alueella(int i) const;
  bool Ratkaistu(int i) const;
  void Pohja_kohdistus();

private:
  void Kytke_tapahtumat();
};
