#pragma once
// The topic and level window: the word levels, all or limited words, and
// the topics, from the pupil's settings string and back into it when the
// pupil accepts. Its callers build the word selection afterwards.
#include "platform/forms/checkbox.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"

class Asetus2 : public platform::Form {
public:
  Asetus2();

  platform::PictureBox AP_Paneeli;
  platform::Shape Shape1;
  platform::Label AP_Valinta_Otsikko;
  platform::OptionButton Sanasto_Optio_Kaikki;
  platform::OptionButton Sanasto_Optio_Osa;
  platform::CheckBox San_Chk_Ratkaisemattomat;
  platform::CheckBox San_Chk_Virheelliset;
  platform::LineControl Line1;
  platform::ControlArray<platform::CheckBox> AP_Chk;
  platform::PictureBox Panel_tasovalinta;
  platform::ControlArray<platform::CheckBox> Ch_taso;
  platform::CommandButton Btn_Takaisin;
  platform::CommandButton Btn_Aloita;
  // A frame round the button that has the focus, so a pupil sees what
  // Return and Space press.
  platform::Shape Kohdistuskehys;

  // The login window's level boxes while it is open (it sets this at its
  // load and clears it at the hand-over): the choices here are mirrored
  // there.
  static inline platform::ControlArray<platform::CheckBox>* Kirjautumisen_tasot = nullptr;
  // The name of the checked levels, in the title.
  static inline QString Tasovalinnan_nimi;
  static QString Tasojen_nimi(bool alkeet, bool keskitaso, bool edistynyt);

  void Btn_Aloita_Click();
  void Btn_Takaisin_Click();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  // A close from the desktop cancels, as "<= Edellinen" does.
  void closeFromDesktop() override { Btn_Takaisin_Click(); }

private:
  void AP_Chk_Click(int Index);
  void Ch_taso_Click(int Index);
  void Rajaus_Click();
  // The box of topic k: its order number in the topic file.
  int Aiheen_ruutu(int aihe) const;
  void Kehystä(platform::CommandButton& painike);
  bool lataus_valmis_ = false;
};

namespace Asetus2_ikkuna {

void Näytä(bool kirjautumisesta);

}  // namespace Asetus2_ikkuna
