#pragma once
// The wait dialog's window: borderless, centred on the screen, a background
// picture, the prompt, the progress bar, the explanation and the animation
// frame. clOdotusDlg drives it; it does nothing on its own but animate.
#include "platform/drawing/bitmap.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/timer.h"

#include <cstdint>

class fOdotusProgress : public platform::Form {
public:
  fOdotusProgress();

  platform::Label lbKehoite;
  platform::ProgressBar pbAika;
  platform::Label lbSelite;
  platform::PictureBox pbAni;
  // The textbook reader's form timer (off; its size change switches it off).
  platform::TimerControl Timer1;

  // The frame strip (pcFrames): eight cells side by side.
  const platform::Bitmap& pcFrames() const { return kehykset_; }
  QImage Solu(int solu) const;
  std::int16_t Kehyslaskuri() const { return laskuri_; }

  // The next animation frame: counter 1..8 shows cells 0..7.
  void KuvaTimer();

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;
  // The dialog has no way out: it goes when the work it waits for is done.
  void closeFromDesktop() override {}

private:
  platform::Bitmap kehykset_;
  std::int16_t laskuri_ = 0;
};
