#pragma once
// The wait window: a borderless strip in the middle of the screen on which
// the progress bar "Odota hetkinen ..." is drawn while the fast start loads
// the vocabulary.
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"

#include <functional>

class Odotusformi : public platform::Form {
public:
  Odotusformi();

  platform::PictureBox Odota;

  void Form_Load() override;
  // The strip goes away by itself when the loading is done; a close from
  // the desktop changes nothing.
  void closeFromDesktop() override {}

  // The fast start's strip: Odota at 30 % of the screen width and 5 % of
  // its height in the window's corner, the window sized to hold it and
  // centred, shown with the hourglass and the bar at 0.
  void Näytä_odotus();
  // The bar at the fraction (0 to 1).
  void Näytä_edistyminen(double osuus);
  // Hidden, the default pointer back.
  void Piilota_odotus();
};

namespace Odotus {

// `lataa` run behind the wait window, its fractions drawn on the bar.
void Odota_latausta(const std::function<void(const std::function<void(double)>& edistyminen)>& lataa);

}  // namespace Odotus
