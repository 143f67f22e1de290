#pragma once
// The start window "Startti": a borderless splash in the middle of the
// screen (the start picture, a background, the version label) shown while
// the start-up reads its settings, plays the start tune and loads the
// start-time tables; then the hand-over to the login window or, with the
// fast start, through the wait window to the main menu. Whichever window
// takes over unloads it.
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"

namespace Startti {

class Ikkuna : public platform::Form {
public:
  Ikkuna();

  platform::Shape Reunus;
  platform::PictureBox Paneeli;
  platform::Shape Väripohja;
  platform::Image Taustakuva;
  platform::Image Startti_kuva;
  platform::Label Label2;

  // Steps 1 to 19 of the start; the hand-over follows once the window's
  // load has returned.
  void Form_Load() override;
  // Enter does nothing while the splash shows.
  void Form_KeyPress(int& KeyAscii) override;
  // The splash has no way out: the start goes on, and the window that
  // takes over unloads it.
  void closeFromDesktop() override {}

  // The login window, or the fast start and the main menu.
  void Luovuta();
};

}  // namespace Startti
