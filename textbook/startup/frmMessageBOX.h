#pragma once
// The textbook's skinned message box: a borderless box with the dialog
// background, a title band that drags it, an icon, the message and one to
// three picture buttons. Every showing loads it afresh; a button unloads it.
#include "textbook/startup/Dialogin_osat.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"

#include <cstdint>

namespace basOrviMB_IB {
// The tag of the button that closed the last box ("ok", "kyllä", "ei",
// "peruuta"), or the input box's answer.
inline QString DialoginVastaus;
}  // namespace basOrviMB_IB

class frmMessageBOX : public platform::Form {
public:
  frmMessageBOX();

  platform::Label lblOtsikko;
  platform::Label lblTXT;
  platform::Image ImageIkoni;
  platform::PictureBox PicNappi1;
  platform::PictureBox PicNappi2;
  platform::PictureBox PicNappi3;
  platform::Image Image1;
  platform::ControlArray<platform::LineControl> LineReuna;

  // The buttons by type (1 ok/peruuta, 2 kyllä/ei, 3 kyllä/ei/peruuta,
  // 4 ok), laid out from the right; the icon; the pictures.
  void Aseta_MB_tyyppi(std::int32_t tyyppi, std::int32_t kuvake);
  void Aseta_kuvat();

  void Form_Load() override;
  void Form_Paint() override;
  void Form_Activate() override;
  // As the box's last button: "peruuta", "ei", or "ok" when that is all.
  void closeFromDesktop() override;

  // Lives for the run (the form object does not).
  static inline Dialogin_osat::Raahaus Raahaus;
  static inline bool DialogikuvatYritetty = false;

private:
  void Vastaa(platform::PictureBox& nappi);
  // The whole message inside the box: long words wrapped, the buttons below
  // the text and the box as high as that needs, framed and centred again.
  void Sovita_tekstiin();
};

namespace basOrviMB_IB {
// The skinned box's answer: 1 "ok"/"kyllä", 2 "ei", 3 "peruuta", else 0.
std::int16_t Näytä_olemusviesti(const QString& otsikko, const QString& teksti, std::int32_t kuvake,
                                std::int32_t painikkeet);
}  // namespace basOrviMB_IB
