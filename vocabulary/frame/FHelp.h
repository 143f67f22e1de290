#pragma once
// The word help card: the current word's picture, the two words and the
// two example sentences from Apukortti, which the exercise window fills
// just before it shows the card modally; clicks and F5/F6 play the word
// and the sentence.
#include "platform/forms/commandbutton.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"

#include <QString>
#include <cstdint>

struct ApukorttiTietue {
  QString Vierassana;
  QString Vieraslause;  // without its "*" marks
  std::int16_t Kuvanumero = 0;
  std::int16_t Sanaääni = 0;
  QString Suomisana;
  QString Suomilause;
  std::int16_t Lauseääni = 0;
};

namespace MODULE1 {
inline ApukorttiTietue Apukortti;
}

class FHelp : public platform::Form {
public:
  FHelp();

  platform::PictureBox Otsikkorivi;
  platform::CommandButton X;
  platform::PictureBox Paneeli;
  platform::Image Taustakuva;
  platform::Image Vieras_Kuva;
  platform::Label Vieras_Sana;
  platform::Label Suom_Sana;
  platform::ControlArray<platform::LineControl> Line1;
  platform::Label Vieras_lause;
  platform::Label Suom_lause;
  platform::Label Apu;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Soita_lause();

private:
  void Sovita_sanat();
  void Sovita_lauseet();
};

namespace Apukortti {

// The card for the word's fields, modal.
void Näytä(const ApukorttiTietue& kortti);
// The fields of vocabulary word n (its example sentence without "*").
ApukorttiTietue Sanasta(std::int16_t sana);

}  // namespace Apukortti
