#pragma once
// What the end feedback needs of the end-feedback and screen-help window
// frmPalaute: the window, its feedback text control, its screen-help text
// control (hidden for the feedback) and its background image. The window's
// own code (link clicks, the close button, its frame) is the help windows'.
#include "platform/runtime/servicepoint.h"

namespace platform {
class Form;
class Image;
class RichTextControl;
class Visual;
}  // namespace platform

class Palauteikkuna {
public:
  virtual ~Palauteikkuna() = default;
  virtual platform::Form& Lomake() = 0;
  virtual platform::RichTextControl& TXpalaute() = 0;
  virtual platform::Visual& TXohje() = 0;
  virtual platform::Image& IM_TAUSTA() = 0;
};

namespace mPisteytys {

// Loads frmPalaute, of the help windows above the scoring; the program's
// wiring fills it. Callers ask available() first.
inline platform::ServicePoint<Palauteikkuna&()> Lataa_palauteikkuna{
    "mPisteytys::Lataa_palauteikkuna", platform::RequiredIn{"pelvio3", "lindro"}};

}  // namespace mPisteytys
