#pragma once
// The window of the progress report: the report text with a scroll bar,
// fitted to the window's width, its links to the textbook, printing a page
// range in copies, and the exit button. Its bottom bar and buttons are the
// auxiliary windows' frame.
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/timer.h"
#include "platform/richtext/richtextcontrol.h"

class frmRaportti : public platform::Form {
public:
  frmRaportti();

  platform::RichTextControl TXraportti;
  platform::VScrollBar VScroll1;
  platform::TimerControl NappiKello;
  platform::PictureBox im_poistu;
  platform::PictureBox Im_Tulosta;
  platform::Image IM_TAUSTA;

  // Printing is allowed when the "Tulostus" setting is 1.
  bool TulostusPainike() const;

  void Form_Load() override;
  void Form_Resize() override;

  // The hint line of the report that only the screen shows.
  static inline const QString Näytön_ohje = QStringLiteral("Napsauta kielioppiasiaa, niin oppikirja avautuu sen kohdalta.");
  // The report as it goes to paper: the text shown, without the hint line.
  void Tulostettava(platform::RichDocument& paperi) const;

private:
  void Piirrä_kehys(std::int16_t poistu, std::int16_t tulosta);
  std::int16_t Tulostuksen_lepotila() const { return TulostusPainike() ? 0 : 2; }
  void Tulosta();
};

namespace mPisteytys {
// The next resize of the report window only clears this (the builder sets
// it before each of its own size changes).
inline bool Ohita_koonmuutos = false;
}  // namespace mPisteytys
