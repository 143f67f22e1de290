#pragma once
// The screen-help and feedback window: the screen help in TXohje or the
// end-of-exercise feedback in TXpalaute (the caller chooses which shows),
// over a background picture, with the close button. The text stays at its
// top and cannot be edited. Links of the feedback open a textbook section or
// play a feedback clip.
#include "engine/scoring/windows/Palauteikkuna.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/richtext/richtextcontrol.h"

#include <cstdint>

class frmPalaute : public platform::Form, public Palauteikkuna {
public:
  frmPalaute();

  // The controls by the names the window's code gives them.
  platform::RichTextControl TXohje_;
  platform::RichTextControl TXpalaute_;
  platform::PictureBox im_poistu;
  platform::Image IM_TAUSTA_;
  // Hidden; sizes itself to its caption to measure a word.
  platform::Label Label1;

  // The clip kind of the feedback's sound links: 7 or 8 by chance (Lindro 6).
  std::int16_t Palauteäänilaji = 7;

  platform::Form& Lomake() override { return *this; }
  platform::RichTextControl& TXpalaute() override { return TXpalaute_; }
  platform::Visual& TXohje() override { return TXohje_; }
  platform::Image& IM_TAUSTA() override { return IM_TAUSTA_; }

  void Form_Load() override;
  void Form_Resize() override;
  // Centred on the screen when it first shows.
  void Form_Activate() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;

  void Piirrä_kehys(std::int16_t tila);

private:
  bool keskitetty_ = false;
  void Pidä_ylhäällä(platform::RichTextControl& ohjain);
  void Linkki(int laji, const QString& tieto);
};
