#pragma once
// The display themes: background set, exercise-picture set, button set and
// the toolbar's background picture, with a scaled preview; applied to the
// main menu at once with "Automaattinen näyttö", stored in the settings
// string by OK, put back by Peruuta.
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"

class Päävalikko;

class Näyttöteemat : public platform::Form {
public:
  Näyttöteemat();

  platform::PictureBox Picture1;
  platform::Image Esi_tausta;
  platform::Image Esi_ohjelma_käynnistys;
  platform::PictureBox Picture2;
  platform::Image Esi_painiketausta;
  platform::Image Esi_painike;
  platform::Label Miinus;
  platform::Label Plus;
  platform::ControlArray<platform::Label> Label1;
  platform::ComboBox Käyttikset;
  platform::ComboBox Käyttikset_Ohjelma;
  platform::ComboBox Käyttikset_napit;
  platform::CheckBox Automaattinen_näyttö;
  platform::CommandButton Btn_OK;
  platform::CommandButton Btn_Peruuta;

  void Lataa_näytön_teema();
  void Skaalaa_esi_näyttö();
  void Btn_OK_Click();
  void Btn_Peruuta_Click();
  void Askella_taustaa(int muutos);

  void Form_Load() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  // A close from the desktop cancels, as "&Peruuta" does: the theme of the
  // opening comes back.
  void closeFromDesktop() override { Btn_Peruuta_Click(); }

  bool Teema_käytetty = false;

private:
  Päävalikko* Valikko() const;
  bool lataus_valmis_ = false;
  std::int16_t tausta_ = 0, painike_ = 0, tehtävä_ = 0, kuva_ = 0;
  double skaala_ = 1;
};
