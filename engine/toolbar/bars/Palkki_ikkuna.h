#pragma once
// What a window with the toolbar offers (the main menu and every exercise
// window): its caption bar and button bar, and the toolbar methods the
// button dispatcher calls. The methods take no arguments; a method that
// closes its window sets mVxPalkkiKoodi::Ikkuna_suljetaan before it
// returns, so that the release handler does not repaint a closed window.
namespace platform {
class Form;
class PictureBox;
}  // namespace platform

class Palkki_ikkuna {
public:
  virtual ~Palkki_ikkuna() = default;

  virtual platform::Form& Lomake() = 0;
  // picPalkki (the bottom bar) and picCaptionBar, in pixel scale.
  virtual platform::PictureBox& Painikepalkki() = 0;
  virtual platform::PictureBox& Otsikkopalkki() = 0;

  virtual void ppPalaa() = 0;
  virtual void ppPoistu() = 0;
  virtual void ppTarmelo() = 0;
  virtual void ppSanakirja() = 0;
  virtual void ppApunäyttö() = 0;
  virtual void ppKuuntelu() = 0;
  virtual void ppTulosta() = 0;
  virtual void ppEdellinenharjoitus() = 0;
  virtual void ppSeuraavaharjoitus() = 0;
  virtual void ppExit() = 0;
  // Offered by every window; the dispatcher does not call it.
  virtual void ppMinimize() = 0;
};
