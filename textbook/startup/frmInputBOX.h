#pragma once
// The textbook's skinned input box: the message box's frame, background,
// title band and icon, a prompt, an answer field holding a proposal, and OK
// and cancel. Enter accepts and Escape cancels in the field.
#include "textbook/startup/Dialogin_osat.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"

#include <cstdint>

class frmInputBOX : public platform::Form {
public:
  frmInputBOX();

  platform::Label lblOtsikko;
  platform::Label lblTXT;
  platform::TextBox txtVastaus;
  platform::Image ImageIkoni;
  platform::PictureBox PicOK;
  platform::PictureBox PicPeruuta;
  platform::Image Image1;
  platform::ControlArray<platform::LineControl> LineReuna;

  // The title band's look by type 1..4; the icon; the pictures.
  void Aseta_tyyppi(std::int32_t tyyppi, std::int32_t kuvake);

  void Form_Load() override;
  void Form_Paint() override;
  void Form_Activate() override;
  // As its cancel button: no answer.
  void closeFromDesktop() override { Vastaa(QString()); }

  static inline Dialogin_osat::Raahaus Raahaus;

private:
  void Vastaa(const QString& vastaus);
};

namespace basOrviMB_IB {
// The field's text on OK or Enter, "" on cancel or Escape.
QString Näytä_syöttöikkuna(const QString& otsikko, const QString& kehote, const QString& oletus,
                           std::int32_t kuvake, std::int32_t tyyppi);
}  // namespace basOrviMB_IB
